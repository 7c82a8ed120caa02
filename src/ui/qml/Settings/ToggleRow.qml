import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A setting that is on or off: its title, and a switch at the right.
Item {
    id: row

    property alias text: title.text
    property alias checked: control.checked
    signal toggled(bool on)

    // Anchored rather than in a row layout: a wrapping title re-measured after the
    // first pass left the switch where the first pass put it.
    implicitHeight: Math.max(title.implicitHeight, control.implicitHeight)
    implicitWidth: title.implicitWidth + control.implicitWidth + 12
    Layout.fillWidth: true
    opacity: enabled ? 1 : 0.45

    Label {
        id: title
        anchors.left: parent.left
        anchors.right: control.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    Switch {
        id: control
        objectName: row.objectName + "Switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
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
