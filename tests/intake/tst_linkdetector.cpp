#include "intake/LinkDetector.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList detected(const QString& text)
{
    QStringList links;
    const QList<QUrl> urls = LinkDetector::detect(text);
    for (const QUrl& url : urls)
        links << url.toString(QUrl::FullyEncoded);
    return links;
}

} // namespace

class TestLinkDetector : public QObject
{
    Q_OBJECT

private slots:
    // What the detector reports beyond the links Vexlo keeps: the classifier filters
    // by scheme, so the detector must still consume other links whole.
    void detect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("any scheme with an authority")
            << u"ws://h.example/s git+ssh://h.example/r mailto:a@b.example"_s
            << QStringList {u"ws://h.example/s"_s, u"git+ssh://h.example/r"_s};
        QTest::newRow("scheme glued to a word is a different scheme")
            << u"xhttps://h.example/a"_s << QStringList {u"xhttps://h.example/a"_s};
        QTest::newRow("magnet with a tracker is one link")
            << u"magnet:?xt=urn:btih:abc&tr=http://t.example/a next"_s
            << QStringList {u"magnet:?xt=urn:btih:abc&tr=http://t.example/a"_s};
        QTest::newRow("after a rejected candidate")
            << u"x:///https://h.example/a"_s << QStringList {u"https://h.example/a"_s};
        QTest::newRow("unbalanced brackets end a link")
            << u"{https://h.example/a} [https://h.example/b]"_s
            << QStringList {u"https://h.example/a"_s, u"https://h.example/b"_s};
        QTest::newRow("balanced square brackets stay")
            << u"https://h.example/?a[]=1&b[x]=2"_s << QStringList {u"https://h.example/?a[]=1&b[x]=2"_s};
        QTest::newRow("a single quote that opened a link closes it")
            << u"'https://q.invalid/x.zip','https://q.invalid/y.zip' 'ftp://h.example/a'b'"_s
            << QStringList {u"https://q.invalid/x.zip"_s, u"https://q.invalid/y.zip"_s, u"ftp://h.example/a"_s};
        QTest::newRow("a quote inside an unquoted link stays")
            << u"see https://h.example/wiki/Ender's_Game, then"_s
            << QStringList {u"https://h.example/wiki/Ender's_Game"_s};
        QTest::newRow("a quote right after the host of a quoted link")
            << u"'https://h.example','https://i.example'"_s
            << QStringList {u"https://h.example"_s, u"https://i.example"_s};
        QTest::newRow("scheme only") << u"https:"_s << QStringList();
        QTest::newRow("separator only") << u"://"_s << QStringList();
    }

    void detect()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(detected(text), expected);
    }

    // Texts that make a naive detector rescan the rest of the text from every colon.
    // Each is a quarter of a million characters; at quadratic cost the test would run
    // for minutes instead of milliseconds.
    void hostileTextsFinishAndFindWhatIsThere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const int repeats = 50'000;
        QTest::newRow("candidates without a host")
            << u"x:///"_s.repeated(repeats) + u" https://h.example/end"_s << QStringList {u"https://h.example/end"_s};
        QTest::newRow("candidates with a bad port") << u"a://h:b/"_s.repeated(repeats) + u" https://h.example/end"_s
                                                    << QStringList {u"https://h.example/end"_s};
        QTest::newRow("colons without slashes")
            << u"a:b:"_s.repeated(repeats) + u"https://h.example/end"_s << QStringList {u"https://h.example/end"_s};
        QTest::newRow("opening brackets") << u"https://h.example/"_s + u"(["_s.repeated(repeats)
                                          << QStringList {u"https://h.example/"_s + u"(["_s.repeated(repeats)};
        QTest::newRow("trailing punctuation")
            << u"https://h.example/a"_s + u".,"_s.repeated(repeats) << QStringList {u"https://h.example/a"_s};
    }

    void hostileTextsFinishAndFindWhatIsThere()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(detected(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestLinkDetector)
#include "tst_linkdetector.moc"
