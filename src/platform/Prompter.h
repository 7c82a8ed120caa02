#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Every question Vexlo puts to a person. The app answers with dialogs, headless
// mode with each question's safe answer, tests with scripted answers. A question
// never blocks the event loop: callers co_await the answer.
class Prompter
{
public:
    struct Alert
    {
        // How grave the message is; dialogs show it with the matching icon.
        enum class Style { informational, warning, critical };

        QString message;
        QString informativeText;
        QStringList buttons;
        int defaultButton = 0;
        // The answer when nobody can be asked, or when the question times out.
        int cancelButton = -1;
        // Some questions answer themselves after a while (a countdown).
        std::optional<std::chrono::seconds> timeout;
        int timeoutButton = -1;
        Style style = Style::informational;
    };

    struct TextQuestion
    {
        QString message;
        QString informativeText;
        QString prefill;
        QString placeholder;
        // The accepting button first, then the cancelling one; "OK" and "Cancel"
        // when empty.
        QStringList buttons;
        // For digests and other values read digit by digit.
        bool monospaced = false;
    };

    struct FolderQuestion
    {
        QString title;
        // Where the chooser opens.
        QString startFolder;
    };

    struct SaveQuestion
    {
        QString title;
        // Where the chooser starts, and the name it proposes there.
        QString folder;
        QString fileName;
        // Such as "ZIP archives (*.zip)".
        QStringList nameFilters;
    };

    virtual ~Prompter() = default;

    // The index of the chosen button.
    virtual QCoro::Task<int> ask(Alert alert) = 0;
    // None when the person cancels.
    virtual QCoro::Task<std::optional<QString>> askText(TextQuestion question) = 0;
    // Where to save a file: a path, or none when the person cancels.
    virtual QCoro::Task<std::optional<QString>> askSaveLocation(SaveQuestion question) = 0;
    // A message with nothing to decide.
    virtual void inform(QString message, QString informativeText) = 0;
    // An existing or newly made folder; none when the person cancels, and where
    // nobody can be asked.
    virtual QCoro::Task<std::optional<QString>> chooseFolder(FolderQuestion question);
};

inline QCoro::Task<std::optional<QString>> Prompter::chooseFolder(FolderQuestion)
{
    co_return std::nullopt;
}
