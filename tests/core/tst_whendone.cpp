// The action that runs once everything has finished: when it is armed and disarmed,
// what holds it back, the countdown question, and what each answer does. Downloads are
// real (aria2c and the loopback file server); the alert, the power switch and time are not.
#include "ManagerExtras.h"
#include "ServedManagerTest.h"
#include "platform/HeadlessPrompter.h"

#include <QSettings>
#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

class TestWhenDone : public ServedManagerTest
{
    Q_OBJECT

public:
    TestWhenDone()
        : ServedManagerTest(u"w"_s)
    {
    }

private:
    QString link(const QString& name, const QString& query)
    {
        return ServedManagerTest::link(genPath(name) + u'?' + query);
    }

private slots:

    void firesOnceWhenTheLastDownloadCompletes_data()
    {
        QTest::addColumn<QString>("action");
        // The button pressed; -1: nobody answers.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("informativeText");

        const QString sleeping = u"Your computer will go to sleep in 30 seconds."_s;
        QTest::newRow("sleep, Sleep Now pressed") << u"sleep"_s << 1 << u"suspend"_s << u"Sleep Now"_s << sleeping;
        QTest::newRow("sleep, cancelled") << u"sleep"_s << 0 << u"none"_s << u"Sleep Now"_s << sleeping;
        QTest::newRow("sleep, nobody answers for 30 s")
            << u"sleep"_s << -1 << u"suspend"_s << u"Sleep Now"_s << sleeping;
        QTest::newRow("shut down, Shut Down Now pressed") << u"shutdown"_s << 1 << u"powerOff"_s << u"Shut Down Now"_s
                                                          << u"Your computer will shut down in 30 seconds."_s;
        QTest::newRow("quit, Quit Now pressed")
            << u"quit"_s << 1 << u"quit"_s << u"Quit Now"_s << u"Vexlo will quit in 30 seconds."_s;
    }

    void firesOnceWhenTheLastDownloadCompletes()
    {
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(QString, effect);
        QFETCH(QString, button);
        QFETCH(QString, informativeText);

        AbsentPrompter absent(m_h->clock);
        FakePowerControl power;
        if (answer >= 0)
            m_h->prompter.answers.enqueue(answer);
        const QList<Prompter::Alert>& asked = answer >= 0 ? m_h->prompter.asked : absent.asked;
        m_h->settings.setWhenDone(action);
        QVERIFY(bootWith(*m_h, ManagerExtras {.prompter = answer >= 0 ? nullptr : &absent, .power = &power}));
        QSignalSpy quits(m_h->manager.get(), &DownloadManager::quitRequested);

        // What the list file holds when the action is carried out.
        std::optional<QList<DownloadTask>> savedAtAction;
        auto lookAtTheList = [&] {
            savedAtAction = decodeTaskList(ManagerHarness::read(m_h->env.supportFolder() + u"/tasks.json"_s));
        };
        power.onRequest = lookAtTheList;
        connect(m_h->manager.get(), &DownloadManager::quitRequested, this, lookAtTheList);

        const QUuid waiting = added(link(u"later.bin"_s, u"size=1000"_s), true);
        const QUuid running = added(link(u"now.bin"_s, u"size=300000&rate=300000"_s));
        QVERIFY(!waiting.isNull() && !running.isNull());
        QVERIFY(m_h->reaches(running, DownloadStatus::completed));

        // Disarmed the moment the last download completes, in the stored settings too.
        QCOMPARE(m_h->settings.whenDone(), u"none"_s);
        QSettings stored(m_h->env.configHome() + u"/Vexlo/Vexlo.conf"_s, QSettings::IniFormat);
        QCOMPARE(stored.value(u"whenDone"_s).toString(), u"none"_s);
        QVERIFY(asked.isEmpty());

        // A change after the usual save-a-second-later, whose own save would come after
        // the action: the list must be written before anything is switched off.
        m_h->pass(1500ms);
        m_h->manager->clearCompleted();
        m_h->pass(400ms);
        QVERIFY(asked.isEmpty());
        m_h->pass(100ms);
        QCOMPARE(asked.size(), 1);
        const Prompter::Alert alert = asked.first();
        QCOMPARE(alert.message, u"All downloads are finished"_s);
        QCOMPARE(alert.informativeText, informativeText);
        QCOMPARE(alert.buttons, (QStringList {u"Cancel"_s, button}));
        QCOMPARE(alert.defaultButton, 0);
        QCOMPARE(alert.timeout, std::optional(30s));
        QCOMPARE(alert.timeoutButton, 1);

        if (answer < 0) {
            m_h->pass(29900ms);
            QCOMPARE(power.suspends, 0);
            m_h->pass(100ms);
        }
        ManagerHarness::settle(20);
        QCOMPARE(power.suspends, effect == u"suspend"_s ? 1 : 0);
        QCOMPARE(power.powerOffs, effect == u"powerOff"_s ? 1 : 0);
        QCOMPARE(quits.count(), effect == u"quit"_s ? 1 : 0);
        const QString logged = u"when-done "_s + action + (effect == u"none"_s ? u": cancelled"_s : QString());
        QCOMPARE(loggedLine(m_h->log(), logged), logged);
        if (effect != u"none"_s) {
            QVERIFY(savedAtAction);
            QCOMPARE(savedAtAction->size(), 1);
            QCOMPARE(savedAtAction->first().id, waiting);
        }
        QCOMPARE(m_h->settings.whenDone(), u"none"_s);

        // A later completion opens nothing more.
        m_h->manager->resume(waiting);
        QVERIFY(m_h->reaches(waiting, DownloadStatus::completed));
        m_h->pass(3s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(power.suspends + power.powerOffs + int(quits.count()), effect == u"none"_s ? 0 : 1);
    }

    void whatHoldsTheActionBack_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("fires");

        QTest::newRow("a download paused by the user") << u"sleep"_s << u"paused"_s << true;
        QTest::newRow("a failed download") << u"sleep"_s << u"failed"_s << true;
        QTest::newRow("a torrent seeding") << u"sleep"_s << u"seeding"_s << true;
        QTest::newRow("a download waiting for the network") << u"sleep"_s << u"waitingNetwork"_s << false;
        QTest::newRow("a download waiting for its hours") << u"sleep"_s << u"scheduled"_s << false;
        QTest::newRow("nothing armed") << u"none"_s << u"paused"_s << false;
    }

