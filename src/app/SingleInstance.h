#pragma once

#include <QJsonObject>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <functional>

// One Vexlo per user: the first to start holds a lock beside the task list (so no
// second process ever writes it) and listens on a private socket, through which
// later starts hand over their arguments and commands.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SingleInstance)
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/vexlo.sock, owner-only.
    static QString socketPath();
    static QString lockPath();

    // Whether this process is now the one instance; it then listens for requests.
    bool acquire();

    // An answer holding this key reports progress: more lines follow, and the answer
    // without it ends the request.
    static constexpr QLatin1StringView progressKey {"progress"};

    using Reply = std::function<void(const QJsonObject&)>;
    // A request from another start; answer it through `reply`: progress reports, then
    // once without `progressKey`.
    void setHandler(std::function<void(const QJsonObject& request, Reply reply)> handler);

    // Caps what one request may send, so a stray client cannot make us hoard memory.
    static constexpr qint64 maxRequestBytes = 1 << 20;

private:
    void accept();

    QLockFile m_lock;
    QLocalServer m_server;
    std::function<void(const QJsonObject&, Reply)> m_handler;
};
