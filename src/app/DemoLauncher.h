#pragma once

#include "app/DemoBackdrop.h"
#include "core/Clock.h"
#include "core/DemoMode.h"

#include <QObject>

#include <memory>

class AppDelegate;
class DesktopShell;

// Starts a demo in place of the program's own start-up: the forced palette, the
// tray item, the made-up list, the backdrop and the first window. No engine,
// capture server, clipboard watcher or shortcut starts.
class DemoLauncher final : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize mainWindowSize {1120, 720};

    DemoLauncher(AppDelegate& delegate, DesktopShell& shell, DemoMode::Options options, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DemoLauncher)
    ~DemoLauncher() override;

    // The palette of the whole program, whatever the desktop's; before the QML engine
    // is made, since Qt Quick's style takes the palette it finds then.
    static void forceAppearance(const DemoMode::Options& options);
    void launch();

    // None without --demo-backdrop, or when its file is no readable image.
    const DemoBackdrop* backdrop() const { return m_backdrop.get(); }

private:
    void showFirst();
    // Qt Quick windows follow the program's palette when it changes, not the one it had
    // when they were made: the forced palette is announced again for the windows now open.
    // (A window the person opens later in the demo keeps the desktop's palette.)
    void announceAppearance();
    // Every other window of the program in front of the backdrop.
    void raiseAboveBackdrop();

    AppDelegate& m_delegate;
    DesktopShell& m_shell;
    DemoMode::Options m_options;
    std::unique_ptr<DemoBackdrop> m_backdrop;
    ScheduledWork m_panelLater;
    ScheduledWork m_raiseLater;
};
