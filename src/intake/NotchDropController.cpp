#include "intake/NotchDropController.h"

#include "core/DownloadManager.h"
#include "intake/DropHandler.h"
#include "intake/NotchGeometry.h"
#include "platform/NotchPanel.h"

#include <QPointer>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// Links, files and text: what a drop can turn into downloads. A drag that does not
// tell what it carries may carry them.
bool carriesLinksOrText(const QStringList& types)
{
    if (types.isEmpty())
        return true;
    return std::any_of(types.begin(), types.end(), [](const QString& type) {
        return type == u"text/uri-list"_s || type == u"text/x-moz-url"_s || type == u"_NETSCAPE_URL"_s
            || type.startsWith(u"text/plain"_s) || type == u"UTF8_STRING"_s || type == u"STRING"_s
            || type == u"TEXT"_s;
    });
}

} // namespace

NotchDropController::State NotchDropController::State::of(Phase phase)
{
    State state;
    state.phase = phase;
    return state;
}

NotchDropController::State NotchDropController::State::success(const QString& title, const QString& detail)
{
    State state = of(Phase::Success);
    state.title = title;
    state.detail = detail;
    return state;
}

NotchDropController::State NotchDropController::State::failure(const QString& message)
{
    State state = of(Phase::Failure);
    state.message = message;
    return state;
}

NotchDropController::State NotchDropController::State::quality(
    const QUuid& taskId, const QString& title, VideoQuality current)
{
    State state = of(Phase::Quality);
    state.taskId = taskId;
    state.title = title;
    state.current = current;
    return state;
}

