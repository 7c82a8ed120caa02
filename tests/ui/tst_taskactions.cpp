// What a row's menu offers and does, on a real download manager: the entries that
// apply to each kind of task, Copy Link, Download Again and Update Link with its
// question.
#include "UiHarness.h"
#include "ui/LinkUpdate.h"
#include "ui/TaskActions.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

DownloadTask made(const QString& title, DownloadKind kind, DownloadStatus status)
{
    DownloadTask task = UiHarness::task(title, status, FileCategory::others);
    task.kind = kind;
    return task;
}

// The menu's entries that apply, by name, in a stable order.
QStringList applying(const QVariantMap& entries)
{
    QStringList names;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.value().toBool())
            names << it.key();
    }
    names.sort();
    return names;
}

} // namespace

class TestTaskActions : public QObject
{
    Q_OBJECT

    FixtureServer m_server;
    QTemporaryDir m_served;

    QString link(const QString& pathAndQuery) const { return m_server.url(pathAndQuery).toString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_served.isValid());
        QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_server.errorString()));
    }

    void theMenuOffersWhatAppliesToTheTask()
    {
        struct Case
        {
            DownloadTask task;
            QStringList entries;
        };
        const QList<Case> cases {
            {made(u"file.zip"_s, DownloadKind::http, DownloadStatus::completed), {u"downloadAgain"_s, u"open"_s, u"verify"_s}},
            {made(u"talk.mp4"_s, DownloadKind::video, DownloadStatus::completed), {u"downloadAgain"_s, u"open"_s, u"verify"_s}},
            // A finished torrent is neither fetched again nor checked against one digest.
            {made(u"distro"_s, DownloadKind::torrent, DownloadStatus::completed), {u"open"_s}},
            {made(u"shared"_s, DownloadKind::magnet, DownloadStatus::completed), {u"downloadAgain"_s, u"open"_s}},
            // Only an unfinished plain download takes a new link.
            {made(u"half.iso"_s, DownloadKind::http, DownloadStatus::paused), {u"resume"_s, u"updateLink"_s}},
            {made(u"broken.iso"_s, DownloadKind::http, DownloadStatus::failed), {u"resume"_s, u"updateLink"_s}},
            {made(u"clip.mp4"_s, DownloadKind::video, DownloadStatus::paused), {u"resume"_s}},
            {made(u"peers"_s, DownloadKind::magnet, DownloadStatus::failed), {u"resume"_s}},
        };
        QList<DownloadTask> seeded;
        for (const Case& c : cases)
            seeded << c.task;
        UiHarness ui;
        QVERIFY(ui.seed(seeded));
        QVERIFY(ui.boot());
        TaskActions& actions = *ui.context->actions();
        for (const Case& c : cases) {
            const QString id = c.task.id.toString(QUuid::WithoutBraces);
            QCOMPARE(ui.h.status(c.task.id), c.task.status);
            const QStringList shown = applying(actions.menuFor(id));
            QVERIFY2(shown == c.entries, qPrintable(c.task.title + u": "_s + shown.join(u", "_s)));
        }
        QVERIFY(actions.menuFor(QUuid::createUuid().toString(QUuid::WithoutBraces)).isEmpty());
    }

    void copyLinkGivesATorrentsFile()
    {
        DownloadTask withFile = made(u"distro"_s, DownloadKind::torrent, DownloadStatus::completed);
        withFile.source = u"/kept/copy.torrent"_s;
        withFile.filePath = u"/home/someone/Downloads/Torrent/distro.torrent"_s;
        DownloadTask withoutFile = made(u"other"_s, DownloadKind::torrent, DownloadStatus::failed);
        withoutFile.source = u"/kept/other.torrent"_s;
        DownloadTask plain = made(u"file.zip"_s, DownloadKind::http, DownloadStatus::completed);
        plain.filePath = u"/home/someone/Downloads/Archives/file.zip"_s;
        UiHarness ui;
        QVERIFY(ui.seed({withFile, withoutFile, plain}));
        QVERIFY(ui.boot());
        TaskActions& actions = *ui.context->actions();

        actions.copyLink(withFile.id.toString(QUuid::WithoutBraces));
        QCOMPARE(ui.clipboard.content, *withFile.filePath);
        actions.copyLink(withoutFile.id.toString(QUuid::WithoutBraces));
        QCOMPARE(ui.clipboard.content, withoutFile.source);
        actions.copyLink(plain.id.toString(QUuid::WithoutBraces));
        QCOMPARE(ui.clipboard.content, plain.source);
    }

    void downloadAgainFetchesTheSameLink()
    {
        DownloadTask done = made(u"again.bin"_s, DownloadKind::http, DownloadStatus::completed);
        done.source = link(u"/gen/actions/again.bin?size=20000"_s);
        UiHarness ui;
        QVERIFY(ui.seed({done}));
        QVERIFY(ui.boot());
        ui.context->actions()->downloadAgain(done.id.toString(QUuid::WithoutBraces));
        QVERIFY(ui.h.until([&] { return ui.h.manager->tasks().size() == 2; }));
        const DownloadTask again = ui.h.manager->tasks().first();
        QVERIFY(again.id != done.id);
        QCOMPARE(again.source, done.source);
        QCOMPARE(again.kind, DownloadKind::http);
        QVERIFY(ui.h.reaches(again.id, DownloadStatus::completed));
        QCOMPARE(ui.h.status(done.id), DownloadStatus::completed);
    }

    void linkUpdatePrefill_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("field");
        QTest::newRow("a fresh link") << u"https://mirror.example.net/file.iso?token=2"_s
                                      << u"https://mirror.example.net/file.iso?token=2"_s;
        QTest::newRow("the first link of a text") << u"try https://a.example.net/f.iso or https://b.example.net/f.iso"_s
                                                  << u"https://a.example.net/f.iso"_s;
        QTest::newRow("the task's own link") << u"https://example.org/file.iso"_s << QString();
        QTest::newRow("only a magnet link") << u"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"_s
                                            << QString();
        QTest::newRow("no link at all") << u"just words"_s << QString();
    }

    void linkUpdatePrefill()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, field);
        const DownloadTask task = made(u"file.iso"_s, DownloadKind::http, DownloadStatus::paused);
        QCOMPARE(LinkUpdate::prefill(clipboard, task), field);
    }

    void updateLinkRefusesWhatIsNotAFileLinkThenContinues()
    {
        DownloadTask half = made(u"moved.bin"_s, DownloadKind::http, DownloadStatus::paused);
        half.source = link(u"/gen/actions/gone.bin?size=40000&status=404"_s);
        UiHarness ui;
        QVERIFY(ui.seed({half}));
        QVERIFY(ui.boot());
        const QString id = half.id.toString(QUuid::WithoutBraces);
        ScriptedPrompter& prompter = ui.h.prompter;

        prompter.textAnswers.enqueue(u"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"_s);
        ui.context->actions()->updateLink(id);
        QVERIFY(ui.h.until([&] { return !prompter.asked.isEmpty(); }));
        QCOMPARE(prompter.askedText.first().message, u"Update Link"_s);
        QCOMPARE(prompter.asked.first().message, u"That link can't be used"_s);
        QCOMPARE(ui.h.manager->task(half.id)->source, half.source);
        QCOMPARE(ui.h.status(half.id), DownloadStatus::paused);

        // Cancel changes nothing.
        ui.context->actions()->updateLink(id);
        QVERIFY(ui.h.until([&] { return prompter.askedText.size() == 2; }));
        QCOMPARE(ui.h.manager->task(half.id)->source, half.source);

        const QString fresh = link(u"/gen/actions/moved.bin?size=40000"_s);
        prompter.textAnswers.enqueue(u"  "_s + fresh + u"\n"_s);
        ui.context->actions()->updateLink(id);
        QVERIFY(ui.h.reaches(half.id, DownloadStatus::completed));
        QCOMPARE(ui.h.manager->task(half.id)->source, fresh);
        QCOMPARE(prompter.asked.size(), 1);
    }
};

QTEST_MAIN(TestTaskActions)
#include "tst_taskactions.moc"
