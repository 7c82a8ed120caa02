import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The filled button of a view's main action.
Button {
    id: button

    property bool small: false
    // A symbol of the icon table before the title; none when empty.
    property string symbol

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
    // The spacers keep the title centred when the button is wider than it.
    contentItem: RowLayout {
        spacing: 0
        Item {
            Layout.fillWidth: true
        }
        SymbolIcon {
            visible: button.symbol !== ""
            symbol: button.symbol
            color: button.palette.window
            Layout.preferredWidth: button.small ? 12 : 15
            Layout.preferredHeight: button.small ? 12 : 15
        }
        Label {
            text: button.text
            font: button.font
            color: button.palette.window
            leftPadding: button.symbol !== "" ? 6 : 0
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
