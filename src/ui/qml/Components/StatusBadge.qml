import QtQuick
import QtQuick.Controls
import Vexlo

// A status's name on a capsule of its colour.
Rectangle {
    id: badge

    property string status
    property string label

    implicitWidth: text.implicitWidth + 12
    implicitHeight: text.implicitHeight + 2
    radius: height / 2
    color: Theme.alpha(Theme.statusColor(status), 0.15)

    Label {
        id: text
        objectName: "statusBadge"
        anchors.centerIn: parent
        text: badge.label
        color: Theme.statusColor(badge.status)
        font.pointSize: Theme.pt(10)
        font.weight: Font.DemiBold
    }
}
