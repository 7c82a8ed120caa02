// The add-download window on a real manager: the links found in pasted text,
// what the window starts with, the video preview through yt-dlp on the loopback
// video site, and adding through the window's controls until the files are there.
#include "QuickFinder.h"
#include "DarkPalette.h"
#include "UiHarness.h"
#include "app/WindowManager.h"
#include "engines/tools/BinaryManager.h"
#include "engines/video/VideoEngine.h"
#include "ui/AddDownloadModel.h"
#include "ui/UiModule.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;

class TestAddWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    FixtureServer m_files;
    FixtureServer m_videos;
    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<WindowManager> m_windows;

    QString file(const QString& pathAndQuery) const { return m_files.url(pathAndQuery).toString(); }
    QString page(const QString& path) const { return m_videos.url(path).toString(); }

    std::unique_ptr<AddDownloadModel> model()
    {
        auto made = std::make_unique<AddDownloadModel>();
        made->setContext(m_ui->context.get());
        return made;
    }

    QQuickWindow* openAdd(const QString& prefill = {})
    {
        QQuickWindow* window = m_windows->showAdd(prefill);
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    // Typing, key by key, into whatever has the focus.
    static void type(QQuickWindow* window, const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    static AddDownloadModel* modelOf(QQuickWindow* window)
    {
        return window->findChild<AddDownloadModel*>(u"addDownloadModel"_s);
    }

    QStringList titles() const
    {
        QStringList found;
        for (const DownloadTask& task : m_ui->h.manager->tasks())
            found << task.title;
        found.sort();
        return found;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(name);
        QVERIFY(m_served.isValid());
        QVERIFY2(m_files.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_files.errorString()));
        QVERIFY2(BinaryManager::path(BinaryManager::Tool::ytdlp), "needs yt-dlp");
        QVERIFY2(m_videos.start(u"videosite.py"_s, {u"--duration"_s, u"1"_s}, 60000), qPrintable(m_videos.errorString()));
    }

    void init()
    {
        m_ui = std::make_unique<UiHarness>();
        QVERIFY(m_ui->boot());
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_windows = std::make_unique<WindowManager>(*m_engine, m_ui->h.settings,
                                                    m_ui->h.env.supportFolder() + u"/windows.ini"_s);
    }

    void cleanup()
    {
        m_windows.reset();
        m_engine.reset();
        m_ui.reset();
    }

    void linksKindsAndTheButton_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("links");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("button");

        QTest::newRow("nothing") << QString() << 0 << QStringList {} << u"Download"_s;
        QTest::newRow("no link in prose") << u"see example dot com, or mailto:x@y.example"_s << 0 << QStringList {}
                                          << u"Download"_s;
        QTest::newRow("one link in a sentence")
            << u"Get it here: https://files.example/a.zip, thanks."_s << 1 << QStringList {u"File \u00D7 1"_s}
            << u"Download"_s;
        QTest::newRow("batch of fifty") << u"https://h.example/photo_[01-50].jpg"_s << 50
                                        << QStringList {u"File \u00D7 50"_s} << u"Download 50 Links"_s;
        // Chips keep the order file, torrent, magnet, video whatever the text's order.
        QTest::newRow("every kind")
            << u"https://www.youtube.com/watch?v=abc\nmagnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567\n"
               "https://h.example/a.torrent\nhttps://h.example/b.iso https://h.example/c.iso"_s
            << 5 << QStringList {u"File \u00D7 3"_s, u"Magnet \u00D7 1"_s, u"Video \u00D7 1"_s}
            << u"Download 5 Links"_s;
        QTest::newRow("the same link twice") << u"https://h.example/a.iso\nhttps://h.example/a.iso"_s << 1
                                             << QStringList {u"File \u00D7 1"_s} << u"Download"_s;
    }

    void linksKindsAndTheButton()
    {
        QFETCH(QString, text);
        QFETCH(int, links);
        QFETCH(QStringList, chips);
        QFETCH(QString, button);

        auto add = model();
        add->setText(text);
        QCOMPARE(add->links().size(), links);
        QStringList labels;
        for (const QVariant& chip : add->kindChips())
            labels << chip.toMap().value(u"label"_s).toString();
        QCOMPARE(labels, chips);
        QCOMPARE(add->submitTitle(), button);
        QCOMPARE(add->hasVideo(), chips.join(u" "_s).contains(u"Video"_s));
    }

    void forceVideoTurnsAPageIntoAVideo()
    {
        auto add = model();
        add->setText(u"https://blog.example/post/12"_s);
        QCOMPARE(add->kindChips().first().toMap().value(u"kind"_s).toString(), u"http"_s);
        QVERIFY(!add->hasVideo());
        QVERIFY(!add->loadingInfo());
        add->setForceVideo(true);
        QCOMPARE(add->kindChips().first().toMap().value(u"kind"_s).toString(), u"video"_s);
        QVERIFY(add->hasVideo());
        QVERIFY(add->loadingInfo());
    }

    void whatTheWindowStartsWith_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("prefill");
        QTest::addColumn<QString>("text");

        const QString sentence = u"Have a look at https://h.example/report.pdf before Monday"_s;
        QTest::newRow("clipboard sentence with a link") << sentence << QString() << sentence;
        QTest::newRow("clipboard without a link") << u"just words"_s << QString() << QString();
        QTest::newRow("the opener's text wins") << sentence << u"https://h.example/other.zip"_s
                                                << u"https://h.example/other.zip"_s;
    }

    void whatTheWindowStartsWith()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, prefill);
        QFETCH(QString, text);

        m_ui->clipboard.content = clipboard;
        m_ui->h.settings.setDefaultVideoQuality(VideoQuality::p720);
        m_ui->h.settings.setDownloadSubtitles(true);
        auto add = model();
        add->appear(prefill);
        QCOMPARE(add->text(), text);
        QCOMPARE(add->options().quality, VideoQuality::p720);
        QVERIFY(add->options().subtitles);
    }

    void typingStartsOneLookupAfterItSettles()
    {
        auto add = model();
        int lookups = 0;
        QStringList asked;
        add->setInfoFetch([&](QString url, QString cookies) {
            ++lookups;
            asked << url;
            return VideoEngine::fetchInfo(std::move(url), std::move(cookies));
        });
        add->setForceVideo(true);
        QString typed;
        for (const QChar c : page(u"/watch/clip"_s)) {
            typed += c;
            add->setText(typed);
            m_ui->h.clock.advance(std::chrono::milliseconds(100));
        }
        m_ui->h.clock.advance(AddDownloadModel::fetchDebounce - std::chrono::milliseconds(101));
        QCOMPARE(lookups, 0);
        QVERIFY(add->loadingInfo());
        m_ui->h.clock.advance(std::chrono::milliseconds(1));
        QCOMPARE(lookups, 1);
        QCOMPARE(asked, QStringList {page(u"/watch/clip"_s)});
        QTRY_VERIFY_WITH_TIMEOUT(!add->loadingInfo(), 30000);
        QVERIFY2(add->infoError().isEmpty(), qPrintable(add->infoError()));
        QVERIFY(add->hasInfo());
        QVERIFY2(add->infoTitle().startsWith(u"Clip clip"_s), qPrintable(add->infoTitle()));
        QCOMPARE(lookups, 1);
    }

    // The loopback site has no playlists, uploaders or lengths: its answer is made up here.
    void aPlaylistSwitchesOnWholePlaylist()
    {
        auto add = model();
        VideoInfo listed;
        listed.title = u"Road trip"_s;
        listed.uploader = u"Ana"_s;
        listed.duration = 65.8;
        listed.isPlaylist = true;
        listed.entryCount = 12;
        add->setInfoFetch([listed](QString, QString) -> QCoro::Task<Expected<VideoInfo, VideoError>> {
            co_return listed;
        });
        add->setText(u"https://www.youtube.com/playlist?list=PL1"_s);
        QVERIFY(!add->playlist());
        m_ui->h.clock.advance(AddDownloadModel::fetchDebounce);
        QTRY_VERIFY(add->hasInfo());
        QVERIFY(add->playlist());
        QCOMPARE(add->infoTitle(), u"Road trip"_s);
        QCOMPARE(add->infoDetail(), u"Ana \u00B7 1:05 \u00B7 Playlist \u00B7 12 videos"_s);
    }

    void aLookupOvertakenByTypingIsDropped()
    {
        auto add = model();
        auto answered = std::make_shared<int>(0);
        add->setInfoFetch([answered](QString url, QString cookies) -> QCoro::Task<Expected<VideoInfo, VideoError>> {
            auto found = co_await VideoEngine::fetchInfo(std::move(url), std::move(cookies));
            ++*answered;
            co_return found;
        });
        add->setForceVideo(true);
        add->setText(page(u"/novideo"_s));
        m_ui->h.clock.advance(AddDownloadModel::fetchDebounce);
        QVERIFY(add->loadingInfo());
        // The first lookup is under way when the text changes to a plain file link.
        add->setForceVideo(false);
        add->setText(file(u"/gen/a.bin?size=10"_s));
        QVERIFY(!add->loadingInfo());
        QTRY_COMPARE_WITH_TIMEOUT(*answered, 1, 30000);
        QTest::qWait(20);
        QVERIFY(add->infoError().isEmpty());
        QVERIFY(!add->hasInfo());
        QVERIFY(!add->loadingInfo());
    }

    void aFailedLookupShowsItsErrorAndLinksStillAdd()
    {
        auto add = model();
        add->setForceVideo(true);
        add->setText(page(u"/novideo"_s));
        m_ui->h.clock.advance(AddDownloadModel::fetchDebounce);
        QTRY_VERIFY_WITH_TIMEOUT(!add->loadingInfo(), 30000);
        QVERIFY2(add->infoError().contains(u"Unsupported URL"_s), qPrintable(add->infoError()));
        QVERIFY(!add->hasInfo());
        QSignalSpy finished(add.get(), &AddDownloadModel::finished);
        add->submit();
        QCOMPARE(finished.size(), 1);
        QVERIFY(m_ui->h.until([&] { return m_ui->h.manager->tasks().size() == 1; }));
    }

    void optionsGoWithEveryLink()
    {
        auto add = model();
        add->setText(file(u"/gen/opts/one.bin?size=100"_s) + u"\n"_s + u"https://www.youtube.com/watch?v=opts"_s);
        add->setQualityIndex(7);
        QCOMPARE(add->options().quality, VideoQuality::audioMP3);
        QVERIFY(add->audioOnly());
        add->setSubtitles(true);
        // Audio only disables the choice in the window, but keeps it.
        QVERIFY(add->subtitles());
        add->setStartPaused(true);
        add->submit();
        QVERIFY(m_ui->h.until([&] { return m_ui->h.manager->tasks().size() == 2; }));
        for (const DownloadTask& task : m_ui->h.manager->tasks()) {
            QCOMPARE(task.status, DownloadStatus::paused);
            if (task.kind == DownloadKind::video) {
                QVERIFY(task.video);
                QCOMPARE(task.video->quality, VideoQuality::audioMP3);
                QVERIFY(task.video->subtitles);
                QCOMPARE(task.category, FileCategory::music);
            }
        }
        // Asked for no quality: the window's choice stands.
        QVERIFY(m_ui->h.manager->qualityPrompts().isEmpty());
    }

    void pastedLinksAndABatchDownload()
    {
        QQuickWindow* window = openAdd();
        QVERIFY(window);
        auto* editor = find(window, u"addLinksEditor"_s);
        QVERIFY(editor);
        QVERIFY(find(window, u"noLinksLabel"_s));
        auto* submit = find(window, u"addSubmitButton"_s);
        QVERIFY(!submit->isEnabled());
        QCOMPARE(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Name), u"Links"_s);

        editor->forceActiveFocus();
        type(window, u"Three: "_s + file(u"/gen/paste/a.bin?size=2000"_s) + u" and "_s
                                     + file(u"/gen/paste/b.bin?size=2000"_s));
        QTest::keyClick(window, Qt::Key_Return);
        type(window, file(u"/gen/paste/c.bin?size=2000"_s));
        QTest::keyClick(window, Qt::Key_Return);
        type(window, file(u"/gen/paste/photo_[1-3].bin?size=500"_s));
        // Return in the editor started new lines; nothing was added.
        QVERIFY(window->isVisible());
        QCOMPARE(m_ui->h.manager->tasks().size(), 0);
        QTRY_COMPARE(submit->property("text").toString(), u"Download 6 Links"_s);
        QVERIFY(submit->isEnabled());
        QVERIFY(!find(window, u"noLinksLabel"_s));
        QVERIFY(find(window, u"kindChip_http"_s));
        QCOMPARE(find(window, u"kindChip_http"_s)->property("text").toString(), u"File \u00D7 6"_s);
        // No video among them: no video options.
        QVERIFY(!find(window, u"qualityPicker"_s));

        QSignalSpy closed(m_windows.get(), &WindowManager::windowClosed);
        click(window, submit);
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(m_ui->h.until(
            [&] {
                const auto& tasks = m_ui->h.manager->tasks();
                return tasks.size() == 6 && std::all_of(tasks.cbegin(), tasks.cend(), [](const DownloadTask& task) {
                           return task.status == DownloadStatus::completed;
                       });
            },
            std::chrono::milliseconds(100), std::chrono::seconds(60)));
        QCOMPARE(titles(), (QStringList {u"a.bin"_s, u"b.bin"_s, u"c.bin"_s, u"photo_1.bin"_s, u"photo_2.bin"_s,
                                         u"photo_3.bin"_s}));
    }

    void kindChipsSitSideBySide()
    {
        QQuickWindow* window = openAdd(file(u"/gen/a.iso"_s) + u" magnet:?xt=urn:btih:"_s + QString(40, u'b'));
        QVERIFY(window);
        QQuickItem* files = find(window, u"kindChip_http"_s);
        QQuickItem* magnets = find(window, u"kindChip_magnet"_s);
        QVERIFY(files && magnets);
        QTRY_VERIFY(files->mapToScene({files->width(), 0}).x() <= magnets->mapToScene({0, 0}).x());
        QVERIFY(!find(window, u"noLinksLabel"_s));
    }

    void keysOfTheWindow()
    {
        // Escape closes without adding.
        QQuickWindow* window = openAdd(file(u"/gen/keys/esc.bin?size=10"_s));
        QVERIFY(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(m_windows->openIds().isEmpty());
        QTest::qWait(50);
        QCOMPARE(m_ui->h.manager->tasks().size(), 0);

        // Return adds once the editor has let go of the focus; Ctrl+Return adds from the editor.
        window = openAdd(file(u"/gen/keys/ret.bin?size=10"_s));
        QVERIFY(window);
        find(window, u"addPausedBox"_s)->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(m_windows->openIds().isEmpty());
        QVERIFY(m_ui->h.until([&] { return m_ui->h.manager->tasks().size() == 1; }));

        window = openAdd(file(u"/gen/keys/ctrl.bin?size=10"_s));
        QVERIFY(window);
        QVERIFY(find(window, u"addLinksEditor"_s)->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(m_windows->openIds().isEmpty());
        QVERIFY(m_ui->h.until([&] { return m_ui->h.manager->tasks().size() == 2; }));
    }

    void aVideoPageShowsItsPreviewAndOptions()
    {
        m_ui->h.settings.setDefaultVideoQuality(VideoQuality::p1080);
        QQuickWindow* window = openAdd(page(u"/watch/preview"_s));
        QVERIFY(window);
        AddDownloadModel* add = modelOf(window);
        QVERIFY(add);
        click(window, find(window, u"forceVideoBox"_s));
        QTRY_VERIFY(find(window, u"qualityPicker"_s));
        QCOMPARE(find(window, u"qualityPicker"_s)->property("currentText").toString(), displayName(VideoQuality::p1080));
        QCOMPARE(find(window, u"videoTitle"_s)->property("text").toString(), u"Fetching video info…"_s);
        m_ui->h.clock.advance(AddDownloadModel::fetchDebounce);
        QTRY_VERIFY_WITH_TIMEOUT(!add->loadingInfo(), 30000);
        QVERIFY2(find(window, u"videoTitle"_s)->property("text").toString().startsWith(u"Clip preview"_s),
                 qPrintable(find(window, u"videoTitle"_s)->property("text").toString()));

        // Subtitles: their languages show while they are on; an audio quality disables them.
        QVERIFY(!find(window, u"subtitleLangsField"_s));
        click(window, find(window, u"subtitlesBox"_s));
        QTRY_VERIFY(find(window, u"subtitleLangsField"_s));
        add->setQualityIndex(8);
        QVERIFY(!find(window, u"subtitlesBox"_s)->isEnabled());
        QVERIFY(find(window, u"subtitlesBox"_s)->property("checked").toBool());
    }

    void cancellingTheTorrentChoiceKeepsTheWindow()
    {
        QQuickWindow* window = openAdd(file(u"/gen/kept.bin?size=10"_s));
        QVERIFY(window);
        modelOf(window)->addTorrentFiles({});
        QTest::qWait(50);
        QVERIFY(window->isVisible());
        QCOMPARE(modelOf(window)->text(), file(u"/gen/kept.bin?size=10"_s));

        // Chosen files are added and the typed link is not.
        const QString metalink = m_served.filePath(u"pick.meta4"_s);
        QFile out(metalink);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><metalink xmlns=\"urn:ietf:params:xml:ns:metalink\">"
                  "<file name=\"picked.bin\"><url>%1</url></file></metalink>"_s.arg(file(u"/gen/picked.bin?size=50"_s))
                      .toUtf8());
        out.close();
        modelOf(window)->addTorrentFiles({QUrl::fromLocalFile(metalink)});
        QTRY_VERIFY(m_windows->openIds().isEmpty());
        QVERIFY(m_ui->h.until([&] { return titles() == QStringList {u"picked.bin"_s}; }));
    }

    // Pictures of the window for a person to look at: empty, a batch, a video page; light and dark.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set VEXLO_SCREENSHOT_DIR to write pictures of the add window");
        QDir().mkpath(folder);
        const auto grab = [&](QQuickWindow* window, const QString& name) {
            QVERIFY(saveLightAndDark(window, folder, name));
        };
        QQuickWindow* window = openAdd();
        QVERIFY(window);
        grab(window, u"add-empty.png"_s);
        window->close();

        window = openAdd(u"Photos: "_s + file(u"/gen/shot/photo_[01-50].jpg"_s) + u"\nmagnet:?xt=urn:btih:"_s
                         + QString(40, u'a') + u"\n"_s + file(u"/gen/shot/big.iso"_s));
        QVERIFY(window);
        grab(window, u"add-batch.png"_s);
        window->close();

        window = openAdd(page(u"/watch/shot"_s));
        QVERIFY(window);
        modelOf(window)->setForceVideo(true);
        modelOf(window)->setSubtitles(true);
        m_ui->h.clock.advance(AddDownloadModel::fetchDebounce);
        QTRY_VERIFY_WITH_TIMEOUT(!modelOf(window)->loadingInfo(), 30000);
        grab(window, u"add-video.png"_s);
    }
};

QTEST_MAIN(TestAddWindow)
#include "tst_addwindow.moc"
