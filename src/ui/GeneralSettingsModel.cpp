#include "ui/GeneralSettingsModel.h"

#include "platform/XdgDefaultApps.h"
#include "ui/MainWindowModel.h"

#include <QMimeDatabase>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

XdgDefaultApps& desktopDefaults()
{
    static XdgDefaultApps apps;
    return apps;
}

} // namespace

GeneralSettingsModel::GeneralSettingsModel(QObject* parent)
    : QObject(parent)
    , m_defaultApps(&desktopDefaults())
{
}

GeneralSettingsModel::~GeneralSettingsModel() = default;

void GeneralSettingsModel::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_context)
        disconnect(m_context->settings(), nullptr, this, nullptr);
    m_context = context;
    // The language the pane starts with: the one in use until the next start.
    m_launchLanguage = context ? context->settings()->language() : QString();
    if (context)
        connect(context->settings(), &AppSettings::languageChanged, this, &GeneralSettingsModel::restartNeededChanged);
    emit contextChanged();
    emit restartNeededChanged();
}

QVariantList GeneralSettingsModel::languages()
{
    // Each language by its own name, whatever the one in use.
    const QList<std::pair<QString, QString>> table {
        {u"English"_s, u"en"_s},     {u"Tiếng Việt"_s, u"vi"_s}, {u"简体中文"_s, u"zh-Hans"_s},
        {u"日本語"_s, u"ja"_s},       {u"한국어"_s, u"ko"_s},      {u"Deutsch"_s, u"de"_s},
        {u"Français"_s, u"fr"_s},
    };
    QVariantList list;
    for (const auto& [label, value] : table)
        list << QVariantMap {{u"label"_s, label}, {u"value"_s, value}};
    return list;
}

bool GeneralSettingsModel::restartNeeded() const
{
    return m_context && m_context->settings()->language() != m_launchLanguage;
}

QVariantList GeneralSettingsModel::categories()
{
    return MainWindowModel::categories();
}

void GeneralSettingsModel::toggleClipboardCategory(const QString& category)
{
    if (!m_context)
        return;
    QStringList chosen = m_context->settings()->clipboardCategories();
    if (chosen.contains(category))
        chosen.removeAll(category);
    else
        chosen << category;
    m_context->settings()->setClipboardCategories(chosen);
}

void GeneralSettingsModel::makeDefault()
{
    makeDefaultAsync();
}

QCoro::Task<> GeneralSettingsModel::makeDefaultAsync()
{
    QPointer<GeneralSettingsModel> self(this);
    DefaultApps& apps = *m_defaultApps;
    const auto failure = [](const QString& reason) { return tr("Could not set as default: %1").arg(reason); };
    const QString done = tr("Vexlo is now the default app.");

    if (const auto error = co_await apps.makeDefaultForScheme(u"magnet"_s)) {
        if (self)
            self->setDefaultMessage(failure(*error));
        co_return;
    }
    const QMimeType torrent = QMimeDatabase().mimeTypeForFile(u"file.torrent"_s, QMimeDatabase::MatchExtension);
    if (!torrent.isValid() || torrent.isDefault()) {
        if (self)
            self->setDefaultMessage(done);
        co_return;
    }
    const auto error = co_await apps.makeDefaultForType(torrent.name());
    if (self)
        self->setDefaultMessage(error ? failure(*error) : done);
}

void GeneralSettingsModel::setDefaultMessage(const QString& message)
{
    if (message == m_defaultMessage)
        return;
    m_defaultMessage = message;
    emit defaultMessageChanged();
}
