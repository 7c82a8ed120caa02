#pragma once

#include <QString>
#include <QStringView>

// The one place that says which freedesktop icon stands for each symbol the views
// name ("pause.fill", "folder", "film", ...). Looked up in the user's icon theme,
// with Breeze as the fallback theme.
namespace IconTable {

// The freedesktop icon name for a symbol; empty for a symbol the table lacks.
QString freedesktopName(QStringView symbol);

// Every symbol in the table, for checks that each one resolves.
QList<QStringView> symbols();

// The theme consulted when the user's own theme has no icon of a name.
inline constexpr QStringView fallbackTheme = u"breeze";

} // namespace IconTable
