import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A setting with a few named values: its title, and a menu of the values at the right.
RowLayout {
    id: row

    property alias text: title.text
    // Entries with a `value` and a `label`.
    property alias options: control.model
    // The value shown; the entry with it is selected.
    property var value
    signal picked(var value)

    spacing: 12
    Layout.fillWidth: true

    Label {
        id: title
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.ignored: true
    }
    ComboBox {
        id: control
        objectName: row.objectName + "Menu"
        textRole: "label"
        valueRole: "value"
        // Read again once the entries are there: they may come after the value.
        currentIndex: count > 0 ? indexOfValue(row.value) : -1
        implicitContentWidthPolicy: ComboBox.WidestText
        Accessible.name: title.text
        onActivated: row.picked(currentValue)
    }
}
