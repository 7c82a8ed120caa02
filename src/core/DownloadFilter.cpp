#include "core/DownloadFilter.h"

#include "core/DownloadTask.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

std::optional<DownloadFilter> DownloadFilter::fromKey(QStringView key)
{
    if (key == u"all")
        return all();
    if (key == u"active")
        return active();
    if (key == u"completed")
        return completed();
    if (key == u"failed")
        return failed();
    if (const auto c = fromRawValue<FileCategory>(key))
        return category(*c);
    return std::nullopt;
}

QString DownloadFilter::key() const
{
    switch (m_case) {
    case Case::all:
        return u"all"_s;
    case Case::active:
        return u"active"_s;
    case Case::completed:
        return u"completed"_s;
    case Case::failed:
        return u"failed"_s;
    case Case::category:
        return rawValue(m_category);
    }
    return u"all"_s;
}

bool DownloadFilter::matches(const DownloadTask& task) const
{
    switch (m_case) {
    case Case::all:
        return true;
    case Case::active:
        return task.status != DownloadStatus::completed && task.status != DownloadStatus::failed;
    case Case::completed:
        return task.status == DownloadStatus::completed;
    case Case::failed:
        return task.status == DownloadStatus::failed;
    case Case::category:
        return task.category == m_category;
    }
    return false;
}

QString DownloadFilter::title() const
{
    switch (m_case) {
    case Case::all:
        return QCoreApplication::translate("DownloadFilter", "All");
    case Case::active:
        return QCoreApplication::translate("DownloadFilter", "Active");
    case Case::completed:
        return QCoreApplication::translate("DownloadFilter", "Completed");
    case Case::failed:
        return QCoreApplication::translate("DownloadFilter", "Failed");
    case Case::category:
        return displayName(m_category);
    }
    return {};
}
