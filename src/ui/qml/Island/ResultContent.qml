import QtQuick
import QtQuick.Layouts
import Vexlo

// What became of a drop, a choice or something captured: a filling ring with a
// check mark or a cross, a title and a line of detail.
PhaseContent {
    id: content

    property bool ok: true
    property string title
    property string detail
    property real ring: 0

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 10

        ResultIcon {
            ok: content.ok
            ring: content.ring
        }
        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true
            Text {
                objectName: content.ok ? "islandSuccessTitle" : "islandFailureTitle"
                text: content.title
                color: "white"
                font.pointSize: Theme.pt(13)
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
            Text {
                objectName: content.ok ? "islandSuccessDetail" : "islandFailureDetail"
                text: content.detail
                color: Theme.alpha("white", 0.6)
                font.pointSize: Theme.pt(11)
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
