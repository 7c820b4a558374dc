import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Olvane
import Tulvio

// The right panel: an invitation while nothing is listed, the progress while converting, and
// otherwise each file's result with the total saved and help when the decoder is missing.
Item {
    id: area
    readonly property var texts: Tulvio.strings
    // Tested in this order: an empty list wins over everything else.
    readonly property string mode: Tulvio.fileCount === 0 ? "empty" : Tulvio.busy ? "converting" : "results"

    OlvaneEmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        visible: area.mode === "empty"
        icon: OlvaneGlyphs.photoLibrary
        title: area.texts.idleTitle
        message: area.texts.idleSubtitle
    }

    ColumnLayout {
        objectName: "progressBlock"
        visible: area.mode === "converting"
        anchors.centerIn: parent
        width: Math.min(420, parent.width - 48)
        spacing: 8

        Text {
            objectName: "convertingTitle"
            Layout.fillWidth: true
            text: area.texts.converting
            wrapMode: Text.Wrap
            font.pixelSize: 22
            color: Frame.palette.onSurface
        }
        Text {
            objectName: "progressLine"
            Layout.fillWidth: true
            text: Tulvio.progressText
            font.pixelSize: 12
            color: Frame.palette.outline
        }
        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            Layout.topMargin: 8
            from: 0
            to: Math.max(1, Tulvio.totalCount)
            value: Tulvio.doneCount
            indeterminate: Tulvio.totalCount === 0
            Material.accent: Frame.palette.primary
        }
    }

    ColumnLayout {
        objectName: "resultsBlock"
        visible: area.mode === "results"
        anchors.fill: parent
        anchors.topMargin: 16
        spacing: 12

        Rectangle {
            objectName: "noCodecCard"
            visible: Tulvio.hasNoCodec
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitHeight: cardContent.implicitHeight + 32
            radius: 14
            color: Frame.palette.tertiaryContainer

            ColumnLayout {
                id: cardContent
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8

                RowLayout {
                    spacing: 8
                    OlvaneIcon {
                        glyph: OlvaneGlyphs.extension
                        size: 20
                        color: Frame.palette.onTertiaryContainer
                    }
                    Text {
                        objectName: "noCodecTitle"
                        Layout.fillWidth: true
                        text: area.texts.statusNoCodec
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: Frame.palette.onTertiaryContainer
                    }
                }
                Text {
                    objectName: "noCodecHint"
                    Layout.fillWidth: true
                    text: area.texts.noCodecHint
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Frame.palette.onTertiaryContainer
                }
                OlvaneButton {
                    objectName: "openStoreButton"
                    visible: Tulvio.canOpenStore
                    Layout.topMargin: 4
                    variant: "filled"
                    glyph: OlvaneGlyphs.openInNew
                    text: area.texts.openStore
                    onClicked: Tulvio.openStore()
                }
            }
        }

        RowLayout {
            visible: Tulvio.hasConverted
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8

            Text {
                objectName: "totalLine"
                Layout.fillWidth: true
                text: Tulvio.totalText
                elide: Text.ElideRight
                font.pixelSize: 20
                font.weight: Font.Bold
                color: Frame.palette.onSurface
            }
            OlvaneButton {
                objectName: "showInFolderButton"
                variant: "text"
                glyph: OlvaneGlyphs.folderOpen
                text: area.texts.showInFolder
                onClicked: Tulvio.showInFolder()
            }
        }

        Rectangle {
            objectName: "resultsDivider"
            Layout.fillWidth: true
            implicitHeight: 1
            color: Frame.palette.outlineVariant
        }

        // Rows are made only as they scroll into view, so long lists stay quick.
        ListView {
            id: resultList
            objectName: "resultList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: Tulvio.results
            ScrollBar.vertical: OlvaneScrollBar {}
            delegate: ResultRow {
                width: ListView.view.width
            }
        }
    }
}
