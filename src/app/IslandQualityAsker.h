#pragma once

#include "platform/QualityAsker.h"

#include <QPointer>

class NotchDropController;
class PromptedQualityAsker;

// The quality question for a new video: in the drop zone's island when it can show
// it, in a small window of its own when the island is off or busy with a drag. The
// manager puts the same question again as more videos queue up; one already on
// screen, in either place, stays where it is and is not shown a second time.
class IslandQualityAsker final : public QualityAsker
{
public:
    explicit IslandQualityAsker(PromptedQualityAsker& window);

    // The island exists only once the download manager does, which needs this asker
    // first: until then every question goes to the window.
    void showIn(NotchDropController& island);

    bool askQuality(const QUuid& taskId, const QString& title, VideoQuality current) override;

private:
    PromptedQualityAsker& m_window;
    QPointer<NotchDropController> m_island;
};
