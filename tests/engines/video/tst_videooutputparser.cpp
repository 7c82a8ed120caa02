#include "engines/video/VideoOutputParser.h"

#include "engines/video/VideoEventText.h"

#include <QtTest>

#include <limits>

class TestVideoOutputParser : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data()
    {
        QTest::addColumn<QString>("line");
        // Empty: the line gives no event.
        QTest::addColumn<QString>("event");

        QTest::newRow("total from the estimate") << "VEXLO|100|NA|900|25.5|17"
                                                 << "progress:100/900 speed 25 eta 17";
        QTest::newRow("unknown speed and eta") << "VEXLO|100|200|NA|None|NA"
                                               << "progress:100/200 speed 0 eta none";
        QTest::newRow("real total wins over the estimate") << "VEXLO|5|200|900|1|1"
                                                           << "progress:5/200 speed 1 eta 1";
        QTest::newRow("neither total known") << "VEXLO|5|NA|None|1e3|2.9"
                                             << "progress:5/0 speed 1000 eta 2";
        QTest::newRow("as yt-dlp writes it") << "VEXLO|31744|149957|NA|28750590.83912762|0"
                                             << "progress:31744/149957 speed 28750590 eta 0";
        QTest::newRow("all pieces empty") << "VEXLO|||||"
                                          << "progress:0/0 speed 0 eta none";
        QTest::newRow("extra pieces ignored") << "VEXLO|1|2|3|4|5|6"
                                              << "progress:1/2 speed 4 eta 5";
        QTest::newRow("too few pieces") << "VEXLO|1|2|3"
                                        << "";
        QTest::newRow("five pieces") << "VEXLO|1|2|3|4"
                                     << "";
        QTest::newRow("marker is case-sensitive") << "vexlo|1|2|3|4|5"
                                                  << "";
        QTest::newRow("title keeps its bars") << R"(VEXLOTITLE|"Live | Episode 1 | HD")"
                                              << "title:Live | Episode 1 | HD";
        QTest::newRow("empty title") << R"(VEXLOTITLE|"")"
                                     << "title:";
        QTest::newRow("title with an escaped line break") << R"(VEXLOTITLE|"Clip\nVEXLOFILE|\/etc\u00e9")"
                                                          << "title:Clip\nVEXLOFILE|/etc\u00e9";
        QTest::newRow("file") << R"(VEXLOFILE|"/home/u/Videos/Clip [x1].mp4")"
                              << "file:/home/u/Videos/Clip [x1].mp4";
        // What a title printed unescaped would have forged: not a JSON string, no event.
        QTest::newRow("bare file path") << "VEXLOFILE|/etc/passwd"
                                        << "";
        QTest::newRow("bare title") << "VEXLOTITLE|Clip"
                                    << "";
        QTest::newRow("two strings") << R"(VEXLOFILE|"/a","/b")"
                                     << "";
        QTest::newRow("string then text") << R"(VEXLOFILE|"/a" /b)"
                                          << "";
        QTest::newRow("number") << "VEXLOFILE|12"
                                << "";
        QTest::newRow("post-processing begins") << "VEXLOPROCESSING|x1"
                                                << "processing";
        QTest::newRow("merger") << "[Merger] Merging formats into \"a.mp4\""
                                << "processing";
        QTest::newRow("extract audio") << "[ExtractAudio] Destination: a.mp3"
                                       << "processing";
        QTest::newRow("convertor") << "[VideoConvertor] Converting video"
                                   << "processing";
        QTest::newRow("embed subtitles") << "[EmbedSubtitle] Embedding subtitles in \"a.mp4\""
                                         << "processing";
        QTest::newRow("fix-up") << "[FixupM3u8] Fixing MPEG-TS in MP4 container"
                                << "processing";
        QTest::newRow("other post-processor") << "[Metadata] Adding metadata to \"a.mp4\""
                                              << "";
        QTest::newRow("download line") << "[download]  10.0% of 146.44KiB at 1.00MiB/s ETA 00:00"
                                       << "";
        QTest::newRow("error line") << "ERROR: Unsupported URL: http://127.0.0.1/novideo"
                                    << "";
    }

    void parsesLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, event);

        const auto parsed = VideoOutputParser::parse(line);
        QCOMPARE(parsed ? describe(*parsed) : QString(), event);
    }

    void readsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<qint64>("value");

        QTest::newRow("integer") << "12" << true << qint64(12);
        QTest::newRow("fraction dropped") << "25.9" << true << qint64(25);
        QTest::newRow("negative towards zero") << "-3.7" << true << qint64(-3);
        QTest::newRow("plus sign") << "+4" << true << qint64(4);
        QTest::newRow("exponent") << "2.5E1" << true << qint64(25);
        QTest::newRow("leading point") << ".5" << true << qint64(0);
        QTest::newRow("trailing point") << "5." << true << qint64(5);
        QTest::newRow("underflow is zero") << "1e-400" << true << qint64(0);
        QTest::newRow("lowest 64-bit value") << "-9223372036854775808" << true << std::numeric_limits<qint64>::min();
        // The nearest double to the highest 64-bit value is 2^63, one past the range.
        QTest::newRow("highest 64-bit value rounds out") << "9223372036854775807" << false << qint64(0);
        QTest::newRow("beyond 64 bits") << "1e19" << false << qint64(0);
        QTest::newRow("overflow") << "1e400" << false << qint64(0);
        QTest::newRow("NA") << "NA" << false << qint64(0);
        QTest::newRow("None") << "None" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("leading blank") << " 12" << false << qint64(0);
        QTest::newRow("trailing blank") << "12 " << false << qint64(0);
        QTest::newRow("hexadecimal") << "0x10" << false << qint64(0);
        QTest::newRow("infinity") << "inf" << false << qint64(0);
        QTest::newRow("not a number") << "nan" << false << qint64(0);
        QTest::newRow("trailing text") << "12abc" << false << qint64(0);
        QTest::newRow("decimal comma") << "1,5" << false << qint64(0);
    }

    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(qint64, value);

        const auto number = VideoOutputParser::number(text);
        QCOMPARE(number.has_value(), isNumber);
        if (number)
            QCOMPARE(*number, value);
    }

    void readsErrorMessages_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("message");

        QTest::newRow("spaces and tabs trimmed")
            << "ERROR: \t  Unable to download webpage \t" << true << "Unable to download webpage";
        QTest::newRow("no space after the colon") << "ERROR:boom" << true << "boom";
        QTest::newRow("nothing after the prefix") << "ERROR:" << true << "";
        QTest::newRow("warning") << "WARNING: [generic] Falling back on generic information extractor" << false << "";
        QTest::newRow("lower case") << "error: boom" << false << "";
        QTest::newRow("prefix elsewhere") << "[download] ERROR: boom" << false << "";
    }

    void readsErrorMessages()
    {
        QFETCH(QString, line);
        QFETCH(bool, isError);
        QFETCH(QString, message);

        const auto error = VideoOutputParser::errorMessage(line);
        QCOMPARE(error.has_value(), isError);
        if (error)
            QCOMPARE(*error, message);
    }
};

QTEST_GUILESS_MAIN(TestVideoOutputParser)
#include "tst_videooutputparser.moc"
