import QtQuick
import QtQuick.Layouts
import Vexlo

// What is being dragged, in a few words and a symbol.
RowLayout {
    id: hint

    property string text
    property string symbol
    property real textOpacity: 0.6

    spacing: 4

    SymbolIcon {
        symbol: hint.symbol
        color: Theme.alpha("white", hint.textOpacity)
        Layout.preferredWidth: 12
        Layout.preferredHeight: 12
    }
    Text {
        text: hint.text
        color: Theme.alpha("white", hint.textOpacity)
        font.pointSize: Theme.pt(11)
        maximumLineCount: 1
        elide: Text.ElideMiddle
        Layout.fillWidth: true
    }
}