    void whatHoldsTheActionBack()
    {
        QFETCH(QString, action);
        QFETCH(QString, other);
        QFETCH(bool, fires);

        FakePowerControl power;
        m_h->settings.setWhenDone(action);
        if (other == u"seeding"_s) {
            m_h->settings.setSeedAfterComplete(true);
            m_h->settings.setSeedRatio(0.0);
        } else if (other == u"waitingNetwork"_s) {
            // Offline as far as Vexlo knows, while the loopback server still answers.
            m_h->settings.setAutoResumeOnNetwork(false);
        } else if (other == u"scheduled"_s) {
            // 23:00 to 07:00; the clock reads 09:15.
            m_h->settings.setScheduleEnabled(true);
        }
        QVERIFY(bootWith(*m_h, ManagerExtras {.power = &power}));

        QUuid otherId;
        if (other == u"paused"_s) {
            otherId = added(link(u"mine.bin"_s, u"size=1000"_s), true);
        } else if (other == u"failed"_s) {
            otherId = added(link(u"gone.bin"_s, u"status=404"_s));
        } else if (other == u"seeding"_s) {
            const QString name = u"shared.bin"_s;
            const QString data = m_h->folder(FileCategory::torrents) + u'/' + name;
            QVERIFY(ManagerHarness::write(data, FixtureServer::generatedContent(name, 300000)));
            const QString torrent = m_h->env.home() + u"/shared.torrent"_s;
            QByteArray made;
            QString error;
            QVERIFY2(FixtureServer::run(u"torrentkit.py"_s,
                         {u"make"_s, u"--file"_s, data, u"--tracker"_s, u"http://127.0.0.1:9/announce"_s, u"--out"_s,
                             torrent},
                         &made, &error),
                qPrintable(error));
            otherId = added(torrent);
        } else if (other == u"waitingNetwork"_s) {
            m_h->reachability.report(false);
            m_h->pass(3s);
            QVERIFY(!m_h->manager->isOnline());
            otherId = added(u"http://127.0.0.1:9/unreachable.bin"_s);
        } else if (other == u"scheduled"_s) {
            otherId = added(link(u"held.bin"_s, u"size=1000"_s));
        }
        QVERIFY(!otherId.isNull());
        const DownloadStatus otherStatus = *fromRawValue<DownloadStatus>(other);
        QVERIFY2(m_h->reaches(otherId, otherStatus), qPrintable(rawValue(m_h->status(otherId))));

        const QUuid running = added(link(u"now.bin"_s, u"size=300000&rate=300000"_s));
        if (other == u"scheduled"_s) {
            // The user's resume lets it run outside the hours.
            QCOMPARE(m_h->status(running), DownloadStatus::scheduled);
            m_h->manager->resume(running);
        }
        QVERIFY(m_h->reaches(running, DownloadStatus::completed));
        m_h->pass(3s);

        QCOMPARE(m_h->prompter.asked.size(), fires ? 1 : 0);
        QCOMPARE(m_h->settings.whenDone(), fires ? u"none"_s : action);
        QCOMPARE(m_h->status(otherId), otherStatus);
        // None of these keeps the computer awake once the last download is done.
        QVERIFY(!m_h->sleepInhibitor.held);
    }

