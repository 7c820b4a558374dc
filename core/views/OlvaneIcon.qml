import QtQuick
import Olvane

// One symbol of the icon font, square, in the given colour. Decoration only: the control that
// holds it carries the accessible name.
Text {
    property string glyph
    property real size: 24

    width: size
    height: size
    text: glyph
    font.family: OlvaneGlyphs.family
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Frame.palette.onSurfaceVariant
    Accessible.ignored: true
}
