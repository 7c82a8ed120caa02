import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A borderless button: its title, after a symbol when it has one, on a highlight
// that shows only while hovered.
AbstractButton {
    id: button

    property string symbol
    property real pointSize: 11

    implicitHeight: 24
    leftPadding: 6
    rightPadding: 6
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    font.pointSize: Theme.pt(pointSize)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    background: Rectangle {
        radius: 6
        color: button.down ? Theme.alpha(button.palette.windowText, 0.14)
             : button.hovered ? Theme.alpha(button.palette.windowText, 0.07) : "transparent"
    }
    // The spacers keep the title centred when the button is wider than it.
    contentItem: RowLayout {
        spacing: 4
        Item {
            Layout.fillWidth: true
        }
        SymbolIcon {
            visible: button.symbol !== ""
            symbol: button.symbol
            Layout.preferredWidth: 13
            Layout.preferredHeight: 13
            color: button.palette.windowText
        }
        Label {
            text: button.text
            font: button.font
            Accessible.ignored: true
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
