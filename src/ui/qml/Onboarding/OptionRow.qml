import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A way of capturing links, with its switch.
RowLayout {
    id: row

    property string symbol
    property string title
    property string text
    property bool isOn
    signal toggled(bool on)

    spacing: 12

    SymbolIcon {
        symbol: row.symbol
        Layout.preferredWidth: 22
        Layout.preferredHeight: 18
        Layout.leftMargin: 12
    }
    ColumnLayout {
        spacing: 1
        Layout.fillWidth: true
        Layout.topMargin: 9
        Layout.bottomMargin: 9
        Label {
            text: row.title
            font.pointSize: Theme.pt(13)
            font.weight: Font.Medium
            Layout.fillWidth: true
        }
        Label {
            text: row.text
            font.pointSize: Theme.pt(11)
            color: row.palette.placeholderText
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
    Switch {
        checked: row.isOn
        Layout.rightMargin: 12
        Accessible.name: row.title
        Accessible.onPressAction: flip()
        Accessible.onToggleAction: flip()
        onToggled: row.toggled(checked)

        // As a click does it.
        function flip() {
            toggle()
            toggled()
        }
    }
}
