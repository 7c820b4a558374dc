import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Olvane

// The software components the program ships with and the licence each is used under.
OlvaneDialog {
    id: page
    objectName: "licencesDialog"
    title: Frame.toolkitStrings.licences
    width: Math.min(520, parent ? parent.width - 48 : 520)
    height: Math.min(560, parent ? parent.height - 48 : 560)

    contentItem: ListView {
        objectName: "licenceList"
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: OlvaneScrollBar {}
        model: ListModel {
            ListElement { component: "Qt 6 (Qt Core, Qt GUI, Qt Quick, Qt Quick Controls)"; licence: "GNU Lesser General Public License v3.0" }
            ListElement { component: "libheif"; licence: "GNU Lesser General Public License v3.0" }
            ListElement { component: "libde265"; licence: "GNU Lesser General Public License v3.0" }
            ListElement { component: "libjpeg-turbo"; licence: "IJG License, BSD 3-Clause License, zlib License" }
            ListElement { component: "JSON for Modern C++ (nlohmann-json)"; licence: "MIT License" }
            ListElement { component: "Material Icons font"; licence: "Apache License 2.0" }
            ListElement { component: "Noto Sans, Noto Sans CJK fonts"; licence: "SIL Open Font License 1.1" }
        }
        delegate: Column {
            width: ListView.view.width
            spacing: 2
            Text {
                objectName: "licenceComponent"
                width: parent.width
                wrapMode: Text.Wrap
                text: model.component
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Frame.palette.onSurface
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: model.licence
                font.pixelSize: 13
                color: Frame.palette.onSurfaceVariant
            }
        }
    }

    footer: Item {
        implicitHeight: closeButton.implicitHeight + 24
        OlvaneButton {
            id: closeButton
            objectName: "licencesCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 24
            variant: "text"
            text: Frame.toolkitStrings.close
            onClicked: page.close()
        }
    }
}
