import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The speed mode in force, and the three buttons that change it.
DashboardCard {
    id: card

    required property DashboardModel dashboard

    title: qsTr("SPEED LIMIT")
    fixedHeight: 150

    RowLayout {
        spacing: 6
        Layout.fillWidth: true

        ModeButton {
            objectName: "modeSmart"
            symbol: "wand.and.stars"
            text: qsTr("Smart")
            help: qsTr("Smart: Vexlo tunes speed automatically")
            selected: card.dashboard.speedMode === "smart"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: card.dashboard.chooseSmart()
        }
        ModeButton {
            objectName: "modeUnlimited"
            symbol: "hare.fill"
            text: qsTr("Unlimited")
            help: qsTr("Unlimited")
            selected: card.dashboard.speedMode === "unlimited"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: card.dashboard.chooseUnlimited()
        }
        ModeButton {
            objectName: "modeLimited"
            symbol: "tortoise.fill"
            text: qsTr("Limited")
            help: qsTr("Limited")
            selected: card.dashboard.speedMode === "limited"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: card.dashboard.chooseLimited()
        }
    }
    Item {
        Layout.fillHeight: true
    }
    Label {
        objectName: "speedModeText"
        text: card.dashboard.speedModeText
        color: card.palette.placeholderText
        font.pointSize: Theme.pt(12)
        font.weight: Font.Medium
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        Layout.fillWidth: true
    }
}
