import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// Open Source: the programs Vexlo runs and the libraries it links, with the
// versions on this computer, their licences, and their exact source code queued
// as ordinary downloads. The list is read again each time the pane shows.
SettingsForm {
    id: pane

    OpenSourceModel {
        id: sources
        objectName: "openSourceModel"
        context: AppContext
        Component.onCompleted: load()
    }

    SettingsSection {
        Label {
            text: qsTr("Vexlo uses the open-source software below, run as separate programs. To keep the "
                       + "installer small the source code is not bundled – download each one or all of them here, "
                       + "matching the exact versions on this computer. Files are saved to Documents/Vexlo/Archives.")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            PrimaryButton {
                objectName: "downloadAllSources"
                text: qsTr("Download All Source Code")
                enabled: sources.anyExact
                onClicked: sources.downloadAll()
            }
            BusyIndicator {
                visible: sources.loading
                running: visible
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    Repeater {
        model: sources
        delegate: SettingsSection {
            id: component
            required property int index
            required property string componentId
            required property string name
            required property string title
            required property string purpose
            required property string license
            required property bool gpl
            required property bool bundled
            required property string homepage
            required property string sourceUrl
            required property string version
            required property bool exactVersion
            required property var licenseFiles
            required property var buildInfo

            objectName: "component_" + componentId

            RowLayout {
                spacing: 6
                Label {
                    text: component.title
                    font.weight: Font.DemiBold
                }
                Repeater {
                    model: (component.gpl ? [qsTr("GPL")] : []).concat(component.bundled ? [qsTr("bundled")] : [])
                    Label {
                        required property string modelData
                        text: modelData
                        font.pointSize: Theme.pt(10)
                        font.weight: Font.Bold
                        leftPadding: 5
                        rightPadding: 5
                        background: Rectangle {
                            radius: height / 2
                            color: Theme.alpha(Theme.named("orange"), 0.2)
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            LabeledValueRow {
                text: qsTr("Used for")
                value: component.purpose
            }
            LabeledValueRow {
                text: qsTr("License")
                value: component.license
            }
            Flow {
                spacing: 6
                Layout.fillWidth: true
                Button {
                    text: qsTr("View License")
                    Accessible.name: qsTr("View the %1 license").arg(component.name)
                    Accessible.onPressAction: clicked()
                    onClicked: sheet.showLicense(component.name, component.licenseFiles)
                }
                Button {
                    text: qsTr("Project Page")
                    Accessible.name: qsTr("%1 project page").arg(component.name)
                    Accessible.onPressAction: clicked()
                    onClicked: Qt.openUrlExternally(component.homepage)
                }
                Button {
                    objectName: "downloadSource_" + component.componentId
                    text: component.exactVersion ? qsTr("Download Source %1").arg(component.version)
                                                 : qsTr("Source on Project Site")
                    icon.source: "image://symbol/" + (component.exactVersion ? "arrow.down.doc" : "arrow.up.right.square")
                    icon.color: palette.buttonText
                    icon.width: 14
                    icon.height: 14
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: component.exactVersion ? sources.downloadSource(component.index)
                                                      : Qt.openUrlExternally(component.sourceUrl)
                }
            }
            RowLayout {
                visible: component.buildInfo.length > 0
                spacing: 4
                Caption {
                    text: qsTr("Build info:")
                    Layout.fillWidth: false
                }
                Repeater {
                    model: component.buildInfo
                    PlainButton {
                        required property string modelData
                        text: modelData
                        onClicked: sheet.showText(modelData, sources.buildInfoText(modelData))
                    }
                }
            }
        }
    }

    SettingsSection {
        Caption {
            text: qsTr("Written offer: anyone may ask us at vexlo@ombrel.com for the source code of these programs "
                       + "by e-mail, or with questions about their licences. This offer is valid for at least "
                       + "3 years from the day you received this version of Vexlo.")
        }
    }

    LicenseSheet {
        id: sheet
        textOf: file => sources.licenseText(file)
    }
}
