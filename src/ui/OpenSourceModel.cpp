#include "ui/OpenSourceModel.h"

#include "engines/opensource/OpenSource.h"
#include "ui/AppContext.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

OpenSourceModel::OpenSourceModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void OpenSourceModel::setContext(AppContext* context)
{
    if (m_context == context)
        return;
    m_context = context;
    emit contextChanged();
}

bool OpenSourceModel::anyExact() const
{
    return std::any_of(m_components.cbegin(), m_components.cend(),
                       [](const ThirdPartyComponent& component) { return component.exactVersion; });
}

int OpenSourceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_components.size());
}

QVariant OpenSourceModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ThirdPartyComponent& component = m_components.at(index.row());
    switch (role) {
    case ComponentIdRole:
        return component.id;
    case NameRole:
        return component.name;
    case Qt::DisplayRole:
    case TitleRole:
        return component.version.isEmpty() ? tr("%1 (not downloaded)").arg(component.name)
                                            : component.name + u' ' + component.version;
    case VersionRole:
        return component.version;
    case PurposeRole:
        return component.purpose;
    case LicenseRole:
        return component.license;
    case GplRole:
        return component.license.contains(u"GPL"_s);
    case BundledRole:
        return component.bundled;
    case HomepageRole:
        return component.homepage;
    case SourceUrlRole:
        return component.sourceURL;
    case ExactVersionRole:
        return component.exactVersion;
    case LicenseFilesRole:
        return component.licenseFiles;
    case BuildInfoRole: {
        QStringList present;
        const auto folder = OpenSource::folder();
        for (const QString& name : component.buildInfo) {
            if (folder && QFile::exists(*folder + u"/build-info/"_s + name))
                present << name;
        }
        return present;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> OpenSourceModel::roleNames() const
{
    return {
        {ComponentIdRole, "componentId"}, {NameRole, "name"},       {TitleRole, "title"},
        {VersionRole, "version"},         {PurposeRole, "purpose"}, {LicenseRole, "license"},
        {GplRole, "gpl"},                 {BundledRole, "bundled"}, {HomepageRole, "homepage"},
        {SourceUrlRole, "sourceUrl"},     {ExactVersionRole, "exactVersion"},
        {LicenseFilesRole, "licenseFiles"}, {BuildInfoRole, "buildInfo"},
    };
}

void OpenSourceModel::load()
{
    if (!m_loading)
        loadList();
}

QCoro::Task<> OpenSourceModel::loadList()
{
    QPointer<OpenSourceModel> self(this);
    m_loading = true;
    emit loadingChanged();
    // The version queries start the tools: not on the main thread.
    QFuture<QList<ThirdPartyComponent>> loading = QtConcurrent::run(&OpenSource::load);
    QList<ThirdPartyComponent> components = co_await loading;
    if (!self)
        co_return;
    beginResetModel();
    m_components = std::move(components);
    endResetModel();
    m_loading = false;
    emit loadingChanged();
}

QString OpenSourceModel::licenseText(const QString& fileName)
{
    return OpenSource::licenseText(fileName);
}

QString OpenSourceModel::buildInfoText(const QString& fileName)
{
    const auto folder = OpenSource::folder();
    QFile file(folder ? *folder + u"/build-info/"_s + fileName : QString());
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void OpenSourceModel::downloadSource(int row)
{
    if (row >= 0 && row < m_components.size() && m_components.at(row).exactVersion)
        queue({m_components.at(row)});
}

void OpenSourceModel::downloadAll()
{
    queue(m_components);
}

QCoro::Task<> OpenSourceModel::queue(QList<ThirdPartyComponent> components)
{
    if (!m_context)
        co_return;
    QPointer<OpenSourceModel> self(this);
    // The context is the program's and outlives the pane.
    QPointer<AppContext> context = m_context;
    // Named: GCC 12 destroys a temporary made in an awaited call's arguments twice, and
    // the lambda's guarded pointers with it.
    std::function<void()> shown = [context, self] {
        if (context)
            context->showWindow(u"main"_s);
        if (self)
            emit self->sourcesQueued();
    };
    DownloadManager& manager = context->services().manager;
    co_await OpenSource::downloadAllSources(std::move(components), manager, std::move(shown));
}
