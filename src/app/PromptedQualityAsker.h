#pragma once

#include "platform/QualityAsker.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QSet>

class DownloadManager;
class Prompter;

// The quality question for a new video as a small window of its own, for as long
// as the drop zone's island cannot show it: the island's choices, and after 12 s
// without an answer the video keeps the quality it has.
class PromptedQualityAsker final : public QualityAsker
{
    Q_DECLARE_TR_FUNCTIONS(PromptedQualityAsker)

public:
    static constexpr std::chrono::seconds timeout {12};

    explicit PromptedQualityAsker(Prompter& prompter);

    // Answers go to `manager`; until it is set, no question is asked.
    void answerTo(DownloadManager& manager);

    bool askQuality(const QUuid& taskId, const QString& title, VideoQuality current) override;
    // Whether this video's question is on screen now.
    bool isAsking(const QUuid& taskId) const { return m_open.contains(taskId); }

    // The choices in the order shown; the first keeps the video's quality.
    static QStringList choiceTitles();
    static std::optional<VideoQuality> choice(int index);

private:
    QCoro::Task<> ask(QUuid taskId, QString title, VideoQuality current);

    Prompter& m_prompter;
    QPointer<DownloadManager> m_manager;
    // Videos whose question is on screen: the manager asks again as more videos queue up.
    QSet<QUuid> m_open;
};
