import QtQuick
import QtQuick.Layouts
import Vexlo

// Which quality a new video gets. "Default" keeps the one it has and is always
// lit; the choice that equals it is lit too.
PhaseContent {
    id: content

    property string title
    // The video's quality as stored ("p1080", "best", ...).
    property string current

    signal picked(string quality)

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 8

        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            SymbolIcon {
                symbol: "play.rectangle.fill"
                color: Theme.named("orange")
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
            }
            Text {
                objectName: "islandQualityTitle"
                text: content.title
                color: "white"
                font.pointSize: Theme.pt(12)
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
        }
        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("Video quality")

            Repeater {
                model: [
                    { label: qsTr("Default"), quality: "" },
                    { label: qsTr("4K"), quality: "p2160" },
                    { label: qsTr("1080p"), quality: "p1080" },
                    { label: qsTr("720p"), quality: "p720" },
                    { label: qsTr("MP3"), quality: "audioMP3" },
                ]
                delegate: QualityChip {
                    required property var modelData
                    objectName: "islandQuality_" + (modelData.quality || "default")
                    text: modelData.label
                    highlighted: modelData.quality === "" || modelData.quality === content.current
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: content.picked(modelData.quality)
                }
            }
        }
    }
}
