import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The defaults of new video downloads, the browser whose sign-in yt-dlp borrows, and
// the engines' versions with a manual yt-dlp update.
SettingsForm {
    id: pane

    readonly property var s: AppContext.settings

    VideoSettingsModel {
        id: video
        objectName: "videoSettingsModel"
        context: AppContext
    }

    // Read each time the pane appears: a tool may have changed meanwhile.
    Component.onCompleted: video.loadVersions()

    SettingsSection {
        header: qsTr("Defaults")

        PickerRow {
            objectName: "defaultQualityPicker"
            text: qsTr("Quality")
            options: video.qualities
            value: video.quality
            onPicked: value => video.quality = value
        }
        ToggleRow {
            objectName: "downloadSubtitlesToggle"
            text: qsTr("Download subtitles (embedded in the video)")
            checked: pane.s.downloadSubtitles
            onToggled: on => pane.s.downloadSubtitles = on
        }
        ToggleRow {
            objectName: "askVideoQualityToggle"
            text: qsTr("Ask for quality on the notch when a video link is captured")
            checked: pane.s.askVideoQuality
            onToggled: on => pane.s.askVideoQuality = on
        }
    }

    SettingsSection {
        header: qsTr("Sign-in")

        PickerRow {
            objectName: "cookiesPicker"
            text: qsTr("Use login cookies from")
            options: video.browsers
            value: pane.s.cookiesFromBrowser
            onPicked: value => pane.s.cookiesFromBrowser = value
        }
        Caption {
            text: qsTr("Needed for private or age-restricted videos and for posts that require login.")
        }
    }

    SettingsSection {
        header: qsTr("Video engine (yt-dlp)")

        ToggleRow {
            objectName: "autoUpdateYtDlpToggle"
            text: qsTr("Update yt-dlp automatically every day")
            checked: pane.s.autoUpdateYtDlp
            onToggled: on => pane.s.autoUpdateYtDlp = on
        }
        Repeater {
            model: [
                { tool: "yt-dlp", title: "yt-dlp" },
                { tool: "ffmpeg", title: "ffmpeg" },
                { tool: "aria2c", title: "aria2" }
            ]
            delegate: LabeledValueRow {
                required property var modelData
                objectName: "version_" + modelData.tool
                text: modelData.title
                value: video.versions[modelData.tool] ?? "\u2026"
            }
        }
        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            Button {
                id: updateButton
                objectName: "updateYtDlpButton"
                text: video.updating ? qsTr("Updating\u2026") : qsTr("Update yt-dlp Now")
                enabled: !video.updating
                Accessible.name: text
                Accessible.onPressAction: updateButton.clicked()
                onClicked: video.updateYtDlp()
            }
            Caption {
                objectName: "updateLogLine"
                visible: text !== ""
                text: video.updateLogLastLine
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
