import QtQuick
import QtQuick.Templates as T
import Olvane

// The plain tooltip of Material 3: inverse surface, small text, slightly rounded.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: parent ? parent.height + 4 : 0
    implicitWidth: Math.min(contentItem.implicitWidth + leftPadding + rightPadding, 480)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    margins: 6
    delay: 600
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        font.pixelSize: 12
        wrapMode: Text.Wrap
        color: Frame.palette.inverseOnSurface
    }
    background: Rectangle {
        radius: 4
        color: Frame.palette.inverseSurface
    }
}
