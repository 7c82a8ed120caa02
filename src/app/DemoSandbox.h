#pragma once

#include <QTemporaryDir>

// A demo keeps nothing: whatever it would write (settings, the log, window frames, the
// list) goes to a folder of its own, which goes with it. Made before anything reads
// Vexlo's folders, as the first thing of a demo run.
class DemoSandbox
{
public:
    DemoSandbox();
    Q_DISABLE_COPY_MOVE(DemoSandbox)

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
