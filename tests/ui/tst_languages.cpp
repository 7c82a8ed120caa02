// The program started offscreen in each interface language it offers, as main()
// wires it: the language read from the stored settings before anything is built,
// then the main window (both pages), the settings window, the tray menu and the
// tray panel. Every text a person reads there (and every name a screen reader
// speaks) must be in that language: a text still as it reads in English, and not
// kept so on purpose by the language's catalogue, is one nobody translated, or one
// that never went through tr()/qsTr().
#include "app/AppDelegate.h"
#include "app/DesktopShell.h"
#include "app/InterfaceLanguage.h"
#include "core/DownloadTask.h"
#include "support/TestEnvironment.h"
#include "ui/QmlPrompter.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The task list seeded before the start, with a row in each state the list draws.
QList<DownloadTask> seededTasks()
{
    const QDateTime created = QDateTime::currentDateTimeUtc().addSecs(-90);
    QList<DownloadTask> tasks;
    const auto add = [&](const QString& title, DownloadStatus status, FileCategory category, qint64 total) {
        DownloadTask task;
        task.id = QUuid::createUuid();
        task.title = title;
        task.source = u"https://example.org/"_s + title;
        task.status = status;
        task.category = category;
        task.totalBytes = total;
        task.completedBytes = status == DownloadStatus::completed ? total : total / 3;
        task.userPaused = status == DownloadStatus::paused;
        task.createdAt = created;
        if (status == DownloadStatus::completed)
            task.completedAt = created.addSecs(60);
        tasks << task;
    };
    add(u"2026-04.iso"_s, DownloadStatus::paused, FileCategory::programs, 4'000'000'000);
    add(u"0417.zip"_s, DownloadStatus::completed, FileCategory::archives, 52'000'000);
    add(u"0501.mp4"_s, DownloadStatus::failed, FileCategory::videos, 0);
    add(u"0502.pdf"_s, DownloadStatus::queued, FileCategory::documents, 0);
    return tasks;
}

// Texts that read the same in every language: numbers, sizes, speeds, times,
// paths, links, shortcuts, the seeded file names and the names of products and
// licences.
bool languageNeutral(const QString& text)
{
    static const QRegularExpression neutral(
        uR"(https?://\S+|/\S*|[\w-]+\.(iso|zip|mp4|pdf)|\b(Vexlo|aria2c?|yt-dlp|ffmpeg|FFmpeg|Qt|QCoro|BitTorrent|)"
        uR"(Chromium|Chrome|Brave|Vivaldi|Firefox|L?GPL|MIT|Unlicense|HTTPS?|FTP|SFTP|MP3|M4A|MP4|URL|UTC|)"
        uR"([KMGT]?i?B|[KMGT]?B/s|(Ctrl|Shift|Alt)(\+\w)*|Esc)\b|[\d\W_])"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    QString rest = text;
    rest.remove(neutral);
    return rest.isEmpty();
}

// A language's catalogue: the texts it deliberately keeps as they read in English
// (a word that is the same in German, a name).
QSet<QString> keptAsInEnglish(const QString& tsFile)
{
    QSet<QString> kept;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source"_s)
            source = xml.readElementText();
        // A plural translation's forms come together, never equal to the source.
        else if (xml.name() == u"translation"_s
                 && xml.readElementText(QXmlStreamReader::IncludeChildElements) == source)
            kept.insert(source);
    }
    if (xml.hasError())
        qWarning() << tsFile << xml.errorString() << xml.lineNumber();
    return kept;
}

void add(QSet<QString>& texts, const QString& text)
{
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            texts.insert(trimmed);
    }
}

// The texts and placeholders of an item and everything under it; pages that are not
// the current one are read as well.
void collectItems(QQuickItem* item, QSet<QString>& texts)
{
    if (!item)
        return;
    for (const char* name : {"text", "placeholderText"}) {
        const QVariant value = item->property(name);
        if (value.typeId() == QMetaType::QString)
            add(texts, value.toString());
    }
    for (QQuickItem* child : item->childItems())
        collectItems(child, texts);
}

// What a screen reader says of what is shown.
void collectAccessible(QAccessibleInterface* node, QSet<QString>& texts, int depth = 0)
{
    if (!node || depth > 64)
        return;
    add(texts, node->text(QAccessible::Name));
    add(texts, node->text(QAccessible::Description));
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessible(node->child(i), texts, depth + 1);
}

void collectWindow(QQuickWindow* window, QSet<QString>& texts)
{
    add(texts, window->title());
    collectItems(window->contentItem(), texts);
    collectAccessible(QAccessible::queryAccessibleInterface(window), texts);
}

