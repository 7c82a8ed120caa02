#pragma once

#include "ui/AppContext.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

// What the first-start tour needs beyond the settings it binds to: the category
// folders it pictures, and taking the download folder the person chose.
class OnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)

public:
    explicit OnboardingModel(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    static QVariantList categories();

    // The new base folder, with its category folders made at once so the person
    // sees them when they look.
    Q_INVOKABLE void chooseFolder(const QUrl& folder);

signals:
    void contextChanged();

private:
    QPointer<AppContext> m_context;
};
