#pragma once

#include "platform/Prompter.h"
#include "ui/PromptRequest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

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
    // A file chooser (Dialogs/SaveDialog.qml) over the window in front.
    QCoro::Task<std::optional<QString>> askSaveLocation(SaveQuestion question) override;
    void inform(QString message, QString informativeText) override;
    QCoro::Task<std::optional<QString>> chooseFolder(FolderQuestion question) override;

private:
    bool ready(const QString& message) const;
    struct Answer
    {
        // -1 when the dialog could not be shown.
        int button = -1;
        QString text;
    };
    // `file` under the module's qml/ folder, with `request` and `properties` set: a
    // window, or a dialog that opens over its `parentWindow`.
    QCoro::Task<Answer> show(PromptRequest::Content content, QString file = QStringLiteral("Dialogs/PromptDialog.qml"),
                             QVariantMap properties = {});

    QPointer<QQmlEngine> m_engine;
    Clock* m_clock = nullptr;
};
