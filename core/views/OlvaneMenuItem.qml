import QtQuick
import QtQuick.Templates as T
import Olvane

// One entry of an OlvaneMenu. `marked` shows a check mark in front of the label; the entry does
// not toggle by itself, so the mark always follows the state it shows.
T.MenuItem {
    id: item
    property bool marked: false
    property bool reserveMarkSpace: false

    implicitWidth: Math.max(200, contentItem.implicitWidth + leftPadding + rightPadding)
    // The dense height of desktop menus, so all sixteen languages fit below the header.
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 16
    hoverEnabled: true
    font.pixelSize: 14
    Accessible.name: text
    Accessible.checkable: reserveMarkSpace
    Accessible.checked: marked

    contentItem: Row {
        spacing: 12
        OlvaneIcon {
            visible: item.reserveMarkSpace
            anchors.verticalCenter: parent.verticalCenter
            glyph: item.marked ? OlvaneGlyphs.check : ""
            size: 20
            color: Frame.palette.primary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font: item.font
            color: Frame.palette.onSurface
        }
    }

    background: Rectangle {
        color: item.down ? Qt.alpha(Frame.palette.onSurface, 0.12)
             : item.highlighted || item.hovered ? Qt.alpha(Frame.palette.onSurface, 0.08)
             : item.marked ? Qt.alpha(Frame.palette.secondaryContainer, 0.6)
             : "transparent"
    }
}
