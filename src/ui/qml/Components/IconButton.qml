import QtQuick
import QtQuick.Controls
import Vexlo

// A borderless 24-point symbol button; its help text is its tooltip and its name.
AbstractButton {
    id: button

    property string symbol
    property string help

    implicitWidth: 24
    implicitHeight: 24
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.onPressAction: button.clicked()
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600

    background: Rectangle {
        radius: width / 2
        color: button.hovered ? Theme.alpha(button.palette.windowText, 0.10) : "transparent"
    }
    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            width: 14
            height: 14
            symbol: button.symbol
            color: button.palette.windowText
        }
    }
}
