import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A sidebar entry: symbol, title, and a count badge when there is something to count.
AbstractButton {
    id: button

    property string symbol
    property bool selected: false
    property int badge: 0

    implicitHeight: 34
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    background: Rectangle {
        radius: 8
        color: button.selected ? Theme.alpha(button.palette.windowText, 0.10)
             : button.hovered ? Theme.alpha(button.palette.windowText, 0.05) : "transparent"
    }
    contentItem: RowLayout {
        spacing: 8
        SymbolIcon {
            symbol: button.symbol
            Layout.leftMargin: 8
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            color: button.palette.windowText
        }
        Label {
            text: button.text
            font.weight: button.selected ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Label {
            visible: button.badge >= 1
            text: button.badge
            font.pointSize: Theme.pt(10)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            leftPadding: 5
            rightPadding: 5
            topPadding: 1
            bottomPadding: 1
            Layout.rightMargin: 8
            Layout.minimumWidth: implicitHeight
            background: Rectangle {
                radius: height / 2
                color: Theme.alpha(button.palette.windowText, 0.12)
            }
        }
    }
}
