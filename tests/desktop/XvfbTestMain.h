#pragma once

#include "XvfbServer.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QTest>

#include <cstdio>

// main() for a test that needs a real X server: its own Xvfb, Qt on xcb, and HOME
// and the XDG folders in a temporary folder from before Qt starts.
#define VEXLO_XVFB_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TestEnvironment environment;                                                                                   \
        XvfbServer xvfb;                                                                                               \
        if (!xvfb.isRunning()) {                                                                                       \
            std::fprintf(stderr, "this test needs Xvfb\n");                                                            \
            return 1;                                                                                                  \
        }                                                                                                              \
        qputenv("QT_QPA_PLATFORM", "xcb");                                                                             \
        QGuiApplication app(argc, argv);                                                                               \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
