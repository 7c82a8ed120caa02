import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// About: the diagnostics archive for a problem report, updates (which the package
// manager brings on Linux) and the version.
SettingsForm {
    id: pane

    AboutModel {
        id: about
        objectName: "aboutModel"
        context: AppContext
    }

    SettingsSection {
        header: qsTr("Support")
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Label {
                    text: qsTr("Send diagnostics")
                }
                Caption {
                    text: qsTr("Saves a .zip with Vexlo’s log and a summary of its settings, to attach to an e-mail "
                               + "to vexlo@ombrel.com. Cookies and link tokens are left out.")
                }
            }
            Button {
                objectName: "exportDiagnostics"
                text: qsTr("Export…")
                enabled: !about.exporting
                Accessible.name: qsTr("Export diagnostics")
                Accessible.onPressAction: clicked()
                onClicked: about.exportDiagnostics()
            }
        }
    }

    SettingsSection {
        header: qsTr("Updates")
        footer: about.updater && !about.updater.isConfigured ? about.updater.unavailableDetail : ""
        ToggleRow {
            objectName: "automaticallyChecks"
            text: qsTr("Check for updates automatically")
            checked: about.updater ? about.updater.automaticallyChecks : false
            onToggled: on => about.updater.automaticallyChecks = on
        }
        ToggleRow {
            objectName: "automaticallyDownloads"
            text: qsTr("Download updates automatically")
            checked: about.updater ? about.updater.automaticallyDownloads : false
            onToggled: on => about.updater.automaticallyDownloads = on
        }
        RowLayout {
            spacing: 10
            Button {
                objectName: "checkForUpdates"
                text: qsTr("Check Now")
                enabled: about.updater !== null
                Accessible.name: qsTr("Check for updates now")
                Accessible.onPressAction: clicked()
                onClicked: about.updater.checkForUpdates()
            }
            Caption {
                visible: text !== ""
                text: about.updater && !isNaN(about.updater.lastCheck)
                      ? qsTr("Last checked: %1").arg(about.updater.lastCheck.toLocaleString(Qt.locale(),
                                                                                              Locale.ShortFormat))
                      : ""
                Layout.fillWidth: true
            }
        }
    }

    SettingsSection {
        LabeledValueRow {
            objectName: "version"
            text: qsTr("Version")
            value: about.version
        }
        Caption {
            text: qsTr("Vexlo runs aria2 (GPLv2), yt-dlp (Unlicense) and FFmpeg (LGPL/GPL) as separate programs. "
                       + "Their source code is available under “Open Source”.")
        }
    }
}
