import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Hours of the day from one time to another, each in minutes after midnight.
RowLayout {
    id: row

    property int start: 0
    property int end: 0
    signal startPicked(int minutes)
    signal endPicked(int minutes)

    spacing: 8
    Layout.fillWidth: true

    Label {
        text: qsTr("From")
    }
    TimePicker {
        objectName: "timeRangeStart"
        name: qsTr("From")
        minutes: row.start
        onPicked: (minutes) => row.startPicked(minutes)
    }
    Label {
        text: qsTr("to")
    }
    TimePicker {
        objectName: "timeRangeEnd"
        name: qsTr("to")
        minutes: row.end
        onPicked: (minutes) => row.endPicked(minutes)
    }
    Item {
        Layout.fillWidth: true
    }
}
