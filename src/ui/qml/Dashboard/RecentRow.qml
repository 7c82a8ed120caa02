import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A finished download: a click opens its file; the magnifier shows it in its folder.
Item {
    id: row

    required property int index
    required property string taskId
    required property string title
    required property string category
    required property string symbol
    required property string subtitle

    property bool lastRow: true

    signal menuRequested()

    implicitHeight: content.implicitHeight + 10

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: hover.hovered ? Theme.alpha(row.palette.windowText, 0.04) : "transparent"
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: row.menuRequested()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        spacing: 10

        AbstractButton {
            id: openButton
            objectName: "recentOpen"
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            Layout.fillWidth: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Open %1").arg(row.title)
            Accessible.description: row.subtitle
            Accessible.onPressAction: openButton.clicked()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Open %1").arg(row.title)
            ToolTip.delay: 900
            onClicked: AppContext.actions.open(row.taskId)

            background: null
            contentItem: RowLayout {
                spacing: 10
                TaskIcon {
                    size: 28
                    category: row.category
                    symbol: row.symbol
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    Layout.rightMargin: 4
                    Label {
                        objectName: "recentTitle"
                        text: row.title
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.pointSize: Theme.pt(12)
                        font.weight: Font.Medium
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                    Label {
                        objectName: "recentSubtitle"
                        text: row.subtitle
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: row.palette.placeholderText
                        font.pointSize: Theme.pt(11)
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }
            }
        }
        IconButton {
            objectName: "recentReveal"
            symbol: "magnifyingglass"
            help: qsTr("Show in Folder")
            onClicked: AppContext.actions.reveal(row.taskId)
        }
    }

    Rectangle {
        visible: !row.lastRow
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 38
        height: 1
        color: Theme.alpha(row.palette.windowText, 0.07)
    }
}
