import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Vexlo

// The ways Vexlo picks up links by itself, each with its switch.
ColumnLayout {
    id: step

    required property var settings

    spacing: 12

    StepHeading {
        title: qsTr("Grab links without thinking")
        subtitle: qsTr("Vexlo can pick up downloads on its own. You can change any of this later in Settings.")
        Layout.fillWidth: true
        Layout.bottomMargin: 4
    }

    // The drop zone as it looks while something is dragged.
    Rectangle {
        radius: 12
        color: Theme.alpha(step.palette.windowText, 0.05)
        Layout.fillWidth: true
        Layout.preferredHeight: 70
        Accessible.ignored: true

        Shape {
            id: island
            width: 210
            height: 46
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            antialiasing: true

            // Hangs from the top edge: small outward curves at the top, round below.
            readonly property real topRadius: 6
            readonly property real bottomRadius: 16
            ShapePath {
                fillColor: "black"
                strokeWidth: -1
                startX: 0; startY: 0
                PathLine { x: island.width; y: 0 }
                PathQuad { x: island.width - island.topRadius; y: island.topRadius; controlX: island.width - island.topRadius; controlY: 0 }
                PathLine { x: island.width - island.topRadius; y: island.height - island.bottomRadius }
                PathQuad { x: island.width - island.topRadius - island.bottomRadius; y: island.height; controlX: island.width - island.topRadius; controlY: island.height }
                PathLine { x: island.topRadius + island.bottomRadius; y: island.height }
                PathQuad { x: island.topRadius; y: island.height - island.bottomRadius; controlX: island.topRadius; controlY: island.height }
                PathLine { x: island.topRadius; y: island.topRadius }
                PathQuad { x: 0; y: 0; controlX: island.topRadius; controlY: 0 }
            }
            RowLayout {
                anchors.centerIn: parent
                spacing: 6
                Rectangle {
                    radius: 9
                    color: Theme.named("orange")
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: "arrow.down"
                        color: "white"
                        width: 12
                        height: 12
                    }
                }
                Label {
                    text: qsTr("Drop to download")
                    color: "white"
                    font.pointSize: Theme.pt(11)
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Rectangle {
        radius: 12
        color: step.palette.base
        Layout.fillWidth: true
        Layout.preferredHeight: options.implicitHeight
        ColumnLayout {
            id: options
            anchors.fill: parent
            spacing: 0
            OptionRow {
                symbol: "doc.on.clipboard"
                title: qsTr("Capture links you copy")
                text: qsTr("Copy a download or video link and Vexlo starts it. Passwords are never read.")
                isOn: step.settings.watchClipboard
                onToggled: on => step.settings.watchClipboard = on
                Layout.fillWidth: true
            }
            OptionRow {
                symbol: "rectangle.topthird.inset.filled"
                title: qsTr("Drop onto the notch")
                text: AppContext.dropZoneUnavailable || qsTr("Drag a link, magnet or .torrent to the top of the screen.")
                enabled: AppContext.dropZoneUnavailable === ""
                isOn: step.settings.notchDropEnabled
                onToggled: on => step.settings.notchDropEnabled = on
                Layout.fillWidth: true
            }
            OptionRow {
                symbol: "power"
                title: qsTr("Launch Vexlo at login")
                text: qsTr("Vexlo lives in the tray and stays out of the way.")
                isOn: step.settings.launchAtLogin
                onToggled: on => step.settings.launchAtLogin = on
                Layout.fillWidth: true
            }
        }
    }
}
