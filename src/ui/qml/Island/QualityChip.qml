import QtQuick
import QtQuick.Controls
import Vexlo

// One choice of the quality question: a capsule with its label, white when it is
// what the video gets anyway, faintly white otherwise and brighter under the pointer.
AbstractButton {
    id: chip

    property bool highlighted: false

    implicitHeight: 30
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    Accessible.onPressAction: chip.clicked()

    background: Rectangle {
        radius: height / 2
        color: chip.highlighted ? "white" : Theme.alpha("white", chip.hovered ? 0.26 : 0.14)
    }
    contentItem: Text {
        text: chip.text
        color: chip.highlighted ? "black" : "white"
        font.pointSize: Theme.pt(12)
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
