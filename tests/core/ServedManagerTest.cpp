#include "ServedManagerTest.h"

#include <QTest>

ServedManagerTest::ServedManagerTest(QString prefix)
    : m_prefix(std::move(prefix))
{
}

QString ServedManagerTest::genPath(const QString& name)
{
    return QStringLiteral("/gen/") + m_prefix + QString::number(++m_case) + u'/' + name;
}

QString ServedManagerTest::link(const QString& pathAndQuery) const
{
    return m_server.url(pathAndQuery).toString();
}

QByteArray ServedManagerTest::content(const QString& genPath, qint64 size)
{
    return FixtureServer::generatedContent(genPath.mid(5), size);
}

QUuid ServedManagerTest::added(const QString& url, bool startPaused)
{
    AddRequest request;
    request.url = url;
    if (startPaused)
        request.startPaused = true;
    const AddOutcome outcome = m_h->add(request);
    return outcome.kind == AddOutcome::Kind::created ? outcome.task->id : QUuid();
}

void ServedManagerTest::initTestCase()
{
    QVERIFY(m_served.isValid());
    QVERIFY2(m_server.start(QStringLiteral("fileserver.py"), {QStringLiteral("--root"), m_served.path()}),
        qPrintable(m_server.errorString()));
}

void ServedManagerTest::init()
{
    m_h = std::make_unique<ManagerHarness>();
}

void ServedManagerTest::cleanup()
{
    m_h.reset();
}
