import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A speed in large figures with its last minute drawn along the bottom.
Item {
    id: card

    property string title
    property string value
    property string unit
    property list<real> history
    property color tint

    implicitHeight: 150
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Accessible.description: value + " " + unit

    CardTile {
        id: tile
        anchors.fill: parent
    }
    Sparkline {
        objectName: "sparkline"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 54
        values: card.history
        tint: card.tint
        cornerRadius: tile.radius
    }
    // Over the chart, so the edge stays crisp where the area meets it.
    CardOutline {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            text: card.title
            color: card.palette.placeholderText
            font.pointSize: Theme.pt(11)
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            Accessible.ignored: true
        }
        // Kept to one line: a figure too wide for the card shrinks, down to 60 %.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: figures.implicitHeight
            RowLayout {
                id: figures
                spacing: 4
                transformOrigin: Item.Left
                scale: Math.max(0.6, Math.min(1, parent.width / Math.max(1, implicitWidth)))
                Label {
                    id: valueLabel
                    objectName: "speedValue"
                    text: card.value
                    font.pointSize: Theme.pt(30)
                    font.weight: Font.Bold
                    Layout.alignment: Qt.AlignBaseline
                    Accessible.ignored: true
                    transform: Translate {
                        id: roll
                    }
                    // A new figure rolls in from below.
                    onTextChanged: rollIn.restart()
                    ParallelAnimation {
                        id: rollIn
                        NumberAnimation {
                            target: roll
                            property: "y"
                            from: valueLabel.height * 0.35
                            to: 0
                            duration: 180
                            easing.type: Easing.OutCubic
                        }
                        NumberAnimation {
                            target: valueLabel
                            property: "opacity"
                            from: 0.25
                            to: 1
                            duration: 180
                        }
                    }
                }
                Label {
                    objectName: "speedUnit"
                    text: card.unit
                    font.pointSize: Theme.pt(13)
                    font.weight: Font.Medium
                    Layout.alignment: Qt.AlignBaseline
                    Accessible.ignored: true
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
