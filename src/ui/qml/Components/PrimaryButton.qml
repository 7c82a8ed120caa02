import QtQuick
import QtQuick.Controls
import Vexlo

// The filled button of a view's main action.
Button {
    id: button

    property bool small: false

    implicitHeight: small ? 22 : 28
    leftPadding: 14
    rightPadding: 14
    font.pointSize: Theme.pt(small ? 11 : 13)
    font.weight: Font.DemiBold
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    background: Rectangle {
        radius: 7
        color: Theme.alpha(button.palette.windowText, button.down ? 0.70 : 0.90)
        opacity: button.enabled ? 1 : 0.35
    }
    contentItem: Label {
        text: button.text
        font: button.font
        color: button.palette.window
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
