import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The main window's first page: whether the engine runs, the speed mode, the speeds
// of the last minute, what is running and what finished last.
Pane {
    id: page

    required property MainWindowModel view

    padding: 0
    topPadding: 12
    background: null
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Dashboard")

    DashboardModel {
        id: dashboard
        objectName: "dashboardModel"
        context: AppContext
    }

    // The pick among the running downloads belongs to this visit of the page.
    onVisibleChanged: {
        if (!visible)
            dashboard.selectedTask = ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        PageHeader {
            title: qsTr("Dashboard")
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 20
            Layout.rightMargin: 20

            EngineIndicator {
                objectName: "engineIndicator"
                dashboard: dashboard
            }
        }

        Flickable {
            id: scroller
            objectName: "dashboardScroll"
            clip: true
            contentWidth: width
            contentHeight: cards.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: cards
                x: 24
                y: 4
                width: scroller.width - 48
                spacing: 14

                // Three columns of equal width, never narrower than 150.
                RowLayout {
                    spacing: 14
                    Layout.fillWidth: true
                    Layout.minimumWidth: 3 * 150 + 2 * 14

                    SpeedLimitCard {
                        objectName: "speedLimitCard"
                        dashboard: dashboard
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 150
                    }
                    SpeedCard {
                        objectName: "uploadCard"
                        title: qsTr("UPLOAD")
                        value: dashboard.uploadValue
                        unit: dashboard.uploadUnit
                        history: dashboard.uploadHistory
                        tint: Theme.named("indigo")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 150
                    }
                    SpeedCard {
                        objectName: "downloadCard"
                        title: qsTr("DOWNLOAD")
                        value: dashboard.downloadValue
                        unit: dashboard.downloadUnit
                        history: dashboard.downloadHistory
                        tint: Theme.named("cyan")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 150
                    }
                }
                ActiveTasksCard {
                    objectName: "activeTasksCard"
                    dashboard: dashboard
                    Layout.fillWidth: true
                    onShowDownloads: page.view.showActiveDownloads()
                }
                RecentCard {
                    objectName: "recentCard"
                    dashboard: dashboard
                    Layout.fillWidth: true
                }
            }
        }
    }
}
