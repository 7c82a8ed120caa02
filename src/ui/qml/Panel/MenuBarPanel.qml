import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The tray's panel: what runs, a field to add a link, copied links waiting for a
// decision, the engine's and the components' news, and the ways to the main
// window, the settings and Quit. The tray item places, opens and closes it.
ChromeWindow {
    id: panel

    required property MenuBarModel menuModel
    // Rounded and see-through, for a desktop whose compositor shows what lies behind
    // transparent pixels; square and opaque otherwise, where they would show black.
    property bool translucent: false
    // The height the content asks for; the tray item fits the window to it.
    readonly property real fittingHeight: content.implicitHeight

    // Escape, or an action that leads elsewhere.
    signal dismissRequested()

    title: qsTr("Vexlo")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    // Square, no pixel of the window is transparent, its frame included.
    color: translucent ? "transparent" : palette.window
    background: Rectangle {
        radius: panel.translucent ? 14 : 0
        color: panel.translucent ? Theme.alpha(panel.palette.window, 0.9) : panel.palette.window
        // Without window decoration, a thin line sets the panel off the desktop.
        border.width: 1
        border.color: panel.translucent ? Theme.alpha("white", 0.12) : Theme.alpha(panel.palette.windowText, 0.18)
    }

    function leaveFor(windowId) {
        panel.dismissRequested()
        AppContext.showWindow(windowId)
    }

    Shortcut {
        sequence: "Escape"
        onActivated: panel.dismissRequested()
    }

    component Separator: Rectangle {
        id: line
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.alpha(line.palette.windowText, 0.10)
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 0

        // What runs, and the three actions on all of it.
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.bottomMargin: 10

            Image {
                source: "qrc:/vexlo/icons/com.ombrel.vexlo.svg"
                sourceSize.width: 24
                sourceSize.height: 24
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Accessible.ignored: true
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label {
                    text: qsTr("Vexlo")
                    font.pointSize: Theme.pt(13)
                    font.weight: Font.DemiBold
                }
                Label {
                    objectName: "panelStatus"
                    text: panel.menuModel.statusLine
                    color: panel.palette.placeholderText
                    font.pointSize: Theme.pt(11)
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            IconButton {
                objectName: "panelAddLink"
                symbol: "plus"
                help: qsTr("Add Link")
                onClicked: panel.leaveFor("add")
            }
            IconButton {
                objectName: "panelPauseAll"
                symbol: "pause.fill"
                help: qsTr("Pause All")
                onClicked: AppContext.actions.pauseAll()
            }
            IconButton {
                objectName: "panelResumeAll"
                symbol: "play.fill"
                help: qsTr("Resume All")
                onClicked: AppContext.actions.resumeAll()
            }
        }

        Separator {}

        PanelBanner {
            objectName: "clipboardBanner"
            visible: panel.menuModel.pendingCount > 0
            symbol: "doc.on.clipboard.fill"
            tint: Theme.named("blue")
            Layout.fillWidth: true

            Label {
                objectName: "clipboardPrompt"
                text: panel.menuModel.pendingPrompt
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pointSize: Theme.pt(11)
                Layout.fillWidth: true
            }
            PlainButton {
                objectName: "clipboardDismiss"
                text: qsTr("Dismiss")
                onClicked: panel.menuModel.dismissPending()
            }
            PrimaryButton {
                objectName: "clipboardDownload"
                small: true
                text: qsTr("Download")
                onClicked: panel.menuModel.acceptPending()
            }
        }

        PanelBanner {
            objectName: "engineBanner"
            visible: panel.menuModel.engineError !== ""
            symbol: "exclamationmark.triangle.fill"
            tint: Theme.named("yellow")
            tintOpacity: 0.10
            Layout.fillWidth: true

            Label {
                objectName: "engineError"
                text: panel.menuModel.engineError
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pointSize: Theme.pt(11)
                Layout.fillWidth: true
            }
        }

        PanelBanner {
            id: componentBanner
            objectName: "componentBanner"
            readonly property real progress: panel.menuModel.componentProgress ?? 0
            visible: panel.menuModel.componentProgress !== undefined
            symbol: "shippingbox.fill"
            tint: Theme.named("purple")
            Layout.fillWidth: true

            Label {
                text: qsTr("Video components")
                elide: Text.ElideRight
                font.pointSize: Theme.pt(11)
            }
            ProgressBar {
                value: componentBanner.progress
                Layout.fillWidth: true
                Accessible.name: qsTr("Video components")
            }
            Label {
                objectName: "componentPercent"
                text: qsTr("%1%").arg((componentBanner.progress * 100).toFixed(0))
                font.pointSize: Theme.pt(11)
            }
        }

        QuickAddField {
            menuModel: panel.menuModel
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.topMargin: 10
            Layout.bottomMargin: 10
        }

        Separator {}

        ColumnLayout {
            objectName: "panelList"
            visible: rows.count > 0
            spacing: 0
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Downloads")

            Repeater {
                id: rows
                model: panel.menuModel.tasks
                delegate: TaskRow {
                    id: taskRow
                    objectName: "panelRow"
                    compact: true
                    selectable: false
                    lastRow: taskRow.index === rows.count - 1
                    Layout.fillWidth: true
                }
            }
            Separator {
                visible: more.visible
                Layout.topMargin: 4
            }
            PlainButton {
                id: more
                objectName: "panelMore"
                visible: panel.menuModel.tasks.moreCount > 0
                text: qsTr("%n more in Vexlo", "", panel.menuModel.tasks.moreCount)
                Layout.fillWidth: true
                Layout.leftMargin: 6
                Layout.rightMargin: 6
                onClicked: panel.leaveFor("main")
            }
        }

        ColumnLayout {
            objectName: "panelEmpty"
            visible: rows.count === 0
            spacing: 4
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.bottomMargin: 18

            SymbolIcon {
                symbol: "tray.and.arrow.down"
                color: panel.palette.placeholderText
                width: 26
                height: 26
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: qsTr("No downloads yet")
                color: panel.palette.placeholderText
                font.weight: Font.Medium
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: qsTr("Paste a link or drop it on the notch.")
                font.pointSize: Theme.pt(11)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
            }
        }

        Separator {}

        RowLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.margins: 8

            PlainButton {
                objectName: "panelFolder"
                symbol: "folder"
                text: qsTr("Folder")
                onClicked: AppContext.actions.openBaseFolder()
            }
            PlainButton {
                objectName: "panelOpenMain"
                symbol: "macwindow"
                text: qsTr("Open Vexlo")
                onClicked: panel.leaveFor("main")
            }
            Item {
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "panelSettings"
                symbol: "gearshape"
                help: qsTr("Settings")
                onClicked: panel.leaveFor("settings")
            }
            IconButton {
                objectName: "panelQuit"
                symbol: "power"
                help: qsTr("Quit Vexlo")
                onClicked: Qt.quit()
            }
        }
    }
}
