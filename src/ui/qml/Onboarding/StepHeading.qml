import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The title and the sentence every step opens with.
ColumnLayout {
    id: heading

    property string title
    property string subtitle

    spacing: 6

    Label {
        text: heading.title
        font.pointSize: Theme.pt(24)
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }
    Label {
        text: heading.subtitle
        color: heading.palette.placeholderText
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
