#pragma once

#include "intake/NativeHostRegistration.h"
#include "ui/AppContext.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

class LocalServer;

// The Browsers pane: whether the capture server listens, and per browser whether
// the extension reaches Vexlo, with its native-host registration made or taken
// away in one click. The state is watched while the pane exists.
class BrowsersModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool serverRunning READ serverRunning NOTIFY serverChanged)
    // "Listening on 127.0.0.1:51789" or "Not running".
    Q_PROPERTY(QString serverStatus READ serverStatus NOTIFY serverChanged)
    // Said while the port setting is not the one the server listens on: the
    // server keeps its port until Vexlo starts again.
    Q_PROPERTY(QString portNote READ portNote NOTIFY serverChanged)
    // Why the last registration failed; empty after one that worked.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    enum Role {
        BrowserIdRole = Qt::UserRole + 1,
        NameRole,
        // "unknown", "notFound", "disabled" or "enabled".
        StateRole,
        StateTextRole,
        // The user's own registration is there.
        InstalledRole,
        // The user has run this browser.
        PresentRole,
    };

    explicit BrowsersModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BrowsersModel)
    ~BrowsersModel() override;

    // Always listed; other browsers only once the user has run them.
    static const QStringList listedAlways;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    bool serverRunning() const;
    QString serverStatus() const;
    QString portNote() const;
    QString lastError() const { return m_lastError; }

    // Uses the host beside the running program unless told otherwise (tests).
    void setRegistration(NativeHostRegistration registration) { m_registration = std::move(registration); }

    static QString stateName(ExtensionState::State state);
    static QString stateText(ExtensionState::State state, const QString& browser);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void install(int row);
    Q_INVOKABLE void remove(int row);
    // A fresh copy of the extension in Vexlo's data folder, shown in the file manager.
    Q_INVOKABLE void showExtensionFolder();

signals:
    void contextChanged();
    void serverChanged();
    void lastErrorChanged();

private:
    ExtensionState* extensionState() const;
    void registrationChanged(int row, const Expected<void, QString>& outcome);
    void setLastError(const QString& error);

    QPointer<AppContext> m_context;
    // Indices into the extension state's browsers.
    QList<qsizetype> m_rows;
    NativeHostRegistration m_registration;
    QString m_lastError;
};
