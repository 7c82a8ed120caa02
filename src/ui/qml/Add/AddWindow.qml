import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Vexlo

// Pasting links, one or many: what kinds they are, a preview and the options of
// a video page, and adding them all at once.
ChromeWindow {
    id: window

    // The opener's text; the clipboard's links when it gives none.
    property string prefill

    color: palette.window

    AddDownloadModel {
        id: addModel
        objectName: "addDownloadModel"
        context: AppContext
        onFinished: window.close()
    }

    Component.onCompleted: {
        addModel.appear(window.prefill)
        editor.forceActiveFocus()
        editor.cursorPosition = editor.length
    }

    // Return in the editor starts a new line; elsewhere, and with Ctrl anywhere, it adds.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !editor.activeFocus
        onActivated: addModel.submit()
    }
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: addModel.submit()
    }

    FileDialog {
        id: torrentDialog
        title: qsTr("Choose .torrent File…")
        fileMode: FileDialog.OpenFiles
        nameFilters: [qsTr("Torrent files (*.torrent)"), qsTr("Metalink files (*.metalink *.meta4)")]
        onAccepted: addModel.addTorrentFiles(selectedFiles)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Label {
                text: qsTr("Paste links (one per line)")
                font.pointSize: Theme.pt(13)
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Label {
                text: qsTr("Batch tip: photo_[01-50].jpg expands to 50 links.")
                font.pointSize: Theme.pt(10)
                color: window.palette.placeholderText
                Accessible.name: text
            }
        }

        Rectangle {
            radius: 8
            color: window.palette.base
            border.width: 1
            border.color: Theme.alpha(window.palette.windowText, editor.activeFocus ? 0.35 : 0.15)
            Layout.fillWidth: true
            Layout.preferredHeight: 110

            ScrollView {
                anchors.fill: parent
                anchors.margins: 1
                TextArea {
                    id: editor
                    objectName: "addLinksEditor"
                    text: addModel.text
                    font: Theme.monospace
                    wrapMode: TextEdit.WrapAnywhere
                    selectByMouse: true
                    background: null
                    Accessible.name: qsTr("Links")
                    Accessible.role: Accessible.EditableText
                    onTextChanged: addModel.text = text
                }
            }
        }

        RowLayout {
            spacing: 6
            Layout.fillWidth: true

            Label {
                objectName: "noLinksLabel"
                visible: addModel.links.length === 0
                text: qsTr("No valid links yet")
                font.pointSize: Theme.pt(10)
                color: window.palette.placeholderText
                Accessible.name: text
            }
            Row {
                spacing: 6
                Repeater {
                    model: addModel.kindChips
                    delegate: Label {
                        required property var modelData
                        objectName: "kindChip_" + modelData.kind
                        text: modelData.label
                        font.pointSize: Theme.pt(10)
                        font.weight: Font.Medium
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 2
                        bottomPadding: 2
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        background: Rectangle {
                            radius: height / 2
                            color: Theme.alpha(window.palette.windowText, 0.08)
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            OptionCheckBox {
                objectName: "forceVideoBox"
                text: qsTr("Force video mode")
                checked: addModel.forceVideo
                onToggled: addModel.forceVideo = checked
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Use yt-dlp for sites not on the built-in list (1,800+ sites supported)")
                Accessible.description: ToolTip.text
            }
        }

        VideoOptionsGroup {
            visible: addModel.hasVideo
            model: addModel
            Layout.fillWidth: true
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Button {
                objectName: "chooseTorrentButton"
                text: qsTr("Choose .torrent File…")
                Accessible.name: text
                onClicked: torrentDialog.open()
            }
            OptionCheckBox {
                objectName: "addPausedBox"
                text: qsTr("Add paused")
                checked: addModel.startPaused
                onToggled: addModel.startPaused = checked
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "addCancelButton"
                text: qsTr("Cancel")
                Accessible.name: text
                onClicked: window.close()
            }
            PrimaryButton {
                objectName: "addSubmitButton"
                text: addModel.submitTitle
                enabled: addModel.links.length > 0
                onClicked: addModel.submit()
            }
        }
    }
}
