import QtQuick
import QtQuick.Layouts
import Vexlo

// One moving download: its title, its percentage and an orange bar that never
// shrinks to nothing, so a download that has just begun still shows.
ColumnLayout {
    id: row

    required property string title
    required property real progress

    objectName: "islandTaskRow"
    spacing: 4
    implicitHeight: 26
    Accessible.role: Accessible.ListItem
    Accessible.name: row.title

    RowLayout {
        spacing: 6
        Layout.fillWidth: true
        Text {
            text: row.title
            color: Theme.alpha("white", 0.9)
            font.pointSize: Theme.pt(11)
            font.weight: Font.Medium
            maximumLineCount: 1
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }
        Text {
            text: qsTr("%1%").arg((row.progress * 100).toFixed(0))
            color: Theme.alpha("white", 0.6)
            font.pointSize: Theme.pt(11)
        }
    }
    Rectangle {
        color: Theme.alpha("white", 0.14)
        radius: height / 2
        Layout.fillWidth: true
        Layout.preferredHeight: 4
        Accessible.ignored: true

        Rectangle {
            width: Math.max(4, parent.width * Math.min(1, row.progress))
            height: parent.height
            radius: height / 2
            color: Theme.named("orange")
        }
    }
}
