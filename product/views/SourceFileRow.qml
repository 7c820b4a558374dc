import QtQuick
import QtQuick.Layouts
import Olvane
import Tulvio

// One source file in the control panel: its name, the full path on hover, and a button that
// takes it off the list.
Item {
    id: row
    required property string path
    required property string name
    required property int index

    objectName: "sourceRow_" + index
    implicitHeight: 36

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        // Room for the scroll bar, which sits over the right edge once the list scrolls.
        anchors.rightMargin: 12
        spacing: 8

        OlvaneIcon {
            glyph: OlvaneGlyphs.image
            size: 16
            color: Frame.palette.primary
        }
        Text {
            id: name
            objectName: "sourceName"
            Layout.fillWidth: true
            text: row.name
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 14
            color: Frame.palette.onSurface
            HoverHandler { id: nameHover }
            OlvaneToolTip {
                text: row.path
                visible: nameHover.hovered
            }
        }
        OlvaneIconButton {
            objectName: "removeButton"
            implicitWidth: 32
            implicitHeight: 32
            glyph: OlvaneGlyphs.close
            glyphSize: 18
            toolTipText: Tulvio.strings.remove
            enabled: !Tulvio.busy
            onClicked: Tulvio.removeFile(row.path)
        }
    }
}
