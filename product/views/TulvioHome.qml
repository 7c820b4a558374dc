import QtQuick
import QtQuick.Layouts
import Olvane
import Tulvio

// The product's one screen: the control panel and the results inside the maker's frame. Files
// and folders dropped from a file manager join the list, except while a conversion runs.
Item {
    id: home
    objectName: "screenshot-root"

    // Closing the window during a job stops the job first, so the worker ends and the temporary
    // folder goes before the program does; the window then closes.
    property bool closeWhenIdle: false
    Connections {
        target: home.Window.window
        function onClosing(close) {
            if (!Tulvio.busy) return;
            close.accepted = false;
            home.closeWhenIdle = true;
            Tulvio.stop();
        }
    }
    Connections {
        target: Tulvio
        function onBusyChanged() {
            if (!Tulvio.busy && home.closeWhenIdle) home.Window.window.close();
        }
    }

    OlvaneShell {
        anchors.fill: parent

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ControlPanel {
                objectName: "controlPanel"
                Layout.preferredWidth: 380
                Layout.fillHeight: true
            }
            Rectangle {
                objectName: "bodyDivider"
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: Frame.palette.outlineVariant
            }
            ResultsArea {
                objectName: "resultsArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    DropArea {
        id: drop
        objectName: "dropArea"
        anchors.fill: parent
        enabled: !Tulvio.busy
        onEntered: drag => drag.accepted = drag.hasUrls
        onDropped: drop => {
            Tulvio.addDropped(drop.urls);
            drop.acceptProposedAction();
        }
    }

    // While files hover over the window, the whole window shows that it will take them.
    Rectangle {
        objectName: "dropHighlight"
        anchors.fill: parent
        anchors.margins: 4
        visible: drop.containsDrag
        radius: 16
        color: Qt.alpha(Frame.palette.primary, 0.08)
        border.width: 2
        border.color: Frame.palette.primary
        OlvaneIcon {
            anchors.centerIn: parent
            glyph: OlvaneGlyphs.addPhoto
            size: 64
            color: Frame.palette.primary
        }
    }
}
