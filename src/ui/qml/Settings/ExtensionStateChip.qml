import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Whether a browser's extension reaches Vexlo: its state's text and symbol on a
// capsule of the state's colour.
Rectangle {
    id: chip

    // "unknown", "notFound", "disabled" or "enabled".
    property string extensionState: "unknown"
    property alias text: label.text

    readonly property color tint: extensionState === "enabled" ? Theme.named("green")
                                : extensionState === "disabled" ? Theme.named("orange")
                                : extensionState === "notFound" ? Theme.named("red") : palette.placeholderText

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 6
    radius: height / 2
    color: Theme.alpha(tint, 0.12)

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon {
            symbol: chip.extensionState === "enabled" ? "checkmark.circle.fill"
                  : chip.extensionState === "disabled" ? "circle.dashed"
                  : chip.extensionState === "notFound" ? "exclamationmark.triangle.fill" : "ellipsis"
            color: chip.tint
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
        }
        Label {
            id: label
            objectName: "extensionStateText"
            color: chip.tint
            font.pointSize: Theme.pt(11)
            font.weight: Font.Medium
        }
    }
}