void collectMenu(const QMenu& menu, QSet<QString>& texts)
{
    for (const QAction* action : menu.actions()) {
        add(texts, action->text());
        add(texts, action->toolTip());
    }
}

// One start of the program in a fresh home, in the language stored in its settings.
class Program
{
public:
    explicit Program(const QString& language)
    {
        QSettings stored(AppDelegate::settingsPath(), QSettings::IniFormat);
        stored.setValue(u"language"_s, language);
        // Another Vexlo may hold the usual capture port.
        stored.setValue(u"localServerPort"_s, 0);
        stored.sync();
        QDir().mkpath(m_environment.supportFolder());
        QFile tasks(m_environment.supportFolder() + u"/tasks.json"_s);
        if (tasks.open(QIODevice::WriteOnly))
            tasks.write(encodeTaskList(seededTasks()));
        tasks.close();

        m_language = std::make_unique<InterfaceLanguage>(AppSettings::storedLanguage(AppDelegate::settingsPath()));
        m_delegate = std::make_unique<AppDelegate>(m_prompter);
        m_shell = std::make_unique<DesktopShell>(*m_delegate, m_prompter, nullptr);
        m_delegate->start();
    }

    ~Program()
    {
        m_shell->windows().closeAll();
        m_delegate->shutdown();
        m_shell.reset();
        m_delegate.reset();
        m_language.reset();
    }

    bool isBooted() const { return m_delegate->isBooted(); }
    bool isTranslated() const { return m_language->isTranslated(); }

    // Everything the windows, the tray menu and the tray panel show.
    QSet<QString> texts(QStringList& missing)
    {
        QSet<QString> texts;
        for (const QString& id : {u"main"_s, u"settings"_s}) {
            QQuickWindow* window = m_shell->windows().show(id);
            if (!window || !QTest::qWaitForWindowExposed(window)) {
                missing << id;
                continue;
            }
            collectWindow(window, texts);
        }
        collectMenu(m_shell->menuBar().menu(), texts);
        m_shell->menuBar().show();
        QQuickWindow* panel = m_shell->menuBar().panel();
        if (panel && QTest::qWaitForWindowExposed(panel))
            collectWindow(panel, texts);
        else
            missing << u"tray panel"_s;
        return texts;
    }

private:
    TestEnvironment m_environment;
    QmlPrompter m_prompter;
    std::unique_ptr<InterfaceLanguage> m_language;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<DesktopShell> m_shell;
};

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

    QSet<QString> m_english;

    static QSet<QString> startAndRead(const QString& language, bool& translated)
    {
        Program program(language);
        translated = program.isTranslated();
        if (!QTest::qWaitFor([&] { return program.isBooted(); }, 30000))
            return {};
        QStringList missing;
        QSet<QString> texts = program.texts(missing);
        // The settings window is not built yet; the other views must be there.
        missing.removeAll(u"settings"_s);
        if (!missing.isEmpty())
            qWarning() << "not shown:" << missing;
        return missing.isEmpty() ? texts : QSet<QString> {};
    }

private slots:
    void initTestCase()
    {
        // Names a screen reader speaks are read too.
        QAccessible::setActive(true);
        bool translated = true;
        m_english = startAndRead(u"en"_s, translated);
        QVERIFY(!translated);
        // The English start shows the texts the others are compared with.
        QVERIFY(m_english.contains(u"Open Vexlo"_s));
        QVERIFY(m_english.contains(u"Dashboard"_s));
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue");
        for (const QString& code : InterfaceLanguage::codes()) {
            if (code != u"en"_s)
                QTest::newRow(qPrintable(code)) << code << (code == u"zh-Hans"_s ? u"zh_CN"_s : code);
        }
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        bool translated = false;
        const QSet<QString> texts = startAndRead(language, translated);
        QVERIFY2(translated, "the language's translation is not built in");
        QVERIFY(!texts.isEmpty());
        const QSet<QString> kept = keptAsInEnglish(QStringLiteral(VEXLO_TRANSLATIONS) + u"/vexlo_"_s + catalogue + u".ts"_s);
        QStringList untranslated;
        for (const QString& text : texts) {
            if (m_english.contains(text) && !languageNeutral(text) && !kept.contains(text))
                untranslated << text;
        }
        untranslated.sort();
        QVERIFY2(untranslated.isEmpty(), qPrintable(u"still in English: "_s + untranslated.join(u" | "_s)));
    }

    // A stored code that is not offered leaves the interface in English.
    void unknownLanguageReadsEnglish()
    {
        bool translated = true;
        const QSet<QString> texts = startAndRead(u"xx"_s, translated);
        QVERIFY(!translated);
        QVERIFY(texts.contains(u"Open Vexlo"_s));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
