#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariantMap>

#include <optional>

class AppSettings;
class QQmlEngine;
class QQuickWindow;

// Every window of the program, one per id: made from its QML file when first
// shown, brought to the front when shown again, forgotten (and its QML released)
// when closed. Each window's size and position are kept per id in a state file,
// and the task-bar setting applies to all of them.
class WindowManager final : public QObject
{
    Q_OBJECT

public:
    // Standard windows keep Escape for their content; panels close on it.
    enum class Kind { standard, panel };

    struct Spec
    {
        QString id;
        QString title;
        QSize size;
        std::optional<QSize> minimumSize;
        Kind kind = Kind::standard;
        bool resizable = true;
        // Under the module's qml/ folder.
        QString qmlFile;
    };

    // The windows the program has, by id.
    static QList<Spec> windows();
    static std::optional<Spec> spec(const QString& id);

    WindowManager(QQmlEngine& engine, AppSettings& settings, QString stateFile, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WindowManager)
    ~WindowManager() override;

    // The window of `id`, made or brought to the front; none (and a log line) when
    // its id is unknown or its QML cannot be loaded. `properties` are set on a new
    // window only.
    QQuickWindow* show(const QString& id, const QVariantMap& properties = {});
    QQuickWindow* showMain();
    // At `pane` ("browser", ...) when one is given, whether the window was open or not.
    QQuickWindow* showSettings(const QString& pane = {});
    QQuickWindow* showOnboarding();
    // The prefill reaches a new add window only; an open one just comes forward.
    QQuickWindow* showAdd(const QString& prefill = {});

    QQuickWindow* window(const QString& id) const;
    QStringList openIds() const;
    bool anyVisible() const;
    // Quitting: every window's frame is kept, then the windows go.
    void closeAll();

signals:
    void windowClosed(const QString& id);

private:
    void forget(const QString& id);
    void restoreFrame(QQuickWindow& window, const Spec& spec) const;
    void saveFrame(const QQuickWindow& window, const QString& id) const;
    void applyTaskbarPolicy(QQuickWindow& window) const;

    QQmlEngine& m_engine;
    AppSettings& m_settings;
    QString m_stateFile;
    QHash<QString, QPointer<QQuickWindow>> m_windows;
    // Closed windows waiting for their deferred deletion.
    QList<QPointer<QQuickWindow>> m_closing;
};
