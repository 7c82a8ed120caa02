import QtQuick
import QtQuick.Controls
import Vexlo

// A download's menu. Entries that do not apply to the task are left out.
Menu {
    id: menu

    property string taskId
    property var applies: ({})

    // Wide enough for its longest entry: a fixed width cuts "Remove and Move File to Trash".
    width: {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth)
        return Math.max(implicitWidth, widest + leftPadding + rightPadding)
    }

    function openFor(id) {
        taskId = id
        applies = AppContext.actions.menuFor(id)
        popup()
    }

    component Entry: MenuItem {
        property bool shown: true
        visible: shown
        height: shown ? implicitHeight : 0
        Accessible.name: text
        Accessible.onPressAction: triggered()
    }
    component Divider: MenuSeparator {
        property bool shown: true
        visible: shown
        height: shown ? implicitHeight : 0
    }

    Entry {
        objectName: "menuOpen"
        text: qsTr("Open")
        shown: menu.applies.open ?? false
        onTriggered: AppContext.actions.open(menu.taskId)
    }
    Entry {
        objectName: "menuReveal"
        text: qsTr("Show in Folder")
        onTriggered: AppContext.actions.reveal(menu.taskId)
    }
    Entry {
        objectName: "menuVerify"
        text: qsTr("Verify Checksum…")
        shown: menu.applies.verify ?? false
        onTriggered: AppContext.actions.verifyChecksum(menu.taskId)
    }
    Divider {
        shown: (menu.applies.pause || menu.applies.resume || menu.applies.downloadAgain || menu.applies.updateLink) ?? false
    }
    Entry {
        objectName: "menuPause"
        text: qsTr("Pause")
        shown: menu.applies.pause ?? false
        onTriggered: AppContext.actions.pause(menu.taskId)
    }
    Entry {
        objectName: "menuResume"
        text: qsTr("Resume")
        shown: menu.applies.resume ?? false
        onTriggered: AppContext.actions.resume(menu.taskId)
    }
    Entry {
        objectName: "menuDownloadAgain"
        text: qsTr("Download Again")
        shown: menu.applies.downloadAgain ?? false
        onTriggered: AppContext.actions.downloadAgain(menu.taskId)
    }
    Entry {
        objectName: "menuUpdateLink"
        text: qsTr("Update Link…")
        shown: menu.applies.updateLink ?? false
        onTriggered: AppContext.actions.updateLink(menu.taskId)
    }
    Divider {}
    Entry {
        objectName: "menuCopyLink"
        text: qsTr("Copy Link")
        onTriggered: AppContext.actions.copyLink(menu.taskId)
    }
    Divider {}
    Entry {
        objectName: "menuRemove"
        text: qsTr("Remove from List")
        onTriggered: AppContext.actions.remove(menu.taskId, false)
    }
    Entry {
        id: trashEntry
        objectName: "menuRemoveWithFile"
        text: qsTr("Remove and Move File to Trash")
        palette.windowText: Theme.statusColor("failed")
        palette.buttonText: Theme.statusColor("failed")
        onTriggered: AppContext.actions.remove(menu.taskId, true)
    }
}
