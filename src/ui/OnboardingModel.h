#pragma once

#include "ui/AppContext.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

class ExtensionState;

// What the first-start tour shows beyond the settings it binds to: the category
// folders it pictures, and whether the browser extension reaches Vexlo, watched
// while the tour is open.
class OnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    // "unknown", "notFound", "disabled" or "enabled", over every browser.
    Q_PROPERTY(QString extensionState READ extensionState NOTIFY extensionStateChanged)
    Q_PROPERTY(QString extensionStateText READ extensionStateText NOTIFY extensionStateChanged)

public:
    explicit OnboardingModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OnboardingModel)
    ~OnboardingModel() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    static QVariantList categories();
    QString extensionState() const;
    QString extensionStateText() const;

signals:
    void contextChanged();
    void extensionStateChanged();

private:
    ExtensionState* extensions() const;

    QPointer<AppContext> m_context;
};
