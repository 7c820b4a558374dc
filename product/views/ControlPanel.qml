import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Olvane
import Tulvio

// The left panel, where the batch is put together: quality, output folder, the source files and
// the button that starts the conversion. It shows the job state and calls the controller; it
// keeps nothing itself.
Item {
    id: panel
    implicitWidth: 380

    readonly property var texts: Tulvio.strings
    readonly property bool hasFiles: Tulvio.fileCount > 0
    // What the top block leaves is shared in halves between the file list and the foot.
    readonly property real freeHeight: Math.max(0, column.height - top.implicitHeight - 2 * column.spacing)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ColumnLayout {
            id: top
            Layout.fillWidth: true
            spacing: 8

            Text {
                objectName: "qualityLine"
                Layout.fillWidth: true
                text: panel.texts.qualityLabel + ": " + Tulvio.quality
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Frame.palette.onSurface
            }

            QualitySlider {
                objectName: "qualitySlider"
                Layout.fillWidth: true
                accessibleName: panel.texts.qualityLabel
            }

            OlvaneSectionHeader {
                objectName: "outDirHeader"
                Layout.fillWidth: true
                Layout.topMargin: 8
                title: panel.texts.outDirHeader
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    id: folderLine
                    objectName: "outDirLine"
                    Layout.fillWidth: true
                    text: Tulvio.hasOutDir ? Tulvio.outDir : panel.texts.outDirDefault
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: Frame.palette.onSurfaceVariant
                    // The full path; nothing to show while no folder is chosen.
                    readonly property string toolTipText: Tulvio.outDir
                    HoverHandler { id: folderHover }
                    OlvaneToolTip {
                        text: folderLine.toolTipText
                        visible: folderHover.hovered && folderLine.toolTipText !== ""
                    }
                }
                OlvaneButton {
                    objectName: "chooseFolderButton"
                    variant: "text"
                    text: panel.texts.chooseFolder
                    onClicked: folderDialog.open()
                }
                OlvaneButton {
                    objectName: "resetFolderButton"
                    variant: "text"
                    visible: Tulvio.hasOutDir
                    text: panel.texts.resetFolder
                    onClicked: Tulvio.setOutDir("")
                }
            }

            OlvaneSectionHeader {
                objectName: "filesHeader"
                Layout.fillWidth: true
                Layout.topMargin: 8
                title: panel.texts.filesHeader
                trailing: [
                    OlvaneIconButton {
                        objectName: "addFilesButton"
                        glyph: OlvaneGlyphs.addPhoto
                        glyphSize: 20
                        implicitWidth: 36
                        implicitHeight: 36
                        toolTipText: panel.texts.addFiles
                        enabled: !Tulvio.busy
                        onClicked: fileDialog.open()
                    },
                    OlvaneIconButton {
                        objectName: "clearListButton"
                        glyph: OlvaneGlyphs.clearAll
                        glyphSize: 20
                        implicitWidth: 36
                        implicitHeight: 36
                        toolTipText: panel.texts.clearList
                        enabled: panel.hasFiles && !Tulvio.busy
                        onClicked: Tulvio.clearFiles()
                    }
                ]
            }

            Text {
                objectName: "emptyFilesHint"
                visible: !panel.hasFiles
                Layout.fillWidth: true
                text: panel.texts.emptyFiles
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Frame.palette.outline
            }
        }

        ListView {
            id: fileList
            objectName: "fileList"
            Layout.fillWidth: true
            Layout.preferredHeight: panel.freeHeight / 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: Tulvio.sourceFiles
            ScrollBar.vertical: OlvaneScrollBar {}
            delegate: SourceFileRow {
                width: ListView.view.width
            }
        }

        // The foot takes only what it needs, at most its half, and starts at its end so the
        // convert button is always in view.
        Flickable {
            id: foot
            objectName: "foot"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(footContent.implicitHeight, panel.freeHeight / 2)
            contentHeight: footContent.implicitHeight
            contentWidth: width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: OlvaneScrollBar { id: footBar }
            function toEnd() { contentY = Math.max(0, contentHeight - height) }
            onHeightChanged: toEnd()
            onContentHeightChanged: toEnd()

            ColumnLayout {
                id: footContent
                width: foot.width - (footBar.visible ? 12 : 0)
                spacing: 12

                Rectangle {
                    objectName: "infoBox"
                    Layout.fillWidth: true
                    implicitHeight: infoText.implicitHeight + 24
                    radius: 12
                    color: Frame.palette.surfaceContainerLow
                    border.width: 1
                    border.color: Frame.palette.outlineVariant

                    Text {
                        id: infoText
                        objectName: "infoText"
                        anchors.fill: parent
                        anchors.margins: 12
                        text: panel.texts.infoText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Frame.palette.onSurfaceVariant
                    }
                }

                // While a job runs the same place stops it.
                OlvaneButton {
                    objectName: "convertButton"
                    Layout.fillWidth: true
                    variant: "filled"
                    glyph: Tulvio.busy ? OlvaneGlyphs.stop : OlvaneGlyphs.twoWayArrows
                    text: Tulvio.busy ? panel.texts.stop : Tulvio.convertText
                    enabled: panel.hasFiles
                    onClicked: Tulvio.busy ? Tulvio.stop() : Tulvio.convertAll()
                }
            }
        }

        Item { Layout.fillHeight: true }
    }

    FileDialog {
        id: fileDialog
        objectName: "addFilesDialog"
        // The panel joins the window only after the dialog is made, so the dialog cannot find
        // its window by itself; without one it does not open.
        parentWindow: panel.Window.window
        title: panel.texts.addFiles
        fileMode: FileDialog.OpenFiles
        // Phones and cameras write the extension in capitals as often as not, and the filter
        // matches letter case exactly on this platform.
        nameFilters: ["HEIC (*.heic *.heif *.HEIC *.HEIF)"]
        onAccepted: {
            if (selectedFiles.length > 0) Tulvio.addFiles(selectedFiles);
        }
    }

    FolderDialog {
        id: folderDialog
        objectName: "outDirDialog"
        parentWindow: panel.Window.window
        onAccepted: Tulvio.setOutDir(selectedFolder)
    }
}
