import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A licence text over the settings window, with a picker when the component has
// several; also shows a build-information file.
Popup {
    id: sheet

    // The text of a licence file, by name.
    property var textOf: file => ""
    property string title
    property var files: []
    property string fixedText

    function showLicense(name, licenseFiles) {
        title = qsTr("%1 License").arg(name)
        files = licenseFiles
        fixedText = ""
        picker.currentIndex = 0
        open()
    }
    function showText(name, text) {
        title = name
        files = []
        fixedText = text
        open()
    }

    objectName: "licenseSheet"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(620, parent ? parent.width - 40 : 620)
    height: Math.min(480, parent ? parent.height - 40 : 480)
    modal: true
    padding: 16

    background: Rectangle {
        radius: 10
        color: sheet.palette.window
        border.width: 1
        border.color: Theme.alpha(sheet.palette.windowText, 0.15)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Label {
                text: sheet.title
                font.pointSize: Theme.pt(14)
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            ComboBox {
                id: picker
                objectName: "licenseFile"
                visible: sheet.files.length > 0
                model: sheet.files
                Layout.preferredWidth: 260
                Accessible.name: qsTr("License file")
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            background: Rectangle {
                radius: 6
                color: Theme.alpha(sheet.palette.windowText, 0.05)
            }
            TextArea {
                objectName: "licenseText"
                text: sheet.files.length > 0 ? sheet.textOf(picker.currentText) : sheet.fixedText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: Theme.monospace.family
                font.pointSize: Theme.pt(11)
                padding: 10
                background: null
                Accessible.name: sheet.title
            }
        }
        RowLayout {
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "closeLicense"
                text: qsTr("Close")
                highlighted: true
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: sheet.close()
            }
        }
    }
    Shortcut {
        enabled: sheet.opened
        sequences: ["Return", "Enter"]
        onActivated: sheet.close()
    }
}
