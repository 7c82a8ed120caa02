import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A short state in its colour, after its symbol: "Installed" in green, a failure in red.
RowLayout {
    id: label

    property alias text: title.text
    property alias font: title.font
    property string symbol
    property color tint: palette.windowText
    // Longer texts wrap at this width.
    property real maximumTextWidth: 360

    spacing: 5

    SymbolIcon {
        visible: label.symbol !== ""
        symbol: label.symbol
        color: label.tint
        Layout.preferredWidth: 14
        Layout.preferredHeight: 14
    }
    Label {
        id: title
        color: label.tint
        wrapMode: Text.Wrap
        Layout.maximumWidth: label.maximumTextWidth
    }
}
