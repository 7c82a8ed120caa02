#include "ui/DownloadSettingsModel.h"

#include "core/DoneAction.h"
#include "core/FileCategory.h"
#include "ui/Fmt.h"

using namespace Qt::Literals::StringLiterals;

DownloadSettingsModel::DownloadSettingsModel(QObject* parent)
    : QObject(parent)
{
}

void DownloadSettingsModel::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_context)
        disconnect(m_context->settings(), nullptr, this, nullptr);
    m_context = context;
    // The last limit is written beside the speed limit, which announces the change.
    if (context)
        connect(context->settings(), &AppSettings::speedLimitKBChanged, this,
                &DownloadSettingsModel::limitCaptionChanged);
    emit contextChanged();
    emit limitCaptionChanged();
}

QVariantList DownloadSettingsModel::doneActions()
{
    QVariantList list;
    for (const DoneAction::Option& option : DoneAction::options())
        list << QVariantMap {{u"value"_s, option.value}, {u"label"_s, option.label}};
    return list;
}

QString DownloadSettingsModel::categoryFolders()
{
    QStringList names;
    for (const FileCategory category : allCases<FileCategory>())
        names << rawValue(category);
    return names.join(u" · "_s);
}

QString DownloadSettingsModel::limitCaption() const
{
    // The dashboard's "Limited" speed: the last limit set, else 1 MiB/s.
    const int last = m_context ? m_context->settings()->lastSpeedLimitKB().value_or(0) : 0;
    const qint64 kib = last >= 1 ? last : 1024;
    return tr("Uses the Limited speed from the Dashboard (%1).").arg(Fmt::speed(kib * 1024));
}
