#include "ui/ComponentListModel.h"

#include "engines/components/ComponentManager.h"
#include "engines/tools/BinaryManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString kindName(ComponentState::Kind kind)
{
    switch (kind) {
    case ComponentState::Kind::notInstalled:
        return u"notInstalled"_s;
    case ComponentState::Kind::downloading:
        return u"downloading"_s;
    case ComponentState::Kind::verifying:
        return u"verifying"_s;
    case ComponentState::Kind::installed:
        return u"installed"_s;
    case ComponentState::Kind::failed:
        return u"failed"_s;
    }
    Q_UNREACHABLE();
}

} // namespace

ComponentListModel::ComponentListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

ComponentListModel::~ComponentListModel() = default;

void ComponentListModel::setContext(AppContext* context)
{
    if (context == m_context || !context)
        return;
    beginResetModel();
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_context = context;
    m_manager = context->components();
    if (m_manager) {
        connect(m_manager, &ComponentManager::specsChanged, this, &ComponentListModel::resetSpecs);
        connect(m_manager, &ComponentManager::stateChanged, this, &ComponentListModel::stateChanged);
    }
    endResetModel();
    emit contextChanged();
    emit summaryChanged();
}

int ComponentListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_manager ? 0 : int(m_manager->specs().size());
}

QVariant ComponentListModel::data(const QModelIndex& index, int role) const
{
    if (!m_manager || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ComponentSpec& spec = m_manager->specs().at(index.row());
    const ComponentState state = m_manager->state(spec.id);
    switch (role) {
    case IdRole:
        return spec.id;
    case NameRole:
        return spec.name;
    case PurposeRole:
        // A remote list's own text has no translation and stays as it came.
        return QCoreApplication::translate("ComponentSpec", spec.purpose.toUtf8().constData());
    case SizeMBRole:
        return spec.approxSizeMB;
    case StateRole:
        return kindName(state.kind);
    case ProgressRole:
        return state.progress;
    case PercentRole:
        return tr("%1%").arg(QString::number(state.progress * 100, 'f', 0));
    case VersionRole:
        return state.version;
    case MessageRole:
        return state.message;
    case RemovableRole:
        return QFileInfo::exists(BinaryManager::toolsFolder() + u'/' + spec.executable);
    default:
        return {};
    }
}

QHash<int, QByteArray> ComponentListModel::roleNames() const
{
    return {
        {IdRole, "componentId"},
        {NameRole, "name"},
        {PurposeRole, "purpose"},
        {SizeMBRole, "sizeMB"},
        {StateRole, "componentState"},
        {ProgressRole, "progress"},
        {PercentRole, "percent"},
        {VersionRole, "version"},
        {MessageRole, "message"},
        {RemovableRole, "removable"},
    };
}

int ComponentListModel::missingSizeMB() const
{
    int total = 0;
    if (m_manager) {
        for (const ComponentSpec& spec : m_manager->missing())
            total += spec.approxSizeMB;
    }
    return total;
}

bool ComponentListModel::anyMissing() const
{
    return m_manager && !m_manager->missing().isEmpty();
}

bool ComponentListModel::anyBusy() const
{
    return m_manager && m_manager->anyBusy();
}

QString ComponentListModel::toolsFolder()
{
    const QString folder = BinaryManager::toolsFolder();
    const QString home = QDir::homePath();
    if (folder.startsWith(home + u'/'))
        return u"~"_s + folder.mid(home.size());
    return folder;
}

void ComponentListModel::refresh()
{
    if (!m_manager)
        return;
    m_manager->refresh();
    // A copy that appeared or went without a change of state still changes what is missing.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {RemovableRole});
    emit summaryChanged();
}

void ComponentListModel::install(const QString& id)
{
    if (m_manager)
        m_manager->install(id);
}

void ComponentListModel::installAll()
{
    if (m_manager)
        m_manager->installAll();
}

void ComponentListModel::cancel(const QString& id)
{
    if (m_manager)
        m_manager->cancel(id);
}

void ComponentListModel::remove(const QString& id)
{
    if (m_manager)
        m_manager->remove(id);
}

void ComponentListModel::resetSpecs()
{
    beginResetModel();
    endResetModel();
    emit summaryChanged();
}

void ComponentListModel::stateChanged(const QString& id)
{
    const QList<ComponentSpec>& specs = m_manager->specs();
    for (int row = 0; row < specs.size(); ++row) {
        if (specs.at(row).id == id)
            emit dataChanged(index(row), index(row));
    }
    emit summaryChanged();
}
