#pragma once

#include "core/Clock.h"
#include "core/VideoQuality.h"
#include "intake/Announcer.h"
#include "intake/DragDescription.h"
#include "platform/DragMonitor.h"
#include "platform/QualityAsker.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class DownloadManager;
class NotchPanel;

// The drop zone at the top centre of the screen: it turns into a drop target while
// something is dragged anywhere on the desktop, lists the running downloads while
// the pointer rests at the top edge, shows short announcements and asks for a new
// video's quality. It decides every phase and every delay; the island view draws
// the phase it publishes and calls back what the person does.
class NotchDropController final : public QObject, public Announcer, public QualityAsker
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // `quality` and `success`: the video's or the confirmation's title.
    Q_PROPERTY(QString title READ title NOTIFY phaseChanged)
    // `success`: the line below the title.
    Q_PROPERTY(QString detail READ detail NOTIFY phaseChanged)
    // `failure`: what went wrong.
    Q_PROPERTY(QString message READ message NOTIFY phaseChanged)
    // `quality`: the video asked about, and its quality now (a raw value such as "p1080").
    Q_PROPERTY(QUuid taskId READ taskId NOTIFY phaseChanged)
    Q_PROPERTY(QString current READ current NOTIFY phaseChanged)
    Q_PROPERTY(QString dragHint READ dragHint NOTIFY dragChanged)
    Q_PROPERTY(QString dragSymbol READ dragSymbol NOTIFY dragChanged)
    // A small progress indicator in the collapsed island. It belongs around a camera
    // housing, and no screen here has one.
    Q_PROPERTY(bool showsLive READ showsLive CONSTANT)
    // Whether this desktop lets the drop zone see drags at all, and why not.
    Q_PROPERTY(bool available READ isAvailable CONSTANT)
    Q_PROPERTY(QString unavailableReason READ unavailableReason CONSTANT)

public:
    enum class Phase { Collapsed, Status, Ready, Targeted, Quality, Success, Failure };
    Q_ENUM(Phase)

    static constexpr Clock::Duration hoverDelay {180};
    static constexpr Clock::Duration statusCheckInterval {300};
    static constexpr Clock::Duration dragEndDelay {350};
    static constexpr Clock::Duration hideDelay {500};
    static constexpr Clock::Duration dropResultTime {1700};
    static constexpr Clock::Duration announcementTime {1900};
    static constexpr Clock::Duration qualityResultTime {1400};
    static constexpr Clock::Duration qualityTimeout {12000};

    // Makes the panel; the callback runs whenever the panel's screen moves or changes.
    using PanelFactory = std::function<std::unique_ptr<NotchPanel>(std::function<void()> screenChanged)>;

    NotchDropController(DragMonitor& monitor, PanelFactory makePanel, DownloadManager& manager, Clock& clock,
        QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NotchDropController)
    ~NotchDropController() override;

    // Makes the panel and starts watching the desktop. Does nothing while started,
    // and where the desktop cannot be watched (see isAvailable()).
    void start();
    // Takes the panel away and stops watching, collapsed at once.
    void stop();
    bool isStarted() const { return m_panel != nullptr; }
    bool isAvailable() const { return m_monitor.isAvailable(); }
    // Empty while it is available.
    QString unavailableReason() const { return isAvailable() ? QString() : m_monitor.unavailableReason(); }

    Phase phase() const { return m_phase.phase; }
    QString title() const { return m_phase.title; }
    QString detail() const { return m_phase.detail; }
    QString message() const { return m_phase.message; }
    QUuid taskId() const { return m_phase.taskId; }
    QString current() const;
    QString dragHint() const { return m_drag.hint; }
    QString dragSymbol() const { return m_drag.symbol; }
    bool showsLive() const { return false; }

    // A short confirmation; dropped while a drag or a quality question is on.
    void announce(const QString& title, const QString& detail) override;
    // False, without effect, when not started or while a drag or another question is on.
    bool askQuality(const QUuid& taskId, const QString& title, VideoQuality current) override;

    // What the island view calls. A drag carrying links or text is over the island.
    Q_INVOKABLE void setTargeted(bool targeted);
    // Something was dropped on the island: false when there is nothing in it. The
    // result shows once the links are in.
    Q_INVOKABLE bool handleDrop(const QList<QUrl>& urls, const QString& text);
    // The answer to the quality question: a raw value ("p1080"), empty for the default.
    Q_INVOKABLE void pickQuality(const QString& quality);
    Q_INVOKABLE void collapse();

signals:
    void phaseChanged();
    void dragChanged();

private:
    // A phase with what it shows; equal when the case and what it shows are.
    struct State
    {
        Phase phase = Phase::Collapsed;
        QString title;
        QString detail;
        QString message;
        QUuid taskId;
        VideoQuality current = VideoQuality::best;

        static State of(Phase phase);
        static State success(const QString& title, const QString& detail);
        static State failure(const QString& message);
        static State quality(const QUuid& taskId, const QString& title, VideoQuality current);
        bool operator==(const State&) const = default;
    };

    void set(State next);
    // Runs `action` after `delay` unless another phase change comes first.
    void after(Clock::Duration delay, std::function<void()> action);
    bool isDragPhase() const { return phase() == Phase::Ready || phase() == Phase::Targeted; }
    void showDrag(const DragMonitor::Drag& drag);
    void dragStarted(const DragMonitor::Drag& drag);
    void dragEnded();
    void hotStripCrossed(bool inside);
    void checkStatusArea();
    void screenChanged();
    void choose(std::optional<VideoQuality> quality);
    QCoro::Task<> drop(QList<QUrl> urls, QString text);
    QString kindLabel(const QUuid& taskId) const;

    DragMonitor& m_monitor;
    PanelFactory m_makePanel;
    DownloadManager& m_manager;
    Clock& m_clock;
    std::unique_ptr<NotchPanel> m_panel;
    State m_phase;
    DragDescription m_drag {QString(), QStringLiteral("link")};
    // The drag under way, from its start to the release of the button.
    std::optional<DragMonitor::Drag> m_dragOn;
    bool m_pointerInHotStrip = false;
    int m_dropsUnderWay = 0;
    ScheduledWork m_pendingWork;
    ScheduledWork m_hoverWork;
    ScheduledWork m_statusCheck;
};
