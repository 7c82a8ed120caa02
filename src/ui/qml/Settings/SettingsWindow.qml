import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Every preference of Vexlo: the panes in a sidebar on the left, the chosen one's
// form on the right. Up and Down in the sidebar move between panes.
ChromeWindow {
    id: window

    // The selected pane's id, for openers that lead to one.
    property alias pane: view.pane

    color: palette.window

    SettingsWindowModel {
        id: view
        objectName: "settingsWindowModel"
    }

    Component.onCompleted: sidebar.forceActiveFocus()

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.preferredWidth: 210
            Layout.fillHeight: true
            color: Qt.darker(window.palette.window, window.palette.window.hslLightness > 0.5 ? 1.03 : 0.85)

            ListView {
                id: sidebar
                objectName: "settingsSidebar"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                header: Item { width: 1; height: 52 }
                spacing: 2
                interactive: false
                focus: true
                activeFocusOnTab: true
                model: view.panes
                currentIndex: view.panes.findIndex(entry => entry.id === view.current)
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Settings sections")
                Keys.onUpPressed: view.move(-1)
                Keys.onDownPressed: view.move(1)

                delegate: SettingsSidebarRow {
                    required property var modelData
                    objectName: "settingsPane_" + modelData.id
                    width: ListView.view.width
                    text: modelData.title
                    symbol: modelData.symbol
                    selected: view.current === modelData.id
                    onClicked: {
                        view.pane = modelData.id
                        sidebar.forceActiveFocus()
                    }
                }
            }
        }

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "settingsPaneTitle"
                text: view.title
                font.pointSize: Theme.pt(15)
                font.weight: Font.DemiBold
                leftPadding: 20
                rightPadding: 20
                verticalAlignment: Text.AlignVCenter
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                Accessible.role: Accessible.Heading
            }
            Loader {
                objectName: "settingsPaneLoader"
                source: view.source
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
