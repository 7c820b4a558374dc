import QtQuick
import QtQuick.Layouts
import Olvane

// A section heading: the title in capitals, in the primary colour, with an optional view (such as
// small buttons) at the right end.
RowLayout {
    id: header
    property string title
    property alias trailing: trailingArea.data

    spacing: 8

    Text {
        objectName: "sectionTitle"
        Layout.fillWidth: true
        text: Frame.upperCase(header.title)
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 12
        font.weight: 700
        font.letterSpacing: 0.8
        color: Frame.palette.primary
        Accessible.role: Accessible.Heading
        Accessible.name: header.title
    }

    Row {
        id: trailingArea
        spacing: 0
        Layout.alignment: Qt.AlignVCenter
    }
}
