import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Whether the download engine runs: a coloured dot and a word, the engine's error
// as its tooltip when there is one.
RowLayout {
    id: indicator

    required property DashboardModel dashboard

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: dashboard.engineTitle
    Accessible.description: dashboard.engineTooltip
    ToolTip.visible: hover.hovered
    ToolTip.text: dashboard.engineTooltip
    ToolTip.delay: 600

    HoverHandler {
        id: hover
    }

    Rectangle {
        objectName: "engineDot"
        color: Theme.named(indicator.dashboard.engineTint)
        radius: 4
        Layout.preferredWidth: 8
        Layout.preferredHeight: 8
    }
    Label {
        objectName: "engineTitle"
        text: indicator.dashboard.engineTitle
        font.pointSize: Theme.pt(12)
        font.weight: Font.Medium
        Accessible.ignored: true
    }
}
