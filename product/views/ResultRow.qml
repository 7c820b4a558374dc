import QtQuick
import QtQuick.Layouts
import Olvane
import Tulvio

// One file in the results list: pending, converted with its sizes and saving, or failed with
// the reason. A converted row opens its JPEG in the desktop's viewer.
Item {
    id: row
    required property string path
    required property string name
    required property string status
    required property string subtitle
    required property string outputPath
    required property int index

    objectName: "resultRow_" + index
    implicitHeight: subtitle !== "" ? 56 : 44

    MouseArea {
        objectName: "openResult"
        anchors.fill: parent
        enabled: row.status === "converted"
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: Tulvio.openResult(row.outputPath)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        OlvaneIcon {
            objectName: "statusIcon"
            size: 22
            glyph: row.status === "converted" ? OlvaneGlyphs.checkCircle
                 : row.status === "failed" ? OlvaneGlyphs.errorCircle : OlvaneGlyphs.hourglass
            color: row.status === "converted" ? Frame.palette.primary
                 : row.status === "failed" ? Frame.palette.error : Frame.palette.outline
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                id: title
                objectName: "resultTitle"
                Layout.fillWidth: true
                text: row.name
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                color: Frame.palette.onSurface
                HoverHandler { id: titleHover }
                OlvaneToolTip {
                    text: row.path
                    visible: titleHover.hovered
                }
            }
            Text {
                objectName: "resultSubtitle"
                visible: text !== ""
                Layout.fillWidth: true
                text: row.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                color: row.status === "failed" ? Frame.palette.error : Frame.palette.onSurface
            }
        }
    }
}
