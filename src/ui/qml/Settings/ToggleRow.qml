import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A setting that is on or off: its title, and a switch at the right.
RowLayout {
    id: row

    property alias text: title.text
    property alias checked: control.checked
    signal toggled(bool on)

    spacing: 12
    Layout.fillWidth: true
    opacity: enabled ? 1 : 0.45

    Label {
        id: title
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.ignored: true
    }
    Switch {
        id: control
        padding: 0
        Accessible.name: title.text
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
