/*
 * Every Hct is built from an ARGB value. Hue and chroma are read back through CAM16 and tone as
 * L*, so they describe the solved colour.
 */
#include "ui/theme/hct.h"

#include "ui/theme/cam16.h"
#include "ui/theme/color_utils.h"
#include "ui/theme/hct_solver.h"

namespace olvane {

Hct Hct::from(double hue, double chroma, double tone) {
    return Hct(hct_solver::solveToArgb(hue, chroma, tone));
}

Hct Hct::fromArgb(quint32 argb) { return Hct(argb); }

Hct::Hct(quint32 argb) : _argb(argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    _hue = cam.hue;
    _chroma = cam.chroma;
    _tone = color_utils::lstarFromArgb(argb);
}

}  // namespace olvane
