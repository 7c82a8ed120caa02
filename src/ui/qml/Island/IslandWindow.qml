import QtQuick
import Vexlo

// The see-through panel at the top centre of the screen that the island hangs in.
// It bypasses the window manager: no frame, no task-bar or switcher entry, never
// the focus, and placed exactly, over any panel at the top of the screen. The
// program places it, raises it and lets input through it while the island is
// collapsed.
Window {
    id: panel

    required property NotchDropController notch

    title: qsTr("Vexlo drop zone")
    width: 520
    height: 260
    color: "transparent"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.X11BypassWindowManagerHint | Qt.NoDropShadowWindowHint | Qt.WindowTransparentForInput

    IslandView {
        anchors.fill: parent
        notch: panel.notch
    }
}
