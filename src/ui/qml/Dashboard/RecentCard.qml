import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The downloads that finished last, with today's tally at the right.
DashboardCard {
    id: card

    required property DashboardModel dashboard

    title: qsTr("RECENT")
    trailing: dashboard.todaySummary

    Label {
        objectName: "recentEmpty"
        visible: rows.count === 0
        text: qsTr("Finished downloads will show up here.")
        color: card.palette.placeholderText
        font.pointSize: Theme.pt(12)
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        objectName: "recentList"
        visible: rows.count > 0
        spacing: 0
        Layout.fillWidth: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Recent downloads")

        Repeater {
            id: rows
            model: card.dashboard.recentTasks
            delegate: RecentRow {
                id: recentRow
                objectName: "recentRow"
                lastRow: recentRow.index === rows.count - 1
                Layout.fillWidth: true
                onMenuRequested: menu.openFor(recentRow.taskId)
            }
        }
    }

    TaskContextMenu {
        id: menu
        objectName: "recentMenu"
    }
}
