import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Browsers: the capture server the extension talks to, the extension's state in
// each browser with its helper program registered there in one click, and the
// steps to load the extension.
SettingsForm {
    id: pane

    // The steps to load the extension; folded away at first.
    property bool showSteps: false

    BrowsersModel {
        id: browsers
        objectName: "browsersModel"
        context: AppContext
    }

    SettingsSection {
        ToggleRow {
            objectName: "captureFromBrowser"
            text: qsTr("Capture downloads from browsers")
            checked: AppContext.settings.captureFromBrowser
            onToggled: on => AppContext.settings.captureFromBrowser = on
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Label {
                text: qsTr("Status")
                Layout.fillWidth: true
            }
            Rectangle {
                width: 8
                height: 8
                radius: 4
                color: browsers.serverRunning ? Theme.named("green") : Theme.named("red")
            }
            Label {
                objectName: "serverStatus"
                text: browsers.serverStatus
                color: pane.palette.placeholderText
            }
        }
        NumberFieldRow {
            objectName: "localServerPortRow"
            text: qsTr("Port")
            placeholder: "51789"
            fieldWidth: 80
            shown: String(AppContext.settings.localServerPort)
            validator: IntValidator {
                bottom: 1024
                top: 65535
            }
            onEdited: text => AppContext.settings.localServerPort = parseInt(text)
        }
        Caption {
            objectName: "localServerPortNote"
            text: browsers.portNote
            visible: text !== ""
        }
    }

    SettingsSection {
        header: qsTr("Browser extension")
        footer: qsTr("If clicking a download link does nothing: make sure the Vexlo extension is turned on and "
                     + "allowed on every website, then reload the page. Hold Alt while clicking to download with "
                     + "the browser instead.")

        Label {
            text: qsTr("The extension hands downloads to Vexlo, and a small helper program lets it start Vexlo "
                       + "when it is not running. Register the helper with each browser you use.")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Repeater {
            model: browsers
            delegate: RowLayout {
                id: browserRow
                required property int index
                required property string browserId
                required property string name
                required property string extensionState
                required property string stateText
                required property bool installed
                required property bool present

                objectName: "browser_" + browserId
                spacing: 10
                Layout.fillWidth: true

                Label {
                    text: browserRow.name
                    Layout.preferredWidth: 80
                }
                ExtensionStateChip {
                    objectName: "extensionState_" + browserRow.browserId
                    extensionState: browserRow.extensionState
                    text: browserRow.stateText
                }
                Item {
                    Layout.fillWidth: true
                }
                Caption {
                    visible: !browserRow.present && !browserRow.installed
                    text: qsTr("Not run yet")
                    Layout.fillWidth: false
                }
                Button {
                    objectName: "registerHost_" + browserRow.browserId
                    text: browserRow.installed ? qsTr("Remove") : qsTr("Install")
                    // A browser the user never ran has no folder to register in yet.
                    enabled: browserRow.installed || browserRow.present
                    Accessible.name: browserRow.installed ? qsTr("Remove from %1").arg(browserRow.name)
                                                          : qsTr("Install for %1").arg(browserRow.name)
                    Accessible.onPressAction: clicked()
                    onClicked: browserRow.installed ? browsers.remove(browserRow.index)
                                                    : browsers.install(browserRow.index)
                }
            }
        }
        Caption {
            objectName: "browsersError"
            visible: text !== ""
            text: browsers.lastError
            color: Theme.named("red")
        }
    }

    SettingsSection {
        PlainButton {
            objectName: "extensionSteps"
            text: qsTr("Load the extension: Chromium, Chrome, Brave, Vivaldi, Firefox")
            symbol: "chevron.right"
            leftPadding: 0
            Accessible.role: Accessible.ButtonDropDown
            onClicked: pane.showSteps = !pane.showSteps
        }
        Label {
            objectName: "extensionStepsText"
            visible: pane.showSteps
            text: qsTr("1. Click “Show Extension Folder” below.\n"
                       + "2. Open the browser’s extensions page (chrome://extensions, brave://extensions or "
                       + "vivaldi://extensions) and turn on Developer mode.\n"
                       + "3. Click “Load unpacked” and choose that folder.\n"
                       + "In Firefox, open about:debugging, choose This Firefox, click “Load Temporary Add-on…” "
                       + "and choose manifest.json in that folder.\n"
                       + "(After the official release the extension can be installed from the Chrome Web Store.)")
            wrapMode: Text.Wrap
            lineHeight: 1.15
            Layout.fillWidth: true
        }
        RowLayout {
            visible: pane.showSteps
            spacing: 8
            Button {
                objectName: "showExtensionFolder"
                text: qsTr("Show Extension Folder")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: browsers.showExtensionFolder()
            }
            Button {
                text: qsTr("Open Chrome Web Store")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: Qt.openUrlExternally("https://chromewebstore.google.com/search/Vexlo")
            }
        }
    }
}
