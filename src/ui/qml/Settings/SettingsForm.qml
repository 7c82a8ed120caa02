import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A pane's form: its sections one under the other, scrolling when they are taller
// than the window.
ScrollView {
    id: form

    default property alias sections: column.data

    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        id: column
        x: 20
        width: form.availableWidth - 40
        spacing: 18

        // Room below the last section.
        Item {
            Layout.preferredHeight: 2
        }
    }
}
