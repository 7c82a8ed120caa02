import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A group of rows on a rounded card, with an optional title above it and an optional
// caption below it.
ColumnLayout {
    id: section

    property string header
    property string footer
    default property alias rows: content.data

    spacing: 6
    Layout.fillWidth: true

    Label {
        visible: section.header !== ""
        text: section.header
        font.pointSize: Theme.pt(11)
        font.weight: Font.DemiBold
        color: section.palette.placeholderText
        leftPadding: 4
        Accessible.role: Accessible.Heading
    }
    Rectangle {
        radius: 9
        color: Theme.alpha(section.palette.windowText, 0.035)
        border.width: 1
        border.color: Theme.alpha(section.palette.windowText, 0.08)
        implicitHeight: content.implicitHeight + 24
        Layout.fillWidth: true

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
        }
    }
    Caption {
        visible: section.footer !== ""
        text: section.footer
        leftPadding: 4
        Layout.fillWidth: true
    }
}
