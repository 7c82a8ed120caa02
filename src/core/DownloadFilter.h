#pragma once

#include "core/FileCategory.h"

#include <QString>

#include <optional>

struct DownloadTask;

// Which tasks a list shows: all, active, completed, failed, or one category.
class DownloadFilter
{
public:
    enum class Case { all, active, completed, failed, category };

    static DownloadFilter all() { return DownloadFilter(Case::all); }
    static DownloadFilter active() { return DownloadFilter(Case::active); }
    static DownloadFilter completed() { return DownloadFilter(Case::completed); }
    static DownloadFilter failed() { return DownloadFilter(Case::failed); }
    static DownloadFilter category(FileCategory c) { return DownloadFilter(Case::category, c); }

    // "all", "active", "completed", "failed", or a category's raw value ("Videos").
    // Views keep a filter as this text; anything else reads as none.
    static std::optional<DownloadFilter> fromKey(QStringView key);
    QString key() const;

    Case which() const { return m_case; }
    // Meaningful only for Case::category.
    FileCategory fileCategory() const { return m_category; }

    // Active is everything still in progress: paused, scheduled and seeding included.
    bool matches(const DownloadTask& task) const;
    // "All", "Active", "Completed", "Failed" or the category's display name.
    QString title() const;

    bool operator==(const DownloadFilter& other) const
    {
        return m_case == other.m_case && (m_case != Case::category || m_category == other.m_category);
    }

private:
    explicit DownloadFilter(Case c, FileCategory category = FileCategory::others)
        : m_case(c)
        , m_category(category)
    {
    }

    Case m_case;
    FileCategory m_category;
};
