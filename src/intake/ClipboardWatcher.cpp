#include "intake/ClipboardWatcher.h"

#include "core/AppSettings.h"
#include "core/FileCategory.h"
#include "intake/Announcer.h"
#include "intake/IntakeTarget.h"
#include "intake/LinkClassifier.h"
#include "platform/ClipboardSource.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// "/a/b.zip/" → "b.zip": a trailing slash does not hide the file name.
QString lastPathComponent(const QUrl& url)
{
    QStringView path = url.path(QUrl::FullyDecoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path.sliced(path.lastIndexOf(u'/') + 1).toString();
}

} // namespace

ClipboardWatcher::ClipboardWatcher(ClipboardSource& clipboard, const AppSettings& settings, IntakeTarget& target,
    Announcer& announcer, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_settings(settings)
    , m_target(target)
    , m_announcer(announcer)
    , m_clock(clock)
    // Whatever is on the clipboard when the program starts was copied before it.
    , m_lastChange(clipboard.changeCount())
{
    m_clipboard.onChange([this] { clipboardChanged(); });
}

ClipboardWatcher::~ClipboardWatcher()
{
    m_clipboard.onChange({});
}

void ClipboardWatcher::setEnabled(bool enabled)
{
    m_timer.cancel();
    const bool changed = m_enabled != enabled;
    m_enabled = enabled;
    if (enabled) {
        // What was copied while capture was off is not the user asking for it now.
        m_lastChange = m_clipboard.changeCount();
    }
    if (changed)
        emit enabledChanged();
}

void ClipboardWatcher::clipboardChanged()
{
    // Changes that come while a look is due are seen by that look.
    if (m_enabled && !m_timer.isPending())
        m_timer = m_clock.schedule(lookDelay, [this] { check(); });
}

void ClipboardWatcher::setPendingLinks(const QStringList& links)
{
    if (links == m_pendingLinks)
        return;
    m_pendingLinks = links;
    emit pendingLinksChanged();
}

QStringList ClipboardWatcher::candidates(const QString& text, const QStringList& categories, bool websites)
{
    QStringList taken;
    for (const QString& link : LinkClassifier::extractLinks(text)) {
        if (link.toLower().startsWith(u"magnet:"_s)) {
            if (categories.contains(rawValue(FileCategory::torrents)))
                taken << link;
            continue;
        }
        const QUrl url(link);
        if (!url.isValid())
            continue;
        // A link that names a file is judged by the file's category alone, even on a
        // video site: the user chose which kinds of files to collect.
        if (LinkClassifier::hasDirectFileExtension(url)) {
            if (categories.contains(rawValue(FileCategories::from(lastPathComponent(url)))))
                taken << link;
            continue;
        }
        if (websites && LinkClassifier::isVideoPage(url))
            taken << link;
    }
    return taken;
}

QCoro::Task<> ClipboardWatcher::check()
{
    const quint64 change = m_clipboard.changeCount();
    if (change == m_lastChange)
        co_return;
    m_lastChange = change;
    // Copied inside Vexlo itself; the change stays consumed after the user switches away.
    if (m_clipboard.applicationIsActive())
        co_return;
    // A password manager's item is never read.
    if (m_clipboard.isConcealed())
        co_return;
    const QString text = m_clipboard.text();
    if (text.isEmpty() || text.size() > maxTextLength)
        co_return;

    QStringList links;
    for (const QString& link : candidates(text, m_settings.clipboardCategories(), m_settings.clipboardWebsites())) {
        if (!m_seen.contains(link))
            links << link;
    }
    if (links.isEmpty())
        co_return;
    // Seen before the manager answers: a link it refuses is not offered again either.
    for (const QString& link : std::as_const(links))
        m_seen.insert(link);

    if (!m_settings.clipboardAutoStart()) {
        // The newest copy is what the user is thinking of; earlier offers are dropped.
        setPendingLinks(links);
        emit confirmationRequested();
        co_return;
    }

    QPointer self(this);
    QList<DownloadTask> started;
    for (const QString& link : std::as_const(links)) {
        AddRequest request;
        request.url = link;
        request.automatic = true;
        const AddOutcome outcome = co_await m_target.add(request);
        if (!self)
            co_return;
        if (outcome.hasTask() && outcome.task)
            started << *outcome.task;
    }
    if (started.isEmpty())
        co_return;
    const QString title =
        started.size() == 1 ? started.first().title : tr("%n links captured", nullptr, int(started.size()));
    m_announcer.announce(title, tr("Copied link · downloading"));
}

QCoro::Task<> ClipboardWatcher::acceptPending()
{
    // Taken off the list before the first add, so that links offered while these are
    // being added are kept for the next confirmation.
    const QStringList links = std::exchange(m_pendingLinks, {});
    if (!links.isEmpty())
        emit pendingLinksChanged();
    QPointer self(this);
    for (const QString& link : links) {
        AddRequest request;
        request.url = link;
        co_await m_target.add(request);
        if (!self)
            co_return;
    }
}
