import QtQuick
import QtQuick.Layouts

// What Vexlo is for, in four lines.
ColumnLayout {
    spacing: 10

    StepHeading {
        title: qsTr("Welcome to Vexlo")
        subtitle: qsTr("One small app for every download on your computer. Setup takes about a minute.")
        Layout.fillWidth: true
        Layout.bottomMargin: 8
    }
    FeatureRow {
        symbol: "bolt.fill"
        title: qsTr("Fast, resumable downloads")
        text: qsTr("Multi-connection downloads that pick up where they left off.")
        Layout.fillWidth: true
    }
    FeatureRow {
        symbol: "play.rectangle.fill"
        title: qsTr("Video and music")
        text: qsTr("Save videos and audio from supported sites, up to 4K.")
        Layout.fillWidth: true
    }
    FeatureRow {
        symbol: "arrow.triangle.2.circlepath"
        title: qsTr("Torrents and magnets")
        text: qsTr("Drop a .torrent or magnet link on the notch and it starts.")
        Layout.fillWidth: true
    }
    FeatureRow {
        symbol: "folder.fill"
        title: qsTr("Tidy by default")
        text: qsTr("Finished files are sorted into folders by type.")
        Layout.fillWidth: true
    }
}
