#pragma once

#include "engines/components/ComponentManager.h"
#include "ui/AppContext.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

// The optional components (yt-dlp, ffmpeg) as the Components settings pane lists
// them: one row per component with its state, following the manager live, so a
// download's progress redraws its own row only.
class ComponentListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    // Megabytes still to fetch for every missing component.
    Q_PROPERTY(int missingSizeMB READ missingSizeMB NOTIFY summaryChanged)
    Q_PROPERTY(bool anyMissing READ anyMissing NOTIFY summaryChanged)
    Q_PROPERTY(bool anyBusy READ anyBusy NOTIFY summaryChanged)
    // Where installed components are kept, with the home folder written as "~".
    Q_PROPERTY(QString toolsFolder READ toolsFolder CONSTANT)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        PurposeRole,
        SizeMBRole,
        // "notInstalled", "downloading", "verifying", "installed" or "failed".
        StateRole,
        ProgressRole,
        // The progress as a whole percentage ("42%").
        PercentRole,
        VersionRole,
        MessageRole,
        // Vexlo's own copy is there to delete; a copy of the system's is not ours.
        RemovableRole,
    };
    Q_ENUM(Role)

    explicit ComponentListModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ComponentListModel)
    ~ComponentListModel() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int missingSizeMB() const;
    bool anyMissing() const;
    bool anyBusy() const;
    static QString toolsFolder();

    // The pane has appeared: what is on the disk now.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void install(const QString& id);
    Q_INVOKABLE void installAll();
    Q_INVOKABLE void cancel(const QString& id);
    Q_INVOKABLE void remove(const QString& id);

signals:
    void contextChanged();
    void summaryChanged();

private:
    void resetSpecs();
    void stateChanged(const QString& id);

    QPointer<AppContext> m_context;
    QPointer<ComponentManager> m_manager;
};
