import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A number the person steps up and down within bounds: its title with the number
// ("%1" in `format`), and the arrows.
RowLayout {
    id: row

    // Holds "%1" where the number goes.
    property string format
    property alias value: control.value
    property alias from: control.from
    property alias to: control.to
    property alias stepSize: control.stepSize
    signal stepped(int value)

    spacing: 12
    Layout.fillWidth: true

    Label {
        text: row.format.arg(control.value)
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    SpinBox {
        id: control
        objectName: row.objectName + "Spin"
        editable: false
        Accessible.name: row.format.arg(control.value)
        onValueModified: row.stepped(value)
    }
}
