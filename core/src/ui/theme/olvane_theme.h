#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/theme/component_styles.h"

#include <QtGlobal>

namespace olvane {

enum class Brightness { light, dark };

// One complete look of the product: the colour roles and the component styles drawn from them.
struct OlvanePalette {
    Brightness brightness;
    ColorScheme colors;
    quint32 windowBackground;  // behind the pages
    TopBarStyle topBar;
    CardStyle card;
    DividerStyle divider;
    InputStyle input;
    ButtonStyle filledButton;
    ButtonStyle outlinedButton;
    ButtonStyle textButton;
};

// Builds the product's light and dark palettes from its one brand colour. Stateless: the result
// depends on nothing but the brightness.
class OlvaneTheme {
public:
    static constexpr quint32 seedColor = 0xFF3D5AFE;

    static OlvanePalette light();
    static OlvanePalette dark();
    // The palette for either brightness; light() and dark() are this.
    static OlvanePalette _base(Brightness brightness);
};

}  // namespace olvane
