import QtQuick
import Vexlo

// How a drop or a choice went: a ring that fills as `ring` grows and, in the middle,
// a green check mark or a red cross that bounces as the ring starts to fill.
Item {
    id: result

    property bool ok: true
    property real ring: 0

    readonly property color tint: Theme.named(ok ? "green" : "red")

    implicitWidth: 38
    implicitHeight: 38
    Accessible.ignored: true

    onRingChanged: {
        if (ring === 0)
            bounce.restart()
    }

    ProgressRing {
        anchors.fill: parent
        fraction: result.ring
        color: result.tint
    }
    SymbolIcon {
        id: mark
        anchors.centerIn: parent
        width: 17
        height: 17
        symbol: result.ok ? "checkmark" : "xmark"
        color: result.tint
    }
    SequentialAnimation {
        id: bounce
        NumberAnimation { target: mark; property: "scale"; to: 1.25; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: mark; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
}
