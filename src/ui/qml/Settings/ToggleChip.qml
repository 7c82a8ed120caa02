import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A capsule with a symbol and a title that is either on or off.
AbstractButton {
    id: chip

    property string symbol
    property bool isOn: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 24
    leftPadding: 8
    rightPadding: 8
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.onPressAction: chip.clicked()
    Accessible.onToggleAction: chip.clicked()

    background: Rectangle {
        radius: height / 2
        color: Theme.alpha(chip.palette.windowText, chip.isOn ? 0.90 : 0.06)
        border.width: chip.visualFocus ? 2 : 0
        border.color: chip.palette.highlight
    }
    contentItem: RowLayout {
        spacing: 4
        SymbolIcon {
            symbol: chip.symbol
            width: 12
            height: 12
            color: chip.isOn ? chip.palette.window : chip.palette.windowText
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
        }
        Label {
            text: chip.text
            font.pointSize: Theme.pt(11)
            font.weight: Font.Medium
            color: chip.isOn ? chip.palette.window : chip.palette.windowText
            Accessible.ignored: true
        }
    }
}
