import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A pane's form: its sections one under the other, scrolling when they are taller
// than the window.
ScrollView {
    id: form

    default property alias sections: column.data

    contentWidth: availableWidth
    // Room below the last section.
    contentHeight: column.implicitHeight + 20
    clip: true

    ColumnLayout {
        id: column
        x: 20
        width: form.availableWidth - 40
        spacing: 18
    }
}
