import QtQuick

// A spring given as the time of one swing and how much of its bounce it loses, the
// way the island's motions are described. SpringAnimation steps every 16 ms with
// velocity += spring * distance - damping * velocity, so for a swing of `response`
// seconds (an angular frequency w = 2π / response) its pull is w² and its damping
// 2 × dampingFraction × w, both per 16 ms step.
SpringAnimation {
    property real response: 0.42
    property real dampingFraction: 0.72

    readonly property real frequency: 2 * Math.PI / response

    spring: frequency * frequency * 0.016
    damping: 2 * dampingFraction * frequency * 0.016
    epsilon: 0.25
}
