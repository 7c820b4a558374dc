#pragma once

#include "ui/theme/viewing_conditions.h"

#include <QtGlobal>

namespace olvane {

// A colour in the CAM16 colour appearance model: how a colour looks, not how it is encoded.
// HCT takes its hue and chroma from here; the way back is hct_solver's.
struct Cam16 {
    double hue;     // degrees, 0 <= hue < 360
    double chroma;  // C
    double j;       // lightness
    double q;       // brightness
    double m;       // colourfulness
    double s;       // saturation
    double jstar;   // CAM16-UCS coordinates
    double astar;
    double bstar;

    static Cam16 fromArgb(quint32 argb,
                          const ViewingConditions& conditions = ViewingConditions::standard());
};

}  // namespace olvane
