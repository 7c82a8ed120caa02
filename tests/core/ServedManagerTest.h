#pragma once

#include "ManagerHarness.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Base of the download-manager test programs that download from the loopback file
// server: one server for the whole program, a fresh harness for each test function,
// and a path of its own for each download, so that the server's fault counters and
// request log stay apart between cases.
class ServedManagerTest : public QObject
{
    Q_OBJECT

protected:
    // `prefix` keeps the paths of one program apart from another's in server logs.
    explicit ServedManagerTest(QString prefix);

    // "/gen/<prefix><n>/<name>", n counting up from 1.
    QString genPath(const QString& name);
    QString link(const QString& pathAndQuery) const;
    // The bytes the server sends for a genPath() at this size.
    static QByteArray content(const QString& genPath, qint64 size);
    // The new task's id; null when the link made none.
    QUuid added(const QString& url, bool startPaused = false);

    QTemporaryDir m_served;
    FixtureServer m_server;
    std::unique_ptr<ManagerHarness> m_h;

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    QString m_prefix;
    int m_case = 0;
};
