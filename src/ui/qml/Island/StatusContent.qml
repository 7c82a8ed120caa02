import QtQuick
import QtQuick.Layouts
import Vexlo

// The downloads that move right now: how many, how fast, and the first two with
// their progress.
PhaseContent {
    id: content

    required property IslandStatus status

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 10

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            IslandIcon {
                symbol: "arrow.down"
                tint: content.status.running ? Theme.named("orange") : Theme.alpha("white", 0.14)
            }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true
                Text {
                    objectName: "islandStatusTitle"
                    text: content.status.title
                    color: "white"
                    font.pointSize: Theme.pt(13)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "islandStatusSubtitle"
                    text: content.status.subtitle
                    color: Theme.alpha("white", 0.6)
                    font.pointSize: Theme.pt(11)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            SymbolIcon {
                symbol: "chevron.right"
                color: Theme.alpha("white", 0.35)
                Layout.preferredWidth: 12
                Layout.preferredHeight: 12
            }
        }

        // A column of its own: a row that leaves while the island is still springing
        // into shape left the layout around it with a destroyed item to place.
        Column {
            spacing: 10
            Layout.fillWidth: true

            Repeater {
                model: content.status.tasks
                delegate: IslandTaskRow {
                    width: parent ? parent.width : 0
                }
            }
        }
    }
}
