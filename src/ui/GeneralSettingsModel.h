#pragma once

#include "ui/AppContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class DefaultApps;

// The view state of the General settings pane: the language it started with (a
// different one needs a restart), the file-type chips of the clipboard capture, and
// making Vexlo the default application of magnet links and .torrent files. It lives
// while the pane is shown.
class GeneralSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    // Entries of `label` and `value` (the stored code), in the menu's order.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString launchLanguage READ launchLanguage NOTIFY contextChanged)
    Q_PROPERTY(bool restartNeeded READ restartNeeded NOTIFY restartNeededChanged)
    // The eight categories: key (raw value), title and symbol.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    // What became of "Make Default"; empty until it was used.
    Q_PROPERTY(QString defaultMessage READ defaultMessage NOTIFY defaultMessageChanged)

public:
    explicit GeneralSettingsModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GeneralSettingsModel)
    ~GeneralSettingsModel() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    // xdg-mime unless a test says otherwise; not owned.
    void setDefaultApps(DefaultApps* apps) { m_defaultApps = apps; }

    static QVariantList languages();
    QString launchLanguage() const { return m_launchLanguage; }
    bool restartNeeded() const;
    static QVariantList categories();
    QString defaultMessage() const { return m_defaultMessage; }

    // Adds the category to those the clipboard capture takes, or takes it out.
    Q_INVOKABLE void toggleClipboardCategory(const QString& category);

    Q_INVOKABLE void makeDefault();
    QCoro::Task<> makeDefaultAsync();

signals:
    void contextChanged();
    void restartNeededChanged();
    void defaultMessageChanged();

private:
    void setDefaultMessage(const QString& message);

    AppContext* m_context = nullptr;
    QString m_launchLanguage;
    QString m_defaultMessage;
    DefaultApps* m_defaultApps;
};
