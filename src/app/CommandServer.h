#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>

class AppDelegate;

// Carries out what a second `vexlo` process asks of the running one (add, list,
// pause-all, resume-all, quit, open) and writes the answer it prints.
class CommandServer final : public QObject
{
    Q_OBJECT

public:
    explicit CommandServer(AppDelegate& delegate, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommandServer)

    // {"command": ..., "arguments": [...]} → {"output": text, "exitCode": n}
    QCoro::Task<QJsonObject> run(QJsonObject request);

signals:
    void quitRequested();

private:
    QCoro::Task<QString> add(QStringList links);
    QCoro::Task<QString> open(QStringList arguments);
    QString list() const;
    QCoro::Task<QJsonObject> verify(QStringList arguments);

    AppDelegate& m_delegate;
};
