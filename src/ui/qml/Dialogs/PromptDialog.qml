import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// One question of the prompter: a message, its explanation, an optional text
// field and the answer buttons. A question that answers itself shows its seconds
// on the button it will choose.
ApplicationWindow {
    id: dialog

    required property PromptRequest request

    title: request.message
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    font: Theme.font
    // Wider than usual only when its buttons need it.
    width: Math.max(460, answers.implicitWidth + 40)
    height: Math.max(content.implicitHeight + 40, 140)
    minimumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: palette.window

    onClosing: request.dismiss()

    function choose(index) {
        if (index >= 0)
            request.answer(index)
    }

    Shortcut {
        sequence: "Escape"
        onActivated: dialog.choose(dialog.request.cancelButton)
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10

        RowLayout {
            spacing: 14
            Layout.fillWidth: true
            SymbolIcon {
                visible: dialog.request.style !== "informational"
                symbol: "exclamationmark.triangle.fill"
                color: dialog.request.style === "critical" ? Theme.statusColor("failed") : Theme.statusColor("paused")
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                Label {
                    objectName: "promptMessage"
                    text: dialog.request.message
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "promptText"
                    visible: text !== ""
                    text: dialog.request.informativeText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                }
            }
        }
        TextField {
            id: field
            objectName: "promptField"
            visible: dialog.request.asksText
            text: dialog.request.text
            placeholderText: dialog.request.placeholder
            font: dialog.request.monospaced ? Theme.monospace : dialog.font
            selectByMouse: true
            focus: visible
            Layout.fillWidth: true
            Accessible.name: dialog.request.placeholder !== "" ? dialog.request.placeholder : dialog.request.message
            onTextChanged: dialog.request.text = text
            onAccepted: dialog.choose(dialog.request.defaultButton)
        }
        RowLayout {
            id: answers
            spacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 6
            Item { Layout.fillWidth: true }
            Repeater {
                model: dialog.request.buttons
                Button {
                    required property int index
                    required property string modelData
                    objectName: "promptButton" + index
                    text: index === dialog.request.timeoutButton && dialog.request.remainingSeconds >= 0
                          ? qsTr("%1 (%2)").arg(modelData).arg(dialog.request.remainingSeconds) : modelData
                    highlighted: index === dialog.request.defaultButton
                    Accessible.name: modelData
                    Accessible.onPressAction: clicked()
                    onClicked: dialog.choose(index)
                }
            }
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !dialog.request.asksText
        onActivated: dialog.choose(dialog.request.defaultButton)
    }
}
