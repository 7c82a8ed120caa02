import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A search box: magnifying glass, the text, and a clear button while there is text.
Rectangle {
    id: box

    property alias text: field.text
    property string prompt
    readonly property bool editing: field.activeFocus

    implicitWidth: 200
    implicitHeight: 28
    radius: 8
    color: Theme.alpha(palette.windowText, editing ? 0.08 : 0.05)
    border.width: editing ? 1.5 : 0
    border.color: Theme.alpha(palette.windowText, 0.35)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: 4

        SymbolIcon {
            symbol: "magnifyingglass"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            color: box.palette.placeholderText
        }
        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: box.prompt
            background: null
            leftPadding: 2
            rightPadding: 2
            topPadding: 0
            bottomPadding: 0
            selectByMouse: true
            Accessible.name: box.prompt
            Keys.onEscapePressed: event => {
                if (field.text === "") {
                    event.accepted = false
                    return
                }
                field.clear()
            }
        }
        IconButton {
            symbol: "xmark.circle.fill"
            help: qsTr("Clear")
            visible: field.text !== ""
            onClicked: field.clear()
        }
    }
}
