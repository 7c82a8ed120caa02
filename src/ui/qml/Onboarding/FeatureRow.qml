import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// One thing Vexlo does well, on the welcome step.
Rectangle {
    id: row

    property string symbol
    property string title
    property string text

    implicitHeight: layout.implicitHeight + 20
    radius: 12
    color: palette.base
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + text

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        Rectangle {
            radius: 8
            color: Theme.alpha(row.palette.windowText, 0.06)
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            SymbolIcon {
                anchors.centerIn: parent
                symbol: row.symbol
                width: 18
                height: 18
            }
        }
        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true
            Label {
                text: row.title
                font.pointSize: Theme.pt(13)
                font.weight: Font.DemiBold
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            Label {
                text: row.text
                font.pointSize: Theme.pt(12)
                color: row.palette.placeholderText
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
    }
}
