import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A card of the dashboard: its small title, a note at the right when there is one,
// and its content below, on a rounded tile that stands off the page.
Item {
    id: card

    property string title
    property string trailing
    // A card without a fixed height takes its content's.
    property real fixedHeight: 0
    default property alias content: body.data

    implicitHeight: fixedHeight > 0 ? fixedHeight : column.implicitHeight + 32
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    CardTile {
        anchors.fill: parent
    }
    CardOutline {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Label {
                text: card.title
                color: card.palette.placeholderText
                font.pointSize: Theme.pt(11)
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                Accessible.ignored: true
            }
            Item {
                Layout.fillWidth: true
            }
            Label {
                objectName: "cardTrailing"
                visible: card.trailing !== ""
                text: card.trailing
                color: card.palette.placeholderText
                font.pointSize: Theme.pt(11)
                elide: Text.ElideLeft
                maximumLineCount: 1
                Layout.maximumWidth: column.width * 0.7
            }
        }
        ColumnLayout {
            id: body
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: card.fixedHeight > 0
        }
    }
}
