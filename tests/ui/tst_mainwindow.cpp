// The main window loaded offscreen on a real download manager: the window
// manager's rules, the list driven through its controls, the row menu, and the
// dialogs of the prompter.
#include "DarkPalette.h"
#include "QuickFinder.h"
#include "UiHarness.h"
#include "app/WindowManager.h"
#include "ui/IconTable.h"
#include "ui/PromptRequest.h"
#include "ui/QmlPrompter.h"
#include "ui/SymbolIconProvider.h"
#include "ui/UiModule.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace QuickFinder;

namespace {

// Asks the list for the delegate at each index from zero to its count, in model order. Indices
// whose delegate is not created yield null and are skipped, so the result holds only created rows.
// With no item named taskList the result is empty.
QList<QQuickItem*> rows(QQuickWindow* window)
{
    QList<QQuickItem*> shown;
    auto* list = qobject_cast<QQuickItem*>(find(window, u"taskList"_s));
    if (!list)
        return shown;
    // Delegates set aside for reuse stay among the children: ask the list for its rows.
    const int count = list->property("count").toInt();
    // The count can exceed the number of rows returned, because itemAtIndex gives null for rows
    // that have no delegate.
    for (int index = 0; index < count; ++index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        if (item)
            shown << item;
    }
    return shown;
}

// Returns the first created row whose title matches, or null. Duplicate titles resolve to the
// earliest in model order.
QQuickItem* row(QQuickWindow* window, const QString& title)
{
    for (QQuickItem* item : rows(window)) {
        if (item->property("title").toString() == title)
            return item;
    }
    return nullptr;
}

// Gives an empty string while the row has no delegate, so a wait on a status keeps polling until
// the row exists.
QString status(QQuickWindow* window, const QString& title)
{
    QQuickItem* item = row(window, title);
    return item ? item->property("status").toString() : QString();
}

// Titles in model order, so comparisons check both the filter and the sort.
QStringList rowTitles(QQuickWindow* window)
{
    QStringList titles;
    for (QQuickItem* item : rows(window))
        titles << item->property("title").toString();
    return titles;
}

// The rows that are visible among the list's items, those set aside for reuse included.
QStringList visibleRowTitles(QQuickWindow* window)
{
    // Walks the content item's children directly instead of asking the list by index. Pooled
    // delegates are still among those children and count here unless they are hidden.
    QStringList titles;
    auto* list = qobject_cast<QQuickItem*>(find(window, u"taskList"_s));
    auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return titles;
    for (QQuickItem* item : content->childItems()) {
        // Children with no taskId property are not task delegates and are left out.
        if (item->isVisible() && item->property("taskId").isValid())
            titles << item->property("title").toString();
    }
    return titles;
}

} // namespace

