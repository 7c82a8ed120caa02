#include "core/AppSettings.h"
#include "engines/support/Paths.h"
#include "support/FakeLoginItem.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestPaths : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    VirtualClock m_clock;
    FakeLoginItem m_loginItem;

private slots:
    void supportFolderFollowsXdgDataHome()
    {
        const QString expected = m_environment.dataHome() + u"/Vexlo"_s;
        QCOMPARE(Paths::support(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(Paths::configFolder(), m_environment.configHome() + u"/Vexlo"_s);
    }

    void uniqueDestination_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList() << u"photo.jpg"_s << u"photo.jpg"_s;
        QTest::newRow("two taken") << QStringList {u"photo.jpg"_s, u"photo (1).jpg"_s} << u"photo.jpg"_s
                                   << u"photo (2).jpg"_s;
        QTest::newRow("no extension") << QStringList {u"notes"_s} << u"notes"_s << u"notes (1)"_s;
        QTest::newRow("last dot splits") << QStringList {u"a.tar.gz"_s} << u"a.tar.gz"_s << u"a.tar (1).gz"_s;
        QTest::newRow("a folder counts") << QStringList {u"album/"_s} << u"album"_s << u"album (1)"_s;
    }

    void uniqueDestination()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, wanted);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString& name : existing) {
            if (name.endsWith(u'/'))
                QDir(folder.path()).mkdir(name.chopped(1));
            else
                touch(folder.filePath(name));
        }
        QCOMPARE(Paths::uniqueDestination(folder.filePath(wanted)), folder.filePath(expected));
    }

    void downloadFoldersFollowTheSettings()
    {
        AppSettings settings(m_environment.configHome() + u"/Vexlo/Vexlo.conf"_s, m_clock, m_loginItem);
        QTemporaryDir root;
        const QString base = root.filePath(u"Downloads Here"_s);
        settings.setBaseFolderPath(base);
        Paths paths(settings);

        paths.createCategoryFolders();
        const QStringList categories {u"Archives"_s, u"Documents"_s, u"Images"_s, u"Music"_s,
                                      u"Others"_s,   u"Programs"_s,  u"Torrents"_s, u"Videos"_s};
        QCOMPARE(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot), categories);
        QCOMPARE(paths.folder(FileCategory::programs), base + u"/Programs"_s);
        QCOMPARE(paths.incomplete(), base + u"/.Incomplete"_s);
        QVERIFY(QFileInfo(paths.incomplete()).isDir());

        settings.setAutoSortByCategory(false);
        const QString flat = root.filePath(u"flat"_s);
        settings.setBaseFolderPath(flat);
        paths.createCategoryFolders();
        QVERIFY(QFileInfo(flat).isDir());
        QCOMPARE(QDir(flat).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        for (FileCategory category : allCases<FileCategory>())
            QCOMPARE(paths.folder(category), flat);
        QCOMPARE(paths.incomplete(), flat + u"/.Incomplete"_s);
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
