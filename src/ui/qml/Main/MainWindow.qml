import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Vexlo

// The full view of the downloads: the sidebar, and the dashboard or the list.
ChromeWindow {
    id: window

    color: palette.window

    MainWindowModel {
        id: mainModel
        objectName: "mainWindowModel"
        context: AppContext
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Sidebar {
            view: mainModel
            Layout.preferredWidth: 210
            Layout.fillHeight: true
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.alpha(window.palette.windowText, 0.10)
        }
        StackLayout {
            currentIndex: mainModel.page === "dashboard" ? 0 : 1
            Layout.fillWidth: true
            Layout.fillHeight: true

            LazyPage {
                current: mainModel.page === "dashboard"
                sourceComponent: Component {
                    DashboardPage {
                        view: mainModel
                    }
                }
            }
            LazyPage {
                current: mainModel.page !== "dashboard"
                sourceComponent: Component {
                    DownloadPage {
                        view: mainModel
                    }
                }
            }
        }
    }

    // Links, text and .torrent files can be dropped anywhere on the window.
    DropArea {
        id: drops
        objectName: "windowDropArea"
        anchors.fill: parent
        keys: ["text/uri-list", "text/plain"]
        onEntered: drag => drag.accept(Qt.CopyAction)
        onDropped: drop => {
            const urls = drop.hasUrls ? drop.urls : []
            if (AppContext.actions.drop(urls, drop.hasText ? drop.text : ""))
                drop.accept(Qt.CopyAction)
        }
    }
    Shape {
        id: outline
        anchors.fill: parent
        anchors.margins: 8
        visible: drops.containsDrag
        readonly property real r: 14
        ShapePath {
            strokeWidth: 3
            strokeColor: Theme.alpha(window.palette.windowText, 0.6)
            strokeStyle: ShapePath.DashLine
            // In stroke widths: dashes and gaps of 8 points.
            dashPattern: [8 / 3, 8 / 3]
            fillColor: "transparent"
            startX: outline.r
            startY: 0
            PathLine { x: outline.width - outline.r; y: 0 }
            PathArc { x: outline.width; y: outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.width; y: outline.height - outline.r }
            PathArc { x: outline.width - outline.r; y: outline.height; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.r; y: outline.height }
            PathArc { x: 0; y: outline.height - outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: 0; y: outline.r }
            PathArc { x: outline.r; y: 0; radiusX: outline.r; radiusY: outline.r }
        }
    }
}
