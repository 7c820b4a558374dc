import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Olvane

// Material 3 menu: a surface-container sheet with small rounded corners and a soft shadow.
Menu {
    id: menu
    topPadding: 8
    bottomPadding: 8
    Material.foreground: Frame.palette.onSurface

    background: Rectangle {
        implicitWidth: 200
        radius: 4
        color: Frame.palette.surfaceContainer
        layer.enabled: true
        layer.effect: ElevationEffect { elevation: 3 }
    }
}
