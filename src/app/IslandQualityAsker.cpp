#include "app/IslandQualityAsker.h"

#include "app/PromptedQualityAsker.h"
#include "intake/NotchDropController.h"

IslandQualityAsker::IslandQualityAsker(PromptedQualityAsker& window)
    : m_window(window)
{ }

void IslandQualityAsker::showIn(NotchDropController& island)
{
    m_island = &island;
}

bool IslandQualityAsker::askQuality(const QUuid& taskId, const QString& title, VideoQuality current)
{
    if (m_window.isAsking(taskId))
        return true;
    if (m_island) {
        // The island refuses while it shows a question, even this one: taken as a
        // refusal, the video would start without waiting for the answer on screen.
        if (m_island->phase() == NotchDropController::Phase::Quality && m_island->taskId() == taskId)
            return true;
        if (m_island->askQuality(taskId, title, current))
            return true;
    }
    return m_window.askQuality(taskId, title, current);
}
