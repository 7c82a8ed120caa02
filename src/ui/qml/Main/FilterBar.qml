import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The list's filters: by state on chips, by category in a menu, and how many rows
// are selected.
RowLayout {
    id: bar

    required property MainWindowModel view
    readonly property var counts: AppContext.tasks.counts
    readonly property bool categoryFiltered: view.filterSymbol !== ""

    spacing: 6

    Repeater {
        model: ["all", "active", "completed", "failed"]
        FilterChip {
            required property string modelData
            objectName: "filter_" + modelData
            text: bar.view.titleOf(modelData)
            count: bar.counts[modelData] ?? 0
            selected: bar.view.filterKey === modelData
            onClicked: bar.view.filterKey = modelData
        }
    }
    AbstractButton {
        id: typeButton
        objectName: "typeMenuButton"
        text: bar.categoryFiltered ? bar.view.filterTitle : qsTr("Type")
        implicitHeight: 26
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        horizontalPadding: 8
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: text
        Accessible.onPressAction: typeButton.clicked()
        onClicked: typeMenu.popup(typeButton, 0, typeButton.height)
        background: Rectangle {
            radius: 6
            color: typeButton.hovered ? Theme.alpha(typeButton.palette.windowText, 0.06) : "transparent"
        }
        contentItem: RowLayout {
            spacing: 5
            SymbolIcon {
                symbol: bar.categoryFiltered ? bar.view.filterSymbol : "line.3.horizontal.decrease"
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
            }
            Label {
                text: typeButton.text
                Accessible.ignored: true
            }
        }
        Menu {
            id: typeMenu
            Repeater {
                model: bar.view.categories
                MenuItem {
                    required property var modelData
                    objectName: "type_" + modelData.key
                    text: modelData.title + " (" + (bar.counts[modelData.key] ?? 0) + ")"
                    icon.source: "image://symbol/" + modelData.symbol + "?color="
                                 + encodeURIComponent(palette.windowText.toString())
                    Accessible.onPressAction: triggered()
                    onTriggered: bar.view.filterKey = modelData.key
                }
            }
        }
    }
    Item { Layout.fillWidth: true }
    Label {
        objectName: "selectedCount"
        visible: bar.view.selectedCount > 0
        text: qsTr("%1 selected").arg(bar.view.selectedCount)
        color: bar.palette.placeholderText
    }
}
