#include "app/PromptedQualityAsker.h"

#include "core/DownloadManager.h"
#include "platform/Prompter.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// The choices after "Default", as the island offers them.
constexpr std::array<VideoQuality, 4> qualities {VideoQuality::p2160, VideoQuality::p1080, VideoQuality::p720,
                                                 VideoQuality::audioMP3};

} // namespace

PromptedQualityAsker::PromptedQualityAsker(Prompter& prompter)
    : m_prompter(prompter)
{
}

void PromptedQualityAsker::answerTo(DownloadManager& manager)
{
    m_manager = &manager;
}

QStringList PromptedQualityAsker::choiceTitles()
{
    return {tr("Default"), tr("4K"), tr("1080p"), tr("720p"), tr("MP3")};
}

std::optional<VideoQuality> PromptedQualityAsker::choice(int index)
{
    if (index < 1 || index > int(qualities.size()))
        return std::nullopt;
    return qualities[std::size_t(index - 1)];
}

bool PromptedQualityAsker::askQuality(const QUuid& taskId, const QString& title, VideoQuality current)
{
    if (!m_manager)
        return false;
    if (!m_open.contains(taskId))
        ask(taskId, title, current);
    return true;
}

QCoro::Task<> PromptedQualityAsker::ask(QUuid taskId, QString title, VideoQuality current)
{
    const QPointer<DownloadManager> manager = m_manager;
    m_open.insert(taskId);
    Prompter::Alert alert;
    alert.message = title;
    alert.informativeText = tr("Choose a quality for this video. Default downloads it in %1.").arg(displayName(current));
    alert.buttons = choiceTitles();
    alert.defaultButton = 0;
    alert.cancelButton = 0;
    alert.timeout = timeout;
    alert.timeoutButton = 0;
    const int answer = co_await m_prompter.ask(alert);
    if (!manager) {
        m_open.remove(taskId);
        co_return;
    }
    // The manager hears the answer after it has finished asking, even when the
    // prompter answers at once (no window could be made); until then the question
    // counts as open, so that it is not put a second time.
    QMetaObject::invokeMethod(
        manager.data(), [this, manager, taskId, quality = choice(answer)] {
            m_open.remove(taskId);
            if (manager)
                manager->chooseQuality(quality, taskId);
        },
        Qt::QueuedConnection);
}
