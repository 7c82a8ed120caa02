import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The first-start tour: what Vexlo does, the browser extension, where files go
// and how links are caught. Every switch is a setting and is stored at once;
// finishing only closes the tour and opens the main window.
ChromeWindow {
    id: window

    property int step: 0
    readonly property var steps: [
        { title: qsTr("Welcome"), symbol: "hand.wave" },
        { title: qsTr("Browsers"), symbol: "safari" },
        { title: qsTr("Folder"), symbol: "folder" },
        { title: qsTr("Capture"), symbol: "sparkles" }
    ]
    readonly property bool lastStep: step === steps.length - 1

    closesOnEscape: true
    color: palette.window

    OnboardingModel {
        id: tour
        objectName: "onboardingModel"
        context: AppContext
    }

    function finish() {
        window.close()
        AppContext.showWindow("main")
    }

    // The primary button is the default action wherever the focus is.
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: primary.clicked()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        OnboardingRail {
            steps: window.steps
            current: window.step
            onStepClicked: index => window.step = index
            Layout.preferredWidth: 240
            Layout.fillHeight: true
        }

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    id: content
                    x: 44
                    y: 36
                    width: parent.width - 88
                    sourceComponent: [welcome, browsers, folder, capture][window.step]
                    onLoaded: entrance.restart()

                    ParallelAnimation {
                        id: entrance
                        NumberAnimation { target: content; property: "x"; from: 44 + 18; to: 44; duration: 320; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
                        NumberAnimation { target: content; property: "opacity"; from: 0; to: 1; duration: 220 }
                    }
                }
            }

            RowLayout {
                spacing: 10
                Layout.fillWidth: true
                Layout.leftMargin: 36
                Layout.rightMargin: 36
                Layout.bottomMargin: 20

                Button {
                    text: window.step === 0 ? qsTr("Skip") : qsTr("Back")
                    flat: true
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: window.step === 0 ? window.finish() : --window.step
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTr("%1 / %2").arg(window.step + 1).arg(window.steps.length)
                    color: window.palette.placeholderText
                }
                PrimaryButton {
                    id: primary
                    text: window.lastStep ? qsTr("Start Using Vexlo") : qsTr("Continue")
                    onClicked: window.lastStep ? window.finish() : ++window.step
                }
            }
        }
    }

    Component {
        id: welcome
        WelcomeStep {}
    }
    Component {
        id: browsers
        BrowserStep {
            model: tour
        }
    }
    Component {
        id: folder
        FolderStep {
            model: tour
            settings: AppContext.settings
        }
    }
    Component {
        id: capture
        CaptureStep {
            settings: AppContext.settings
        }
    }
}
