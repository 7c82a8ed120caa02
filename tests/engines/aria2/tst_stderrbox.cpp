#include "engines/aria2/StderrBox.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>

#include <vector>

class TestStderrBox : public QObject
{
    Q_OBJECT

private slots:
    void lastLine_data();
    void lastLine();
    void keepsOnlyTheNewestBytes_data();
    void keepsOnlyTheNewestBytes();
    void cutMultibyteSequenceIsReplaced();
    void concurrentWritersAndReaders();
};

void TestStderrBox::lastLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing empty line and spaces") << "first\nsecond\n\nlast line  \n"
                                                    << "last line";
    QTest::newRow("no line break at all") << "only words"
                                          << "only words";
    QTest::newRow("tabs and spaces trimmed, inner kept") << "x\n\t  a \t b\t \n"
                                                         << "a \t b";
    QTest::newRow("CRLF") << "one\r\ntwo\r\n"
                          << "two";
    QTest::newRow("lone CR as progress lines write it") << "10%\r50%\r100%\r"
                                                        << "100%";
    QTest::newRow("vertical tab and form feed") << "a\vb\fc"
                                                << "c";
    QTest::newRow("next line") << QStringLiteral("a\u0085b") << "b";
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c\u2029") << "c";
    QTest::newRow("blank last line trims to nothing") << "error here\n   \n"
                                                      << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only line breaks") << "\n\r\n\n"
                                      << "";
    QTest::newRow("cut to 160") << QString("start\n" + QString(300, u'x') + "\n") << QString(160, u'x');
    QTest::newRow("cut after trimming") << QString("   " + QString(159, u'y') + "zzz")
                                        << QString(QString(159, u'y') + "z");
    QTest::newRow("no half surrogate pair at the cut")
        << QString(QString(159, u'a') + QStringLiteral("\U0001F600")) << QString(159, u'a');
}

void TestStderrBox::lastLine()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    StderrBox box;
    box.append(text.toUtf8());
    QCOMPARE(box.lastLine(), expected);
    QCOMPARE(StderrBox::lastLineOf(text), expected);
}

void TestStderrBox::keepsOnlyTheNewestBytes_data()
{
    QTest::addColumn<QList<int>>("chunkSizes");

    QTest::newRow("small") << QList<int> {10, 20};
    QTest::newRow("exactly full") << QList<int> {16000, 384};
    QTest::newRow("one byte over") << QList<int> {16384, 1};
    QTest::newRow("one huge write") << QList<int> {50000};
    QTest::newRow("many writes past the bound") << QList<int> {9000, 9000, 9000, 5, 0, 3};
}

void TestStderrBox::keepsOnlyTheNewestBytes()
{
    QFETCH(QList<int>, chunkSizes);

    StderrBox box;
    QByteArray everything;
    char next = 'a';
    for (int size : chunkSizes) {
        QByteArray chunk;
        for (int i = 0; i < size; ++i) {
            chunk += next;
            next = next == 'z' ? 'a' : char(next + 1);
        }
        box.append(chunk);
        everything += chunk;
    }
    QCOMPARE(box.text().toLatin1(), everything.right(StderrBox::capacity));
}

void TestStderrBox::cutMultibyteSequenceIsReplaced()
{
    StderrBox box;
    // "é" is two bytes: the bound falls between them.
    box.append(QByteArray("\xC3\xA9") + QByteArray(StderrBox::capacity - 1, 'q'));
    const QString text = box.text();
    QCOMPARE(text.front(), QChar(0xFFFD));
    QCOMPARE(text.size(), StderrBox::capacity);
}

void TestStderrBox::concurrentWritersAndReaders()
{
    StderrBox box;
    constexpr int writers = 4;
    constexpr int linesEach = 3000;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back(QThread::create([&box, w] {
            for (int i = 0; i < linesEach; ++i)
                box.append(QByteArray("writer ") + QByteArray::number(w) + " line " + QByteArray::number(i) + '\n');
        }));
        threads.back()->start();
    }
    // Readers run while the writers do, as the failure report may.
    QSet<QString> seenLast;
    qsizetype largest = 0;
    while (std::any_of(threads.begin(), threads.end(), [](const auto& t) { return t->isRunning(); })) {
        largest = std::max(largest, box.text().toUtf8().size());
        seenLast.insert(box.lastLine());
    }
    for (auto& thread : threads)
        thread->wait();
    QVERIFY(largest <= StderrBox::capacity);

    // Every whole line in the box is one a writer wrote: no append was torn by another.
    const QString text = box.text();
    QCOMPARE(text.toUtf8().size(), StderrBox::capacity);
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts).mid(1);
    QVERIFY(!lines.isEmpty());
    static const QRegularExpression whole(QStringLiteral("^writer [0-3] line [0-9]+$"));
    for (const QString& line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
    for (const QString& line : std::as_const(seenLast))
        QVERIFY2(line.isEmpty() || whole.match(line).hasMatch(), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestStderrBox)
#include "tst_stderrbox.moc"
