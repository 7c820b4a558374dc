import QtQuick
import QtQuick.Controls.Material
import Olvane

// The application root: the palette of the current mode around the product's home view.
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

    Loader {
        anchors.fill: parent
        source: root.home
    }
}
