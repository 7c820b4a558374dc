pragma Singleton
import QtQuick

// The Material Icons font, embedded in the app library, and the symbols the views use.
QtObject {
    readonly property FontLoader loader: FontLoader {
        source: "qrc:/olvane/icons/MaterialIcons-Regular.ttf"
    }
    readonly property string family: loader.name

    readonly property string lightMode: "\ue518"
    readonly property string darkMode: "\ue51c"
    readonly property string autoBrightness: "\ue1ab"
    readonly property string language: "\ue894"
    readonly property string moreVert: "\ue5d4"
    readonly property string mailOutline: "\ue0e1"
    readonly property string photoLibrary: "\ue413"
    readonly property string addPhoto: "\ue43e"
    readonly property string clearAll: "\ue0b8"
    readonly property string close: "\ue5cd"
    readonly property string image: "\ue3f4"
    readonly property string twoWayArrows: "\uea18"
    readonly property string extension: "\ue87b"
    readonly property string openInNew: "\ue89e"
    readonly property string hourglass: "\ue88b"
    readonly property string checkCircle: "\ue92d"
    readonly property string errorCircle: "\ue001"
    readonly property string check: "\ue5ca"
    readonly property string folderOpen: "\ue2c8"
    readonly property string stop: "\ue047"
    readonly property string restart: "\uf053"
    readonly property string arrowBack: "\ue5c4"
}
