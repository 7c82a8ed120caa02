#pragma once

#include "platform/Prompter.h"

// Without a display nobody can answer: every question takes its cancel answer (or
// its time-out answer), text questions are cancelled, and messages go to the log.
class HeadlessPrompter final : public Prompter
{
public:
    QCoro::Task<int> ask(Alert alert) override;
    QCoro::Task<std::optional<QString>> askText(TextQuestion question) override;
    void inform(QString message, QString informativeText) override;
};
