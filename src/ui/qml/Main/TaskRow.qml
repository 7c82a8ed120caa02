import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// One download: its tile, title, progress and status line, and its buttons. The
// compact form (dashboard, tray panel) is smaller and has no remove button.
Item {
    id: row

    required property int index
    required property string taskId
    required property string title
    required property string status
    required property string statusLabel
    required property string category
    required property string symbol
    required property real progress
    required property string detail
    required property string tooltip
    required property bool canPause
    required property bool canResume

    property bool compact: false
    property bool selected: false
    // Rows that cannot be selected (the tray panel's) do not light up under the pointer.
    property bool selectable: true
    property bool lastRow: true

    // A click, with Qt.KeyboardModifiers; a right click asks for the menu.
    signal select(int modifiers)
    signal menuRequested(point position)

    implicitHeight: content.implicitHeight + (compact ? 12 : 18)
    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: statusLabel
    Accessible.selected: selected
    Accessible.selectable: selectable

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        radius: 10
        color: row.selected ? Theme.alpha(row.palette.windowText, 0.12)
             : row.selectable && mouse.containsMouse ? Theme.alpha(row.palette.windowText, 0.04) : "transparent"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouseEvent => {
            if (mouseEvent.button === Qt.RightButton)
                row.menuRequested(Qt.point(mouseEvent.x, mouseEvent.y))
            else
                row.select(mouseEvent.modifiers)
        }
        onDoubleClicked: mouseEvent => {
            if (mouseEvent.button !== Qt.LeftButton)
                return
            if (row.status === "completed")
                AppContext.actions.open(row.taskId)
            else
                AppContext.actions.reveal(row.taskId)
        }
        ToolTip.visible: containsMouse && row.tooltip !== "" && !buttons.hovering
        ToolTip.text: row.tooltip
        ToolTip.delay: 900
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        TaskIcon {
            size: row.compact ? 28 : 34
            category: row.category
            symbol: row.symbol
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Label {
                objectName: "taskTitle"
                text: row.title
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pointSize: Theme.pt(row.compact ? 12 : 13)
                font.weight: Font.Medium
                Layout.fillWidth: true
            }
            ProgressBar {
                visible: row.status !== "completed"
                value: row.progress
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                Accessible.ignored: true
                background: Rectangle {
                    implicitHeight: 4
                    radius: 2
                    color: Theme.alpha(row.palette.windowText, 0.10)
                }
                contentItem: Item {
                    implicitHeight: 4
                    Rectangle {
                        width: parent.width * row.progress
                        height: parent.height
                        radius: 2
                        color: Theme.progressColor(row.status)
                    }
                }
            }
            RowLayout {
                spacing: 6
                Layout.fillWidth: true
                StatusBadge {
                    status: row.status
                    label: row.statusLabel
                }
                Label {
                    objectName: "taskDetail"
                    text: row.detail
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: row.palette.placeholderText
                    font.pointSize: Theme.pt(11)
                    Layout.fillWidth: true
                }
            }
        }
        RowLayout {
            id: buttons
            readonly property bool hovering: pauseButton.hovered || revealButton.hovered || removeButton.hovered
            spacing: 2
            IconButton {
                id: pauseButton
                objectName: "rowPauseResume"
                visible: row.canPause || row.canResume
                symbol: row.canPause ? "pause.fill" : row.status === "failed" ? "arrow.clockwise" : "play.fill"
                help: row.canPause ? qsTr("Pause") : row.status === "failed" ? qsTr("Retry (resume)") : qsTr("Resume")
                onClicked: row.canPause ? AppContext.actions.pause(row.taskId) : AppContext.actions.resume(row.taskId)
            }
            IconButton {
                id: revealButton
                symbol: "magnifyingglass"
                help: qsTr("Show in Folder")
                onClicked: AppContext.actions.reveal(row.taskId)
            }
            IconButton {
                id: removeButton
                visible: !row.compact
                symbol: "xmark"
                help: qsTr("Remove from List")
                onClicked: AppContext.actions.remove(row.taskId, false)
            }
        }
    }

    Rectangle {
        visible: !row.lastRow
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: row.compact ? 48 : 54
        height: 1
        color: Theme.alpha(row.palette.windowText, 0.07)
    }
}
