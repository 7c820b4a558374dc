import QtQuick
import QtQuick.Templates as T
import Olvane
import Tulvio

// The JPEG quality, 10 to 100 in whole steps, drawn as a Material 3 slider: active and inactive
// track, a handle and, while dragging, a bubble with the value. Every reported change goes to
// the controller at once; the position and the bubble follow the published state.
T.Slider {
    id: control
    property string accessibleName

    from: Tulvio.qualityMin
    to: Tulvio.qualityMax
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    value: Tulvio.quality
    implicitHeight: 44
    padding: 10
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: accessibleName
    onMoved: Tulvio.setQuality(value)

    background: Item {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 4
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Frame.palette.secondaryContainer
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Frame.palette.primary
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 20
        height: 20
        radius: 10
        color: Frame.palette.primary
        border.width: control.visualFocus ? 3 : 0
        border.color: Qt.alpha(Frame.palette.primary, 0.4)

        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            z: -1
            color: control.pressed ? Qt.alpha(Frame.palette.primary, 0.12)
                 : control.hovered ? Qt.alpha(Frame.palette.primary, 0.08) : "transparent"
        }

        // The value indicator of Material 3: a bubble above the handle while it is dragged.
        Rectangle {
            objectName: "qualityIndicator"
            visible: control.pressed
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            width: Math.max(32, bubbleText.implicitWidth + 16)
            height: 28
            radius: 14
            color: Frame.palette.inverseSurface
            Text {
                id: bubbleText
                anchors.centerIn: parent
                text: Tulvio.quality
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Frame.palette.inverseOnSurface
            }
        }
    }
}