    // Nobody at a screen: the headless question runs its full 30 seconds, and the
    // notification's "Cancel" or the command line can call the action off meanwhile.
    void countdownCanBeCalledOff_data()
    {
        QTest::addColumn<QString>("by");
        // Seconds after the last completion.
        QTest::addColumn<int>("at");

        QTest::newRow("nobody: it runs after the full countdown") << QString() << 0;
        QTest::newRow("the notification's Cancel, 10 s in") << u"from the notification"_s << 12;
        QTest::newRow("vexlo cancel-when-done, 20 s in") << u"with vexlo cancel-when-done"_s << 22;
        QTest::newRow("vexlo cancel-when-done before the question") << u"with vexlo cancel-when-done"_s << 1;
    }

    void countdownCanBeCalledOff()
    {
        QFETCH(QString, by);
        QFETCH(int, at);
        HeadlessPrompter headless(m_h->clock);
        FakePowerControl power;
        m_h->settings.setWhenDone(u"shutdown"_s);
        QVERIFY(bootWith(*m_h, ManagerExtras {.prompter = &headless, .power = &power}));
        QVERIFY(!m_h->manager->cancelWhenDone(u"too early"_s));

        const QUuid id = added(link(u"last.bin"_s, u"size=1000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        const QDateTime done = m_h->clock.now();
        const auto countdownNotice = [&]() -> std::optional<Notifier::Notification> {
            for (const Notifier::Notification& posted : std::as_const(m_h->notifier.posted)) {
                if (posted.id == u"when-done"_s)
                    return posted;
            }
            return std::nullopt;
        };

        if (!by.isEmpty()) {
            m_h->pass(std::chrono::seconds(at));
            if (by == u"from the notification"_s) {
                const auto notice = countdownNotice();
                QVERIFY(notice);
                QCOMPARE(notice->body, u"Your computer will shut down in 30 seconds."_s);
                QCOMPARE(notice->actions.size(), 1);
                QCOMPARE(notice->actions.first().label, u"Cancel"_s);
                notice->actions.first().invoked();
            } else {
                QVERIFY(m_h->manager->cancelWhenDone(by));
            }
        }
        // The question opens 2 s after the completion and gives up 30 s later.
        m_h->pass(std::chrono::seconds(32 - at) - 100ms);
        QCOMPARE(power.powerOffs, 0);
        m_h->pass(200ms);
        ManagerHarness::settle(20);
        QCOMPARE(power.powerOffs, by.isEmpty() ? 1 : 0);
        QVERIFY(m_h->clock.now() >= done.addSecs(32));
        const QString logged = u"when-done shutdown"_s + (by.isEmpty() ? QString() : u": cancelled "_s + by);
        QCOMPARE(loggedLine(m_h->log(), logged), logged);
        // Nothing is left to call off.
        QVERIFY(!m_h->manager->cancelWhenDone(by));
    }
};

QTEST_GUILESS_MAIN(TestWhenDone)
#include "tst_whendone.moc"
