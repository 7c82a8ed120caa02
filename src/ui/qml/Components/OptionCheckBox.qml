import QtQuick
import QtQuick.Controls

// A check box whose `toggled` comes from a screen reader's press or toggle as it
// does from a click: Qt Quick flips such a box without telling `toggled`, so the
// choice it stands for would stay as it was.
CheckBox {
    id: box

    Accessible.name: text
    Accessible.onPressAction: flip()
    Accessible.onToggleAction: flip()

    function flip() {
        toggle()
        toggled()
    }
}
