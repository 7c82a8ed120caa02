import QtQuick
import QtQuick.Controls
import Vexlo

// The download list. Rows are built only while on screen; selection is kept by the
// window's model, by task id.
ListView {
    id: list

    required property MainWindowModel view

    objectName: "taskList"
    model: view.tasks
    clip: true
    focus: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    cacheBuffer: 400
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Downloads")
    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }

    delegate: TaskRow {
        width: ListView.view.width
        selected: list.view.selectionRevision, list.view.isSelected(taskId)
        lastRow: index === list.count - 1
        // A row set aside for reuse is only culled, which screen readers cannot see:
        // hidden, it leaves the accessible list with its download.
        ListView.onPooled: visible = false
        ListView.onReused: visible = true
        onSelect: modifiers => {
            list.forceActiveFocus()
            list.view.click(index, modifiers)
        }
        onMenuRequested: position => {
            if (!list.view.isSelected(taskId))
                list.view.click(index, Qt.NoModifier)
            menu.openFor(taskId)
        }
    }

    TaskContextMenu {
        id: menu
        objectName: "taskMenu"
    }

    function stepTo(delta, extend) {
        const row = view.step(delta, extend)
        if (row >= 0)
            positionViewAtIndex(row, ListView.Contain)
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
            view.removeSelected()
        } else if (event.key === Qt.Key_Escape) {
            view.clearSelection()
        } else if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
            view.selectAll()
        } else if (event.key === Qt.Key_Down) {
            stepTo(1, event.modifiers & Qt.ShiftModifier)
        } else if (event.key === Qt.Key_Up) {
            stepTo(-1, event.modifiers & Qt.ShiftModifier)
        } else {
            return
        }
        event.accepted = true
    }
}
