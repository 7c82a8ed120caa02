import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The optional programs video downloads need: what each is for, where it stands,
// and getting, updating or removing it.
SettingsForm {
    id: pane

    ComponentListModel {
        id: components
        objectName: "componentListModel"
        context: AppContext
    }

    // Copies installed or deleted meanwhile show up, and versions are read anew.
    Component.onCompleted: components.refresh()

    SettingsSection {
        Label {
            text: qsTr("To keep the installer small, Vexlo ships with only the file and torrent engine. The components below are for video downloads \u2013 get them one at a time when you need them, or all at once.")
            font.pointSize: Theme.pt(12)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            PrimaryButton {
                id: downloadAll
                objectName: "downloadAllButton"
                symbol: "arrow.down.circle.fill"
                text: qsTr("Download All (%1 MB)").arg(components.missingSizeMB)
                enabled: components.anyMissing && !components.anyBusy
                onClicked: components.installAll()
            }
            StateLabel {
                objectName: "allInstalledLabel"
                visible: !components.anyMissing
                text: qsTr("All components installed")
                symbol: "checkmark.circle.fill"
                tint: Theme.named("green")
                font.pointSize: Theme.pt(12)
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    SettingsSection {
        header: "aria2"

        LabeledValueRow {
            text: qsTr("Used for")
            value: qsTr("Multi-connection file downloads, torrents, magnets")
        }
        LabeledValueRow {
            text: qsTr("Status")
            StateLabel {
                text: qsTr("Included with the app")
                symbol: "checkmark.circle.fill"
                tint: Theme.named("green")
            }
        }
    }

    Repeater {
        model: components
        delegate: ComponentSection {
            onInstall: id => components.install(id)
            onCancel: id => components.cancel(id)
            onRemove: id => components.remove(id)
        }
    }

    SettingsSection {
        Caption {
            text: qsTr("Components are downloaded from their official release pages, verified by SHA-256 checksum before installing, and stored in %1.").arg(components.toolsFolder)
        }
    }
}
