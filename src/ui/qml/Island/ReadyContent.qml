import QtQuick
import QtQuick.Layouts
import Vexlo

// A drag is under way somewhere: the island offers itself as the place to drop it.
PhaseContent {
    id: content

    property string dragHint
    property string dragSymbol

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 10

        IslandIcon {
            symbol: "arrow.down"
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Text {
                text: qsTr("Drop to download")
                color: "white"
                font.pointSize: Theme.pt(14)
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            DragHintLabel {
                objectName: "islandReadyHint"
                text: content.dragHint
                symbol: content.dragSymbol
                Layout.fillWidth: true
            }
        }
    }
}
