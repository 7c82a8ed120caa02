#pragma once

#include <QString>
#include <QStringList>

// Starting Vexlo again once this one is gone. A new instance started while this
// one still holds the single-instance lock would only hand its arguments over to
// the one that is quitting: so the new one starts when this object goes, which
// main() arranges to be after the lock is released.
class RelaunchOnExit final
{
public:
    RelaunchOnExit(QString program, QStringList arguments = {});
    RelaunchOnExit(const RelaunchOnExit&) = delete;
    RelaunchOnExit& operator=(const RelaunchOnExit&) = delete;
    ~RelaunchOnExit();

    void arm() { m_armed = true; }
    bool isArmed() const { return m_armed; }

private:
    QString m_program;
    QStringList m_arguments;
    bool m_armed = false;
};
