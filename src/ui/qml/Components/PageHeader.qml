import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A page's large title with its actions at the right.
RowLayout {
    id: header

    property string title
    default property alias actions: actionRow.data

    spacing: 12

    Label {
        text: header.title
        font.pointSize: Theme.pt(22)
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
    }
    Item { Layout.fillWidth: true }
    RowLayout {
        id: actionRow
        spacing: 6
    }
}
