import QtQuick
import Vexlo

// The faint edge of a dashboard card, drawn over its content; on a dark page it is
// what sets the card off, where a shadow cannot be seen.
Rectangle {
    id: outline

    radius: 18
    color: "transparent"
    border.width: 1
    border.color: Theme.alpha(outline.palette.windowText, 0.07)
}
