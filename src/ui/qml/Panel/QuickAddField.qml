import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// One line to add a link: Return or "Download" adds what it holds; while it is
// empty, the button beside it pastes the clipboard's text instead.
Rectangle {
    id: box

    required property MenuBarModel menuModel

    implicitHeight: 28
    radius: 7
    color: Theme.alpha(palette.windowText, field.activeFocus ? 0.08 : 0.05)
    border.width: field.activeFocus ? 1 : 0
    border.color: Theme.alpha(palette.windowText, 0.30)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 3
        spacing: 4

        SymbolIcon {
            symbol: "link"
            color: box.palette.placeholderText
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
        }
        TextField {
            id: field
            objectName: "quickLinkField"
            text: box.menuModel.quickLink
            placeholderText: qsTr("Paste a link…")
            background: null
            leftPadding: 2
            rightPadding: 2
            topPadding: 0
            bottomPadding: 0
            selectByMouse: true
            font.pointSize: Theme.pt(12)
            Layout.fillWidth: true
            Accessible.name: placeholderText
            onTextEdited: box.menuModel.quickLink = text
            onAccepted: box.menuModel.addQuick()
        }
        PrimaryButton {
            objectName: "quickDownload"
            visible: box.menuModel.quickLink !== ""
            small: true
            text: qsTr("Download")
            onClicked: box.menuModel.addQuick()
        }
        IconButton {
            objectName: "quickPaste"
            visible: box.menuModel.quickLink === ""
            symbol: "doc.on.clipboard"
            help: qsTr("Paste from clipboard")
            onClicked: box.menuModel.pasteFromClipboard()
        }
    }
}
