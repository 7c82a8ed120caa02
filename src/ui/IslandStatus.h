#pragma once

#include "ui/IslandTaskModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

class AppContext;

// What the island's status phase says: how many downloads move, the speeds (or what
// to do when nothing moves), and the first two of them.
class IslandStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(IslandTaskModel* tasks READ tasks NOTIFY contextChanged)
    Q_PROPERTY(bool running READ running NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY textsChanged)

public:
    explicit IslandStatus(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(IslandStatus)
    ~IslandStatus() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    IslandTaskModel* tasks() const { return m_tasks.get(); }

    bool running() const { return m_tasks && m_tasks->runningCount() > 0; }
    QString title() const;
    QString subtitle() const;
    // "↓ 1.2 MB/s  ↑ 80 KB/s", each part only for a speed of at least a byte a second.
    static QString speedLine(qint64 download, qint64 upload);

signals:
    void contextChanged();
    void textsChanged();

private:
    QPointer<AppContext> m_context;
    std::unique_ptr<IslandTaskModel> m_tasks;
};
