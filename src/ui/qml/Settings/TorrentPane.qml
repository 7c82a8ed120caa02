import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Seeding and the BitTorrent network. aria2c takes these when it starts, so they
// apply from Vexlo's next start.
SettingsForm {
    id: pane

    readonly property var s: AppContext.settings

    SettingsSection {
        header: qsTr("Seed")

        ToggleRow {
            objectName: "seedAfterCompleteToggle"
            text: qsTr("Keep seeding after a download finishes")
            checked: pane.s.seedAfterComplete
            onToggled: on => pane.s.seedAfterComplete = on
        }
        NumberFieldRow {
            objectName: "seedRatioRow"
            visible: pane.s.seedAfterComplete
            text: qsTr("Stop seeding at ratio")
            placeholder: "1.0"
            fieldWidth: 60
            shown: pane.s.seedRatio.toFixed(1)
            validator: DoubleValidator {
                bottom: 0
                top: 1000
                decimals: 2
                notation: DoubleValidator.StandardNotation
                locale: "C"
            }
            onEdited: text => pane.s.seedRatio = parseFloat(text)
        }
    }

    SettingsSection {
        header: qsTr("Network")

        ToggleRow {
            objectName: "enableDHTToggle"
            text: qsTr("Enable DHT (find peers without a tracker)")
            checked: pane.s.enableDHT
            onToggled: on => pane.s.enableDHT = on
        }
        NumberFieldRow {
            objectName: "btListenPortRow"
            text: qsTr("BitTorrent port")
            placeholder: "51413"
            fieldWidth: 80
            shown: String(pane.s.btListenPort)
            validator: IntValidator {
                bottom: 1
                top: 65535
            }
            onEdited: text => pane.s.btListenPort = parseInt(text, 10)
        }
    }

    SettingsSection {
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            SymbolIcon {
                symbol: "rectangle.topthird.inset.filled"
                color: pane.palette.windowText
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Label {
                text: qsTr("Drag a .torrent file or magnet link onto the notch to start downloading.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Caption {
            text: qsTr("Changes in this section apply after restarting Vexlo.")
        }
    }
}
