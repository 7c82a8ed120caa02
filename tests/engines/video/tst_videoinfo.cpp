#include "engines/video/VideoInfo.h"

#include <QtTest>

namespace {

const QString pageLink = QStringLiteral("https://video.example/watch?v=42");

QString describe(const Expected<VideoInfo, VideoError>& result)
{
    if (!result)
        return QStringLiteral("error %1: %2").arg(static_cast<int>(result.error().code)).arg(result.error().message);
    const VideoInfo& info = *result;
    return QStringLiteral("%1 | by %2 | %3 s | thumb %4 | %5 | %6 entries")
        .arg(info.title, info.uploader.value_or(QStringLiteral("-")),
            info.duration ? QString::number(*info.duration) : QStringLiteral("-"),
            info.thumbnail ? info.thumbnail->toString() : QStringLiteral("-"),
            info.isPlaylist ? QStringLiteral("playlist") : QStringLiteral("single"))
        .arg(info.entryCount);
}

QString entries(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral(R"({"id": "e%1", "title": "Entry %1"})").arg(i);
    return u'[' + list.join(u',') + u']';
}

} // namespace

class TestVideoInfo : public QObject
{
    Q_OBJECT

private slots:
    void readsTheAnswer_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("described");

        QTest::newRow("single video")
            << R"({"_type": "video", "title": "Clip", "uploader": "Ann", "duration": 12.5,
                                             "thumbnail": "https://img.example/c.jpg"})"
            << "Clip | by Ann | 12.5 s | thumb https://img.example/c.jpg | single | 1 entries";
        QTest::newRow("playlist of 12")
            << QStringLiteral(R"({"_type": "playlist", "title": "Mix", "entries": %1})").arg(entries(12))
            << "Mix | by - | - s | thumb - | playlist | 12 entries";
        QTest::newRow("empty playlist") << R"({"_type": "playlist", "title": "None yet", "entries": []})"
                                        << "None yet | by - | - s | thumb - | playlist | 0 entries";
        QTest::newRow("entries not a list") << R"({"title": "T", "entries": {"a": 1}})"
                                            << "T | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("no title: the link")
            << R"({"uploader": "Ann"})" << pageLink + " | by Ann | - s | thumb - | single | 1 entries";
        QTest::newRow("title not a string: the link")
            << R"({"title": 7})" << pageLink + " | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("channel stands in for a missing uploader") << R"({"title": "T", "channel": "Chan"})"
                                                                  << "T | by Chan | - s | thumb - | single | 1 entries";
        QTest::newRow("a null uploader still wins over the channel")
            << R"({"title": "T", "uploader": null, "channel": "Chan"})"
            << "T | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("uploader that is not a string") << R"({"title": "T", "uploader": 5})"
                                                       << "T | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("duration as text is none") << R"({"title": "T", "duration": "12"})"
                                                  << "T | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("last of the thumbnails")
            << R"({"title": "T", "thumbnails": [{"url": "https://img.example/s.jpg"}, {"url": "https://img.example/l.jpg"}]})"
            << "T | by - | - s | thumb https://img.example/l.jpg | single | 1 entries";
        QTest::newRow("only the last thumbnail counts")
            << R"({"title": "T", "thumbnails": [{"url": "https://img.example/s.jpg"}, {"id": "no url"}]})"
            << "T | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("thumbnails not all objects")
            << R"({"title": "T", "thumbnails": ["https://img.example/s.jpg", {"url": "https://img.example/l.jpg"}]})"
            << "T | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("broken thumbnail falls back to the list")
            << R"({"title": "T", "thumbnail": "http://[broken", "thumbnails": [{"url": "https://img.example/l.jpg"}]})"
            << "T | by - | - s | thumb https://img.example/l.jpg | single | 1 entries";
        // Reading starts at the first brace, wherever it is.
        QTest::newRow("brace in a warning before the object") << "WARNING: something {odd}\n{\"title\": \"T\"}\n"
                                                              << "error 4: unterminated object";
        QTest::newRow("warning text before the object")
            << "WARNING: [generic] Falling back on generic information extractor\n{\"title\": \"Clip demo (1)\"}\n"
            << "Clip demo (1) | by - | - s | thumb - | single | 1 entries";
        QTest::newRow("first ERROR line") << "WARNING: slow\nnull\nERROR: Unsupported URL: http://127.0.0.1/novideo\n"
                                             "ERROR: second\n"
                                          << "error 2: ERROR: Unsupported URL: http://127.0.0.1/novideo";
        QTest::newRow("ERROR anywhere in a line") << "[generic] x: ERROR here\n"
                                                  << "error 2: [generic] x: ERROR here";
        QTest::newRow("a list is not an answer") << "[1, 2]\nERROR: listed"
                                                 << "error 2: ERROR: listed";
        QTest::newRow("nothing readable") << "WARNING: an error, in lower case\n\n"
                                          << "error 2: Could not read video info";
        QTest::newRow("empty output") << ""
                                      << "error 2: Could not read video info";
        QTest::newRow("malformed object") << "{\"title\": \"T\","
                                          << "error 4: unterminated object";
    }

    void readsTheAnswer()
    {
        QFETCH(QString, output);
        QFETCH(QString, described);

        QCOMPARE(describe(VideoInfo::fromOutput(output, pageLink)), described);
    }
};

QTEST_GUILESS_MAIN(TestVideoInfo)
#include "tst_videoinfo.moc"
