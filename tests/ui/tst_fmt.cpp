#include "ui/Fmt.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestFmt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void bytes_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero is a number") << qint64(0) << u"0 bytes"_s;
        QTest::newRow("one") << qint64(1) << u"1 byte"_s;
        QTest::newRow("below a kilobyte") << qint64(999) << u"999 bytes"_s;
        QTest::newRow("kilobytes are whole") << qint64(1500) << u"2 KB"_s;
        QTest::newRow("rounds up into the next unit") << qint64(999'999) << u"1 MB"_s;
        QTest::newRow("megabytes keep one decimal") << qint64(1'234'567) << u"1.2 MB"_s;
        QTest::newRow("whole megabytes") << qint64(2'000'000) << u"2 MB"_s;
        QTest::newRow("gigabytes keep two") << qint64(12'345'678'901) << u"12.35 GB"_s;
        QTest::newRow("no trailing zero") << qint64(1'500'000'000) << u"1.5 GB"_s;
        QTest::newRow("terabytes") << qint64(3'000'000'000'000) << u"3 TB"_s;
    }

    void bytes()
    {
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(Fmt::bytes(count), expected);
    }

    void speedAppendsPerSecond() { QCOMPARE(Fmt::speed(1'048'576), u"1 MB/s"_s); }

    void eta_data()
    {
        QTest::addColumn<std::optional<qint64>>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unknown") << std::optional<qint64>() << QString();
        QTest::newRow("zero") << std::optional<qint64>(0) << QString();
        QTest::newRow("one second") << std::optional<qint64>(1) << u"0:01"_s;
        QTest::newRow("59 seconds") << std::optional<qint64>(59) << u"0:59"_s;
        QTest::newRow("just under an hour") << std::optional<qint64>(3599) << u"59:59"_s;
        QTest::newRow("an hour") << std::optional<qint64>(3600) << u"1:00:00"_s;
        QTest::newRow("longest shown") << std::optional<qint64>(359999) << u"99:59:59"_s;
        QTest::newRow("too long") << std::optional<qint64>(360000) << QString();
    }

    void eta()
    {
        QFETCH(std::optional<qint64>, seconds);
        QFETCH(QString, expected);
        QCOMPARE(Fmt::eta(seconds), expected);
    }
};

QTEST_GUILESS_MAIN(TestFmt)
#include "tst_fmt.moc"