NotchDropController::NotchDropController(
    DragMonitor& monitor, PanelFactory makePanel, DownloadManager& manager, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_monitor(monitor)
    , m_makePanel(std::move(makePanel))
    , m_manager(manager)
    , m_clock(clock)
{
}

NotchDropController::~NotchDropController()
{
    stop();
}

void NotchDropController::start()
{
    if (m_panel)
        return;
    if (!m_monitor.isAvailable()) {
        qWarning().noquote() << u"Vexlo: drop zone unavailable: "_s + m_monitor.unavailableReason();
        return;
    }
    m_panel = m_makePanel([this] { screenChanged(); });
    m_monitor.start({
        [this](const DragMonitor::Drag& drag) { dragStarted(drag); },
        [this] { dragEnded(); },
        [this](bool inside) { hotStripCrossed(inside); },
    });
    screenChanged();
}

void NotchDropController::stop()
{
    if (!m_panel)
        return;
    m_monitor.stop();
    m_pendingWork.cancel();
    m_hoverWork.cancel();
    m_statusCheck.cancel();
    m_panel.reset();
    m_dragOn.reset();
    m_pointerInHotStrip = false;
    if (m_phase == State {})
        return;
    m_phase = State {};
    emit phaseChanged();
}

QString NotchDropController::current() const
{
    return phase() == Phase::Quality ? rawValue(m_phase.current) : QString();
}

void NotchDropController::set(State next)
{
    if (!m_panel)
        return;
    // A drag that began while the island was busy with something else makes it a
    // drop target as soon as it is free, as long as the button is still held.
    if (next.phase == Phase::Collapsed && m_dragOn) {
        m_drag = DragDescription::of(m_dragOn->urls);
        emit dragChanged();
        next = State::of(Phase::Ready);
    }
    if (next == m_phase)
        return;
    m_pendingWork.cancel();
    const bool collapsed = next.phase == Phase::Collapsed;
    if (!collapsed)
        m_panel->show();
    m_panel->setTakesInput(!collapsed);
    m_statusCheck.cancel();
    if (next.phase == Phase::Status)
        m_statusCheck = m_clock.schedule(statusCheckInterval, [this] { checkStatusArea(); });
    m_phase = std::move(next);
    emit phaseChanged();
    if (collapsed) {
        after(hideDelay, [this] {
            if (phase() == Phase::Collapsed && !showsLive())
                m_panel->hide();
        });
    }
}

void NotchDropController::after(Clock::Duration delay, std::function<void()> action)
{
    m_pendingWork = m_clock.schedule(delay, std::move(action));
}

void NotchDropController::collapse()
{
    set(State {});
}

void NotchDropController::showDrag(const DragMonitor::Drag& drag)
{
    const DragDescription described = DragDescription::of(drag.urls);
    if (described != m_drag) {
        m_drag = described;
        emit dragChanged();
    }
}

void NotchDropController::dragStarted(const DragMonitor::Drag& drag)
{
    if (!carriesLinksOrText(drag.types))
        return;
    m_dragOn = drag;
    // A drop target never interrupts a confirmation or a question; it comes when
    // they have gone (see set()).
    if (isDragPhase() || phase() == Phase::Success || phase() == Phase::Quality)
        return;
    showDrag(drag);
    m_hoverWork.cancel();
    set(State::of(Phase::Ready));
}

void NotchDropController::dragEnded()
{
    m_dragOn.reset();
    if (!isDragPhase())
        return;
    // The drop itself comes after the release; while it is being handled its result
    // takes the island instead.
    after(dragEndDelay, [this] {
        if (isDragPhase() && m_dropsUnderWay == 0)
            collapse();
    });
}

void NotchDropController::hotStripCrossed(bool inside)
{
    m_pointerInHotStrip = inside;
    if (phase() != Phase::Collapsed)
        return;
    if (!inside) {
        m_hoverWork.cancel();
        return;
    }
    if (m_hoverWork.isPending())
        return;
    m_hoverWork = m_clock.schedule(hoverDelay, [this] {
        if (phase() == Phase::Collapsed && m_pointerInHotStrip)
            set(State::of(Phase::Status));
    });
}

void NotchDropController::checkStatusArea()
{
    if (phase() != Phase::Status)
        return;
    const std::optional<QRect> screen = m_panel->screen();
    const std::optional<QPoint> pointer = m_monitor.pointer();
    if (!screen || !pointer || !NotchGeometry::statusArea(*screen).contains(*pointer)) {
        collapse();
        return;
    }
    m_statusCheck = m_clock.schedule(statusCheckInterval, [this] { checkStatusArea(); });
}

void NotchDropController::screenChanged()
{
    if (!m_panel)
        return;
    const std::optional<QRect> screen = m_panel->screen();
    m_monitor.setHotStrip(screen ? NotchGeometry::hotStrip(*screen) : QRect());
    if (m_panel->isVisible())
        m_panel->show();
}

void NotchDropController::setTargeted(bool targeted)
{
    if (isDragPhase())
        set(State::of(targeted ? Phase::Targeted : Phase::Ready));
}

void NotchDropController::announce(const QString& title, const QString& detail)
{
    if (!m_panel || isDragPhase() || phase() == Phase::Quality)
        return;
    set(State::success(title, detail));
    after(announcementTime, [this] { collapse(); });
}

bool NotchDropController::askQuality(const QUuid& taskId, const QString& title, VideoQuality current)
{
    if (!m_panel || isDragPhase() || phase() == Phase::Quality)
        return false;
    m_hoverWork.cancel();
    set(State::quality(taskId, title, current));
    after(qualityTimeout, [this, taskId] {
        if (phase() == Phase::Quality && m_phase.taskId == taskId)
            choose(std::nullopt);
    });
    return true;
}

void NotchDropController::pickQuality(const QString& quality)
{
    if (phase() != Phase::Quality)
        return;
    if (quality.isEmpty()) {
        choose(std::nullopt);
    } else if (const auto chosen = fromRawValue<VideoQuality>(quality)) {
        choose(chosen);
    }
}

void NotchDropController::choose(std::optional<VideoQuality> quality)
{
    const State asked = m_phase;
    set(State::success(asked.title, displayName(quality.value_or(asked.current))));
    after(qualityResultTime, [this] {
        if (phase() == Phase::Success)
            collapse();
    });
    m_manager.chooseQuality(quality, asked.taskId);
}

bool NotchDropController::handleDrop(const QList<QUrl>& urls, const QString& text)
{
    if (!m_panel)
        return false;
    if (urls.isEmpty() && text.trimmed().isEmpty()) {
        set(State::failure(tr("Link not recognized")));
        after(dropResultTime, [this] { collapse(); });
        return false;
    }
    drop(urls, text);
    return true;
}

QCoro::Task<> NotchDropController::drop(QList<QUrl> urls, QString text)
{
    QPointer self(this);
    QSet<QUuid> before;
    for (const DownloadTask& task : m_manager.tasks())
        before.insert(task.id);
    ++m_dropsUnderWay;
    // Named, not a temporary inside the co_await: GCC 12 destroys such temporaries twice.
    DropHandler::Contents contents {std::move(urls), std::move(text)};
    const bool taken = co_await DropHandler::handle(std::move(contents), m_manager);
    if (!self)
        co_return;
    --m_dropsUnderWay;
    QList<QUuid> added;
    for (const DownloadTask& task : m_manager.tasks()) {
        if (!before.contains(task.id))
            added << task.id;
    }
    if (!taken) {
        set(State::failure(tr("Link not recognized")));
    } else if (added.size() == 1) {
        set(State::success(m_manager.task(added.first())->title, kindLabel(added.first())));
    } else if (added.isEmpty()) {
        // The manager adds some files (a metalink) in the background.
        set(State::success(tr("Added to Vexlo"), m_drag.hint));
    } else {
        set(State::success(tr("%n downloads added", nullptr, int(added.size())), tr("Added to Vexlo")));
    }
    after(dropResultTime, [this] { collapse(); });
}

QString NotchDropController::kindLabel(const QUuid& taskId) const
{
    const std::optional<DownloadTask> task = m_manager.task(taskId);
    switch (task->kind) {
    case DownloadKind::http:
        return displayName(task->category);
    case DownloadKind::torrent:
        return tr("Torrent");
    case DownloadKind::magnet:
        return tr("Magnet link");
    case DownloadKind::video:
        return task->category == FileCategory::music ? tr("Audio") : tr("Video");
    }
    return {};
}
