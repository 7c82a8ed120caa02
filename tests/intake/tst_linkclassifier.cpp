#include "intake/LinkClassifier.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using Kind = std::optional<DownloadKind>;

class TestLinkClassifier : public QObject
{
    Q_OBJECT

private slots:
    void extractLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        QStringList photos;
        for (int i = 1; i <= 50; ++i)
            photos << u"https://server/photo_%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0'));
        QTest::newRow("batch pattern") << u"https://server/photo_[01-50].jpg"_s << photos;
        QTest::newRow("batch pattern without a scheme") << u"photo_[01-50].jpg"_s << QStringList();
        QTest::newRow("an unexpanded pattern stays one link")
            << u"https://s/[1-501].jpg"_s << QStringList {u"https://s/[1-501].jpg"_s};

        // aria2 refuses a scheme in capitals ("No URI to download."): only the scheme is lowered.
        QTest::newRow("magnet in capitals ends at white space, its scheme lowered")
            << u"get MAGNET:?xt=urn:btih:ABC&dn=x now"_s << QStringList {u"magnet:?xt=urn:btih:ABC&dn=x"_s};
        QTest::newRow("magnet in mixed case")
            << u"Magnet:?xt=urn:btih:abc"_s << QStringList {u"magnet:?xt=urn:btih:abc"_s};
        QTest::newRow("quoted links separated by a comma")
            << u"['https://q.invalid/x.zip','https://q.invalid/y.zip']"_s
            << QStringList {u"https://q.invalid/x.zip"_s, u"https://q.invalid/y.zip"_s};
        QTest::newRow("magnet ends at a quote")
            << u"href=\"magnet:?xt=urn:btih:abc\">"_s << QStringList {u"magnet:?xt=urn:btih:abc"_s};
        QTest::newRow("magnet ends at an angle bracket")
            << u"<magnet:?xt=urn:btih:abc>"_s << QStringList {u"magnet:?xt=urn:btih:abc"_s};
        QTest::newRow("magnet ends at a single quote")
            << u"'magnet:?xt=urn:btih:abc'"_s << QStringList {u"magnet:?xt=urn:btih:abc"_s};
        QTest::newRow("magnets come first, each group in text order")
            << u"https://a.example/1 magnet:?xt=urn:btih:b https://a.example/2 magnet:?xt=urn:btih:a"_s
            << QStringList {u"magnet:?xt=urn:btih:b"_s, u"magnet:?xt=urn:btih:a"_s, u"https://a.example/1"_s,
                   u"https://a.example/2"_s};
        QTest::newRow("tracker links inside a magnet are not links of their own")
            << u"magnet:?xt=urn:btih:abc&tr=http://tracker.example/announce&tr=udp://t.example:80"_s
            << QStringList {u"magnet:?xt=urn:btih:abc&tr=http://tracker.example/announce&tr=udp://t.example:80"_s};
        QTest::newRow("the same link twice is listed once")
            << u"https://a.example/f.zip\nhttps://a.example/f.zip https://a.example/g.zip"_s
            << QStringList {u"https://a.example/f.zip"_s, u"https://a.example/g.zip"_s};

        QTest::newRow("the four schemes, any case")
            << u"HTTP://A.example/x https://b.example/y FTP://c.example/z sftp://user@d.example/w"_s
            << QStringList {u"http://a.example/x"_s, u"https://b.example/y"_s, u"ftp://c.example/z"_s,
                   u"sftp://user@d.example/w"_s};
        QTest::newRow("other schemes are dropped")
            << u"mailto:a@b.example file:///etc/passwd ws://h.example/s git+https://h.example/r.git"_s << QStringList();
        QTest::newRow("links without a scheme are not recognised")
            << u"www.example.com example.com/file.zip"_s << QStringList();
        QTest::newRow("no host is no link") << u"https:// http://:80/x https:///path"_s << QStringList();
        QTest::newRow("port, user and IPv6 literal")
            << u"ftp://user:pw@h.example:2121/f http://[::1]:8080/a"_s
            << QStringList {u"ftp://user:pw@h.example:2121/f"_s, u"http://[::1]:8080/a"_s};
        QTest::newRow("a link inside another link's query is part of it")
            << u"https://a.example/go?to=https://b.example/x"_s
            << QStringList {u"https://a.example/go?to=https://b.example/x"_s};
        QTest::newRow("non-ASCII characters are percent-encoded")
            << u"https://a.example/K\u00f6ln.zip"_s << QStringList {u"https://a.example/K%C3%B6ln.zip"_s};

