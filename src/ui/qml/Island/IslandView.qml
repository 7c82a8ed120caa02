import QtQuick
import QtQuick.Shapes
import Vexlo

// The drop zone's island: a black shape hanging from the top edge of the screen that
// grows into what the controller's phase asks for (the moving downloads, a drop
// target, the quality question, how a drop went) and shrinks away when collapsed.
// The controller decides every phase and every delay; this view only draws them and
// hands over what the person does.
Item {
    id: view

    required property NotchDropController notch

    readonly property int phase: view.notch.phase
    readonly property bool collapsed: phase === NotchDropController.Collapsed
    readonly property bool targeted: phase === NotchDropController.Targeted
    // X11 screens have no camera housing and report no top inset: the island keeps
    // clear of the top edge by a few points of its own instead.
    readonly property real topInset: 0
    readonly property real extra: collapsed ? 0 : 8

    // Animated towards the phase's frame by `morph()`.
    property real islandWidth: 190
    property real bodyHeight: 0
    property real topRadius: 6
    property real bottomRadius: 10
    // Whether the running animation closes the island; it closes more firmly.
    property bool closing: true

    // The view's own motion: the failure shake, the result ring, the marching dashes.
    property real shake: 0
    property bool shakingOut: false
    property real ring: 0
    property real dashPhase: 0

    implicitWidth: 520
    implicitHeight: 260

    IslandStatus {
        id: status
        context: AppContext
    }

    function frame(phase, rows) {
        switch (phase) {
        case NotchDropController.Status:
            return { width: 360, body: 62 + 34 * Math.min(rows, 2), top: 10, bottom: 26 }
        case NotchDropController.Ready:
            return { width: 300, body: 66, top: 10, bottom: 26 }
        case NotchDropController.Targeted:
            return { width: 380, body: 112, top: 10, bottom: 34 }
        case NotchDropController.Quality:
            return { width: 400, body: 96, top: 10, bottom: 26 }
        case NotchDropController.Success:
        case NotchDropController.Failure:
            return { width: 330, body: 62, top: 10, bottom: 26 }
        default:
            return { width: 190, body: 0, top: 6, bottom: 10 }
        }
    }

    // The spring is chosen before the values move, so each animation takes the one
    // that fits where the island goes.
    function morph() {
        const target = frame(phase, status.tasks ? status.tasks.runningCount : 0)
        closing = collapsed
        islandWidth = target.width
        bodyHeight = target.body
        topRadius = target.top
        bottomRadius = target.bottom
    }

    function openMainWindow() {
        if (phase !== NotchDropController.Status)
            return
        view.notch.collapse()
        AppContext.showWindow("main")
    }

    onPhaseChanged: {
        morph()
        if (phase === NotchDropController.Success) {
            ringFill.restart()
        } else if (phase === NotchDropController.Failure) {
            ringFail.restart()
            shakingOut = true
            shake = 9
            shakeBack.restart()
        }
    }
    Component.onCompleted: morph()

    Connections {
        target: status.tasks
        function onRunningCountChanged() { view.morph() }
    }

    component Spring: IslandSpring {
        response: view.closing ? 0.36 : 0.42
        dampingFraction: view.closing ? 0.92 : 0.72
    }
    Behavior on islandWidth { Spring {} }
    Behavior on bodyHeight { Spring {} }
    Behavior on topRadius { Spring {} }
    Behavior on bottomRadius { Spring {} }
    Behavior on shake {
        IslandSpring {
            response: view.shakingOut ? 0.12 : 0.25
            dampingFraction: view.shakingOut ? 0.2 : 0.35
        }
    }

    SequentialAnimation {
        id: ringFill
        PropertyAction { target: view; property: "ring"; value: 0 }
        PauseAnimation { duration: 100 }
        NumberAnimation { target: view; property: "ring"; to: 1; duration: 450; easing.type: Easing.OutCubic }
    }
    SequentialAnimation {
        id: ringFail
        PropertyAction { target: view; property: "ring"; value: 0 }
        NumberAnimation { target: view; property: "ring"; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }
    Timer {
        id: shakeBack
        interval: 120
        onTriggered: {
            view.shakingOut = false
            view.shake = 0
        }
    }
    NumberAnimation on dashPhase {
        running: view.targeted
        from: 0
        to: -13
        duration: 700
        loops: Animation.Infinite
    }

    Item {
        id: island
        objectName: "island"
        x: (view.width - width) / 2 + view.shake
        y: 0
        width: view.islandWidth + 2 * view.topRadius
        height: view.topInset + view.bodyHeight + view.extra
        // Without a housing to hug, a collapsed island is not there at all.
        opacity: view.collapsed ? 0 : 1
        visible: opacity > 0

        Accessible.role: view.phase === NotchDropController.Status ? Accessible.Button : Accessible.Pane
        Accessible.name: qsTr("Vexlo drop zone")
        Accessible.onPressAction: view.openMainWindow()

        Behavior on opacity { NumberAnimation { duration: 250 } }

        IslandShadow {
            y: 6
            width: parent.width
            height: parent.height
            topRadius: view.topRadius
            bottomRadius: view.bottomRadius
            color: view.targeted ? Theme.named("orange") : "black"
            radius: view.targeted ? 22 : 14
            opacity: view.collapsed ? 0 : 0.4
        }
        // The glowing rim of a drop target: orange fading in from the top, yellow below.
        NotchShape {
            x: -2
            width: parent.width + 4
            height: parent.height + 2
            topRadius: view.topRadius
            bottomRadius: view.bottomRadius + 2
            opacity: view.targeted ? 1 : 0
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: island.height + 2
                GradientStop { position: 0; color: Theme.alpha(Theme.named("orange"), 0) }
                GradientStop { position: 0.5; color: Theme.named("orange") }
                GradientStop { position: 1; color: Theme.named("yellow") }
            }
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        NotchShape {
            id: outline
            anchors.fill: parent
            topRadius: view.topRadius
            bottomRadius: view.bottomRadius
        }

        MouseArea {
            anchors.fill: parent
            containmentMask: outline
            onClicked: view.openMainWindow()
        }
        DropArea {
            objectName: "islandDropArea"
            anchors.fill: parent
            keys: ["text/uri-list", "text/plain"]
            onEntered: drag => {
                drag.accept(Qt.CopyAction)
                view.notch.setTargeted(true)
            }
            onExited: view.notch.setTargeted(false)
            onDropped: drop => {
                if (view.notch.handleDrop(drop.hasUrls ? drop.urls : [], drop.hasText ? drop.text : ""))
                    drop.accept(Qt.CopyAction)
            }
        }

        Item {
            id: contents
            anchors.fill: parent
            anchors.topMargin: view.topInset + 8
            anchors.leftMargin: view.topRadius + 16
            anchors.rightMargin: view.topRadius + 16
            clip: true

            StatusContent {
                anchors.fill: parent
                shown: view.phase === NotchDropController.Status
                status: status
            }
            ReadyContent {
                anchors.fill: parent
                shown: view.phase === NotchDropController.Ready
                dragHint: view.notch.dragHint
                dragSymbol: view.notch.dragSymbol
            }
            TargetedContent {
                anchors.fill: parent
                shown: view.targeted
                dragHint: view.notch.dragHint
                dragSymbol: view.notch.dragSymbol
                dashPhase: view.dashPhase
            }
            QualityContent {
                anchors.fill: parent
                shown: view.phase === NotchDropController.Quality
                title: view.notch.title
                current: view.notch.current
                onPicked: quality => view.notch.pickQuality(quality)
            }
            ResultContent {
                anchors.fill: parent
                shown: view.phase === NotchDropController.Success
                ok: true
                title: view.notch.title
                detail: view.notch.detail
                ring: view.ring
            }
            ResultContent {
                anchors.fill: parent
                shown: view.phase === NotchDropController.Failure
                ok: false
                title: view.notch.message
                detail: qsTr("Try a file link, video page, magnet or .torrent")
                ring: view.ring
            }
        }
    }
}
