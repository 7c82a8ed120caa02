import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The list page: title with search and the list actions, the filters, and the list
// in its card (or what to do when it is empty).
Pane {
    id: page

    required property MainWindowModel view

    padding: 20
    topPadding: 12
    background: null

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        PageHeader {
            title: qsTr("Downloads")
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            SearchField {
                id: search
                prompt: qsTr("Search downloads")
                Layout.preferredWidth: 200
                onTextChanged: page.view.search = text
            }
            HeaderButton {
                objectName: "resumeButton"
                symbol: "play.fill"
                help: qsTr("Resume")
                onClicked: page.view.resumeSelectedOrAll()
            }
            HeaderButton {
                objectName: "pauseButton"
                symbol: "pause.fill"
                help: qsTr("Pause")
                onClicked: page.view.pauseSelectedOrAll()
            }
            HeaderButton {
                objectName: "clearCompletedButton"
                symbol: "trash.slash"
                help: qsTr("Clear Completed")
                onClicked: AppContext.actions.clearCompleted()
            }
        }
        FilterBar {
            view: page.view
            Layout.fillWidth: true
        }
        Rectangle {
            id: card
            radius: 18
            color: page.palette.base
            border.width: 1
            border.color: Theme.alpha(page.palette.windowText, 0.07)
            Layout.fillWidth: true
            Layout.fillHeight: true

            TaskList {
                anchors.fill: parent
                anchors.margins: 6
                view: page.view
                visible: !page.view.listEmpty
            }
            EmptyState {
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 320)
                state: page.view.emptyState
                visible: page.view.listEmpty
            }
        }
    }
}
