#pragma once

#include <QRect>

#include <optional>

// The see-through window at the top centre of the screen that the drop zone draws
// its island in. It never takes the keyboard focus and has no task-bar entry.
class NotchPanel
{
public:
    virtual ~NotchPanel() = default;

    // Puts the panel at the top centre of the screen it belongs on and in front of
    // every other window, without activating Vexlo.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    // While false, clicks, the pointer and drops go through to the windows below.
    virtual void setTakesInput(bool takes) = 0;
    // The screen the panel belongs on, in the desktop's pixels; none without a screen.
    virtual std::optional<QRect> screen() const = 0;
};
