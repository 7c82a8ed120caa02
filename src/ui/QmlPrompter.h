#pragma once

#include "platform/Prompter.h"
#include "ui/PromptRequest.h"

#include <QCoreApplication>
#include <QPointer>

class Clock;
class QQmlEngine;

// Questions as dialog windows of the QML module (Dialogs/PromptDialog.qml). Each
// question has its own window; the caller's coroutine waits for the answer while
// the event loop goes on. Without an engine, or when the dialog cannot be made,
// a question takes its cancel answer and says so in the log.
class QmlPrompter final : public Prompter
{
    Q_DECLARE_TR_FUNCTIONS(QmlPrompter)

public:
    QmlPrompter() = default;

    // Once the program's QML engine exists; questions before that are logged and
    // take their cancel answer. Countdowns run on `clock`.
    void attach(QQmlEngine& engine, Clock& clock);

    QCoro::Task<int> ask(Alert alert) override;
    QCoro::Task<std::optional<QString>> askText(TextQuestion question) override;
    void inform(QString message, QString informativeText) override;

private:
    bool ready(const QString& message) const;
    struct Answer
    {
        // -1 when the dialog could not be shown.
        int button = -1;
        QString text;
    };
    QCoro::Task<Answer> show(PromptRequest::Content content);

    QPointer<QQmlEngine> m_engine;
    Clock* m_clock = nullptr;
};
