import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Olvane

// Material 3 basic dialog: modal, centred, large rounded corners on a high surface container,
// the scrim dimming the page behind it.
Dialog {
    id: dialog
    modal: true
    anchors.centerIn: Overlay.overlay
    padding: 24
    topPadding: 8
    Material.foreground: Frame.palette.onSurface
    Material.background: Frame.palette.surfaceContainerHigh

    background: Rectangle {
        radius: 28
        color: Frame.palette.surfaceContainerHigh
        layer.enabled: true
        layer.effect: ElevationEffect { elevation: 6 }
    }

    header: Text {
        visible: dialog.title !== ""
        text: dialog.title
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        bottomPadding: 8
        font.pixelSize: 24
        color: Frame.palette.onSurface
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }

    Overlay.modal: Rectangle { color: Qt.alpha(Frame.palette.scrim, 0.32) }
}
