import QtQuick
import QtQuick.Layouts
import Olvane
import Tulvio

// One file in the results list: pending, converted with its sizes and saving, or failed with
// the reason.
Item {
    id: row
    required property string modelData
    required property int index

    // Worked out again whenever the job state or the language changes.
    readonly property var result: (Tulvio.strings, Tulvio.resultRow(modelData))
    readonly property string status: result.status

    objectName: "resultRow_" + index
    implicitHeight: result.subtitle !== "" ? 56 : 44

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
                text: Tulvio.baseName(row.modelData)
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                color: Frame.palette.onSurface
                HoverHandler { id: titleHover }
                OlvaneToolTip {
                    text: row.modelData
                    visible: titleHover.hovered
                }
            }
            Text {
                objectName: "resultSubtitle"
                visible: text !== ""
                Layout.fillWidth: true
                text: row.result.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                color: row.status === "failed" ? Frame.palette.error : Frame.palette.onSurface
            }
        }
    }
}
