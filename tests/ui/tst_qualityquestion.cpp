// The quality question for new videos in a window of its own, on a real manager
// with the loopback video site: one question at a time, the chosen quality
// reaches the download, and a question left alone answers itself after 12 s.
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/PromptedQualityAsker.h"
#include "core/ManagerExtras.h"
#include "engines/tools/BinaryManager.h"
#include "ui/QmlPrompter.h"
#include "ui/UiModule.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;
using namespace std::chrono_literals;

class TestQualityQuestion : public QObject
{
    Q_OBJECT

    FixtureServer m_videos;
    std::unique_ptr<ManagerHarness> m_h;
    std::unique_ptr<QQmlEngine> m_engine;
    QmlPrompter m_dialogs;
    std::unique_ptr<PromptedQualityAsker> m_asker;

    QUuid added(const QString& name)
    {
        AddRequest request;
        request.url = m_videos.url(u"/watch/"_s + name).toString();
        request.forceVideo = true;
        const auto outcome = m_h->result(m_h->manager->add(request), 10s, Clock::Duration(0));
        return outcome && outcome->task ? outcome->task->id : QUuid();
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(name);
        QVERIFY2(BinaryManager::path(BinaryManager::Tool::ytdlp), "needs yt-dlp");
        QVERIFY2(m_videos.start(u"videosite.py"_s, {u"--duration"_s, u"1"_s}, 60000), qPrintable(m_videos.errorString()));
    }

    void init()
    {
        m_h = std::make_unique<ManagerHarness>();
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_dialogs.attach(*m_engine, m_h->clock);
        m_asker = std::make_unique<PromptedQualityAsker>(m_dialogs);
        QVERIFY(bootWith(*m_h, ManagerExtras {.qualityAsker = m_asker.get()}));
        m_asker->answerTo(*m_h->manager);
    }

    void cleanup()
    {
        for (QQuickWindow* open : promptDialogs())
            open->close();
        QTest::qWait(20);
        m_h.reset();
        m_asker.reset();
        m_engine.reset();
    }

    void aChoiceThenATimeOut()
    {
        m_h->settings.setDefaultVideoQuality(VideoQuality::p1080);
        const QUuid first = added(u"first"_s);
        const QUuid second = added(u"second"_s);
        QVERIFY(!first.isNull() && !second.isNull());

        // The first video is asked about, once, however often the manager asks.
        QTRY_COMPARE(promptDialogs().size(), 1);
        QQuickWindow* question = promptDialogs().first();
        QVERIFY(QTest::qWaitForWindowExposed(question));
        QCOMPARE(textOf(question, u"promptMessage"_s), m_h->task(first)->title);
        QVERIFY(textOf(question, u"promptText"_s).contains(u"1080p"_s));
        QStringList choices;
        for (int index = 0; index < 5; ++index) {
            QQuickItem* button = find(question, u"promptButton"_s + QString::number(index));
            QVERIFY(button);
            choices << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        }
        QCOMPARE(choices, (QStringList {u"Default"_s, u"4K"_s, u"1080p"_s, u"720p"_s, u"MP3"_s}));
        QCOMPARE(textOf(question, u"promptButton0"_s), u"Default (12)"_s);
        QCOMPARE(m_h->status(first), DownloadStatus::queued);
        QCOMPARE(m_h->status(second), DownloadStatus::queued);

        click(question, find(question, u"promptButton3"_s));
        QTRY_COMPARE(m_h->task(first)->video->quality, VideoQuality::p720);
        QVERIFY(m_h->status(first) != DownloadStatus::queued);

        // Then the second; left alone it keeps its quality after 12 s, not before.
        QTRY_VERIFY(promptDialogs().size() == 1 && promptDialogs().first() != question);
        question = promptDialogs().first();
        QCOMPARE(textOf(question, u"promptMessage"_s), m_h->task(second)->title);
        const VideoOptions before = *m_h->task(second)->video;
        m_h->clock.advance(PromptedQualityAsker::timeout - 1s);
        QTest::qWait(20);
        QCOMPARE(textOf(question, u"promptButton0"_s), u"Default (1)"_s);
        QCOMPARE(m_h->status(second), DownloadStatus::queued);
        m_h->clock.advance(1s);
        QTRY_VERIFY(promptDialogs().isEmpty());
        QTRY_VERIFY(m_h->status(second) != DownloadStatus::queued);
        QCOMPARE(*m_h->task(second)->video, before);
        QCOMPARE(before.quality, VideoQuality::p1080);
        QVERIFY(m_h->manager->qualityPrompts().isEmpty());

        // Both download, each in its own quality.
        QVERIFY(m_h->until([&] {
            return m_h->status(first) == DownloadStatus::completed && m_h->status(second) == DownloadStatus::completed;
        }, 100ms, 90s));
    }

    // Before the windows exist, a question takes its default at once and the video starts.
    void withoutWindowsTheVideoStartsAsItIs()
    {
        m_h = std::make_unique<ManagerHarness>();
        QmlPrompter unattached;
        PromptedQualityAsker asker(unattached);
        QVERIFY(bootWith(*m_h, ManagerExtras {.qualityAsker = &asker}));
        asker.answerTo(*m_h->manager);
        const QUuid id = added(u"early"_s);
        QTRY_VERIFY(m_h->status(id) != DownloadStatus::queued);
        QVERIFY(promptDialogs().isEmpty());
        QVERIFY(m_h->manager->qualityPrompts().isEmpty());
        QCOMPARE(m_h->task(id)->video->quality, VideoQuality::compatible);
        m_h.reset();
    }

    void notAskedWhenTheSettingIsOff()
    {
        m_h->settings.setAskVideoQuality(false);
        const QUuid id = added(u"unasked"_s);
        QTRY_VERIFY(m_h->status(id) != DownloadStatus::queued);
        QVERIFY(promptDialogs().isEmpty());
    }
};

QTEST_MAIN(TestQualityQuestion)
#include "tst_qualityquestion.moc"
