import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// What an empty list says instead, and the way to fill it.
ColumnLayout {
    id: empty

    property var state: ({})

    spacing: 10

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        radius: 14
        color: Theme.alpha(empty.palette.windowText, 0.06)
        SymbolIcon {
            anchors.centerIn: parent
            width: 26
            height: 26
            symbol: empty.state.symbol ?? ""
            color: empty.palette.placeholderText
        }
    }
    Label {
        objectName: "emptyTitle"
        text: empty.state.title ?? ""
        font.pointSize: Theme.pt(15)
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Label {
        text: empty.state.text ?? ""
        color: empty.palette.placeholderText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    PrimaryButton {
        objectName: "emptyAddLink"
        visible: empty.state.addButton ?? false
        text: qsTr("Add Link")
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        onClicked: AppContext.showWindow("add")
    }
}
