import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A line of text with its buttons at the right.
RowLayout {
    id: row

    property alias text: title.text
    default property alias actions: buttons.data

    spacing: 12
    Layout.fillWidth: true

    Label {
        id: title
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    RowLayout {
        id: buttons
        spacing: 8
    }
}
