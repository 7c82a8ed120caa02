#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME and the XDG folders of this test process at a fresh temporary
// folder, so tests never touch the user's files and can run side by side.
class TestEnvironment
{
public:
    TestEnvironment();

    QString root() const { return m_root.path(); }
    QString home() const;
    QString dataHome() const;
    QString configHome() const;
    QString runtimeDir() const;
    // ~/.local/share/Vexlo in this environment.
    QString supportFolder() const;

private:
    QTemporaryDir m_root;
};
