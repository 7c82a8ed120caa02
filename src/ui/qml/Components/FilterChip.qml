import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A filter on a capsule with the number of tasks it matches.
AbstractButton {
    id: chip

    property int count: 0
    property bool selected: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 26
    horizontalPadding: 10
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    checkable: false
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: count
    Accessible.checked: selected
    Accessible.onPressAction: chip.clicked()

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? Theme.alpha(chip.palette.windowText, 0.90) : Theme.alpha(chip.palette.windowText, 0.06)
    }
    contentItem: RowLayout {
        spacing: 5
        Label {
            text: chip.text
            color: chip.selected ? chip.palette.window : chip.palette.windowText
            font.weight: Font.Medium
            Accessible.ignored: true
        }
        Label {
            text: chip.count
            color: chip.selected ? chip.palette.window : chip.palette.windowText
            opacity: 0.6
            Accessible.ignored: true
        }
    }
}
