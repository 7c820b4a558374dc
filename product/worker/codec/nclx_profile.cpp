/*
 * Builds an ICC RGB profile with Little CMS from an H.273 primaries code and transfer code. Each
 * code is looked up in a small table: primaries give the xy chromaticities of red, green and blue,
 * and transfer gives an ICC parametric curve. If either code is unknown, the result is empty. One
 * curve serves all three channels, and the white point is D65. A short English description is
 * written in, and the profile is serialised in two passes, first for its size and then into the
 * buffer.
 */
#include "codec/nclx_profile.h"

#include <lcms2.h>

#include <memory>
#include <optional>
#include <string>

namespace tulvio::worker {
namespace {

struct Primaries {
    const char* name;
    cmsCIExyYTRIPLE xy;
};

struct Transfer {
    const char* name;
    // An ICC parametric curve: type 4 is Y = (aX + b)^g above d and cX below; type 1 is X^g.
    int type;
    // Little CMS reads only as many leading entries as the curve type uses; a type 1 curve fills
    // just the first.
    cmsFloat64Number parameters[5];
};

// The D65 white point as xy, with Y at 1.
constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};

std::optional<Primaries> primaries_for(int code) {
    switch (code) {
        case 1:  // BT.709, the primaries of sRGB
            return Primaries{"BT.709",
                             {{0.640, 0.330, 1.0}, {0.300, 0.600, 1.0}, {0.150, 0.060, 1.0}}};
        case 9:  // BT.2020 and BT.2100
            return Primaries{"BT.2020",
                             {{0.708, 0.292, 1.0}, {0.170, 0.797, 1.0}, {0.131, 0.046, 1.0}}};
        case 12:  // SMPTE EG 432-1, the primaries of Display P3
            return Primaries{"Display P3",
                             {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}}};
        default:
            return std::nullopt;
    }
}

std::optional<Transfer> transfer_for(int code) {
    switch (code) {
        case 13:  // IEC 61966-2-1, the sRGB curve
            // Parameters are in the order g, a, b, c, d: above 0.04045, Y = ((X + 0.055) /
            // 1.055)^2.4, and below it, Y = X / 12.92.
            return Transfer{"sRGB", 4, {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045}};
        case 1:  // BT.709; BT.601 and BT.2020 at 10 and 12 bits use the same curve
        case 6:
        case 14:
        case 15:
            // The inverse of the BT.709 camera curve: above 0.081, Y = ((X + 0.099) /
            // 1.099)^(1/0.45), and below it, Y = X / 4.5.
            return Transfer{"BT.709", 4, {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081}};
        case 4:
            return Transfer{"gamma 2.2", 1, {2.2}};
        case 8:
            return Transfer{"linear", 1, {1.0}};
        default:
            return std::nullopt;
    }
}

// BT.709 primaries with the sRGB curve are called sRGB. Other primaries with the sRGB curve, and
// any but Display P3 with the BT.709 curve, go by their primaries' name. Anything else adds the
// transfer, for example "Display P3, gamma 2.2 transfer".
std::string description(const Primaries& primaries, const Transfer& transfer) {
    const std::string colours = primaries.name;
    // Compared as std::string because name is a const char*, and comparing it directly would
    // compare pointers.
    if (transfer.name == std::string("sRGB")) {
        return colours == "BT.709" ? "sRGB" : colours;
    }
    if (transfer.name == std::string("BT.709") && colours != "Display P3") return colours;
    return colours + ", " + transfer.name + " transfer";
}

struct ProfileClose {
    void operator()(cmsHPROFILE profile) const { cmsCloseProfile(profile); }
};
struct CurveFree {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
struct MluFree {
    void operator()(cmsMLU* mlu) const { cmsMLUfree(mlu); }
};

void describe(cmsHPROFILE profile, const std::string& text) {
    // If the allocation fails, the profile is still used, only without a description.
    const std::unique_ptr<cmsMLU, MluFree> mlu(cmsMLUalloc(nullptr, 1));
    if (!mlu) return;
    cmsMLUsetASCII(mlu.get(), "en", "US", text.c_str());
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, mlu.get());
}

}  // namespace

std::vector<std::uint8_t> icc_profile_for_nclx(int primaries_code, int transfer_code) {
    const auto primaries = primaries_for(primaries_code);
    const auto transfer = transfer_for(transfer_code);
    if (!primaries || !transfer) return {};

    const std::unique_ptr<cmsToneCurve, CurveFree> curve(
        cmsBuildParametricToneCurve(nullptr, transfer->type, transfer->parameters));
    if (!curve) return {};
    // The same curve object is passed for red, green and blue.
    cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
    const std::unique_ptr<void, ProfileClose> profile(
        cmsCreateRGBProfile(&kD65, &primaries->xy, curves));
    if (!profile) return {};
    describe(profile.get(), description(*primaries, *transfer));

    cmsUInt32Number size = 0;
    // The first save, with no buffer, only reports the size needed.
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size) || size == 0) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size)) return {};
    // Trimmed in case the second pass writes fewer bytes than the first reported.
    bytes.resize(size);
    return bytes;
}

}  // namespace tulvio::worker
