import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Vexlo

// The drag is over the island: a pulsing arrow inside a border of marching dashes.
PhaseContent {
    id: content

    property string dragHint
    property string dragSymbol
    // Where the dashes are along the border; the island moves it while the drag stays.
    property real dashPhase: 0

    Shape {
        id: border
        x: -4
        y: 0
        width: parent.width + 8
        // Two below the drag's description, as far as the content's own padding allows.
        height: column.y + hintLabel.y + hintLabel.height + 2
        antialiasing: true
        Accessible.ignored: true

        readonly property real r: 22
        // Inside the outline: the stroke's centre half its width in.
        readonly property real inset: 0.75

        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.alpha(Theme.named("orange"), 0.8)
            strokeWidth: 1.5
            strokeStyle: ShapePath.DashLine
            // In stroke widths: dashes of 7, gaps of 6.
            dashPattern: [7 / 1.5, 6 / 1.5]
            dashOffset: content.dashPhase / 1.5
            startX: border.r
            startY: border.inset
            PathLine { x: border.width - border.r; y: border.inset }
            PathArc { x: border.width - border.inset; y: border.r; radiusX: border.r - border.inset; radiusY: border.r - border.inset }
            PathLine { x: border.width - border.inset; y: border.height - border.r }
            PathArc { x: border.width - border.r; y: border.height - border.inset; radiusX: border.r - border.inset; radiusY: border.r - border.inset }
            PathLine { x: border.r; y: border.height - border.inset }
            PathArc { x: border.inset; y: border.height - border.r; radiusX: border.r - border.inset; radiusY: border.r - border.inset }
            PathLine { x: border.inset; y: border.r }
            PathArc { x: border.r; y: border.inset; radiusX: border.r - border.inset; radiusY: border.r - border.inset }
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
        spacing: 4

        Rectangle {
            id: badge
            color: Theme.named("orange")
            radius: width / 2
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true

            SymbolIcon {
                anchors.centerIn: parent
                width: 22
                height: 22
                symbol: "arrow.down"
                color: "white"
            }
            SequentialAnimation on scale {
                running: content.shown
                loops: Animation.Infinite
                NumberAnimation { to: 1.12; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
            }
        }
        Text {
            text: qsTr("Release to download")
            color: "white"
            font.pointSize: Theme.pt(14)
            font.weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.alignment: Qt.AlignHCenter
        }
        DragHintLabel {
            id: hintLabel
            objectName: "islandTargetedHint"
            text: content.dragHint
            symbol: content.dragSymbol
            textOpacity: 0.65
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            Layout.bottomMargin: 12
        }
    }
}
