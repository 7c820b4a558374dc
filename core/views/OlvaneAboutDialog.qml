import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Olvane

// The about box: the program's name, the legal line, the website link and the maker's words,
// with the licences of the components the program ships with one press away.
OlvaneDialog {
    id: about
    objectName: "aboutDialog"
    title: Frame.displayName
    width: Math.min(440, parent ? parent.width - 48 : 440)

    // Read from the local clock each time the box opens, so it is right on the first of January.
    property int year: new Date().getFullYear()
    onAboutToShow: year = new Date().getFullYear()

    contentItem: Column {
        spacing: 12

        Text {
            objectName: "aboutLegal"
            width: parent.width
            wrapMode: Text.Wrap
            text: "©" + about.year + " " + Frame.vendor + " — " + Frame.strings.tagline
            font.pixelSize: 14
            color: Frame.palette.onSurfaceVariant
        }

        T.AbstractButton {
            id: link
            objectName: "aboutLink"
            width: Math.min(implicitWidth, parent.width)
            implicitWidth: linkText.implicitWidth
            implicitHeight: linkText.implicitHeight + 4
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.name: Frame.websiteUrl
            Accessible.role: Accessible.Link
            Keys.onReturnPressed: clicked()
            onClicked: Frame.openUrl(Frame.aboutUrl)

            contentItem: Text {
                id: linkText
                objectName: "aboutLinkText"
                text: Frame.websiteUrl
                elide: Text.ElideRight
                font.pixelSize: 14
                font.underline: true
                color: Frame.palette.primary
            }
            background: Rectangle {
                color: "transparent"
                radius: 4
                border.width: link.visualFocus ? 2 : 0
                border.color: Frame.palette.primary
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }

        Text {
            objectName: "aboutText"
            width: parent.width
            wrapMode: Text.Wrap
            text: Frame.strings.aboutText
            font.pixelSize: 14
            color: Frame.palette.onSurface
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            spacing: 8
            OlvaneButton {
                objectName: "viewLicencesButton"
                variant: "text"
                text: Frame.toolkitStrings.viewLicences
                onClicked: licences.open()
            }
            OlvaneButton {
                objectName: "aboutCloseButton"
                variant: "text"
                text: Frame.toolkitStrings.close
                onClicked: about.close()
            }
        }
    }

    OlvaneLicencesDialog {
        id: licences
        parent: about.parent
    }
}
