import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// The first video page's preview and the options every link is added with.
GroupBox {
    id: group

    required property AddDownloadModel model

    title: qsTr("Video options")
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    label: RowLayout {
        x: group.leftPadding
        spacing: 5
        SymbolIcon {
            symbol: "play.rectangle"
            color: group.palette.windowText
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
        }
        Label {
            text: group.title
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            Rectangle {
                radius: 6
                clip: true
                color: Theme.alpha(group.palette.windowText, 0.08)
                Layout.preferredWidth: 96
                Layout.preferredHeight: 54

                Image {
                    id: thumbnail
                    anchors.fill: parent
                    source: group.model.thumbnail
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    visible: group.model.loadingInfo
                    running: visible
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    visible: !group.model.loadingInfo && thumbnail.status !== Image.Ready
                    symbol: "play.rectangle"
                    color: group.palette.placeholderText
                }
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Label {
                    objectName: "videoTitle"
                    text: group.model.hasInfo ? group.model.infoTitle
                        : group.model.infoError !== "" ? group.model.infoError
                        : group.model.loadingInfo ? qsTr("Fetching video info…") : qsTr("Video")
                    color: group.model.hasInfo ? group.palette.windowText
                         : group.model.infoError !== "" ? Theme.statusColor("failed") : group.palette.placeholderText
                    font.pointSize: Theme.pt(group.model.infoError !== "" && !group.model.hasInfo ? 10 : 12)
                    font.weight: group.model.hasInfo ? Font.Medium : Font.Normal
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    Accessible.name: text
                }
                Label {
                    objectName: "videoDetail"
                    visible: group.model.hasInfo && text !== ""
                    text: group.model.infoDetail
                    font.pointSize: Theme.pt(10)
                    color: group.palette.placeholderText
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.name: text
                }
            }
        }

        RowLayout {
            spacing: 8
            Label {
                text: qsTr("Quality")
                Accessible.ignored: true
            }
            ComboBox {
                objectName: "qualityPicker"
                model: group.model.qualityNames
                currentIndex: group.model.qualityIndex
                onActivated: index => group.model.qualityIndex = index
                Layout.preferredWidth: 220
                Accessible.name: qsTr("Quality")
            }
        }

        RowLayout {
            spacing: 10
            OptionCheckBox {
                objectName: "playlistBox"
                text: qsTr("Whole playlist")
                checked: group.model.playlist
                onToggled: group.model.playlist = checked
            }
            OptionCheckBox {
                objectName: "subtitlesBox"
                text: qsTr("Subtitles")
                enabled: !group.model.audioOnly
                checked: group.model.subtitles
                onToggled: group.model.subtitles = checked
            }
            TextField {
                objectName: "subtitleLangsField"
                visible: group.model.subtitles
                text: group.model.subtitleLangs
                placeholderText: "vi,en"
                Layout.preferredWidth: 80
                Accessible.name: qsTr("Subtitle languages")
                onTextEdited: group.model.subtitleLangs = text
            }
        }
    }
}
