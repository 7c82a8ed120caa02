#pragma once

#include "intake/NotchDropController.h"
#include "platform/DragMonitor.h"
#include "platform/NotchPanel.h"

// The desktop as the drop zone sees it, driven by the test: drags, the pointer at
// the top of the screen, and a panel that only records what it is told.

class FakeDragMonitor final : public DragMonitor
{
public:
    bool available = true;
    bool started = false;
    QRect strip;
    std::optional<QPoint> at;
    Listener listener;

    bool isAvailable() const override { return available; }
    QString unavailableReason() const override { return QStringLiteral("no desktop in this test"); }
    void start(Listener l) override
    {
        started = true;
        listener = std::move(l);
    }
    void stop() override
    {
        started = false;
        listener = {};
    }
    void setHotStrip(const QRect& s) override { strip = s; }
    std::optional<QPoint> pointer() const override { return at; }

    // The pointer goes to `point`; crossing the hot strip's edge is reported as X does.
    void moveTo(QPoint point)
    {
        const bool wasInside = at && strip.contains(*at);
        at = point;
        const bool inside = strip.contains(point);
        if (started && inside != wasInside)
            listener.hotStripCrossed(inside);
    }
    void drag(const QStringList& types, const QList<QUrl>& urls = {})
    {
        if (started)
            listener.dragStarted({types, urls});
    }
    void release()
    {
        if (started)
            listener.dragEnded();
    }
};

class FakeNotchPanel final : public NotchPanel
{
public:
    bool visible = false;
    bool takesInput = false;
    int shown = 0;
    std::optional<QRect> screenRect {QRect(0, 0, 1920, 1080)};

    void show() override
    {
        visible = true;
        ++shown;
    }
    void hide() override { visible = false; }
    bool isVisible() const override { return visible; }
    void setTakesInput(bool takes) override { takesInput = takes; }
    std::optional<QRect> screen() const override { return screenRect; }
};
