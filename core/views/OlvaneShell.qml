import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Olvane

// The window frame around the product's content: the header bar with the logo, the name, the
// version and the scheme, language and more controls; the body; the footer with the maker's
// line and the feedback link.
Item {
    id: shell
    default property alias body: bodyArea.data

    // Icon and tooltip name the mode a press switches to: system → light → dark → system.
    readonly property var schemeGlyphs: [OlvaneGlyphs.lightMode, OlvaneGlyphs.darkMode, OlvaneGlyphs.autoBrightness]
    readonly property var schemeTips: [Frame.strings.switchToLight, Frame.strings.switchToDark, Frame.strings.switchToSystem]

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "headerBar"
            Layout.fillWidth: true
            implicitHeight: 56
            color: Frame.palette.topBarBackground

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                spacing: 0

                OlvaneLogo {
                    objectName: "headerLogo"
                    size: 26
                    Layout.rightMargin: 12
                }
                Text {
                    objectName: "headerName"
                    text: Frame.displayName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: Frame.palette.onSurface
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Layout.minimumWidth: 24
                }
                Text {
                    objectName: "headerVersion"
                    text: "v" + Frame.version
                    font.pixelSize: 12
                    color: Frame.palette.outline
                    Layout.leftMargin: 8
                    Layout.alignment: Qt.AlignBaseline
                }
                Item { Layout.fillWidth: true }

                OlvaneIconButton {
                    objectName: "schemeButton"
                    glyph: shell.schemeGlyphs[Frame.themeMode]
                    toolTipText: shell.schemeTips[Frame.themeMode]
                    onClicked: Frame.toggleThemeMode()
                }
                OlvaneIconButton {
                    id: languageButton
                    objectName: "languageButton"
                    glyph: OlvaneGlyphs.language
                    toolTipText: Frame.strings.languageTooltip
                    onClicked: languageMenu.open()

                    OlvaneMenu {
                        id: languageMenu
                        objectName: "languageMenu"
                        y: languageButton.height
                        Instantiator {
                            model: Frame.supportedLocales
                            delegate: OlvaneMenuItem {
                                required property int index
                                required property string modelData
                                objectName: "languageItem_" + modelData
                                text: Frame.localeNames[index] || modelData
                                reserveMarkSpace: true
                                marked: index === Frame.localeIndex
                                // The current language too: choosing it saves it again.
                                onTriggered: Frame.setLocaleIndex(index)
                            }
                            onObjectAdded: (index, entry) => languageMenu.insertItem(index, entry)
                            onObjectRemoved: (index, entry) => languageMenu.removeItem(entry)
                        }
                    }
                }
                OlvaneIconButton {
                    id: moreButton
                    objectName: "moreButton"
                    glyph: OlvaneGlyphs.moreVert
                    toolTipText: Frame.toolkitStrings.moreOptions
                    onClicked: moreMenu.open()

                    OlvaneMenu {
                        id: moreMenu
                        objectName: "moreMenu"
                        y: moreButton.height
                        x: moreButton.width - width
                        OlvaneMenuItem {
                            objectName: "aboutItem"
                            readonly property string value: "about"
                            text: Frame.strings.aboutLabel
                            onTriggered: shell.choose(value)
                        }
                    }
                }
            }
        }

        Item {
            id: bodyArea
            objectName: "shellBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
        }

        T.AbstractButton {
            id: footer
            objectName: "footerBar"
            Layout.fillWidth: true
            implicitHeight: 32
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Link
            Accessible.name: Frame.feedbackUrl
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: Frame.openUrl(Frame.feedbackUrl)

            background: Rectangle {
                color: Frame.palette.surfaceContainerLowest ?? Frame.palette.surface
                Rectangle {
                    anchors.fill: parent
                    color: footer.hovered ? Qt.alpha(Frame.palette.onSurface, 0.04) : "transparent"
                    border.width: footer.visualFocus ? 2 : 0
                    border.color: Frame.palette.primary
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Frame.palette.outlineVariant
                }
            }
            contentItem: Row {
                leftPadding: 16
                rightPadding: 16
                spacing: 8
                OlvaneIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: OlvaneGlyphs.mailOutline
                    size: 14
                    color: Frame.palette.outline
                }
                Text {
                    objectName: "footerText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: footer.width - 16 - 16 - 14 - 8
                    elide: Text.ElideRight
                    text: Frame.vendor + " — " + Frame.strings.tagline + " · " + Frame.strings.feedbackLabel
                    font.pixelSize: 12
                    color: Frame.palette.outline
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            OlvaneToolTip {
                text: Frame.feedbackUrl
                visible: footer.hovered || footer.visualFocus
                x: 16
                y: -implicitHeight - 4
            }
        }
    }

    // Any other value does nothing: the menu has room for entries that the frame does not handle.
    function choose(value) {
        if (value === "about") aboutDialog.open();
    }

    OlvaneAboutDialog {
        id: aboutDialog
        parent: T.Overlay.overlay
    }
}
