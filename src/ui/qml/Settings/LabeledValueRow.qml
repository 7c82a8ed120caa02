import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A named value: its title at the left, the value (or whatever the row holds) at the right.
RowLayout {
    id: row

    property alias text: title.text
    property alias value: shown.text
    // Items after the value, such as a state drawn with an icon.
    default property alias content: extra.data

    spacing: 12
    Layout.fillWidth: true

    Label {
        id: title
        Layout.alignment: Qt.AlignTop
        Accessible.ignored: true
    }
    // Also the room that pushes the row's own items to the right when there is no value.
    Label {
        id: shown
        color: row.palette.placeholderText
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.name: title.text + ": " + text
        Accessible.ignored: text === ""
    }
    RowLayout {
        id: extra
        visible: children.length > 0
        spacing: 6
    }
}
