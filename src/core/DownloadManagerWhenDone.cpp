// Running the when-done action once the last download has finished.
#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "core/DoneAction.h"

using namespace Qt::Literals::StringLiterals;

void DownloadManager::checkAllDone()
{
    const QString action = m_settings.whenDone();
    if (action == u"none"_s)
        return;
    // Paused, seeding and failed tasks count as done; anything still on its way does not.
    const bool pending = std::any_of(m_tasks.cbegin(), m_tasks.cend(), [](const DownloadTask& task) {
        switch (task.status) {
        case DownloadStatus::queued:
        case DownloadStatus::fetchingInfo:
        case DownloadStatus::downloading:
        case DownloadStatus::waitingNetwork:
        case DownloadStatus::scheduled:
        case DownloadStatus::processing:
            return true;
        default:
            return false;
        }
    });
    if (pending)
        return;
    // Disarmed before the countdown, so the action fires once whatever happens next.
    m_settings.setWhenDone(u"none"_s);
    if (DoneAction::acts(action))
        m_doneCountdown.arm();
    QPointer self(this);
    m_clock.schedule(std::chrono::seconds(2), [self, action] {
        if (!self)
            return;
        DoneAction::run(action, DoneAction::Effects {
                                    self->m_desktop.prompter,
                                    self->m_desktop.notifier,
                                    self->m_doneCountdown,
                                    self->m_desktop.power,
                                    [self] {
                                        if (self)
                                            self->saveNow();
                                    },
                                    [self] {
                                        if (self)
                                            emit self->quitRequested();
                                    },
                                });
    }).detach();
}

bool DownloadManager::cancelWhenDone(const QString& by)
{
    return m_doneCountdown.cancel(by);
}
