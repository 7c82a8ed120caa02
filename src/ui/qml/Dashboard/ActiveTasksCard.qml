import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// How many tasks are in each working state, the first running downloads, and the
// way to the rest of them in the list.
DashboardCard {
    id: card

    required property DashboardModel dashboard
    // The main window's way to its list of active downloads.
    signal showDownloads()

    title: qsTr("ACTIVE TASKS")

    component Divider: Rectangle {
        id: divider
        color: Theme.alpha(divider.palette.windowText, 0.10)
    }

    ColumnLayout {
        spacing: 12
        Layout.fillWidth: true

        RowLayout {
            spacing: 16
            Layout.fillWidth: true

            CountCell {
                objectName: "countDownloading"
                value: card.dashboard.downloadingCount
                label: qsTr("DOWNLOADING")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            Divider {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 34
            }
            CountCell {
                objectName: "countWaiting"
                value: card.dashboard.waitingCount
                label: qsTr("WAITING")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            Divider {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 34
            }
            CountCell {
                objectName: "countPaused"
                value: card.dashboard.pausedCount
                label: qsTr("PAUSED")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            Divider {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 34
            }
            CountCell {
                objectName: "countSeeding"
                value: card.dashboard.seedingCount
                label: qsTr("SEEDING")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }

        Divider {
            visible: rows.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
        ColumnLayout {
            objectName: "activeList"
            visible: rows.count > 0
            spacing: 0
            Layout.fillWidth: true
            Layout.topMargin: -6
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Active downloads")

            Repeater {
                id: rows
                model: card.dashboard.activeTasks
                delegate: TaskRow {
                    id: taskRow
                    objectName: "activeRow"
                    compact: true
                    selected: taskRow.taskId === card.dashboard.selectedTask
                    lastRow: taskRow.index === rows.count - 1
                    Layout.fillWidth: true
                    onSelect: card.dashboard.toggleSelected(taskRow.taskId)
                    onMenuRequested: menu.openFor(taskRow.taskId)
                }
            }
        }

        AbstractButton {
            id: showAll
            objectName: "showAllActive"
            visible: card.dashboard.moreActive
            text: qsTr("Show all %n active downloads", "", card.dashboard.activeCount)
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            font.pointSize: Theme.pt(12)
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: showAll.clicked()
            onClicked: card.showDownloads()
            contentItem: Label {
                text: showAll.text
                color: showAll.palette.link
                font.pointSize: showAll.font.pointSize
                font.underline: showAll.hovered
                Accessible.ignored: true
            }
        }
    }

    TaskContextMenu {
        id: menu
        objectName: "activeMenu"
    }
}
