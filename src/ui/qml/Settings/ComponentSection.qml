import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// One optional component in the Components pane: what it is for, where it stands,
// and the buttons its state allows. A row of ComponentListModel.
SettingsSection {
    id: section

    required property string componentId
    required property string name
    required property string purpose
    required property int sizeMB
    required property string componentState
    required property real progress
    required property string percent
    required property string version
    required property string message
    required property bool removable

    readonly property bool busy: componentState === "downloading" || componentState === "verifying"

    signal install(string id)
    signal cancel(string id)
    signal remove(string id)

    objectName: "component_" + componentId
    header: name

    LabeledValueRow {
        text: qsTr("Used for")
        value: section.purpose
    }
    LabeledValueRow {
        text: qsTr("Status")

        Label {
            objectName: "notDownloadedLabel"
            visible: section.componentState === "notInstalled"
            text: qsTr("Not downloaded")
            color: section.palette.placeholderText
        }
        ProgressBar {
            objectName: "componentProgress"
            visible: section.componentState === "downloading"
            from: 0
            to: 1
            value: section.progress
            Layout.preferredWidth: 140
            Accessible.name: qsTr("%1 download").arg(section.name)
        }
        Label {
            objectName: "componentPercent"
            visible: section.componentState === "downloading"
            text: section.percent
            font.pointSize: Theme.pt(11)
        }
        BusyIndicator {
            visible: section.componentState === "verifying"
            running: visible
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Accessible.ignored: true
        }
        Label {
            visible: section.componentState === "verifying"
            text: qsTr("Verifying\u2026")
        }
        StateLabel {
            objectName: "installedLabel"
            visible: section.componentState === "installed"
            text: section.version === "" ? qsTr("Installed") : qsTr("Installed \u00B7 %1").arg(section.version)
            symbol: "checkmark.circle.fill"
            tint: Theme.named("green")
        }
        StateLabel {
            objectName: "failedLabel"
            visible: section.componentState === "failed"
            text: section.message
            symbol: "exclamationmark.triangle.fill"
            tint: Theme.named("red")
        }
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        Button {
            id: downloadButton
            objectName: "componentDownload"
            visible: section.componentState === "notInstalled"
            text: qsTr("Download")
            Accessible.name: qsTr("Download %1").arg(section.name)
            Accessible.onPressAction: downloadButton.clicked()
            onClicked: section.install(section.componentId)
        }
        Button {
            id: cancelButton
            objectName: "componentCancel"
            visible: section.busy
            text: qsTr("Cancel")
            Accessible.name: qsTr("Cancel %1").arg(section.name)
            Accessible.onPressAction: cancelButton.clicked()
            onClicked: section.cancel(section.componentId)
        }
        Button {
            id: updateButton
            objectName: "componentUpdate"
            visible: section.componentState === "installed"
            text: qsTr("Update")
            Accessible.name: qsTr("Update %1").arg(section.name)
            Accessible.onPressAction: updateButton.clicked()
            onClicked: section.install(section.componentId)
        }
        Button {
            id: removeButton
            objectName: "componentRemove"
            visible: section.componentState === "installed"
            // Only Vexlo's own copy can go; one of the system's stays where it is.
            enabled: section.removable
            text: qsTr("Remove")
            palette.buttonText: Theme.named("red")
            Accessible.name: qsTr("Remove %1").arg(section.name)
            Accessible.onPressAction: removeButton.clicked()
            onClicked: section.remove(section.componentId)
        }
        Button {
            id: retryButton
            objectName: "componentRetry"
            visible: section.componentState === "failed"
            text: qsTr("Retry")
            Accessible.name: qsTr("Retry %1").arg(section.name)
            Accessible.onPressAction: retryButton.clicked()
            onClicked: section.install(section.componentId)
        }
        Item {
            Layout.fillWidth: true
        }
        Caption {
            text: qsTr("\u2248 %1 MB").arg(section.sizeMB)
            wrapMode: Text.NoWrap
            Layout.fillWidth: false
        }
    }
}
