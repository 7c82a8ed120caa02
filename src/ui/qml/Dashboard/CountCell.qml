import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A count in bold figures over its small label.
ColumnLayout {
    id: cell

    property int value: 0
    property string label

    spacing: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: value

    Label {
        objectName: "countValue"
        text: cell.value
        font.pointSize: Theme.pt(20)
        font.weight: Font.Bold
        Accessible.ignored: true
    }
    Label {
        text: cell.label
        color: cell.palette.placeholderText
        font.pointSize: Theme.pt(10)
        font.weight: Font.Medium
        font.letterSpacing: 0.4
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: Theme.pt(10) * 0.7
        elide: Text.ElideRight
        maximumLineCount: 1
        Layout.fillWidth: true
        Accessible.ignored: true
    }
}
