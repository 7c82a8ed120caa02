#pragma once

#include "engines/updates/UpdaterController.h"
#include "ui/AppContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>



// The About pane: the version, the updates this build has (none: the package
// manager brings them), and the diagnostics archive saved where the user chooses.
class AboutModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(UpdaterController* updater READ updater NOTIFY contextChanged)
    // The short version, then the build number in parentheses (empty: builds have none).
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)

public:
    explicit AboutModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AboutModel)

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    UpdaterController* updater() const;
    static QString version();
    bool exporting() const { return m_exporting; }

    // Asks where to save the archive, writes it there and shows it in its folder.
    Q_INVOKABLE void exportDiagnostics();

signals:
    void contextChanged();
    void exportingChanged();
    // The export is over, written or not (also after a cancelled question).
    void exportFinished();

private:
    QCoro::Task<> runExport();
    void setExporting(bool exporting);

    QPointer<AppContext> m_context;
    bool m_exporting = false;
};

// The update controller's own type, named for QML without registering anything in the core.
struct ForeignUpdaterController
{
    Q_GADGET
    QML_FOREIGN(UpdaterController)
    QML_ANONYMOUS
};
