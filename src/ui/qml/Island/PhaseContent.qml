import QtQuick

// What one phase shows. It comes in as the phase begins and goes as it ends, fading
// while it grows into place, so that one phase's content replaces the other's.
Item {
    id: content

    property bool shown: false

    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.94
    visible: opacity > 0
    enabled: shown

    Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutQuad } }
}
