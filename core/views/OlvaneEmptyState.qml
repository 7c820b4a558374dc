import QtQuick
import Olvane

// The panel shown where content will appear: a large muted symbol, a title and a short message,
// centred in the space given.
Item {
    id: empty
    property string icon
    property string title
    property string message

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 8

        OlvaneIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: empty.icon
            size: 56
            color: Frame.palette.outline
        }
        Text {
            objectName: "emptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: empty.title
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Frame.palette.onSurface
        }
        Text {
            objectName: "emptyMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: empty.message
            font.pixelSize: 14
            color: Frame.palette.outline
        }
    }
}
