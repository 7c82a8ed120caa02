import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Vexlo

// The tour's left side: who we are, and the steps, each a way to jump there.
Item {
    id: rail

    required property var steps
    required property int current
    signal stepClicked(int index)

    // The brand's gradient, from the top left to the bottom right corner.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: rail.width; y2: rail.height
                GradientStop { position: 0.0; color: Qt.rgba(1.0, 0.7, 0.24, 1) }
                GradientStop { position: 0.5; color: Qt.rgba(0.98, 0.45, 0.09, 1) }
                GradientStop { position: 1.0; color: Qt.rgba(0.93, 0.3, 0.11, 1) }
            }
            startX: 0; startY: 0
            PathLine { x: rail.width; y: 0 }
            PathLine { x: rail.width; y: rail.height }
            PathLine { x: 0; y: rail.height }
            PathLine { x: 0; y: 0 }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 22
        anchors.bottomMargin: 22
        spacing: 6

        Image {
            source: "qrc:/vexlo/icons/com.ombrel.vexlo.svg"
            sourceSize.width: 64
            sourceSize.height: 64
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.topMargin: 18
            Accessible.ignored: true
        }
        Label {
            text: "Vexlo"
            color: "white"
            font.pointSize: Theme.pt(26)
            font.weight: Font.Bold
            Layout.topMargin: 6
        }
        Label {
            text: qsTr("Downloads, handled.")
            color: Qt.rgba(1, 1, 1, 0.85)
            Layout.bottomMargin: 16
        }

        Repeater {
            model: rail.steps
            delegate: AbstractButton {
                id: stepButton

                required property int index
                required property var modelData
                readonly property bool isCurrent: index === rail.current
                readonly property bool isDone: index < rail.current

                implicitHeight: 38
                padding: 8
                focusPolicy: Qt.NoFocus
                text: modelData.title
                Layout.fillWidth: true
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.selected: isCurrent
                Accessible.onPressAction: clicked()
                onClicked: rail.stepClicked(index)

                background: Rectangle {
                    radius: 9
                    color: stepButton.isCurrent ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 10
                    Rectangle {
                        radius: 13
                        color: Qt.rgba(1, 1, 1, stepButton.isCurrent ? 1 : stepButton.isDone ? 0.9 : 0.22)
                        Layout.preferredWidth: 26
                        Layout.preferredHeight: 26
                        SymbolIcon {
                            anchors.centerIn: parent
                            symbol: stepButton.isDone ? "checkmark" : stepButton.modelData.symbol
                            color: Qt.rgba(0.93, 0.3, 0.11, 1)
                            width: 13
                            height: 13
                        }
                    }
                    Label {
                        text: stepButton.text
                        color: Qt.rgba(1, 1, 1, stepButton.isCurrent ? 1 : 0.8)
                        font.weight: stepButton.isCurrent ? Font.DemiBold : Font.Normal
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
        Label {
            text: qsTr("Made by the Vexlo developers")
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pointSize: Theme.pt(11)
        }
    }
}
