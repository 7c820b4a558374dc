import QtQuick
import QtQuick.Templates as T
import Olvane

// Material 3 common buttons: "filled" for the main action of a screen, "text" for the quieter
// ones. Fully rounded, 40 high, with the state layers and the disabled look of Material 3.
T.Button {
    id: control

    property string variant: "filled"
    property string glyph
    readonly property bool filled: variant === "filled"
    readonly property color contentColor: !enabled ? Qt.alpha(Frame.palette.onSurface, 0.38)
                                        : filled ? Frame.palette.onPrimary : Frame.palette.primary

    implicitWidth: Math.max(filled ? 64 : 48, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 40
    leftPadding: filled ? (glyph !== "" ? 16 : 24) : 12
    rightPadding: filled ? 24 : 12
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.pixelSize: 14
    font.weight: Font.Medium
    // Material 3 labels are in sentence case, as written.
    font.capitalization: Font.MixedCase
    font.letterSpacing: 0.1
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        readonly property real glyphSpace: control.glyph !== "" ? 18 + 8 : 0
        implicitWidth: glyphSpace + label.implicitWidth
        implicitHeight: Math.max(18, label.implicitHeight)

        Row {
            anchors.centerIn: parent
            spacing: 8
            OlvaneIcon {
                visible: control.glyph !== ""
                glyph: control.glyph
                size: 18
                color: control.contentColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                objectName: "buttonLabel"
                text: control.text
                font: control.font
                color: control.contentColor
                elide: Text.ElideRight
                width: Math.min(implicitWidth, control.availableWidth - parent.parent.glyphSpace)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        implicitHeight: 40
        radius: height / 2
        readonly property color base: control.filled ? Frame.palette.primary : "transparent"
        color: !control.enabled ? (control.filled ? Qt.alpha(Frame.palette.onSurface, 0.12) : "transparent")
             : control.pressed ? Qt.tint(base, Qt.alpha(control.contentColor, 0.12))
             : control.hovered ? Qt.tint(base, Qt.alpha(control.contentColor, 0.08))
             : base
        border.width: control.visualFocus ? 2 : 0
        border.color: control.filled ? Frame.palette.onSurface : Frame.palette.primary
    }
}
