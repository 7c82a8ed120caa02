#pragma once

#include "core/Clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

// One question on screen: what the dialog shows, and the answer it gives back.
// A question with a time-out counts its seconds down on the program's clock and
// answers itself with its time-out button when they run out.
class PromptRequest final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the prompter for each question")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(QString informativeText MEMBER m_informativeText CONSTANT)
    Q_PROPERTY(QStringList buttons MEMBER m_buttons CONSTANT)
    Q_PROPERTY(int defaultButton MEMBER m_defaultButton CONSTANT)
    Q_PROPERTY(int cancelButton MEMBER m_cancelButton CONSTANT)
    // "informational", "warning" or "critical".
    Q_PROPERTY(QString style MEMBER m_style CONSTANT)
    Q_PROPERTY(bool asksText MEMBER m_asksText CONSTANT)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(QString placeholder MEMBER m_placeholder CONSTANT)
    Q_PROPERTY(bool monospaced MEMBER m_monospaced CONSTANT)
    Q_PROPERTY(int timeoutButton MEMBER m_timeoutButton CONSTANT)
    // Seconds left before the time-out answer; -1 for a question without one.
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)

public:
    struct Content
    {
        QString message;
        QString informativeText;
        QStringList buttons;
        int defaultButton = 0;
        int cancelButton = -1;
        QString style = QStringLiteral("informational");
        bool asksText = false;
        QString text;
        QString placeholder;
        bool monospaced = false;
        int timeoutButton = -1;
        // Only with a time-out button.
        int timeoutSeconds = -1;
    };

    PromptRequest(Content content, Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PromptRequest)

    int remainingSeconds() const { return m_remaining; }
    bool isAnswered() const { return m_answered; }
    QString text() const { return m_text; }

    // The button chosen; a second answer is ignored.
    Q_INVOKABLE void answer(int button);
    // A chosen folder or file: the text becomes its local path, and the first button the answer.
    Q_INVOKABLE void answerPath(const QUrl& chosen);
    // Closing the dialog any other way: its cancel answer.
    Q_INVOKABLE void dismiss();

signals:
    void textChanged();
    void remainingSecondsChanged();
    void answered(int button);

private:
    void tick();

    QString m_message;
    QString m_informativeText;
    QStringList m_buttons;
    int m_defaultButton;
    int m_cancelButton;
    QString m_style;
    bool m_asksText;
    QString m_text;
    QString m_placeholder;
    bool m_monospaced;
    int m_timeoutButton;
    int m_remaining;
    bool m_answered = false;
    Clock& m_clock;
    ScheduledWork m_countdown;
};
