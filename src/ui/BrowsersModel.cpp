#include "ui/BrowsersModel.h"

#include "engines/support/Paths.h"
#include "intake/ExtensionFolder.h"
#include "intake/LocalServer.h"
#include "platform/FileManager.h"
#include "ui/AppContext.h"

#include <QMetaEnum>

using namespace Qt::Literals::StringLiterals;

const QStringList BrowsersModel::listedAlways {u"chromium"_s, u"chrome"_s, u"brave"_s, u"vivaldi"_s, u"firefox"_s};

BrowsersModel::BrowsersModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

BrowsersModel::~BrowsersModel()
{
    if (ExtensionState* state = extensionState())
        state->stopMonitoring();
}

ExtensionState* BrowsersModel::extensionState() const
{
    return m_context ? m_context->services().extensionState : nullptr;
}

void BrowsersModel::setContext(AppContext* context)
{
    if (m_context == context)
        return;
    if (ExtensionState* old = extensionState()) {
        old->stopMonitoring();
        old->disconnect(this);
    }
    beginResetModel();
    m_context = context;
    m_rows.clear();
    if (ExtensionState* state = extensionState()) {
        const auto& browsers = state->browsers();
        for (qsizetype index = 0; index < browsers.size(); ++index) {
            if (listedAlways.contains(browsers.at(index).id) || ExtensionState::isPresent(browsers.at(index)))
                m_rows << index;
        }
        connect(state, &ExtensionState::stateChanged, this, [this] {
            if (!m_rows.isEmpty())
                emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        });
    }
    endResetModel();
    if (m_context && m_context->services().captureServer)
        connect(m_context->services().captureServer, &LocalServer::isRunningChanged, this,
                &BrowsersModel::serverChanged);
    if (m_context)
        connect(m_context->settings(), &AppSettings::localServerPortChanged, this, &BrowsersModel::serverChanged);
    if (ExtensionState* state = extensionState())
        state->startMonitoring();
    emit contextChanged();
    emit serverChanged();
}

bool BrowsersModel::serverRunning() const
{
    const LocalServer* server = m_context ? m_context->services().captureServer : nullptr;
    return server && server->isRunning();
}

QString BrowsersModel::serverStatus() const
{
    if (!serverRunning())
        return tr("Not running");
    return tr("Listening on 127.0.0.1:%1").arg(m_context->services().captureServer->port());
}

QString BrowsersModel::portNote() const
{
    if (!serverRunning())
        return {};
    const int chosen = m_context->settings()->localServerPort();
    if (chosen == m_context->services().captureServer->port())
        return {};
    return tr("Vexlo listens on port %1 from its next start.").arg(chosen);
}

QString BrowsersModel::stateName(ExtensionState::State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<ExtensionState::State>().valueToKey(int(state)));
}

QString BrowsersModel::stateText(ExtensionState::State state, const QString& browser)
{
    switch (state) {
    case ExtensionState::State::unknown:
        return tr("Checking…");
    case ExtensionState::State::notFound:
        return tr("%1 can’t see it yet").arg(browser);
    case ExtensionState::State::disabled:
        return tr("Not turned on in %1 yet").arg(browser);
    case ExtensionState::State::enabled:
        return tr("Enabled in %1").arg(browser);
    }
    return {};
}

int BrowsersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BrowsersModel::data(const QModelIndex& index, int role) const
{
    const ExtensionState* state = extensionState();
    if (!state || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const qsizetype at = m_rows.at(index.row());
    const ExtensionState::Browser& browser = state->browsers().at(at);
    switch (role) {
    case BrowserIdRole:
        return browser.id;
    case NameRole:
    case Qt::DisplayRole:
        return browser.name;
    case StateRole:
        return stateName(state->stateOf(at));
    case StateTextRole:
        return stateText(state->stateOf(at), browser.name);
    case InstalledRole:
        return NativeHostRegistration::isInstalled(browser);
    case PresentRole:
        return ExtensionState::isPresent(browser);
    default:
        return {};
    }
}

QHash<int, QByteArray> BrowsersModel::roleNames() const
{
    return {{BrowserIdRole, "browserId"}, {NameRole, "name"},           {StateRole, "extensionState"},
            {StateTextRole, "stateText"}, {InstalledRole, "installed"}, {PresentRole, "present"}};
}

void BrowsersModel::install(int row)
{
    if (ExtensionState* state = extensionState(); state && row >= 0 && row < m_rows.size())
        registrationChanged(row, m_registration.install(state->browsers().at(m_rows.at(row))));
}

void BrowsersModel::remove(int row)
{
    if (ExtensionState* state = extensionState(); state && row >= 0 && row < m_rows.size())
        registrationChanged(row, NativeHostRegistration::remove(state->browsers().at(m_rows.at(row))));
}

void BrowsersModel::registrationChanged(int row, const Expected<void, QString>& outcome)
{
    setLastError(outcome ? QString() : outcome.error());
    extensionState()->refresh();
    emit dataChanged(index(row), index(row));
}

void BrowsersModel::setLastError(const QString& error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged();
}

void BrowsersModel::showExtensionFolder()
{
    if (!m_context)
        return;
    if (const auto folder = ExtensionFolder::refresh(Paths::support()))
        m_context->services().fileManager.reveal(*folder);
    else
        setLastError(tr("The extension could not be copied into Vexlo's data folder."));
}
