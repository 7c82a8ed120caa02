// vexlo-native-host: the program a browser starts for Vexlo's extension. It reads
// native messages from standard input and answers each on standard output, until
// the browser closes the channel.

#include "browser/native-host/CaptureClient.h"
#include "browser/native-host/NativeMessageHandler.h"
#include "browser/native-host/NativeMessaging.h"
#include "common/UrlOpener.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The capture server answers at once when Vexlo runs; a browser waiting much
// longer for a reply would look hung. Tests shorten it.
std::chrono::milliseconds requestTimeout()
{
    bool isNumber = false;
    const int configured = qEnvironmentVariableIntValue("VEXLO_NATIVE_HOST_TIMEOUT_MS", &isNumber);
    return isNumber && configured > 0 ? std::chrono::milliseconds(configured) : 3000ms;
}

} // namespace

int main(int argc, char** argv)
{
    // Chromium passes the caller's origin and Firefox the manifest path and the
    // extension's id as arguments; the host serves whoever the manifest allows.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexlo-native-host"));

    CaptureClient client(CaptureClient::configuredPort(), requestTimeout());
    NativeMessageHandler handler(client, [](const QString& url) { return UrlOpener::start(url); });
    for (;;) {
        const NativeMessaging::Frame frame = NativeMessaging::read(STDIN_FILENO);
        if (frame.status == NativeMessaging::Frame::Status::closed)
            return 0;
        if (frame.status == NativeMessaging::Frame::Status::invalid) {
            std::fputs("vexlo-native-host: malformed message frame; closing\n", stderr);
            return 1;
        }
        if (!NativeMessaging::write(STDOUT_FILENO, handler.handle(frame.message)))
            return 1;
    }
}
