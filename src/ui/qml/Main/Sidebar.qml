import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The main window's left column: pages, category folders, the download folder and
// the settings.
Pane {
    id: sidebar

    required property MainWindowModel view

    padding: 10
    topPadding: 0
    background: Rectangle {
        color: Qt.darker(sidebar.palette.window, sidebar.palette.window.hslLightness > 0.5 ? 1.03 : 0.85)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        RowLayout {
            Layout.preferredHeight: 52
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            HeaderButton {
                objectName: "addLinkButton"
                symbol: "plus"
                help: qsTr("Add Link (Ctrl+N)")
                onClicked: AppContext.showWindow("add")
            }
        }
        SidebarButton {
            objectName: "dashboardButton"
            text: qsTr("Dashboard")
            symbol: "square.grid.2x2"
            selected: sidebar.view.page === "dashboard"
            Layout.fillWidth: true
            onClicked: sidebar.view.page = "dashboard"
        }
        SidebarButton {
            objectName: "downloadsButton"
            text: qsTr("Downloads")
            symbol: "arrow.down.to.line"
            selected: sidebar.view.page === "downloads"
            badge: AppContext.manager.activeCount
            Layout.fillWidth: true
            onClicked: sidebar.view.page = "downloads"
        }
        Label {
            visible: AppContext.settings.autoSortByCategory
            text: qsTr("FOLDERS")
            font.pointSize: Theme.pt(10)
            font.weight: Font.DemiBold
            font.letterSpacing: 1.2
            color: sidebar.palette.placeholderText
            Layout.topMargin: 14
            Layout.leftMargin: 8
            Layout.bottomMargin: 2
        }
        Flickable {
            visible: AppContext.settings.autoSortByCategory
            clip: true
            contentHeight: folders.implicitHeight
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(232, folders.implicitHeight)
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: folders
                width: parent.width
                spacing: 0
                Repeater {
                    model: sidebar.view.categories
                    SidebarFolderRow {
                        required property var modelData
                        objectName: "folder" + modelData.key
                        text: modelData.title
                        symbol: modelData.symbol
                        count: sidebar.view.folderCounts[modelData.key] ?? 0
                        Layout.fillWidth: true
                        onClicked: AppContext.actions.openCategoryFolder(modelData.key)
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
        SidebarButton {
            objectName: "openFolderButton"
            text: qsTr("Open Folder")
            symbol: "folder"
            Layout.fillWidth: true
            onClicked: AppContext.actions.openBaseFolder()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.alpha(sidebar.palette.windowText, 0.10)
        }
        SidebarButton {
            objectName: "settingsButton"
            text: qsTr("Settings")
            symbol: "gearshape"
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            onClicked: AppContext.showWindow("settings")
        }
    }
}
