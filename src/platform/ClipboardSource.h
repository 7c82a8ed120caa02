#pragma once

#include "platform/Clipboard.h"

#include <functional>

// The clipboard as the clipboard watcher sees it: besides the plain text, a counter
// that moves with every change made by anyone, and the markers that password
// managers put on items nobody should record.
class ClipboardSource : public Clipboard
{
public:
    // Grows with every change of the clipboard's contents; only equality matters.
    virtual quint64 changeCount() const = 0;
    // `handler` runs after every change of the contents from now on, in place of any
    // handler before it; an empty one stops that.
    virtual void onChange(std::function<void()> handler) = 0;
    // The current item is marked as hidden (a password). Answered from the offered
    // types alone, without reading the item itself.
    virtual bool isConcealed() const = 0;
    // This application is the one the user is working in, so whatever was just
    // copied was copied inside it.
    virtual bool applicationIsActive() const = 0;
};
