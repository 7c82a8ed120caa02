#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// What the drop zone says about a drag while it is under way: a short text and
// the symbol beside it.
struct DragDescription
{
    QString hint;
    QString symbol;

    // From the drag's links; a drag without any (plain text) reads as a link.
    static DragDescription of(const QList<QUrl>& urls);

    bool operator==(const DragDescription&) const = default;
};
