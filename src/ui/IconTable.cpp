#include "ui/IconTable.h"

#include <QList>

#include <array>
#include <utility>

namespace IconTable {

namespace {

// Monochrome action and place icons where the theme has them: the views tint
// symbols (white on a task's tile, the text colour elsewhere).
constexpr std::array<std::pair<QStringView, QStringView>, 62> table {{
    // categories
    {u"film", u"media-playlist-play"},
    {u"music.note", u"music-note-16th"},
    {u"doc.text", u"document-edit"},
    {u"photo", u"viewimage"},
    {u"archivebox", u"package"},
    {u"app.badge", u"system-run"},
    {u"arrow.triangle.2.circlepath", u"view-refresh"},
    {u"questionmark.folder", u"folder"},
    // kinds of link
    {u"link", u"insert-link"},
    {u"play.rectangle", u"media-playback-start"},
    {u"play.rectangle.fill", u"media-playback-start"},
    // actions
    {u"plus", u"list-add"},
    {u"play.fill", u"media-playback-start"},
    {u"pause.fill", u"media-playback-pause"},
    {u"arrow.clockwise", u"view-refresh"},
    {u"xmark", u"window-close"},
    {u"xmark.circle.fill", u"edit-clear"},
    {u"magnifyingglass", u"edit-find"},
    {u"trash.slash", u"edit-clear-history"},
    {u"line.3.horizontal.decrease", u"view-filter"},
    {u"checkmark", u"dialog-ok"},
    {u"checkmark.circle.fill", u"dialog-ok-apply"},
    {u"checkmark.square.fill", u"checkbox"},
    {u"chevron.right", u"go-next"},
    {u"doc.on.clipboard", u"edit-paste"},
    {u"doc.on.clipboard.fill", u"edit-paste"},
    {u"arrow.up.right.square", u"document-open"},
    {u"square.and.arrow.down.on.square", u"document-import"},
    {u"wand.and.stars", u"tools-wizard"},
    // places and windows
    {u"square.grid.2x2", u"view-grid"},
    {u"arrow.down.to.line", u"download"},
    {u"folder", u"folder"},
    {u"folder.fill", u"folder"},
    {u"gearshape", u"configure"},
    {u"tray", u"mail-folder-inbox"},
    {u"tray.and.arrow.down", u"document-import"},
    {u"macwindow", u"window"},
    {u"rectangle.topthird.inset.filled", u"view-split-top-bottom"},
    {u"hand.wave", u"hand"},
    // states
    {u"arrow.down", u"go-down"},
    {u"arrow.down.circle", u"download"},
    {u"arrow.down.circle.fill", u"download"},
    {u"arrow.down.doc", u"document-save"},
    {u"exclamationmark.triangle.fill", u"dialog-warning"},
    {u"circle.dashed", u"process-working"},
    {u"info", u"help-about"},
    {u"ellipsis", u"application-menu"},
    // speed modes
    {u"bolt.fill", u"speedometer"},
    {u"hare.fill", u"media-seek-forward"},
    {u"tortoise.fill", u"kt-speed-limits"},
    // components, browsers and the rest of the settings
    {u"shippingbox", u"package"},
    {u"shippingbox.fill", u"package"},
    {u"info.circle", u"help-about"},
    {u"square.stack.3d.up", u"view-list-icons"},
    {u"chevron.left.forwardslash.chevron.right", u"code-context"},
    {u"safari", u"globe"},
    {u"network", u"network-wired"},
    {u"power", u"system-shutdown"},
    {u"message", u"preferences-desktop-notification"},
    {u"doc", u"text-x-generic"},
    // the first-start tour
    {u"sparkles", u"draw-star"},
    {u"square", u"draw-rectangle"},
}};

} // namespace

QString freedesktopName(QStringView symbol)
{
    for (const auto& [name, icon] : table) {
        if (name == symbol)
            return icon.toString();
    }
    return {};
}

QList<QStringView> symbols()
{
    QList<QStringView> names;
    for (const auto& entry : table)
        names << entry.first;
    return names;
}

} // namespace IconTable
