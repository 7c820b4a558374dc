#pragma once

#include <QtGlobal>

// How the product's views draw the standard components. Lengths are logical pixels; colours are
// 0xAARRGGBB. Anything not listed keeps the toolkit's Material 3 default.
namespace olvane {

struct TopBarStyle {
    quint32 background;
    // Lifts the bar off the page only once content scrolls under it.
    double scrolledUnderElevation;
};

struct CardStyle {
    quint32 color;
    double elevation;
    double cornerRadius;
    // Flat cards on a near-white page need a faint edge to read as cards.
    quint32 borderColor;
    double borderWidth;
};

struct DividerStyle {
    double space;
};

enum class FloatingLabelBehavior { Never, Auto, Always };
enum class FloatingLabelAlignment { Start, Center };

struct InputStyle {
    bool dense;
    bool outlined;
    double cornerRadius;
    bool filled;
    FloatingLabelBehavior floatingLabelBehavior;
    FloatingLabelAlignment floatingLabelAlignment;
};

struct ButtonStyle {
    double cornerRadius;
};

}  // namespace olvane
