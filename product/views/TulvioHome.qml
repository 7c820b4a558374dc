import QtQuick
import QtQuick.Controls.Material
import Olvane
import Tulvio

// The product's one screen.
Item {
    Label {
        anchors.centerIn: parent
        text: Tulvio.convertText
    }
}
