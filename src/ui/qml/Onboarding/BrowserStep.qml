import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The browser extension: whether it reaches Vexlo yet, and how to set it up.
ColumnLayout {
    id: step

    required property OnboardingModel model
    readonly property bool extensionOn: model.extensionState === "enabled"

    spacing: 12

    StepHeading {
        title: qsTr("Turn on the browser extension")
        subtitle: qsTr("With the extension on, clicking a download link in your browser sends it straight to Vexlo.")
        Layout.fillWidth: true
        Layout.bottomMargin: 4
    }

    // A browser's extension page in miniature, following the real state.
    Rectangle {
        radius: 10
        color: step.palette.base
        border.width: 1
        border.color: Theme.alpha(step.palette.windowText, 0.12)
        Layout.fillWidth: true
        Layout.preferredHeight: picture.implicitHeight

        ColumnLayout {
            id: picture
            anchors.fill: parent
            spacing: 0

            RowLayout {
                spacing: 5
                Layout.margins: 8
                Repeater {
                    model: ["#ff5f57", "#febc2e", "#28c840"]
                    delegate: Rectangle {
                        required property string modelData
                        width: 8
                        height: 8
                        radius: 4
                        color: modelData
                    }
                }
                Label {
                    text: qsTr("Extensions")
                    font.pointSize: Theme.pt(11)
                    font.weight: Font.DemiBold
                    Layout.leftMargin: 6
                }
            }
            Rectangle {
                color: Theme.alpha(step.palette.windowText, 0.08)
                Layout.fillWidth: true
                Layout.preferredHeight: 1
            }
            RowLayout {
                spacing: 10
                Layout.margins: 10
                SymbolIcon {
                    symbol: step.extensionOn ? "checkmark.square.fill" : "square"
                    color: step.extensionOn ? Theme.named("blue") : step.palette.placeholderText
                }
                Image {
                    source: "qrc:/vexlo/icons/com.ombrel.vexlo.svg"
                    sourceSize.width: 26
                    sourceSize.height: 26
                    Accessible.ignored: true
                }
                Label {
                    text: qsTr("Vexlo for your browser")
                    font.weight: Font.Medium
                    Layout.fillWidth: true
                }
                ExtensionStateChip {
                    extensionState: step.model.extensionState
                    text: step.model.extensionStateText
                }
            }
        }
    }

    ColumnLayout {
        spacing: 8
        Layout.fillWidth: true
        StepLine {
            number: 1
            text: qsTr("Click “Open Browser Settings”.")
            Layout.fillWidth: true
        }
        StepLine {
            number: 2
            text: qsTr("Click “Install” beside your browser.")
            Layout.fillWidth: true
        }
        StepLine {
            number: 3
            text: qsTr("Load the extension from the folder Vexlo shows you.")
            Layout.fillWidth: true
        }
    }

    Button {
        text: qsTr("Open Browser Settings")
        Accessible.name: text
        Accessible.onPressAction: clicked()
        onClicked: AppContext.showWindow("settings", "browser")
    }
    Label {
        text: qsTr("Using another browser? You can add its extension later in Settings ▸ Browsers.")
        font.pointSize: Theme.pt(11)
        color: step.palette.placeholderText
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