        QTest::newRow("sentence punctuation after a link")
            << u"Get https://a.example/f.zip. Or https://a.example/g.zip, https://a.example/h?; "
               "https://a.example/i! https://a.example/j: https://a.example/k..."_s
            << QStringList {u"https://a.example/f.zip"_s, u"https://a.example/g.zip"_s, u"https://a.example/h"_s,
                   u"https://a.example/i"_s, u"https://a.example/j"_s, u"https://a.example/k"_s};
        QTest::newRow("punctuation inside a link stays")
            << u"https://a.example/a.b,c;d:e!f?g=h"_s << QStringList {u"https://a.example/a.b,c;d:e!f?g=h"_s};
        QTest::newRow("balanced parentheses are part of the link")
            << u"https://en.wikipedia.org/wiki/Heat_(1995_film)"_s
            << QStringList {u"https://en.wikipedia.org/wiki/Heat_(1995_film)"_s};
        QTest::newRow("in parentheses")
            << u"(see https://en.wikipedia.org/wiki/Heat_(1995_film)) and (https://a.example/x)."_s
            << QStringList {u"https://en.wikipedia.org/wiki/Heat_(1995_film)"_s, u"https://a.example/x"_s};
        QTest::newRow("in angle brackets") << u"<https://a.example/x>"_s << QStringList {u"https://a.example/x"_s};
        QTest::newRow("in double quotes") << u"\"https://a.example/x\""_s << QStringList {u"https://a.example/x"_s};
        QTest::newRow("in single quotes") << u"'https://a.example/x', 'https://a.example/y'"_s
                                          << QStringList {u"https://a.example/x"_s, u"https://a.example/y"_s};
        QTest::newRow("in typographic quotes") << u"\u201chttps://a.example/x\u201d \u00abhttps://a.example/y\u00bb"_s
                                               << QStringList {u"https://a.example/x"_s, u"https://a.example/y"_s};
        QTest::newRow("followed by full-width punctuation")
            << u"\u94fe\u63a5\uff1ahttps://a.example/x\u3002https://a.example/y\uff0c"_s
            << QStringList {u"https://a.example/x"_s, u"https://a.example/y"_s};
        QTest::newRow("Markdown link") << u"[the file](https://a.example/f.zip)"_s
                                       << QStringList {u"https://a.example/f.zip"_s};
        QTest::newRow("Markdown link whose text is a link")
            << u"[https://a.example/x](https://a.example/y)"_s
            << QStringList {u"https://a.example/x"_s, u"https://a.example/y"_s};
        QTest::newRow("Markdown emphasis and code") << u"**https://a.example/x** `https://a.example/y`"_s
                                                    << QStringList {u"https://a.example/x"_s, u"https://a.example/y"_s};
        QTest::newRow("HTML attribute") << u"<a href=\"https://a.example/x?a=1&b=2\">x</a>"_s
                                        << QStringList {u"https://a.example/x?a=1&b=2"_s};
        QTest::newRow("between tabs and non-breaking spaces")
            << u"\thttps://a.example/x\u00a0https://a.example/y\r\n"_s
            << QStringList {u"https://a.example/x"_s, u"https://a.example/y"_s};
        QTest::newRow("empty text") << QString() << QStringList();
    }

    void extractLinks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(LinkClassifier::extractLinks(text), expected);
    }

    void expandedLinksComeOutInOrder()
    {
        const QStringList links = LinkClassifier::extractLinks(u"https://server/[1-3]/[1-2].zip"_s);
        QCOMPARE(links,
            (QStringList {u"https://server/1/1.zip"_s, u"https://server/1/2.zip"_s, u"https://server/2/1.zip"_s,
                u"https://server/2/2.zip"_s, u"https://server/3/1.zip"_s, u"https://server/3/2.zip"_s}));
        QCOMPARE(LinkClassifier::extractLinks(u"https://s/[1-500].bin"_s).size(), 500);
    }

    void kind_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("forceVideo");
        QTest::addColumn<Kind>("expected");

        QTest::newRow("magnet with spaces around")
            << u"  magnet:?xt=urn:btih:abc \n"_s << false << Kind(DownloadKind::magnet);
        QTest::newRow("magnet in capitals") << u"MAGNET:?xt=urn:btih:abc"_s << false << Kind(DownloadKind::magnet);
        QTest::newRow("magnet stays magnet when video is forced")
            << u"magnet:?xt=urn:btih:abc"_s << true << Kind(DownloadKind::magnet);
        QTest::newRow("local .TORRENT path") << u"/home/u/Linux.TORRENT"_s << false << Kind(DownloadKind::torrent);
        QTest::newRow("local torrent as file link")
            << u"file:///home/u/a%20b.torrent"_s << false << Kind(DownloadKind::torrent);
        QTest::newRow("local zip path") << u"/home/u/a.zip"_s << false << Kind();
        QTest::newRow("local zip as file link") << u"FILE:///home/u/a.zip"_s << false << Kind();
        QTest::newRow("local path is never a video") << u"/home/u/clip.mp4"_s << true << Kind();
        QTest::newRow("remote torrent is a file")
            << u"https://h.example/a.torrent"_s << false << Kind(DownloadKind::http);
        QTest::newRow("remote torrent with a query")
            << u"https://h.example/a.Torrent?x=1"_s << false << Kind(DownloadKind::http);
        QTest::newRow("remote torrent on a video host")
            << u"https://youtube.com/a.torrent"_s << false << Kind(DownloadKind::http);
        QTest::newRow("mp4 file on a video host")
            << u"https://www.youtube.com/clip.mp4"_s << false << Kind(DownloadKind::http);
        QTest::newRow("m3u8 on any host")
            << u"https://cdn.example/live/index.m3u8?token=1"_s << false << Kind(DownloadKind::video);
        QTest::newRow("video site page") << u"https://www.youtube.com/watch?v=abc"_s << false
                                         << Kind(DownloadKind::video);
        QTest::newRow("ordinary page") << u"https://example.com/download"_s << false << Kind(DownloadKind::http);
        QTest::newRow("ftp") << u"ftp://h.example/f.iso"_s << false << Kind(DownloadKind::http);
        QTest::newRow("sftp in capitals") << u"SFTP://h.example/f.iso"_s << false << Kind(DownloadKind::http);
        QTest::newRow("forced video") << u"https://h.example/a.zip"_s << true << Kind(DownloadKind::video);
        QTest::newRow("forced video beats the torrent rule")
            << u"https://h.example/a.torrent"_s << true << Kind(DownloadKind::video);
        QTest::newRow("mail link") << u"mailto:a@b.example"_s << false << Kind();
        QTest::newRow("mail link, video forced") << u"mailto:a@b.example"_s << true << Kind();
        QTest::newRow("other scheme") << u"ws://h.example/s"_s << false << Kind();
        QTest::newRow("no scheme") << u"example.com/a.zip"_s << false << Kind();
        QTest::newRow("not a link") << u"hello world"_s << true << Kind();
        QTest::newRow("empty") << QString() << false << Kind();
        QTest::newRow("white space only") << u" \n\t"_s << false << Kind();
    }

    void kind()
    {
        QFETCH(QString, link);
        QFETCH(bool, forceVideo);
        QFETCH(Kind, expected);
        QCOMPARE(LinkClassifier::kind(link, forceVideo), expected);
    }

    void videoPage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("expected");

        QTest::newRow("listed host") << u"https://vimeo.com/123"_s << true;
        QTest::newRow("host in capitals") << u"https://VIMEO.com/123"_s << true;
        QTest::newRow("subdomain of a listed host") << u"https://m.youtube.com/watch?v=1"_s << true;
        QTest::newRow("deep subdomain") << u"https://a.b.bilibili.com/video/1"_s << true;
        QTest::newRow("same ending without the dot") << u"https://notyoutube.com/watch"_s << false;
        QTest::newRow("x.com is not box.com") << u"https://box.com/s/abc"_s << false;
        QTest::newRow("listed host as a subdomain elsewhere") << u"https://youtube.com.evil.example/w"_s << false;
        QTest::newRow("short-link domain") << u"https://youtu.be/abc"_s << true;
        QTest::newRow("two-level entry") << u"https://v.redd.it/abc"_s << true;
        QTest::newRow("direct file on a listed host") << u"https://vimeo.com/files/clip.MP4"_s << false;
        QTest::newRow("archive on a listed host") << u"https://vimeo.com/a.tar.gz"_s << false;
        QTest::newRow("unknown extension on a listed host") << u"https://vimeo.com/page.php"_s << true;
        QTest::newRow("folder with a dot on a listed host") << u"https://vimeo.com/v1.2/"_s << true;
        QTest::newRow("hidden-file name is no extension") << u"https://vimeo.com/.mp4"_s << true;
        QTest::newRow("playlist anywhere") << u"https://cdn.example/a/index.m3u8"_s << true;
        QTest::newRow("playlist in capitals") << u"https://cdn.example/a/INDEX.M3U8"_s << true;
        QTest::newRow("unlisted host") << u"https://example.com/watch"_s << false;
        QTest::newRow("no host") << u"file:///videos/index.m3u8"_s << false;
    }

    void videoPage()
    {
        QFETCH(QString, link);
        QFETCH(bool, expected);
        QCOMPARE(LinkClassifier::isVideoPage(QUrl(link)), expected);
    }

    void videoSiteList()
    {
        const QStringList& hosts = LinkClassifier::videoHosts();
        QCOMPARE(hosts.size(), 41);
        QCOMPARE(QSet<QString>(hosts.cbegin(), hosts.cend()).size(), hosts.size());
        for (const QString& host : hosts) {
            QCOMPARE(host, host.toLower());
            QVERIFY2(LinkClassifier::isVideoPage(QUrl(u"https://"_s + host + u"/watch"_s)), qPrintable(host));
            QVERIFY2(LinkClassifier::isVideoPage(QUrl(u"https://www."_s + host + u"/watch"_s)), qPrintable(host));
        }
        for (const char* host :
            {"youtube.com", "youtu.be", "youtube-nocookie.com", "music.youtube.com", "vimeo.com", "dailymotion.com",
                "bilibili.com", "b23.tv", "tiktok.com", "douyin.com", "instagram.com", "facebook.com", "fb.watch",
                "twitter.com", "x.com", "reddit.com", "twitch.tv", "soundcloud.com", "bandcamp.com", "mixcloud.com",
                "threads.net", "pinterest.com", "linkedin.com", "nicovideo.jp", "vk.com", "ok.ru", "rumble.com",
                "streamable.com", "ted.com", "9gag.com", "imgur.com", "zingmp3.vn", "nhaccuatui.com", "tv360.vn"})
            QVERIFY2(hosts.contains(QLatin1StringView(host)), host);
    }

    void provisionalTitle_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<DownloadKind>("kind");
        QTest::addColumn<QString>("expected");

        QTest::newRow("magnet without dn") << u"magnet:?xt=urn:btih:abc"_s << DownloadKind::magnet << u"Magnet link"_s;
        QTest::newRow("magnet with dn") << u"magnet:?xt=urn:btih:abc&dn=Ubuntu%2024.04%20%C3%A9"_s
                                        << DownloadKind::magnet << u"Ubuntu 24.04 \u00e9"_s;
        QTest::newRow("magnet with empty dn")
            << u"magnet:?dn=&xt=urn:btih:abc"_s << DownloadKind::magnet << u"Magnet link"_s;
        QTest::newRow("first dn counts") << u"magnet:?dn=one&dn=two"_s << DownloadKind::magnet << u"one"_s;
        QTest::newRow("dn is matched exactly") << u"magnet:?DN=x&xdn=y"_s << DownloadKind::magnet << u"Magnet link"_s;
        QTest::newRow("plus is not a space in dn") << u"magnet:?dn=a+b"_s << DownloadKind::magnet << u"a+b"_s;

        QTest::newRow("torrent path") << u"/x/y/disc.iso.torrent"_s << DownloadKind::torrent << u"disc.iso"_s;
        QTest::newRow("torrent file link") << u"file:///x/My%20Disc.torrent"_s << DownloadKind::torrent << u"My Disc"_s;

        QTest::newRow("video: the host") << u"https://www.youtube.com/watch?v=abc"_s << DownloadKind::video
                                         << u"www.youtube.com"_s;
        QTest::newRow("video without a host") << u"garbage"_s << DownloadKind::video << u"garbage"_s;

        QTest::newRow("file: decoded last component")
            << u"https://h.example/dir/a%20b.zip"_s << DownloadKind::http << u"a b.zip"_s;
        QTest::newRow("file: query and fragment left out")
            << u"https://h.example/f.zip?token=1#x"_s << DownloadKind::http << u"f.zip"_s;
        QTest::newRow("file: trailing slash") << u"https://h.example/dir/"_s << DownloadKind::http << u"dir"_s;
        QTest::newRow("file: path only /") << u"https://h.example/"_s << DownloadKind::http << u"h.example"_s;
        QTest::newRow("file: no path") << u"https://h.example"_s << DownloadKind::http << u"h.example"_s;
        QTest::newRow("file: escapes that are not UTF-8 stay raw")
            << u"https://h.example/%FF%FE.bin"_s << DownloadKind::http << u"%FF%FE.bin"_s;
        QTest::newRow("file: encoded slash") << u"ftp://h.example/a%2Fb"_s << DownloadKind::http << u"a/b"_s;
    }

    void provisionalTitle()
    {
        QFETCH(QString, link);
        QFETCH(DownloadKind, kind);
        QFETCH(QString, expected);
        QCOMPARE(LinkClassifier::provisionalTitle(link, kind), expected);
    }
};

QTEST_GUILESS_MAIN(TestLinkClassifier)
#include "tst_linkclassifier.moc"
