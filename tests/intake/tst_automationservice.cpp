// The automation actions on a private session bus, called the way scripts call
// them: through Qt's D-Bus client and through dbus-send in another process.
#include "intake/AutomationService.h"

#include "IntakeFakes.h"
#include "core/AppSettings.h"
#include "core/DownloadManager.h"
#include "core/NetworkMonitor.h"
#include "engines/support/Paths.h"
#include "intake/ManagerIntakeTarget.h"
#include "intake/ShortcutActions.h"
#include "support/FakeDesktop.h"
#include "support/FakeLoginItem.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QDBusPendingReply>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString interfaceName = u"com.ombrel.vexlo.Actions"_s;

// A dbus-daemon of this test's own, ended with the test.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.setProgram(u"dbus-daemon"_s);
        m_daemon.setArguments({u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        m_daemon.start();
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(2000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace

class TestAutomationService : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    PrivateBus m_bus;
    std::unique_ptr<VirtualClock> m_clock;
    RecordingTarget m_target;
    std::unique_ptr<ShortcutActions> m_actions;
    std::unique_ptr<AutomationService> m_service;

    QDBusConnection client() const { return QDBusConnection::connectToBus(m_bus.address(), u"client"_s); }
    // Asynchronous, since the service answers from this thread's event loop.
    QDBusPendingCall call(const QString& method, const QVariantList& arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            AutomationService::serviceName, AutomationService::objectPath, interfaceName, method);
        message.setArguments(arguments);
        return client().asyncCall(message);
    }

    // dbus-send from another process; its printed reply.
    QString dbusSend(const QStringList& methodAndArguments)
    {
        QProcess process;
        process.start(u"dbus-send"_s,
            QStringList {
                u"--bus="_s + m_bus.address(), u"--print-reply"_s, u"--dest=com.ombrel.vexlo"_s, u"/com/ombrel/vexlo"_s}
                + methodAndArguments);
        // The service answers from this thread's event loop, so keep it running.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
            return u"(no answer)"_s;
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!m_bus.address().isEmpty(), "dbus-daemon did not start");
        // The program publishes on the session bus; here that is the private one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    }

    void init()
    {
        m_target = RecordingTarget();
        m_clock = std::make_unique<VirtualClock>();
        m_actions = std::make_unique<ShortcutActions>(m_target, *m_clock);
        m_service = std::make_unique<AutomationService>(*m_actions);
        QVERIFY(m_service->publish());
    }

    void cleanup()
    {
        m_service.reset();
        m_actions.reset();
    }

    void theInterfaceHasTheDocumentedSignatures()
    {
        QDBusMessage introspect = QDBusMessage::createMethodCall(AutomationService::serviceName,
            AutomationService::objectPath, u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s);
        QDBusPendingReply<QString> reply = client().asyncCall(introspect);
        QTRY_VERIFY(reply.isFinished());
        QVERIFY2(!reply.isError(), qPrintable(reply.error().message()));

        // Method name → "in types→out types" of the actions interface.
        QMap<QString, QString> methods;
        QXmlStreamReader xml(reply.value());
        bool inActions = false;
        QString method;
        QString in;
        QString out;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto attribute = [&](const char* name) { return xml.attributes().value(QLatin1StringView(name)); };
            if (xml.isStartElement() && xml.name() == u"interface"_s)
                inActions = attribute("name") == interfaceName;
            else if (inActions && xml.isStartElement() && xml.name() == u"method"_s)
                method = attribute("name").toString(), in.clear(), out.clear();
            else if (inActions && xml.isStartElement() && xml.name() == u"arg"_s)
                (attribute("direction") == u"out"_s ? out : in) += attribute("type");
            else if (inActions && xml.isEndElement() && xml.name() == u"method"_s)
                methods.insert(method, in + u"→"_s + out);
        }
        QVERIFY(!xml.hasError());
        const QMap<QString, QString> expected {
            {u"DownloadLinks"_s, u"s→i"_s},
            {u"PauseAll"_s, u"→"_s},
            {u"ResumeAll"_s, u"→"_s},
        };
        QCOMPARE(methods, expected);
    }

    void downloadLinksAnswersHowManyWereAdded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("count");

        const QString three = u"https://a.example/1.zip\nhttps://a.example/2.zip\nhttps://a.example/3.zip"_s;
        QTest::newRow("three links") << three << QStringList() << 3;
        QTest::newRow("three links, one refused") << three << QStringList {u"https://a.example/2.zip"_s} << 2;
        QTest::newRow("no links") << u"hello"_s << QStringList() << 0;
    }

    void downloadLinksAnswersHowManyWereAdded()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, refused);
        QFETCH(int, count);

        m_target.refused = QSet<QString>(refused.cbegin(), refused.cend());
        QDBusPendingReply<int> reply = call(u"DownloadLinks"_s, {text});
        QTRY_VERIFY(reply.isFinished());
        QVERIFY2(!reply.isError(), qPrintable(reply.error().message()));
        QCOMPARE(reply.value(), count);
        QCOMPARE(m_target.addedUrls(), LinkClassifier::extractLinks(text));
    }

    void anotherProgramCanCallTheActions()
    {
        m_target.refused = {u"https://a.example/2.zip"_s};
        const QString answer = dbusSend({u"com.ombrel.vexlo.Actions.DownloadLinks"_s,
            u"string:https://a.example/1.zip https://a.example/2.zip "
            "https://a.example/3.zip"_s});
        QVERIFY2(answer.contains(u"int32 2"_s), qPrintable(answer));

        QVERIFY(dbusSend({u"com.ombrel.vexlo.Actions.PauseAll"_s}).contains(u"method return"_s));
        QCOMPARE(m_target.pauseAllCalls, 1);
        QVERIFY(dbusSend({u"com.ombrel.vexlo.Actions.ResumeAll"_s}).contains(u"method return"_s));
        QCOMPARE(m_target.resumeAllCalls, 1);
    }

    void theAnswerWaitsForTheEngine()
    {
        m_target.settled = false;
        QDBusPendingReply<int> added = call(u"DownloadLinks"_s, {u"https://a.example/1.zip"_s});
        QDBusPendingReply<> resumed = call(u"ResumeAll"_s);
        QDBusPendingReply<> paused = call(u"PauseAll"_s);
        QTRY_VERIFY(paused.isFinished());
        QCOMPARE(m_target.pauseAllCalls, 1);
        // Both waiting actions are looking at the engine every 0.2 s.
        QTRY_COMPARE(m_clock->queued(), std::size_t(2));
        m_clock->advance(2s);
        QTest::qWait(50);
        QVERIFY(!added.isFinished());
        QVERIFY(!resumed.isFinished());
        QVERIFY(m_target.added.isEmpty());

        m_target.settled = true;
        m_clock->advance(200ms);
        QTRY_VERIFY(added.isFinished() && resumed.isFinished());
        QCOMPARE(added.value(), 1);
        QVERIFY(!resumed.isError());
        QCOMPARE(m_target.resumeAllCalls, 1);
    }

    void theRealManagerTakesTheLinks()
    {
        FakeLoginItem login;
        AppSettings settings(m_environment.configHome() + u"/Vexlo/Vexlo.conf"_s, *m_clock, login);
        settings.setBaseFolderPath(m_environment.home() + u"/Downloads"_s);
        Paths paths(settings);
        FakeReachability reachability;
        NetworkMonitor network(reachability, *m_clock);
        ScriptedPrompter prompter;
        FakeFileManager fileManager;
        FakeNotifier notifier;
        FakeSleepInhibitor sleepInhibitor;
        // No engine: the actions wait their 15 s for it and then hand over the links anyway.
        DownloadManager manager(settings, paths, *m_clock,
            DownloadManager::Desktop {prompter, fileManager, notifier, sleepInhibitor, network});
        ManagerIntakeTarget target(manager);
        ShortcutActions actions(target, *m_clock);
        m_service.reset();
        AutomationService service(actions);
        QVERIFY(service.publish());

        // Virtual time runs on while the actions wait for the engine that never comes.
        const auto answered = [this](const QDBusPendingCall& pending) {
            return QTest::qWaitFor([&] {
                m_clock->advance(1s);
                return pending.isFinished();
            });
        };
        QDBusPendingReply<int> reply
            = call(u"DownloadLinks"_s, {u"https://a.example/1.zip and https://a.example/2.zip"_s});
        QVERIFY(answered(reply));
        QCOMPARE(reply.value(), 2);
        QCOMPARE(manager.tasks().size(), 2);
        for (const DownloadTask& task : manager.tasks())
            QCOMPARE(task.status, DownloadStatus::queued);

        QDBusPendingReply<> paused = call(u"PauseAll"_s);
        QVERIFY(answered(paused));
        for (const DownloadTask& task : manager.tasks())
            QCOMPARE(task.status, DownloadStatus::paused);

        QDBusPendingReply<> resumed = call(u"ResumeAll"_s);
        QVERIFY(answered(resumed));
        QVERIFY(!resumed.isError());
        for (const DownloadTask& task : manager.tasks())
            QCOMPARE(task.status, DownloadStatus::queued);
    }

    void withoutABusTheServiceStaysQuiet()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        AutomationService service(*m_actions);
        QVERIFY(!service.publish(QDBusConnection::connectToBus(u"unix:path=/nonexistent/vexlo-bus"_s, u"nobus"_s)));
        QVERIFY(!service.isPublished());
    }

    void aSecondServiceCannotTakeTheName()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        AutomationService second(*m_actions);
        QVERIFY(!second.publish(QDBusConnection::connectToBus(m_bus.address(), u"second"_s)));
        // The first one still answers.
        QDBusPendingReply<> paused = call(u"PauseAll"_s);
        QTRY_VERIFY(paused.isFinished());
        QVERIFY(!paused.isError());
        QCOMPARE(m_target.pauseAllCalls, 1);
    }

    void withdrawingFreesTheName()
    {
        m_service->withdraw();
        QDBusPendingReply<> gone = call(u"PauseAll"_s);
        QTRY_VERIFY(gone.isFinished());
        QVERIFY(gone.isError());
        QCOMPARE(m_target.pauseAllCalls, 0);
        QVERIFY(m_service->publish());
    }
};

QTEST_GUILESS_MAIN(TestAutomationService)
#include "tst_automationservice.moc"
