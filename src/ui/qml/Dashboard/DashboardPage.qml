import QtQuick
import Vexlo

// The main window's first page. Its cards are still to come; until then the page
// is empty and the sidebar leads to the list.
Item {
    id: page

    required property MainWindowModel view

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Dashboard")
}
