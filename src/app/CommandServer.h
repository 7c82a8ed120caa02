#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>

#include <functional>

class AppDelegate;

// Carries out what a second `vexlo` process asks of the running one (add, list,
// retry, remove, components, ...) and writes the answer it prints: standard output,
// standard error and the exit code.
class CommandServer final : public QObject
{
    Q_OBJECT

public:
    explicit CommandServer(AppDelegate& delegate, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommandServer)

    // Lines to show while a long request runs.
    using Progress = std::function<void(const QString& text)>;

    // {"command": ..., "arguments": [...], "options": {...}}
    //   → {"output": text, "errors": text, "exitCode": n}
    QCoro::Task<QJsonObject> run(QJsonObject request, Progress progress = {});

signals:
    void quitRequested();

private:
    QCoro::Task<QJsonObject> add(QStringList arguments, QJsonObject options);
    QCoro::Task<QJsonObject> open(QStringList arguments);
    QJsonObject list(bool json) const;
    QJsonObject retry(const QString& which);
    QJsonObject remove(const QStringList& ids, bool withFiles);
    QJsonObject clearCompleted();
    QCoro::Task<QJsonObject> verify(QStringList arguments);
    QJsonObject components() const;
    QCoro::Task<QJsonObject> installComponents(Progress progress);
    QCoro::Task<QJsonObject> diagnostics(QString destination);

    AppDelegate& m_delegate;
};
