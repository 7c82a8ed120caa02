import QtQuick

// A page of a StackLayout that is built the first time it shows and kept from then on:
// a window opens with only the page it shows, yet a page shown again keeps its place.
Loader {
    required property bool current

    active: false
    onCurrentChanged: if (current) active = true
    Component.onCompleted: if (current) active = true
}
