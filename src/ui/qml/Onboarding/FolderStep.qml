import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Where finished files go: the folder, and its subfolders by type.
ColumnLayout {
    id: step

    required property OnboardingModel model
    required property var settings

    spacing: 12

    StepHeading {
        title: qsTr("Where downloads go")
        subtitle: qsTr("Vexlo sorts finished files into folders by type, so you never dig through one big Downloads pile.")
        Layout.fillWidth: true
        Layout.bottomMargin: 4
    }

    GridLayout {
        columns: 4
        columnSpacing: 8
        rowSpacing: 10
        Layout.fillWidth: true
        Accessible.ignored: true

        Repeater {
            model: step.model.categories
            delegate: Rectangle {
                id: tile
                required property var modelData
                radius: 8
                color: step.palette.base
                opacity: step.settings.autoSortByCategory ? 1 : 0.4
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 50
                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: 3
                    SymbolIcon {
                        symbol: tile.modelData.symbol
                        color: Theme.categoryColor(tile.modelData.key)
                        width: 17
                        height: 17
                        Layout.alignment: Qt.AlignHCenter
                    }
                    Label {
                        text: tile.modelData.title
                        font.pointSize: Theme.pt(11)
                        elide: Text.ElideRight
                        Layout.maximumWidth: tile.width - 8
                        Layout.alignment: Qt.AlignHCenter
                    }
                }
            }
        }
    }

    Rectangle {
        radius: 8
        color: step.palette.base
        Layout.fillWidth: true
        Layout.preferredHeight: folderRow.implicitHeight + 24
        RowLayout {
            id: folderRow
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8
            SymbolIcon {
                symbol: "folder.fill"
                color: step.palette.placeholderText
            }
            Label {
                text: step.settings.baseFolderPath
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
            Button {
                text: qsTr("Change…")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: AppContext.settingsActions.chooseBaseFolder()
            }
        }
    }

    ToggleRow {
        text: qsTr("Sort downloads into subfolders by file type")
        checked: step.settings.autoSortByCategory
        onToggled: on => step.settings.autoSortByCategory = on
    }
}
