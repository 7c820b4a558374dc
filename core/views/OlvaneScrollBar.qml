import QtQuick
import QtQuick.Controls

// The vertical scroll bar of every list. Shown only when there is something to scroll: a bar
// that is not needed would still catch the clicks meant for the controls along the right edge.
ScrollBar {
    visible: size < 1
}
