#pragma once

#include "ui/PanelTaskModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class AppContext;
class ClipboardWatcher;
class ComponentManager;

// What the tray panel shows and does: the status line, the downloads it lists,
// the copied links waiting for a decision, the engine's trouble, the components
// being fetched, and the quick-add field. The watcher and the components are
// optional: without them their banners never show.
class MenuBarModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tray item for its panel")
    Q_PROPERTY(PanelTaskModel* tasks READ tasks CONSTANT)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusLineChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingLinksChanged)
    Q_PROPERTY(QString pendingPrompt READ pendingPrompt NOTIFY pendingLinksChanged)
    Q_PROPERTY(QString engineError READ engineError NOTIFY engineErrorChanged)
    // From 0 to 1, or undefined while no component is being fetched.
    Q_PROPERTY(QVariant componentProgress READ componentProgress NOTIFY componentProgressChanged)
    Q_PROPERTY(QString quickLink READ quickLink WRITE setQuickLink NOTIFY quickLinkChanged)

public:
    MenuBarModel(AppContext& context, ClipboardWatcher* watcher, ComponentManager* components,
                 QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MenuBarModel)

    PanelTaskModel* tasks() { return &m_tasks; }
    QString statusLine() const;
    int pendingCount() const;
    QString pendingPrompt() const;
    QString engineError() const;
    QVariant componentProgress() const;
    QString quickLink() const { return m_quickLink; }
    void setQuickLink(const QString& link);

    // Every link of the quick-add field becomes a download; the field empties once
    // at least one did, and keeps its text for correction otherwise. How many were added.
    QCoro::Task<int> addQuickLink();
    Q_INVOKABLE void addQuick();
    // The clipboard's text replaces the field's; an empty clipboard changes nothing.
    Q_INVOKABLE void pasteFromClipboard();
    Q_INVOKABLE void acceptPending();
    // The waiting links are let go without a download.
    Q_INVOKABLE void dismissPending();

signals:
    void statusLineChanged();
    void pendingLinksChanged();
    void engineErrorChanged();
    void componentProgressChanged();
    void quickLinkChanged();

private:
    AppContext& m_context;
    QPointer<ClipboardWatcher> m_watcher;
    QPointer<ComponentManager> m_components;
    PanelTaskModel m_tasks;
    QString m_quickLink;
};
