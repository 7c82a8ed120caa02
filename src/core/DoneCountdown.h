#pragma once

#include "platform/Prompter.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

// The countdown before the when-done action, which can be called off from more than the
// question on screen: the notification's "Cancel" and `vexlo cancel-when-done` too.
// Armed when the last download finishes, so that calling it off works from then on.
class DoneCountdown final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_DISABLE_COPY_MOVE(DoneCountdown)

    struct Answer
    {
        // The button chosen in the question, or none when it was called off elsewhere.
        std::optional<int> button;
        // Where it was called off, for the log.
        QString cancelledBy;
    };

    void arm();
    bool isArmed() const { return m_armed; }
    // Calls the armed countdown off; false when none is armed.
    bool cancel(const QString& by);
    // Asks the question and waits for its answer or for a cancel, whichever comes first;
    // an answer after a cancel is not heard. Returns at once when called off before.
    QCoro::Task<Answer> run(Prompter& prompter, Prompter::Alert alert);

signals:
    void decided();

private:
    bool m_armed = false;
    // Tells the answer of the current question from that of an earlier one.
    quint64 m_round = 0;
    std::optional<int> m_button;
    QString m_cancelledBy;
};
