import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A note in small type and the secondary colour.
Label {
    font.pointSize: Theme.pt(11)
    color: palette.placeholderText
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}
