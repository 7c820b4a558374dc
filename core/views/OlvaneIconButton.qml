import QtQuick
import QtQuick.Templates as T
import Olvane

// Material 3 standard icon button: a round state layer under one symbol. Its tooltip is also its
// accessible name, so keyboard and screen-reader users meet the same words as mouse users.
T.Button {
    id: control

    property string glyph
    property string toolTipText
    property real glyphSize: 24
    property color glyphColor: Frame.palette.onSurfaceVariant

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: toolTipText
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        OlvaneIcon {
            anchors.centerIn: parent
            glyph: control.glyph
            size: control.glyphSize
            color: control.glyphColor
            opacity: control.enabled ? 1 : 0.38
        }
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: width / 2
        color: control.pressed ? Qt.alpha(control.glyphColor, 0.12)
             : control.hovered && control.enabled ? Qt.alpha(control.glyphColor, 0.08)
             : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Frame.palette.primary
    }

    OlvaneToolTip {
        text: control.toolTipText
        visible: control.toolTipText !== "" && (control.hovered || control.visualFocus)
    }
}
