#pragma once

#include "ui/UiServices.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the settings and the welcome guide do beyond storing a value: choosing the
// download folder and restarting Vexlo.
class SettingsActions final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through AppContext.settingsActions")

public:
    explicit SettingsActions(UiServices services, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SettingsActions)

    // Asks for a folder, opened at the download folder; the chosen one becomes the
    // download folder and gets its category folders. Cancelling changes nothing.
    Q_INVOKABLE void chooseBaseFolder();
    QCoro::Task<> chooseBaseFolderAsync();

    // Saves the list at once, then asks the program to start again.
    Q_INVOKABLE void restart();

signals:
    // The program quits and starts a new instance of itself.
    void restartRequested();

private:
    UiServices m_services;
};
