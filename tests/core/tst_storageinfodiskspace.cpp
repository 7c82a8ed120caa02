// Free space for the disk guard, read for folders that do not exist yet.
#include "platform/StorageInfoDiskSpace.h"

#include <QStorageInfo>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestStorageInfoDiskSpace : public QObject
{
    Q_OBJECT

private slots:
    void folderNotMadeYetIsMeasuredOnItsVolume_data()
    {
        QTest::addColumn<QString>("below");
        QTest::newRow("the folder itself") << QString();
        QTest::newRow("one level not made yet") << u"/a"_s;
        QTest::newRow("three levels not made yet") << u"/a/b/c"_s;
        QTest::newRow("climbing out of levels not made yet") << u"/a/b/../c"_s;
    }

    void folderNotMadeYetIsMeasuredOnItsVolume()
    {
        QFETCH(QString, below);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto available = StorageInfoDiskSpace().available(root.path() + below);
        QVERIFY(available);
        // The same volume: the two readings differ only by what others wrote meanwhile.
        const qint64 expected = QStorageInfo(root.path()).bytesAvailable();
        QVERIFY2(std::abs(*available - expected) < 64 * 1024 * 1024,
                 qPrintable(u"%1 vs %2"_s.arg(*available).arg(expected)));
    }
};

QTEST_GUILESS_MAIN(TestStorageInfoDiskSpace)
#include "tst_storageinfodiskspace.moc"
