#pragma once

#include "platform/Clipboard.h"
#include "platform/FileManager.h"
#include "platform/Notifier.h"
#include "platform/Prompter.h"
#include "platform/Reachability.h"
#include "platform/SleepInhibitor.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Stand-ins for the desktop services a test machine does not have. Each records
// what was asked of it; the prompter answers from a script.

class ScriptedPrompter final : public Prompter
{
public:
    // Answers in order; with none left, a question gets its cancel answer.
    QQueue<int> answers;
    QQueue<std::optional<QString>> textAnswers;
    QList<Alert> asked;
    QList<TextQuestion> askedText;
    QQueue<std::optional<QString>> saveAnswers;
    QList<SaveQuestion> askedSave;
    QStringList informed;
    QQueue<std::optional<QString>> folderAnswers;
    QList<FolderQuestion> askedFolder;

    QCoro::Task<int> ask(Alert alert) override
    {
        asked << alert;
        co_return answers.isEmpty() ? alert.cancelButton : answers.dequeue();
    }
    QCoro::Task<std::optional<QString>> askText(TextQuestion question) override
    {
        askedText << question;
        co_return textAnswers.isEmpty() ? std::nullopt : textAnswers.dequeue();
    }
    QCoro::Task<std::optional<QString>> askSaveLocation(SaveQuestion question) override
    {
        askedSave << question;
        co_return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.dequeue();
    }
    void inform(QString message, QString) override { informed << message; }
    QCoro::Task<std::optional<QString>> chooseFolder(FolderQuestion question) override
    {
        askedFolder << question;
        co_return folderAnswers.isEmpty() ? std::nullopt : folderAnswers.dequeue();
    }
};

class FakeClipboard final : public Clipboard
{
public:
    QString content;

    QString text() const override { return content; }
    void setText(const QString& text) override { content = text; }
};

class FakeFileManager final : public FileManager
{
public:
    QStringList revealed;
    QStringList opened;

    void reveal(const QString& path) override { revealed << path; }
    void openFolder(const QString& path) override { opened << path; }
};

class FakeNotifier final : public Notifier
{
public:
    QList<Notification> posted;

    void post(const Notification& notification) override { posted << notification; }
};

class FakeSleepInhibitor final : public SleepInhibitor
{
public:
    QStringList reasons;
    bool held = false;

    void hold(const QString& reason) override
    {
        held = true;
        reasons << reason;
    }
    void release() override { held = false; }
    bool isHeld() const override { return held; }
};

// Reports only what the test tells it to.
class FakeReachability final : public Reachability
{
    Q_OBJECT

public:
    using Reachability::Reachability;

    bool started = false;
    void start() override { started = true; }
    void report(bool online);
    void wake();
};
