import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Where downloads go, how fast and how many at once, what happens after them, the
// hours they may run in, and picking them up again.
SettingsForm {
    id: pane

    readonly property var s: AppContext.settings

    DownloadSettingsModel {
        id: downloads
        objectName: "downloadSettingsModel"
        context: AppContext
    }

    SettingsSection {
        header: qsTr("Folder")
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            SymbolIcon {
                symbol: "folder.fill"
                color: Theme.named("blue")
            }
            Label {
                objectName: "baseFolderLabel"
                text: pane.s.baseFolderPath
                elide: Text.ElideMiddle
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            Button {
                objectName: "changeFolderButton"
                text: qsTr("Change…")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: AppContext.settingsActions.chooseBaseFolder()
            }
            Button {
                objectName: "openFolderButton"
                text: qsTr("Open")
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: AppContext.actions.openBaseFolder()
            }
        }
        ToggleRow {
            objectName: "autoSortToggle"
            text: qsTr("Sort downloads into subfolders by file type")
            checked: pane.s.autoSortByCategory
            onToggled: (on) => pane.s.autoSortByCategory = on
        }
        Caption {
            objectName: "categoryFoldersCaption"
            visible: pane.s.autoSortByCategory
            text: downloads.categoryFolders
        }
    }

    SettingsSection {
        header: qsTr("Speed & connections")
        StepperRow {
            objectName: "maxConcurrentStepper"
            format: qsTr("Simultaneous downloads: %1")
            from: 1
            to: 20
            value: pane.s.maxConcurrent
            onStepped: (value) => pane.s.maxConcurrent = value
        }
        StepperRow {
            objectName: "connectionsStepper"
            format: qsTr("Connections per file: %1")
            from: 1
            to: 16
            value: pane.s.connectionsPerServer
            onStepped: (value) => pane.s.connectionsPerServer = value
        }
        ToggleRow {
            objectName: "smartSpeedToggle"
            text: qsTr("Smart speed")
            checked: pane.s.smartSpeed
            onToggled: (on) => pane.s.smartSpeed = on
        }
        Caption {
            text: qsTr("Vexlo adjusts itself while downloading: it picks how many downloads run at once from the bandwidth it measures, and holds back uploads so they don’t slow your downloads. It can’t go faster than your connection allows.")
        }
        RowLayout {
            objectName: "speedLimitRow"
            enabled: !pane.s.smartSpeed
            opacity: enabled ? 1 : 0.45
            spacing: 8
            Layout.fillWidth: true
            Label {
                text: qsTr("Speed limit")
                Layout.fillWidth: true
            }
            TextField {
                id: limitField
                objectName: "speedLimitField"
                text: pane.s.speedLimitKB
                placeholderText: "0"
                horizontalAlignment: TextInput.AlignRight
                // Digits only; an empty field is no limit.
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                selectByMouse: true
                Layout.preferredWidth: 90
                Accessible.name: qsTr("Speed limit")
                onEditingFinished: pane.s.speedLimitKB = parseInt(text) || 0
            }
            Label {
                text: qsTr("KB/s (0 = unlimited)")
            }
        }
    }

    SettingsSection {
        header: qsTr("After downloading")
        ToggleRow {
            objectName: "autoExtractToggle"
            text: qsTr("Unpack archives automatically (zip, rar, 7z, tar)")
            checked: pane.s.autoExtract
            onToggled: (on) => pane.s.autoExtract = on
        }
        ToggleRow {
            objectName: "trashArchiveToggle"
            visible: pane.s.autoExtract
            text: qsTr("Move the archive to the Trash after unpacking")
            checked: pane.s.trashArchiveAfterExtract
            onToggled: (on) => pane.s.trashArchiveAfterExtract = on
        }
        PickerRow {
            objectName: "whenDonePicker"
            text: qsTr("When all downloads finish")
            options: downloads.doneActions
            value: pane.s.whenDone
            onPicked: (value) => pane.s.whenDone = value
        }
        Caption {
            objectName: "whenDoneCaption"
            visible: pane.s.whenDone !== "none"
            text: qsTr("Applies once, with a 30-second countdown you can cancel, then goes back to “Do nothing”.")
        }
    }

    SettingsSection {
        header: qsTr("Schedule")
        ToggleRow {
            objectName: "scheduleToggle"
            text: qsTr("Only download during set hours")
            checked: pane.s.scheduleEnabled
            onToggled: (on) => pane.s.scheduleEnabled = on
        }
        TimeRangeRow {
            objectName: "scheduleRange"
            visible: pane.s.scheduleEnabled
            start: pane.s.scheduleStart
            end: pane.s.scheduleEnd
            onStartPicked: (minutes) => pane.s.scheduleStart = minutes
            onEndPicked: (minutes) => pane.s.scheduleEnd = minutes
        }
        Caption {
            visible: pane.s.scheduleEnabled
            text: qsTr("Outside these hours new downloads wait as “Scheduled”. Click Resume on a download to start it anyway.")
        }
        ToggleRow {
            objectName: "limitScheduleToggle"
            text: qsTr("Limit speed during set hours")
            checked: pane.s.limitScheduleEnabled
            onToggled: (on) => pane.s.limitScheduleEnabled = on
        }
        TimeRangeRow {
            objectName: "limitRange"
            visible: pane.s.limitScheduleEnabled
            start: pane.s.limitStart
            end: pane.s.limitEnd
            onStartPicked: (minutes) => pane.s.limitStart = minutes
            onEndPicked: (minutes) => pane.s.limitEnd = minutes
        }
        Caption {
            objectName: "limitCaption"
            visible: pane.s.limitScheduleEnabled
            text: downloads.limitCaption
        }
    }

    SettingsSection {
        header: qsTr("Resume")
        ToggleRow {
            objectName: "resumeOnLaunchToggle"
            text: qsTr("Resume unfinished downloads when Vexlo launches")
            checked: pane.s.resumeOnLaunch
            onToggled: (on) => pane.s.resumeOnLaunch = on
        }
        ToggleRow {
            objectName: "autoResumeOnNetworkToggle"
            text: qsTr("Pause when the network drops and resume when it returns")
            checked: pane.s.autoResumeOnNetwork
            onToggled: (on) => pane.s.autoResumeOnNetwork = on
        }
        StepperRow {
            objectName: "maxRetriesStepper"
            format: qsTr("Retry on error: %1 times")
            from: 0
            to: 20
            value: pane.s.maxRetries
            onStepped: (value) => pane.s.maxRetries = value
        }
        Caption {
            text: qsTr("Vexlo saves the progress of every file. After a shutdown, a network drop or quitting the app, downloads continue from where they stopped (if the server supports range requests – most do).")
        }
    }

    Caption {
        text: qsTr("Changes to connections per file apply to new downloads after restarting Vexlo.")
        leftPadding: 4
    }
}
