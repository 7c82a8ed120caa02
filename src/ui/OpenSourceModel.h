#pragma once

#include "engines/opensource/ThirdPartyComponent.h"
#include "ui/AppContext.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQmlEngine>



// The Open Source pane's list: the components with the versions present, their
// licence texts and their source archives, which go to Vexlo's own download list.
// The list is read again (the tools asked for their versions, off the main
// thread) each time the pane shows.
class OpenSourceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Some component has its exact source archive ("Download All Source Code").
    Q_PROPERTY(bool anyExact READ anyExact NOTIFY loadingChanged)

public:
    enum Role {
        ComponentIdRole = Qt::UserRole + 1,
        NameRole,
        // "aria2 1.36.0", or "yt-dlp (not downloaded)" without a version.
        TitleRole,
        VersionRole,
        PurposeRole,
        LicenseRole,
        GplRole,
        BundledRole,
        HomepageRole,
        SourceUrlRole,
        ExactVersionRole,
        LicenseFilesRole,
        // The build-information files this build carries.
        BuildInfoRole,
    };

    explicit OpenSourceModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OpenSourceModel)

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    bool loading() const { return m_loading; }
    bool anyExact() const;
    const QList<ThirdPartyComponent>& components() const { return m_components; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void load();
    Q_INVOKABLE static QString licenseText(const QString& fileName);
    Q_INVOKABLE static QString buildInfoText(const QString& fileName);
    // Queue the exact source archive of one component, or of all that have one; the
    // main window then shows the new downloads.
    Q_INVOKABLE void downloadSource(int row);
    Q_INVOKABLE void downloadAll();

signals:
    void contextChanged();
    void loadingChanged();
    // A source archive was handed to the download manager.
    void sourcesQueued();

private:
    QCoro::Task<> loadList();
    QCoro::Task<> queue(QList<ThirdPartyComponent> components);

    QPointer<AppContext> m_context;
    QList<ThirdPartyComponent> m_components;
    bool m_loading = false;
};
