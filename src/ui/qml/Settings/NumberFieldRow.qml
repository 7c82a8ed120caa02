import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A number setting typed in: its title at the left, a small right-aligned field at the
// right. What is typed is handed over when it is confirmed (Return, or leaving the
// field) and the validator accepts it; anything else gives way to the stored value.
RowLayout {
    id: row

    property alias text: title.text
    property alias placeholder: field.placeholderText
    property alias validator: field.validator
    property int fieldWidth: 60
    // The value the field shows while it is not being edited.
    property string shown
    signal edited(string text)

    spacing: 12
    Layout.fillWidth: true
    opacity: enabled ? 1 : 0.45

    Label {
        id: title
        Layout.fillWidth: true
        Accessible.ignored: true
    }
    TextField {
        id: field
        text: row.shown
        horizontalAlignment: Text.AlignRight
        selectByMouse: true
        Layout.preferredWidth: row.fieldWidth
        Accessible.name: title.text
        onEditingFinished: {
            if (acceptableInput)
                row.edited(text)
            text = Qt.binding(() => row.shown)
        }
    }
}
