#pragma once

#include "intake/Announcer.h"
#include "intake/IntakeTarget.h"
#include "intake/LinkClassifier.h"
#include "platform/ClipboardSource.h"
#include "platform/HotkeyGrabber.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QUuid>

// Stand-ins for the clipboard, the download manager and the announcement banner,
// shared by the tests of the clipboard, shortcut and automation channels.

// A clipboard that changes only when the test copies something.
class FakeClipboardSource final : public ClipboardSource
{
public:
    QString content;
    quint64 changes = 0;
    bool concealed = false;
    bool active = false;
    std::function<void()> changed;

    // What another program copying `text` looks like.
    void copy(const QString& text, bool hidden = false)
    {
        content = text;
        concealed = hidden;
        ++changes;
        if (changed)
            changed();
    }

    QString text() const override { return content; }
    void setText(const QString& text) override { copy(text); }
    quint64 changeCount() const override { return changes; }
    void onChange(std::function<void()> handler) override { changed = std::move(handler); }
    bool isConcealed() const override { return concealed; }
    bool applicationIsActive() const override { return active; }
};

// Records what it is asked and answers at once: a task titled like the manager
// would for every link but those listed in `refused`.
class RecordingTarget final : public IntakeTarget
{
public:
    QList<AddRequest> added;
    QStringList addManyTexts;
    QSet<QString> refused;
    int pauseAllCalls = 0;
    int resumeAllCalls = 0;
    bool settled = true;

    QStringList addedUrls() const
    {
        QStringList urls;
        for (const AddRequest& request : added)
            urls << request.url;
        return urls;
    }

    QCoro::Task<AddOutcome> add(AddRequest request) override
    {
        added << request;
        co_return answer(request.url);
    }
    QCoro::Task<int> addMany(QString text) override
    {
        addManyTexts << text;
        int count = 0;
        for (const QString& link : LinkClassifier::extractLinks(text)) {
            AddRequest request;
            request.url = link;
            request.interactive = true;
            added << request;
            if (answer(link).hasTask())
                ++count;
        }
        co_return count;
    }
    void pauseAll() override { ++pauseAllCalls; }
    void resumeAll() override { ++resumeAllCalls; }
    bool engineSettled() const override { return settled; }

private:
    AddOutcome answer(const QString& link) const
    {
        if (refused.contains(link))
            return AddOutcome::refused(QStringLiteral("refused by the test"));
        DownloadTask task;
        task.id = QUuid::createUuid();
        task.source = link;
        const auto kind = LinkClassifier::kind(link).value_or(DownloadKind::http);
        task.kind = kind;
        task.title = LinkClassifier::provisionalTitle(link, kind);
        return AddOutcome::created(task);
    }
};

class RecordingAnnouncer final : public Announcer
{
public:
    struct Announcement
    {
        QString title;
        QString detail;
    };
    QList<Announcement> announced;

    void announce(const QString& title, const QString& detail) override { announced << Announcement {title, detail}; }
};

// Grabs whatever it is asked unless told the desktop has no global shortcuts or
// the combination is taken; press() is the user pressing it.
class FakeHotkeyGrabber final : public HotkeyGrabber
{
public:
    bool available = true;
    bool taken = false;
    QList<QKeyCombination> grabs;
    int releases = 0;

    bool isAvailable() const override { return available; }
    QString unavailableReason() const override { return available ? QString() : QStringLiteral("no display"); }
    bool grab(QKeyCombination keys, std::function<void()> pressed) override
    {
        release();
        grabs << keys;
        if (taken)
            return false;
        m_pressed = std::move(pressed);
        return true;
    }
    void release() override
    {
        if (m_pressed)
            ++releases;
        m_pressed = nullptr;
    }
    bool isGrabbed() const override { return bool(m_pressed); }

    // False when nothing is grabbed, as a press then reaches nobody.
    bool press()
    {
        if (!m_pressed)
            return false;
        m_pressed();
        return true;
    }

private:
    std::function<void()> m_pressed;
};
