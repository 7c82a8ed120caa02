import QtQuick

// A symbol of the icon table, drawn in one colour.
Image {
    id: icon

    property string symbol
    property color color: palette.windowText

    width: 16
    height: 16
    source: symbol ? "image://symbol/" + symbol + "?color=" + encodeURIComponent(color.toString()) : ""
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
