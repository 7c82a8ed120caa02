import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Starting with the session, notifications, how links are caught, the language,
// the welcome guide and the default application for magnet links and torrents.
SettingsForm {
    id: pane

    readonly property var s: AppContext.settings

    GeneralSettingsModel {
        id: general
        objectName: "generalSettingsModel"
        context: AppContext
    }

    SettingsSection {
        ToggleRow {
            objectName: "launchAtLoginToggle"
            text: qsTr("Launch Vexlo at login")
            checked: pane.s.launchAtLogin
            onToggled: (on) => pane.s.launchAtLogin = on
        }
        ToggleRow {
            objectName: "showDockIconToggle"
            text: qsTr("Show task bar icon")
            checked: pane.s.showDockIcon
            onToggled: (on) => pane.s.showDockIcon = on
        }
        ToggleRow {
            objectName: "notifyOnCompleteToggle"
            text: qsTr("Notify when a download finishes")
            checked: pane.s.notifyOnComplete
            onToggled: (on) => pane.s.notifyOnComplete = on
        }
    }

    SettingsSection {
        header: qsTr("Link capture")
        ToggleRow {
            objectName: "notchDropToggle"
            text: qsTr("Drag and drop onto the notch (torrents, magnets, links)")
            checked: pane.s.notchDropEnabled
            onToggled: (on) => pane.s.notchDropEnabled = on
        }
        Caption {
            objectName: "notchDropUnavailable"
            text: AppContext.dropZoneUnavailable
            visible: text !== ""
        }
        ToggleRow {
            objectName: "notchLiveActivityToggle"
            text: qsTr("Show download progress beside the notch")
            enabled: pane.s.notchDropEnabled
            checked: pane.s.notchLiveActivity
            onToggled: (on) => pane.s.notchLiveActivity = on
        }
        ToggleRow {
            objectName: "hotkeyToggle"
            text: qsTr("Global shortcut %1: download the link on the clipboard").arg("Ctrl+Alt+D")
            checked: pane.s.hotkeyEnabled
            onToggled: (on) => pane.s.hotkeyEnabled = on
        }
        Caption {
            objectName: "hotkeyUnavailable"
            text: AppContext.shortcutUnavailable
            visible: text !== ""
        }
    }

    SettingsSection {
        header: qsTr("Clipboard capture")
        footer: qsTr("When you copy a link to a common download format, Vexlo picks it up and starts the download. Links copied inside Vexlo and hidden clipboard items (such as passwords) are ignored.")
        ToggleRow {
            objectName: "watchClipboardToggle"
            text: qsTr("Capture links you copy")
            checked: pane.s.watchClipboard
            onToggled: (on) => pane.s.watchClipboard = on
        }
        ToggleRow {
            objectName: "clipboardAutoStartToggle"
            visible: pane.s.watchClipboard
            text: qsTr("Start downloading right away (off: ask first)")
            checked: pane.s.clipboardAutoStart
            onToggled: (on) => pane.s.clipboardAutoStart = on
        }
        ToggleRow {
            objectName: "clipboardWebsitesToggle"
            visible: pane.s.watchClipboard
            text: qsTr("Video and music pages")
            checked: pane.s.clipboardWebsites
            onToggled: (on) => pane.s.clipboardWebsites = on
        }
        ColumnLayout {
            visible: pane.s.watchClipboard
            spacing: 8
            Layout.fillWidth: true
            Label {
                text: qsTr("File types")
            }
            Flow {
                spacing: 6
                Layout.fillWidth: true
                Repeater {
                    model: general.categories
                    ToggleChip {
                        required property var modelData
                        objectName: "categoryChip_" + modelData.key
                        text: modelData.title
                        symbol: modelData.symbol
                        isOn: pane.s.clipboardCategories.indexOf(modelData.key) >= 0
                        onClicked: general.toggleClipboardCategory(modelData.key)
                    }
                }
            }
        }
    }

    SettingsSection {
        PickerRow {
            objectName: "languagePicker"
            text: qsTr("Language")
            options: general.languages
            value: pane.s.language
            onPicked: (value) => pane.s.language = value
        }
        ActionRow {
            objectName: "restartNotice"
            visible: general.restartNeeded
            text: qsTr("Restart Vexlo to apply the new language.")
            Button {
                objectName: "restartNowButton"
                text: qsTr("Restart Now")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: AppContext.settingsActions.restart()
            }
        }
        ActionRow {
            text: qsTr("Welcome guide")
            Button {
                objectName: "showOnboardingButton"
                text: qsTr("Show Again")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: AppContext.showWindow("onboarding")
            }
        }
    }

    SettingsSection {
        header: qsTr("Default app")
        ActionRow {
            text: qsTr("Open magnet links and .torrent files with Vexlo")
            Button {
                objectName: "makeDefaultButton"
                text: qsTr("Make Default")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: general.makeDefault()
            }
        }
        Caption {
            objectName: "defaultMessage"
            visible: general.defaultMessage !== ""
            text: general.defaultMessage
        }
    }
}