// Each test gets a freshly booted manager through init, or through a second call to start when it
// needs seeded tasks, and is torn down in cleanup. The file server is started once and serves
// generated files for every test.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    // Started once in initTestCase with m_served as its root; link builds URLs against it.
    FixtureServer m_server;
    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<QQmlEngine> m_engine;
    // A plain member that outlives each engine, so it is attached again to every new engine in
    // start.
    QmlPrompter m_prompter;
    // Declared last so it is destroyed first; stop also resets it before the engine that built its
    // windows.
    std::unique_ptr<WindowManager> m_windows;

    // Turns a path and query such as /gen/ui/notes.pdf?size=300000 into an absolute URL string on
    // the fixture server.
    QString link(const QString& pathAndQuery) const { return m_server.url(pathAndQuery).toString(); }

    // Null when showMain gives nothing or the window is not exposed within QTest's default wait. A
    // second showMain returns the window already open, as oneWindowPerIdAndItsFrameIsKept checks.
    QQuickWindow* openMain()
    {
        QQuickWindow* window = m_windows->showMain();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    // A right click on the row; true once its menu is open.
    bool openMenu(QQuickWindow* window, const QString& title)
    {
        QQuickItem* item = row(window, title);
        if (!item)
            return false;
        // The right click goes through the same input path as a user's, so the row's own handler
        // opens the menu.
        click(window, item, Qt::RightButton);
        QList<QObject*> found;
        QSet<QObject*> seen;
        // The menu is searched for from the window's content item, and only the first object named
        // taskMenu is awaited.
        QuickFinder::collect(window->contentItem(), u"taskMenu"_s, found, seen);
        // Fails when no menu is found or it does not report opened within qWaitFor's default time.
        if (found.isEmpty() || !QTest::qWaitFor([&] { return found.first()->property("opened").toBool(); }))
            return false;
        // Entries come and go with the task's state: let the menu lay them out.
        QTest::qWait(100);
        return true;
    }

    // Returns false rather than failing, so callers wrap it in QVERIFY and get the failure at
    // their own line.
    bool clickNamed(QQuickWindow* window, const QString& name)
    {
        QQuickItem* item = find(window, name);
        if (!item)
            return false;
        click(window, item);
        return true;
    }

    // A booted manager on `seeded`, the views' context and a window manager.
    // `prepare` sees the harness before the manager boots, for settings it starts with.
    bool start(const QList<DownloadTask>& seeded = {}, const std::function<void(ManagerHarness&)>& prepare = {})
    {
        // Tears down the manager booted by init, so a test that calls start again never runs two
        // managers.
        stop();
        m_ui = std::make_unique<UiHarness>();
        // Runs before seed and boot, so settings it changes are the ones the manager starts with.
        if (prepare)
            prepare(m_ui->h);
        // Tasks are stored before boot, so the manager loads them as existing downloads.
        if (!m_ui->seed(seeded) || !m_ui->boot())
            return false;
        // The views use the real dialogs; the manager keeps the scripted prompter.
        m_ui->context = std::make_unique<AppContext>(UiServices {*m_ui->h.manager, m_ui->h.settings, m_ui->h.paths,
                                                                 m_prompter, m_ui->clipboard, m_ui->h.fileManager,
                                                                 m_ui->h.clock});
        // A new engine per start. UiModule::prepare runs before the prompter attaches and before
        // the window manager loads anything from it.
        m_engine = std::make_unique<QQmlEngine>();
        UiModule::prepare(*m_engine);
        m_prompter.attach(*m_engine, m_ui->h.clock);
        // Window frames are kept in this file under the support folder, which is how a reopened
        // window gets its old size and position back.
        m_windows = std::make_unique<WindowManager>(*m_engine, m_ui->h.settings,
                                                    m_ui->h.env.supportFolder() + u"/windows.ini"_s);
        // Views ask the context for a window by id, and this routes the request to the window
        // manager.
        connect(m_ui->context.get(), &AppContext::windowRequested, m_windows.get(),
                [this](const QString& id) { m_windows->show(id); });
        return true;
    }

    void stop()
    {
        // A question left open by a failed check is answered, not carried over.
        for (QQuickWindow* dialog : promptDialogs())
            dialog->close();
        // Windows go before the engine that created them, and the engine before the harness whose
        // context the views use.
        m_windows.reset();
        m_engine.reset();
        m_ui.reset();
    }

private slots:
    void initTestCase()
    {
        // A fixed locale keeps texts such as "1 selected" and "Music (1)" the same on every
        // machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(u"Fusion"_s);
        QVERIFY(m_served.isValid());
        // On failure the server's own error message is reported.
        QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_server.errorString()));
    }

    // Every test starts with an empty, booted manager and no window open.
    void init() { QVERIFY(start()); }
    void cleanup() { stop(); }

    void everySymbolHasAnIcon()
    {
        // Icons are looked up in the fallback theme rather than whatever theme the host has.
        SymbolIconProvider::useFallbackTheme();
        QStringList missing;
        for (const QStringView symbol : IconTable::symbols()) {
            const QString name = IconTable::freedesktopName(symbol);
            if (!QIcon::hasThemeIcon(name))
                missing << symbol.toString() + u" → "_s + name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
        SymbolIconProvider provider;
        QSize size;
        // %23 is the URL encoding of '#', so the query asks for the symbol tinted #ffffff at
        // 16×16.
        const QPixmap white = provider.requestPixmap(u"pause.fill?color=%23ffffff"_s, &size, QSize(16, 16));
        QCOMPARE(size, QSize(16, 16));
        const QImage image = white.toImage();
        bool drawn = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only pixels the icon paints are checked, and each must have full red; drawn
                // guards against a blank pixmap passing.
                if (pixel.alpha() > 0) {
                    drawn = true;
                    QCOMPARE(pixel.red(), 255);
                }
            }
        }
        QVERIFY(drawn);
    }

    void oneWindowPerIdAndItsFrameIsKept()
    {
        QQuickWindow* first = openMain();
        QVERIFY(first);
        QCOMPARE(first->title(), u"Vexlo"_s);
        // With no saved frame the window opens at its default size.
        QCOMPARE(first->size(), QSize(960, 620));
        QCOMPARE(first->minimumSize(), QSize(760, 460));
        // Showing the same id again returns the open window instead of making a second one.
        QCOMPARE(m_windows->showMain(), first);
        QCOMPARE(m_windows->openIds(), QStringList {u"main"_s});

        first->resize(800, 500);
        first->setPosition(40, 30);
        // The spy is made before the close so the emission is caught.
        QSignalSpy closed(m_windows.get(), &WindowManager::windowClosed);
        first->close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(m_windows->openIds().isEmpty());

        // Reopening restores the frame the window had when it closed, not the default.
        QQuickWindow* again = openMain();
        QVERIFY(again);
        QCOMPARE(again->size(), QSize(800, 500));
        QCOMPARE(again->position(), QPoint(40, 30));
    }

    void windowsThatDoNotExistFailInTheLog()
    {
        // The warning is declared expected; QtTest fails the test if it is never logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no window has the id nowhere"_s));
        QCOMPARE(m_windows->show(u"nowhere"_s), nullptr);
        QVERIFY(m_windows->openIds().isEmpty());
    }

    // The type menu filters by category and then names it on its button.
    void aCategoryFromTheTypeMenu()
    {
        // Replaces init's empty manager with one holding a completed task in each of two
        // categories.
        QVERIFY(start({UiHarness::task(u"song.mp3"_s, DownloadStatus::completed, FileCategory::music),
                       UiHarness::task(u"movie.mkv"_s, DownloadStatus::completed, FileCategory::videos)}));
        QQuickWindow* window = openMain();
        QVERIFY(window);
        QVERIFY(clickNamed(window, u"downloadsButton"_s));
        QCOMPARE(textOf(window, u"typeMenuButton"_s), u"Type"_s);
        QVERIFY(clickNamed(window, u"typeMenuButton"_s));
        QTRY_VERIFY(find(window, u"type_Music"_s));
        // The number in brackets counts the tasks in that category, here the one music file.
        QCOMPARE(textOf(window, u"type_Music"_s), u"Music (1)"_s);
        QVERIFY(clickNamed(window, u"type_Music"_s));
        QTRY_COMPARE(rowTitles(window), QStringList {u"song.mp3"_s});
        QCOMPARE(textOf(window, u"typeMenuButton"_s), u"Music"_s);

        // Choosing a status filter clears the category filter, which is why the button reads Type
        // again, and no task has failed, so the empty state shows.
        QVERIFY(clickNamed(window, u"filter_failed"_s));
        QTRY_COMPARE(textOf(window, u"emptyTitle"_s), u"Nothing in Failed"_s);
        QCOMPARE(textOf(window, u"typeMenuButton"_s), u"Type"_s);
    }

    void keysThatCloseWindows()
    {
        QQuickWindow* window = openMain();
        QVERIFY(window);
        // The main window is not a panel: Escape leaves it open; Ctrl+Shift+W is not taken.
        QTest::keyClick(window, Qt::Key_Escape);
        // Neither key closes the main window, so it must still be visible here.
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window->isVisible());
        // Ctrl+W closes it, and the window manager forgets its id.
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(m_windows->openIds().isEmpty());

        // A panel closes on Escape.
        window = openMain();
        // Setting this property alone is enough to give the window a panel's Escape behaviour.
        window->setProperty("closesOnEscape", true);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(m_windows->openIds().isEmpty());
    }

    void theListThroughItsControls()
    {
        QQuickWindow* window = openMain();
        QVERIFY(window);
        // The window opens on the dashboard, and the list's page is built when it first shows.
        QVERIFY(find(window, u"dashboardScroll"_s));
        // Before the downloads page is first shown, no search field exists anywhere in the window.
        QVERIFY(all(window, u"searchField"_s).isEmpty());
        QVERIFY(clickNamed(window, u"downloadsButton"_s));
        QCOMPARE(textOf(window, u"emptyTitle"_s), u"No downloads yet"_s);
        QObject* const search = find(window, u"searchField"_s);
        QVERIFY(search);

        // slow.iso is large and carries a rate in its query. It is expected to still be
        // downloading when the row menu is used later.
        const QString fast = link(u"/gen/ui/notes.pdf?size=300000"_s);
        const QString slow = link(u"/gen/ui/slow.iso?size=8000000&rate=100000"_s);
        // The first argument of dropHandled tells whether the drop was taken.
        QSignalSpy dropped(m_ui->context->actions(), &TaskActions::dropHandled);
        QVERIFY(m_ui->context->actions()->drop({QUrl(fast)}, {}));
        // until drives the manager's clock and events until the condition holds, rather than
        // waiting on wall time.
        QVERIFY(m_ui->h.until([&] { return !dropped.isEmpty(); }));
        QVERIFY(dropped.first().first().toBool());
        // Text with a link in it is searched for links.
        QVERIFY(m_ui->context->actions()->drop({}, u"and this one: "_s + slow));
        QVERIFY(m_ui->h.until([&] { return dropped.size() == 2; }));
        QVERIFY(m_ui->h.until([&] { return status(window, u"notes.pdf"_s) == u"completed"_s; }));
        // Newest first: slow.iso was dropped second and heads the list.
        QCOMPARE(rowTitles(window), (QStringList {u"slow.iso"_s, u"notes.pdf"_s}));
        // Back and forth: each page is kept as it was.
        QVERIFY(clickNamed(window, u"dashboardButton"_s));
        QVERIFY(clickNamed(window, u"downloadsButton"_s));
        // Still exactly the one field seen earlier, so the page was kept and not rebuilt.
        QCOMPARE(all(window, u"searchField"_s), QList<QQuickItem*> {qobject_cast<QQuickItem*>(search)});

        // Filters and search, through the chips and the field.
        QVERIFY(clickNamed(window, u"filter_completed"_s));
        QTRY_COMPARE(rowTitles(window), QStringList {u"notes.pdf"_s});
        // The row set aside for reuse is no longer seen, by eye or by a screen reader.
        QCOMPARE(visibleRowTitles(window), QStringList {u"notes.pdf"_s});
        QVERIFY(clickNamed(window, u"filter_all"_s));
        // The search ignores case: SLOW matches slow.iso.
        find(window, u"searchField"_s)->setProperty("text", u"SLOW"_s);
        QTRY_COMPARE(rowTitles(window), QStringList {u"slow.iso"_s});
        find(window, u"searchField"_s)->setProperty("text", QString());
        QTRY_COMPARE(rowTitles(window).size(), 2);

        // Pause and resume from the row's menu.
        QVERIFY(m_ui->h.until([&] { return status(window, u"slow.iso"_s) == u"downloading"_s; }));
        QVERIFY(openMenu(window, u"slow.iso"_s));
        // While downloading, Pause and Update Link are offered, and Resume and Verify are not.
        QVERIFY(find(window, u"menuPause"_s));
        QVERIFY(!find(window, u"menuResume"_s));
        QVERIFY(find(window, u"menuUpdateLink"_s));
        QVERIFY(!find(window, u"menuVerify"_s));
        QVERIFY(clickNamed(window, u"menuPause"_s));
        QVERIFY(m_ui->h.until([&] { return status(window, u"slow.iso"_s) == u"paused"_s; }));
        QVERIFY(openMenu(window, u"slow.iso"_s));
        QVERIFY(clickNamed(window, u"menuResume"_s));
        // On failure the message shows the status actually reached.
        QVERIFY2(m_ui->h.until([&] { return status(window, u"slow.iso"_s) == u"downloading"_s; }),
                 qPrintable(status(window, u"slow.iso"_s)));

        // Verify the finished file's checksum with the dialogs.
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(FixtureServer::generatedContent(u"ui/notes.pdf"_s, 300000),
                                     QCryptographicHash::Sha256)
                .toHex());
        m_ui->clipboard.content = digest.toUpper() + u"\n"_s;
        QVERIFY(openMenu(window, u"notes.pdf"_s));
        QVERIFY(!find(window, u"menuUpdateLink"_s));
        QVERIFY(clickNamed(window, u"menuVerify"_s));
        QTRY_COMPARE(promptDialogs().size(), 1);
        QQuickWindow* question = promptDialogs().first();
        QCOMPARE(textOf(question, u"promptMessage"_s), u"Verify Checksum"_s);
        // The clipboard's checksum is offered.
        QCOMPARE(textOf(question, u"promptField"_s), digest.toUpper());
        // Button 0 runs the check; its result replaces the question in a single dialog.
        QVERIFY(clickNamed(question, u"promptButton0"_s));
        QVERIFY(m_ui->h.until([&] {
            return promptDialogs().size() == 1 && textOf(promptDialogs().first(), u"promptMessage"_s) == u"Checksum matches ✓"_s;
        }));
        // Emptied first, so the compare at the end shows that button 1 wrote the digest.
        m_ui->clipboard.content.clear();
        QVERIFY(clickNamed(promptDialogs().first(), u"promptButton1"_s));
        QTRY_VERIFY(promptDialogs().isEmpty());
        // The copied digest is the lowercase hex form computed here, not the uppercase one that
        // was pasted.
        QCOMPARE(m_ui->clipboard.content, digest);

        // Remove with its file: the row goes and the file goes to the trash.
        const QString file = *m_ui->h.manager->tasks().at(1).filePath;
        QVERIFY(QFile::exists(file));
        QVERIFY(openMenu(window, u"notes.pdf"_s));
        QVERIFY(clickNamed(window, u"menuRemoveWithFile"_s));
        QTRY_COMPARE(rowTitles(window), QStringList {u"slow.iso"_s});
        // The file goes once aria2 has let go of the job, which takes time on the manager's clock.
        QVERIFY(m_ui->h.until([&] { return !QFile::exists(file); }));

        // Keyboard: the selected row leaves the list with Delete.
        click(window, row(window, u"slow.iso"_s));
        QCOMPARE(textOf(window, u"selectedCount"_s), u"1 selected"_s);
        // Delete acts on the selection without a menu, and the emptied list shows the first-run
        // empty state again.
        QTest::keyClick(window, Qt::Key_Delete);
        QTRY_VERIFY(rowTitles(window).isEmpty());
        QCOMPARE(textOf(window, u"emptyTitle"_s), u"No downloads yet"_s);
    }

    void aTimedQuestionCountsDownAndAnswersItself()
    {
        Prompter::Alert alert;
        alert.message = u"All downloads are finished"_s;
        alert.buttons = QStringList {u"Cancel"_s, u"Quit Vexlo"_s};
        // Cancel is button 0, and after three seconds button 1 answers on its own.
        alert.cancelButton = 0;
        alert.timeout = std::chrono::seconds(3);
        alert.timeoutButton = 1;
        const auto answer = std::make_shared<std::optional<int>>();
        // The coroutine lambda is called at once and suspends in ask. The shared pointer keeps the
        // answer alive for it, and the prompter and alert are passed in rather than captured.
        [](QmlPrompter& prompter, Prompter::Alert alert, std::shared_ptr<std::optional<int>> answer) -> QCoro::Task<> {
            *answer = co_await prompter.ask(alert);
        }(m_prompter, alert, answer);
        QTRY_COMPARE(promptDialogs().size(), 1);
        QQuickWindow* dialog = promptDialogs().first();
        // The seconds left are appended to the label of the button the timeout will choose.
        QCOMPARE(textOf(dialog, u"promptButton1"_s), u"Quit Vexlo (3)"_s);
        // The countdown follows the harness clock, so advancing it one second shows (2) without
        // any real waiting.
        m_ui->h.clock.advance(std::chrono::seconds(1));
        QCOMPARE(textOf(dialog, u"promptButton1"_s), u"Quit Vexlo (2)"_s);
        QVERIFY(!answer->has_value());
        // The remaining two seconds reach zero, and the dialog answers with timeoutButton, 1.
        m_ui->h.clock.advance(std::chrono::seconds(2));
        QTRY_VERIFY(answer->has_value());
        QCOMPARE(**answer, 1);
        QTRY_VERIFY(promptDialogs().isEmpty());
    }

    void aQuestionClosedByItsWindowTakesItsCancelAnswer()
    {
        // The outer optional records whether an answer came at all; the inner one is the text, or
        // empty for a cancel.
        const auto answer = std::make_shared<std::optional<std::optional<QString>>>();
        Prompter::TextQuestion question;
        question.message = u"Update Link"_s;
        question.buttons = QStringList {u"Update and Resume"_s, u"Cancel"_s};
        [](QmlPrompter& prompter, Prompter::TextQuestion question,
           std::shared_ptr<std::optional<std::optional<QString>>> answer) -> QCoro::Task<> {
            *answer = co_await prompter.askText(question);
        }(m_prompter, question, answer);
        QTRY_COMPARE(promptDialogs().size(), 1);
        QCOMPARE(textOf(promptDialogs().first(), u"promptButton0"_s), u"Update and Resume"_s);
        // Closing the dialog's window stands for a cancel, so the inner optional stays empty.
        promptDialogs().first()->close();
        QTRY_VERIFY(answer->has_value());
        QVERIFY(!answer->value().has_value());
    }

    // Pictures of the window for a person to look at: empty, crowded, and dark.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
        // Only runs when a folder is given, so normal runs write nothing.
        if (folder.isEmpty())
            QSKIP("set VEXLO_SCREENSHOT_DIR to write pictures of the main window");
        QDir().mkpath(folder);
        QQuickWindow* window = openMain();
        QVERIFY(clickNamed(window, u"downloadsButton"_s));
        // Gives the page time to lay out before the grab.
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(folder + u"/main-empty.png"_s));

        // A crowded list: two hundred stored tasks in every state, two of them running.
        QList<DownloadTask> crowd;
        // The five states cycle over 200 tasks: completed twice in each cycle, so 80 completed and
        // 40 each paused, failed and scheduled.
        const std::array<DownloadStatus, 5> states {DownloadStatus::completed, DownloadStatus::paused,
                                                    DownloadStatus::failed, DownloadStatus::completed,
                                                    DownloadStatus::scheduled};
        for (int i = 0; i < 200; ++i) {
            // Categories cycle through the first eight cases.
            const FileCategory category = allCases<FileCategory>()[std::size_t(i) % 8];
            DownloadTask task = UiHarness::task(u"A rather long file name for row %1 of the crowded list.bin"_s.arg(i),
                                                states[std::size_t(i) % states.size()], category);
            // Sizes run from 1,000,000 bytes for row 0 to 200,000,000 bytes for row 199.
            task.totalBytes = 1'000'000LL * (i + 1);
            // Unfinished tasks show a third done. For example, row 1 is paused with 2,000,000
            // bytes, so 666,666 are shown as completed.
            task.completedBytes = task.status == DownloadStatus::completed ? task.totalBytes : task.totalBytes / 3;
            if (task.status == DownloadStatus::completed)
                task.completedAt = QDateTime(QDate(2025, 3, 7), QTime(9, 15), Qt::UTC);
            if (task.status == DownloadStatus::failed)
                task.errorMessage = u"The server refused the connection"_s;
            crowd << task;
        }
        // Outside the download hours, so that the stored scheduled tasks stay held.
        QVERIFY(start(crowd, [](ManagerHarness& h) {
            const QTime now = h.clock.now().toLocalTime().time();
            // Minutes since midnight, in local time, on the harness clock.
            const int minute = now.hour() * 60 + now.minute();
            h.settings.setScheduleEnabled(true);
            // The window of hours starts one hour from now and ends two hours from now, wrapped at
            // 1440 minutes. For example, at 23:30 (1410) it runs from 30 to 90, that is 00:30 to
            // 01:30.
            h.settings.setScheduleStart((minute + 60) % 1440);
            h.settings.setScheduleEnd((minute + 120) % 1440);
        }));
        window = openMain();
        QVERIFY(clickNamed(window, u"downloadsButton"_s));
        for (int i = 0; i < 2; ++i) {
            const AddOutcome added = m_ui->h.add(link(u"/gen/shot/running-%1.iso?size=50000000&rate=300000"_s.arg(i)));
            QVERIFY(added.hasTask());
            // Resumed by hand, they run whatever the hours.
            m_ui->h.manager->resume(added.task->id);
        }
        // Lets the two downloads run long enough to show progress and speed.
        m_ui->h.settle(2500);
        // A poll brings the manager's view of the transfers up to date before the rows are drawn.
        QVERIFY(m_ui->h.run(m_ui->h.manager->poll()));
        QTRY_VERIFY(row(window, u"running-1.iso"_s));
        // The selected running row appears selected in the saved pictures.
        click(window, row(window, u"running-1.iso"_s));
        QVERIFY(saveLightAndDark(window, folder, u"main-list.png"_s));
        // Stops the two running downloads before cleanup tears the manager down.
        m_ui->h.manager->pauseAll();
    }
};

// Builds a QGuiApplication-based main that runs every private slot in order, with init and cleanup
// around each.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
