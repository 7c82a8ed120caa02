import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A time of day as hours and minutes; `minutes` counts from midnight.
RowLayout {
    id: picker

    property int minutes: 0
    // What the picker stands for, for screen readers ("From", "to").
    property string name
    signal picked(int minutes)

    spacing: 2

    SpinBox {
        id: hours
        objectName: picker.objectName + "Hours"
        from: 0
        to: 23
        value: Math.floor(picker.minutes / 60)
        editable: true
        wrap: true
        textFromValue: (value) => String(value).padStart(2, "0")
        valueFromText: (text) => parseInt(text) || 0
        Accessible.name: qsTr("%1 hours").arg(picker.name)
        onValueModified: picker.picked(value * 60 + minutesOfHour.value)
    }
    Label {
        text: ":"
        Accessible.ignored: true
    }
    SpinBox {
        id: minutesOfHour
        objectName: picker.objectName + "Minutes"
        from: 0
        to: 59
        value: picker.minutes % 60
        editable: true
        wrap: true
        textFromValue: (value) => String(value).padStart(2, "0")
        valueFromText: (text) => parseInt(text) || 0
        Accessible.name: qsTr("%1 minutes").arg(picker.name)
        onValueModified: picker.picked(hours.value * 60 + value)
    }
}
