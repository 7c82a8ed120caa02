#pragma once

#include "core/Expected.h"
#include "engines/components/ComponentError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// Fetches one file over HTTP(S) for the component installer: the body goes to a new file
// in the temporary folder as it arrives, with progress and cancellation. Every call
// resumes its caller on the main thread. One downloader runs one transfer at a time.
//
// Components are only fetched over HTTPS; plain HTTP is accepted for the loopback
// address alone, where nobody can stand in between.
class FileDownloader
{
    Q_DECLARE_TR_FUNCTIONS(FileDownloader)

public:
    using Progress = std::function<void(double fraction)>;

    // Far above any component; a body past it means a wrong or hostile server.
    static constexpr qint64 defaultMaxBytes = qint64(1) << 30;

    struct Response
    {
        int status = 0;
        QByteArray body;
    };

    FileDownloader();
    ~FileDownloader();
    FileDownloader(const FileDownloader&) = delete;
    FileDownloader& operator=(const FileDownloader&) = delete;

    // The location of a temporary file ("vexlo-<uuid>") holding the body; the caller
    // deletes it. Fails with "Server returned error N" for a status outside 200 to 299,
    // with the transport's own description, or with a cancellation. Progress, from 0 to
    // 1, is reported when the server announces the length.
    QCoro::Task<Expected<QString, ComponentError>> download(
        QUrl url, Progress progress = {}, qint64 maxBytes = defaultMaxBytes);

    // A plain GET of a small document (a list), kept in memory with its status; only
    // transport failures, cancellation and a body over `maxBytes` are errors.
    QCoro::Task<Expected<Response, ComponentError>> fetch(QUrl url, qint64 maxBytes);

    // Stops the transfer under way (its caller gets a cancellation) and any later one.
    void cancel();
    bool isCancelled() const;

    // https, or http to a loopback address.
    static bool isSecure(const QUrl& url);

    static QString insecureLinkText();

    // What a transfer in flight shares with its downloader.
    struct State;

private:
    std::shared_ptr<State> m_state;
};
