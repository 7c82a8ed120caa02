import QtQuick
import Vexlo

// The island hanging from the top edge, drawn from the drop zone's phase. A plain
// stand-in until the island's own drawing comes: a black box and the drop target.
Item {
    id: view

    required property NotchDropController notch

    Rectangle {
        id: island
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 330
        height: 80
        radius: 20
        color: "black"
        visible: view.notch.phase !== NotchDropController.Collapsed

        Text {
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            color: "white"
            text: view.notch.phase === NotchDropController.Ready ? qsTr("Drop to download")
                : view.notch.phase === NotchDropController.Targeted ? qsTr("Release to download")
                : view.notch.phase === NotchDropController.Failure ? view.notch.message
                : view.notch.title
        }

        DropArea {
            objectName: "islandDropArea"
            anchors.fill: parent
            keys: ["text/uri-list", "text/plain"]
            onEntered: drag => {
                drag.accept(Qt.CopyAction)
                view.notch.setTargeted(true)
            }
            onExited: view.notch.setTargeted(false)
            onDropped: drop => {
                if (view.notch.handleDrop(drop.hasUrls ? drop.urls : [], drop.hasText ? drop.text : ""))
                    drop.accept(Qt.CopyAction)
            }
        }
    }
}
