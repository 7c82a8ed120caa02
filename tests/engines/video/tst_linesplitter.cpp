#include "engines/video/LineSplitter.h"

#include <QtTest>

class TestLineSplitter : public QObject
{
    Q_OBJECT

private slots:
    void splitsChunksIntoLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("pending");

        QTest::newRow("line in two reads")
            << QList<QByteArray> {"VEXLO|1", "|2\n"} << QStringList {"VEXLO|1|2"} << QByteArray();
        QTest::newRow("several lines and a tail")
            << QList<QByteArray> {"a\nb\nc"} << QStringList {"a", "b"} << QByteArray("c");
        QTest::newRow("tail completed later")
            << QList<QByteArray> {"a\nb", "", "c", "\nd"} << QStringList {"a", "bc"} << QByteArray("d");
        QTest::newRow("blank lines and carriage returns")
            << QList<QByteArray> {"  x \r\n\r\n\n\t\n"} << QStringList {"x"} << QByteArray();
        // Decoding whole lines only keeps a character intact when a read cuts through it.
        QTest::newRow("character cut between reads")
            << QList<QByteArray> {"caf\xc3", "\xa9\n"} << QStringList {QStringLiteral("caf\u00e9")} << QByteArray();
        QTest::newRow("invalid bytes replaced")
            << QList<QByteArray> {"t\xff\n"} << QStringList {QStringLiteral("t\ufffd")} << QByteArray();
        QTest::newRow("nothing complete")
            << QList<QByteArray> {"VEXLOFILE|/tmp/a"} << QStringList {} << QByteArray("VEXLOFILE|/tmp/a");
    }

    void splitsChunksIntoLines()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, pending);

        LineSplitter splitter;
        QStringList seen;
        for (const QByteArray& chunk : std::as_const(chunks))
            seen << splitter.append(chunk);
        QCOMPARE(seen, lines);
        QCOMPARE(splitter.pending(), pending);
    }

    // Endless output without a line feed is dropped as it comes, up to the next line.
    void overlongLineIsDropped()
    {
        LineSplitter splitter;
        const QByteArray junk(64 * 1024, 'x');
        for (qsizetype sent = 0; sent <= 4 * LineSplitter::maxLineBytes; sent += junk.size()) {
            QCOMPARE(splitter.append(junk), QStringList());
            QVERIFY(splitter.pending().size() <= LineSplitter::maxLineBytes);
        }
        QCOMPARE(splitter.append("still the same line\nVEXLOFILE|/tmp/a\nVEXLO"),
            QStringList {QStringLiteral("VEXLOFILE|/tmp/a")});
        QCOMPARE(splitter.pending(), QByteArray("VEXLO"));

        // A line of exactly the limit still counts.
        LineSplitter edge;
        const QByteArray longest(LineSplitter::maxLineBytes, 'y');
        QCOMPARE(edge.append(longest), QStringList());
        QCOMPARE(edge.append("\n"), QStringList {QString::fromLatin1(longest)});
    }
};

QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_linesplitter.moc"
