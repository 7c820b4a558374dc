import QtQuick
import Olvane

// The maker's mark: a rounded square filled from the scheme's primary colour at the top left to
// its tertiary colour at the bottom right, with the brand's initial in the middle.
Item {
    id: logo
    property real size: 26
    readonly property real radius: 0.28 * size
    readonly property color startColor: Frame.palette.primary
    readonly property color endColor: Frame.palette.tertiary ?? Frame.palette.secondary

    width: size
    height: size
    Accessible.ignored: true
    onStartColorChanged: square.requestPaint()
    onEndColorChanged: square.requestPaint()

    // A diagonal gradient needs a canvas: Rectangle's gradients run only along one axis.
    Canvas {
        id: square
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const gradient = ctx.createLinearGradient(0, 0, width, height);
            gradient.addColorStop(0, logo.startColor);
            gradient.addColorStop(1, logo.endColor);
            ctx.fillStyle = gradient;
            ctx.beginPath();
            ctx.roundedRect(0, 0, width, height, logo.radius, logo.radius);
            ctx.fill();
        }
    }

    Text {
        objectName: "logoInitial"
        anchors.centerIn: parent
        text: "O"
        color: Frame.palette.onPrimary
        font.weight: 800
        font.pixelSize: 0.62 * logo.size
        lineHeight: 1.0
    }
}
