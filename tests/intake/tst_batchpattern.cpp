#include "intake/BatchPattern.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// `prefix` + value + `suffix` for every value, zero-filled to `width`.
QStringList numbered(const QString& prefix, int first, int last, const QString& suffix, int width = 0)
{
    QStringList lines;
    for (int value = first; value <= last; ++value)
        lines << prefix + u"%1"_s.arg(value, width, 10, QLatin1Char('0')) + suffix;
    return lines;
}

QStringList expandedLines(const QString& text)
{
    return BatchPattern::expand(text).split(u'\n');
}

} // namespace

class TestBatchPattern : public QObject
{
    Q_OBJECT

private slots:
    void expand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("zero-filled to the start's width")
            << u"https://server/photo_[01-50].jpg"_s << numbered(u"https://server/photo_"_s, 1, 50, u".jpg"_s, 2);
        QTest::newRow("three-digit width") << u"https://s/[001-120]"_s << numbered(u"https://s/"_s, 1, 120, {}, 3);
        QTest::newRow("a lone 0 gives width 1, wider values keep their digits")
            << u"https://s/[0-10]"_s << numbered(u"https://s/"_s, 0, 10, {});
        QTest::newRow("no leading zero, no filling") << u"https://s/[1-10]"_s << numbered(u"https://s/"_s, 1, 10, {});
        QTest::newRow("filled width is a minimum")
            << u"https://s/[08-100]"_s << numbered(u"https://s/"_s, 8, 100, {}, 2);
        QTest::newRow("one value") << u"https://s/[7-7].zip"_s << QStringList {u"https://s/7.zip"_s};
        QTest::newRow("500 values is the most") << u"https://s/[1-500]"_s << numbered(u"https://s/"_s, 1, 500, {});
        QTest::newRow("501 values stays as written") << u"https://s/[1-501]"_s << QStringList {u"https://s/[1-501]"_s};
        QTest::newRow("end before start stays as written")
            << u"https://s/[5-3]"_s << QStringList {u"https://s/[5-3]"_s};
        QTest::newRow("seven digits are no pattern")
            << u"https://s/[1234567-1234568]"_s << QStringList {u"https://s/[1234567-1234568]"_s};
        QTest::newRow("seven digits with leading zeros are no pattern")
            << u"https://s/[0000001-0000002]"_s << QStringList {u"https://s/[0000001-0000002]"_s};
        QTest::newRow("six digits are") << u"https://s/[999998-999999]"_s
                                        << QStringList {u"https://s/999998"_s, u"https://s/999999"_s};
        QTest::newRow("non-ASCII digits are no pattern")
            << u"https://s/[\u0661-\u0663]"_s << QStringList {u"https://s/[\u0661-\u0663]"_s};
        QTest::newRow("no scheme separator, no expansion")
            << u"photo_[01-50].jpg"_s << QStringList {u"photo_[01-50].jpg"_s};
        QTest::newRow("magnet links are never expanded")
            << u"magnet:?xt=urn:btih:[1-3]"_s << QStringList {u"magnet:?xt=urn:btih:[1-3]"_s};
        QTest::newRow("all combinations, first pattern slowest")
            << u"https://server/[1-3]/[1-2].zip"_s
            << QStringList {u"https://server/1/1.zip"_s, u"https://server/1/2.zip"_s, u"https://server/2/1.zip"_s,
                   u"https://server/2/2.zip"_s, u"https://server/3/1.zip"_s, u"https://server/3/2.zip"_s};
        QTest::newRow("only the first pattern is judged")
            << u"https://s/[5-3]/[1-2]"_s << QStringList {u"https://s/[5-3]/[1-2]"_s};
        QTest::newRow("a bad later pattern stays in the results")
            << u"https://s/[1-2]/[9-1]"_s << QStringList {u"https://s/1/[9-1]"_s, u"https://s/2/[9-1]"_s};
        QTest::newRow("brackets around a pattern stay")
            << u"https://s/[[1-2]]"_s << QStringList {u"https://s/[1]"_s, u"https://s/[2]"_s};
        QTest::newRow("every line by itself; CR LF leaves an empty line")
            << u"https://a/[1-2]\nplain text\r\nhttps://b/[1-2]"_s
            << QStringList {
                   u"https://a/1"_s, u"https://a/2"_s, u"plain text"_s, {}, u"https://b/1"_s, u"https://b/2"_s};
        QTest::newRow("Unicode line and paragraph separators end lines")
            << u"https://a/[1-2]\u2028https://b/[3-3]\u2029x\u0085y"_s
            << QStringList {u"https://a/1"_s, u"https://a/2"_s, u"https://b/3"_s, u"x"_s, u"y"_s};
        QTest::newRow("empty text") << QString() << QStringList {QString()};
    }

    void expand()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(expandedLines(text), expected);
    }

    void lineStopsPastTwoThousandStrings()
    {
        // 250,000 combinations: at the fourth value of the first pattern, finished plus
        // pending strings pass 2,000 and the line keeps the 1,500 it finished.
        const QStringList lines = expandedLines(u"https://s/[1-500]/[1-500]"_s);
        QCOMPARE(lines.size(), 1500);
        QCOMPARE(lines.first(), u"https://s/1/1"_s);
        QCOMPARE(lines.at(500), u"https://s/2/1"_s);
        QCOMPARE(lines.last(), u"https://s/3/500"_s);
    }

    void limitsHoldForHostilePatterns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<QString>("firstResult");
        // The fourth pattern's first 500 values finish; the next expansion passes 2,000.
        QTest::newRow("four patterns of 500")
            << u"https://s/[1-500][1-500][1-500][1-500]"_s << 500 << u"https://s/1111"_s;
        // A binary pattern tree holds at most one pending sibling per level (plus the two
        // newest), so at the cut nearly all 2,000 strings are finished ones.
        QString manySmall = u"https://s/"_s;
        for (int i = 0; i < 60; ++i)
            manySmall += u"[0-1]"_s;
        QTest::newRow("2^60 combinations")
            << manySmall << BatchPattern::maxStringsPerLine - 62 << u"https://s/"_s + QString(60, u'0');
    }

    void limitsHoldForHostilePatterns()
    {
        QFETCH(QString, line);
        QFETCH(int, fewest);
        QFETCH(QString, firstResult);
        const QStringList lines = expandedLines(line + u"\nhttps://next/[1-2]"_s);
        // The limit cuts one line only: the next line still expands.
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList {u"https://next/1"_s, u"https://next/2"_s}));
        const QStringList cut = lines.first(lines.size() - 2);
        QVERIFY2(cut.size() >= fewest && cut.size() <= BatchPattern::maxStringsPerLine,
            qPrintable(QString::number(cut.size())));
        QCOMPARE(cut.first(), firstResult);
        QVERIFY(!cut.last().contains(u'['));
        QCOMPARE(QSet<QString>(cut.cbegin(), cut.cend()).size(), cut.size());
    }

    void longLinesCannotMultiplyWithoutBound()
    {
        // Forty 10,000-character lines with a pattern each would expand to 200 million
        // characters; the character budget lets the first expand and keeps the rest as
        // they were written.
        const QString tail(10'000, u'a');
        QStringList input;
        for (int i = 0; i < 40; ++i)
            input << u"https://s/%1/[1-500]/"_s.arg(i) + tail;
        const QString text = input.join(u'\n');

        const QString expanded = BatchPattern::expand(text);
        QVERIFY(expanded.size() <= text.size() + BatchPattern::maxExpandedCharacters);
        const QStringList lines = expanded.split(u'\n');
        QCOMPARE(lines.size(), 500 + 39);
        QCOMPARE(lines.first(), u"https://s/0/1/"_s + tail);
        QCOMPARE(lines.at(499), u"https://s/0/500/"_s + tail);
        QCOMPARE(lines.mid(500), input.mid(1));
    }

    void oneHugeLineStaysAsWritten()
    {
        // 2,000 copies of it would be 128 million characters.
        const QString line = u"https://s/[1-500]/[1-500]/"_s + QString(64 * 1024, u'x');
        QCOMPARE(BatchPattern::expand(line), line);
    }
};

QTEST_GUILESS_MAIN(TestBatchPattern)
#include "tst_batchpattern.moc"
