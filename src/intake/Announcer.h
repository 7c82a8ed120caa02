#pragma once

#include <QString>

// A short message that something was taken in, shown without interrupting the
// user: the drop zone's banner, or a desktop notification where there is none.
class Announcer
{
public:
    virtual ~Announcer() = default;

    virtual void announce(const QString& title, const QString& detail) = 0;
};
