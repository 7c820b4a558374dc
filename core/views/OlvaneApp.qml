import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Olvane

// The application root: the palette of the current mode and the interface language for
// everything inside, around the product's home view. A change of either redraws at once.
Item {
    id: root
    property url home

    Material.theme: Frame.dark ? Material.Dark : Material.Light
    Material.primary: Frame.palette.primary
    Material.accent: Frame.palette.primary
    Material.background: Frame.palette.windowBackground
    Material.foreground: Frame.palette.onSurface

    Rectangle {
        anchors.fill: parent
        color: Frame.palette.windowBackground
    }

    OlvaneToolkitDialogNames {}

    Loader {
        objectName: "homeLoader"
        anchors.fill: parent
        source: root.home
        focus: true
    }
}
