import QtQuick
import QtQuick.Controls
import Vexlo

// Every window of Vexlo: Ctrl+W closes it (Ctrl+Shift+W stays free), Escape closes
// panels, and the program's commands work from any window.
ApplicationWindow {
    id: window

    // Set by the window manager.
    property string windowId
    property bool closesOnEscape: false

    font: Theme.font

    Shortcut {
        sequence: "Ctrl+W"
        onActivated: window.close()
    }
    Shortcut {
        sequence: "Escape"
        enabled: window.closesOnEscape
        onActivated: window.close()
    }
    Shortcut {
        sequence: "Ctrl+,"
        onActivated: AppContext.showWindow("settings")
    }
    Shortcut {
        sequence: "Ctrl+N"
        onActivated: AppContext.showWindow("add")
    }
    Shortcut {
        sequence: "Ctrl+0"
        onActivated: AppContext.showWindow("main")
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }
}
