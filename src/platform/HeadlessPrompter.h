#pragma once

#include "platform/Prompter.h"

class Clock;

// Without a display nobody can answer: a question with a countdown runs it out and takes
// its time-out answer, as a dialog nobody touches would; every other question takes its
// cancel answer at once, text questions are cancelled, a file is saved where it was
// proposed, and messages go to the log.
class HeadlessPrompter final : public Prompter
{
public:
    explicit HeadlessPrompter(Clock& clock);

    QCoro::Task<int> ask(Alert alert) override;
    QCoro::Task<std::optional<QString>> askText(TextQuestion question) override;
    QCoro::Task<std::optional<QString>> askSaveLocation(SaveQuestion question) override;
    void inform(QString message, QString informativeText) override;

private:
    Clock& m_clock;
};
