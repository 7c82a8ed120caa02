import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A numbered instruction.
RowLayout {
    id: line

    property int number
    property string text

    spacing: 10

    Rectangle {
        radius: 10
        color: Theme.alpha(line.palette.windowText, 0.85)
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
        Label {
            anchors.centerIn: parent
            text: Number(line.number).toLocaleString(Qt.locale(), "f", 0)
            font.pointSize: Theme.pt(11)
            font.weight: Font.Bold
            color: line.palette.window
            Accessible.ignored: true
        }
    }
    Label {
        text: line.text
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
