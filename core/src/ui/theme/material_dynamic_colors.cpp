/*
 * Defines each Material colour role as a function-local static DynamicColor. Its palette, tone,
 * background and pairing are functions of the scheme, so one set of rule objects serves light and
 * dark schemes at any contrast level. Anonymous-namespace helpers build those functions: palette
 * accessors, fixed or curve-driven tones, adapters that turn role accessors into background and
 * pair functions, and builders for key-colour and surface roles. Roles refer to each other only
 * through these functions, and none of them runs while a role is being constructed.
 */
#include "ui/theme/material_dynamic_colors.h"

namespace olvane {

namespace {

using Scheme = DynamicScheme;
using MDC = MaterialDynamicColors;

// Palette accessors with the PaletteFn signature. Each returns a reference into the scheme, so the
// scheme must outlive any palette reference a caller keeps.
const TonalPalette& primaryPalette(const Scheme& s) { return s.primaryPalette; }
const TonalPalette& secondaryPalette(const Scheme& s) { return s.secondaryPalette; }
const TonalPalette& tertiaryPalette(const Scheme& s) { return s.tertiaryPalette; }
const TonalPalette& neutralPalette(const Scheme& s) { return s.neutralPalette; }
const TonalPalette& neutralVariantPalette(const Scheme& s) { return s.neutralVariantPalette; }
const TonalPalette& errorPalette(const Scheme& s) { return s.errorPalette; }

// Light and dark tone of a role.
DynamicColor::ToneFn tones(double light, double dark) {
    // The contrast level is ignored here. For example, tones(40, 80) yields 40 in a light scheme
    // and 80 in a dark one, whatever the contrast.
    return [light, dark](const Scheme& s) { return s.isDark ? dark : light; };
}

// Surfaces move with the contrast level, each brightness along its own curve.
DynamicColor::ToneFn tones(ContrastCurve light, ContrastCurve dark) {
    // Both curves are captured by value and evaluated at the scheme's contrast level on every
    // call. The light curve comes first, matching the argument order of the double overload.
    return [light, dark](const Scheme& s) {
        return s.isDark ? dark.get(s.contrastLevel) : light.get(s.contrastLevel);
    };
}

// A free function with the BackgroundFn signature. The choice between surfaceDim and surfaceBright
// is made per scheme, each time the background is asked for.
const DynamicColor& highestSurfaceOf(const Scheme& s) { return MDC::highestSurface(s); }

// Turns a role accessor, given as a template argument, into a BackgroundFn that ignores the
// scheme. Only the accessor's address is taken, so roles can name each other, or themselves,
// before any static is built.
template <const DynamicColor& (*role)()>
const DynamicColor& on(const Scheme&) {
    return role();
}

// Both members of an accent pair instantiate this with the same order, container first, so each
// sees an identical ToneDeltaPair. The pointers stay valid because they point at function-local
// statics.
template <const DynamicColor& (*roleA)(), const DynamicColor& (*roleB)()>
ToneDeltaPair nearerPair(const Scheme&) {
    return {&roleA(), &roleB(), 10, TonePolarity::Nearer, false};
}

// The fixed roles pass the fixed colour first and its dim partner second. Unlike nearerPair,
// stayTogether is set here.
template <const DynamicColor& (*roleA)(), const DynamicColor& (*roleB)()>
ToneDeltaPair lighterPairTogether(const Scheme&) {
    return {&roleA(), &roleB(), 10, TonePolarity::Lighter, true};
}

// Key-colour roles report the tone of their palette's key colour as it is. They have no background
// or curve, so nothing pushes that tone for contrast.
DynamicColor keyColor(std::string_view name, DynamicColor::PaletteFn palette) {
    // The lambda copies palette here, before the return statement below moves it into the role.
    // Capturing after the move would copy a moved-from function.
    DynamicColor::ToneFn tone = [palette](const Scheme& s) { return palette(s).keyColor().tone(); };
    return {.name = name, .palette = std::move(palette), .tone = std::move(tone)};
}

// Surface roles are flagged as backgrounds but carry no background or curve of their own, so their
// tone comes straight from the given function.
DynamicColor surfaceRole(std::string_view name, DynamicColor::PaletteFn palette,
                         DynamicColor::ToneFn tone) {
    return {
        .name = name, .palette = std::move(palette), .tone = std::move(tone), .isBackground = true};
}

// Minimum contrast ratios shared by several roles, four values per curve, read at the scheme's
// contrast level. kTextOnAccent reaches 21, the white-to-black ratio and the largest possible.
// kContainerOnSurface begins at 1, which any two tones meet, so containers are only pushed from
// the surface at its later points.
constexpr ContrastCurve kAccentOnSurface{3, 4.5, 7, 7};
constexpr ContrastCurve kContainerOnSurface{1, 1, 3, 4.5};
constexpr ContrastCurve kTextOnAccent{4.5, 7, 11, 21};
constexpr ContrastCurve kTextOnContainer{3, 4.5, 7, 11};

}  // namespace

// At each of the four curve points, surfaceDim's light curve lies below every surface-container
// curve (87 against 90 for the highest container at the first point). Likewise surfaceBright's
// dark curve lies above each one (24 against 22). Among the surface and container roles, this is
// the one nearest to the text tones.
const DynamicColor& MDC::highestSurface(const Scheme& s) {
    return s.isDark ? surfaceBright() : surfaceDim();
}

const DynamicColor& MDC::primaryPaletteKeyColor() {
    // Built once on first call, which the language makes thread-safe, and kept until program exit.
    // ToneDeltaPair pointers and the on<> adapters rely on that lifetime. All the other roles
    // below follow the same pattern.
    static const DynamicColor c = keyColor("primary_palette_key_color", primaryPalette);
    return c;
}

const DynamicColor& MDC::secondaryPaletteKeyColor() {
    static const DynamicColor c = keyColor("secondary_palette_key_color", secondaryPalette);
    return c;
}

const DynamicColor& MDC::tertiaryPaletteKeyColor() {
    static const DynamicColor c = keyColor("tertiary_palette_key_color", tertiaryPalette);
    return c;
}

const DynamicColor& MDC::neutralPaletteKeyColor() {
    static const DynamicColor c = keyColor("neutral_palette_key_color", neutralPalette);
    return c;
}

const DynamicColor& MDC::neutralVariantPaletteKeyColor() {
    static const DynamicColor c =
        keyColor("neutral_variant_palette_key_color", neutralVariantPalette);
    return c;
}

const DynamicColor& MDC::background() {
    // With no background it needs no contrast, so it keeps 98 or 6 at every contrast level.
    static const DynamicColor c = surfaceRole("background", neutralPalette, tones(98, 6));
    return c;
}

const DynamicColor& MDC::onBackground() {
    // Text on background uses its own curve, which starts at 3 rather than kTextOnAccent's 4.5.
    static const DynamicColor c{.name = "on_background",
                                .palette = neutralPalette,
                                .tone = tones(10, 90),
                                .background = on<background>,
                                .contrastCurve = ContrastCurve{3, 3, 4.5, 7}};
    return c;
}

const DynamicColor& MDC::surface() {
    // Matches surfaceBright's fixed light tone and surfaceDim's fixed dark tone.
    static const DynamicColor c = surfaceRole("surface", neutralPalette, tones(98, 6));
    return c;
}

const DynamicColor& MDC::surfaceDim() {
    // Only the light tone follows a curve, whose values run from 87 down to 75. The dark tone
    // stays at 6, the same as surface.
    static const DynamicColor c = surfaceRole("surface_dim", neutralPalette, [](const Scheme& s) {
        return s.isDark ? 6.0 : ContrastCurve{87, 87, 80, 75}.get(s.contrastLevel);
    });
    return c;
}

const DynamicColor& MDC::surfaceBright() {
    static const DynamicColor c =
        surfaceRole("surface_bright", neutralPalette, [](const Scheme& s) {
            // Mirror of surfaceDim: the dark tone runs from 24 up to 34, while the light tone
            // stays at 98.
            return s.isDark ? ContrastCurve{24, 24, 29, 34}.get(s.contrastLevel) : 98.0;
        });
    return c;
}

const DynamicColor& MDC::surfaceContainerLowest() {
    static const DynamicColor c =
        surfaceRole("surface_container_lowest", neutralPalette, [](const Scheme& s) {
            // Tone 100 is white in light schemes. The dark curve ends at tone 0, which is black.
            return s.isDark ? ContrastCurve{4, 4, 2, 0}.get(s.contrastLevel) : 100.0;
        });
    return c;
}

const DynamicColor& MDC::surfaceContainerLow() {
    // Container tones step away from the surface in order. At the first curve point, light runs
    // 96, 94, 92, 90 and dark runs 10, 12, 17, 22, from low to highest.
    static const DynamicColor c =
        surfaceRole("surface_container_low", neutralPalette,
                    tones(ContrastCurve{96, 96, 96, 95}, {10, 10, 11, 12}));
    return c;
}

const DynamicColor& MDC::surfaceContainer() {
    static const DynamicColor c =
        surfaceRole("surface_container", neutralPalette,
                    tones(ContrastCurve{94, 94, 92, 90}, {12, 12, 16, 20}));
    return c;
}

const DynamicColor& MDC::surfaceContainerHigh() {
    static const DynamicColor c =
        surfaceRole("surface_container_high", neutralPalette,
                    tones(ContrastCurve{92, 92, 88, 85}, {17, 17, 21, 25}));
    return c;
}

const DynamicColor& MDC::surfaceContainerHighest() {
    // Even the highest container stays lighter than surfaceDim and darker than surfaceBright at
    // every curve point, which keeps highestSurface the extreme.
    static const DynamicColor c =
        surfaceRole("surface_container_highest", neutralPalette,
                    tones(ContrastCurve{90, 90, 84, 80}, {22, 22, 26, 30}));
    return c;
}

const DynamicColor& MDC::onSurface() {
    // The main text colour is measured against highestSurface rather than surface, with the
    // strictest text curve.
    static const DynamicColor c{.name = "on_surface",
                                .palette = neutralPalette,
                                .tone = tones(10, 90),
                                .background = highestSurfaceOf,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::surfaceVariant() {
    static const DynamicColor c =
        surfaceRole("surface_variant", neutralVariantPalette, tones(90, 30));
    return c;
}

const DynamicColor& MDC::onSurfaceVariant() {
    // Measured against highestSurface like onSurface, but with the gentler container curve.
    static const DynamicColor c{.name = "on_surface_variant",
                                .palette = neutralVariantPalette,
                                .tone = tones(30, 80),
                                .background = highestSurfaceOf,
                                .contrastCurve = kTextOnContainer};
    return c;
}

const DynamicColor& MDC::inverseSurface() {
    // Having no background, it uses 20 and 90 as they are. inverseOnSurface and inversePrimary
    // measure against it.
    static const DynamicColor c{
        .name = "inverse_surface", .palette = neutralPalette, .tone = tones(20, 90)};
    return c;
}

const DynamicColor& MDC::inverseOnSurface() {
    // Opposite polarity to onSurface: in a light scheme the inverse surface is tone 20, so its
    // text starts at 95.
    static const DynamicColor c{.name = "inverse_on_surface",
                                .palette = neutralPalette,
                                .tone = tones(95, 20),
                                .background = on<inverseSurface>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::outline() {
    // Starts at the middle tones 50 and 60 and relies on its curve, which begins at 1.5, to push
    // it away from highestSurface.
    static const DynamicColor c{.name = "outline",
                                .palette = neutralVariantPalette,
                                .tone = tones(50, 60),
                                .background = highestSurfaceOf,
                                .contrastCurve = ContrastCurve{1.5, 3, 4.5, 7}};
    return c;
}

const DynamicColor& MDC::outlineVariant() {
    // A lighter requirement than outline: kContainerOnSurface's first two points are 1, which any
    // tone meets.
    static const DynamicColor c{.name = "outline_variant",
                                .palette = neutralVariantPalette,
                                .tone = tones(80, 30),
                                .background = highestSurfaceOf,
                                .contrastCurve = kContainerOnSurface};
    return c;
}

const DynamicColor& MDC::shadow() {
    // Tone 0 is L* 0, which is black whatever the palette's hue. The scrim below is the same
    // colour under another name.
    static const DynamicColor c{.name = "shadow", .palette = neutralPalette, .tone = tones(0, 0)};
    return c;
}

const DynamicColor& MDC::scrim() {
    static const DynamicColor c{.name = "scrim", .palette = neutralPalette, .tone = tones(0, 0)};
    return c;
}

const DynamicColor& MDC::surfaceTint() {
    // Same palette and tones as primary, but with no background or pair, so its tone is used as
    // given.
    static const DynamicColor c = surfaceRole("surface_tint", primaryPalette, tones(40, 80));
    return c;
}

// Accent roles: the accent and its container keep 10 tones apart, the container nearer to the
// surface; text on either keeps its own contrast.

const DynamicColor& MDC::primary() {
    // Primary is a background for onPrimary and keeps kAccentOnSurface against highestSurface. Its
    // light tone 40 already sits 50 below the container's 90, well beyond the pair's delta of 10.
    static const DynamicColor c{.name = "primary",
                                .palette = primaryPalette,
                                .tone = tones(40, 80),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kAccentOnSurface,
                                .toneDeltaPair = nearerPair<primaryContainer, primary>};
    return c;
}

const DynamicColor& MDC::onPrimary() {
    // Tone 100 is white in light schemes. In dark schemes the text is tone 20 on primary's 80.
    static const DynamicColor c{.name = "on_primary",
                                .palette = primaryPalette,
                                .tone = tones(100, 20),
                                .background = on<primary>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::primaryContainer() {
    // Uses the same pair order as primary, container first. Its tones 90 and 30 lie on the surface
    // side of primary's 40 and 80.
    static const DynamicColor c{.name = "primary_container",
                                .palette = primaryPalette,
                                .tone = tones(90, 30),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kContainerOnSurface,
                                .toneDeltaPair = nearerPair<primaryContainer, primary>};
    return c;
}

const DynamicColor& MDC::onPrimaryContainer() {
    // Tone 30 in light and 90 in dark, 60 tones from the container either way.
    static const DynamicColor c{.name = "on_primary_container",
                                .palette = primaryPalette,
                                .tone = tones(30, 90),
                                .background = on<primaryContainer>,
                                .contrastCurve = kTextOnContainer};
    return c;
}

const DynamicColor& MDC::inversePrimary() {
    // Accent on inverseSurface: tone 80 on its 20 in light schemes, and 40 on its 90 in dark ones.
    static const DynamicColor c{.name = "inverse_primary",
                                .palette = primaryPalette,
                                .tone = tones(80, 40),
                                .background = on<inverseSurface>,
                                .contrastCurve = kAccentOnSurface};
    return c;
}

const DynamicColor& MDC::secondary() {
    // Secondary, tertiary and error repeat primary's accent, on, container and on-container rules;
    // only the palette differs.
    static const DynamicColor c{.name = "secondary",
                                .palette = secondaryPalette,
                                .tone = tones(40, 80),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kAccentOnSurface,
                                .toneDeltaPair = nearerPair<secondaryContainer, secondary>};
    return c;
}

const DynamicColor& MDC::onSecondary() {
    static const DynamicColor c{.name = "on_secondary",
                                .palette = secondaryPalette,
                                .tone = tones(100, 20),
                                .background = on<secondary>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::secondaryContainer() {
    static const DynamicColor c{.name = "secondary_container",
                                .palette = secondaryPalette,
                                .tone = tones(90, 30),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kContainerOnSurface,
                                .toneDeltaPair = nearerPair<secondaryContainer, secondary>};
    return c;
}

const DynamicColor& MDC::onSecondaryContainer() {
    static const DynamicColor c{.name = "on_secondary_container",
                                .palette = secondaryPalette,
                                .tone = tones(30, 90),
                                .background = on<secondaryContainer>,
                                .contrastCurve = kTextOnContainer};
    return c;
}

const DynamicColor& MDC::tertiary() {
    static const DynamicColor c{.name = "tertiary",
                                .palette = tertiaryPalette,
                                .tone = tones(40, 80),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kAccentOnSurface,
                                .toneDeltaPair = nearerPair<tertiaryContainer, tertiary>};
    return c;
}

const DynamicColor& MDC::onTertiary() {
    static const DynamicColor c{.name = "on_tertiary",
                                .palette = tertiaryPalette,
                                .tone = tones(100, 20),
                                .background = on<tertiary>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::tertiaryContainer() {
    static const DynamicColor c{.name = "tertiary_container",
                                .palette = tertiaryPalette,
                                .tone = tones(90, 30),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kContainerOnSurface,
                                .toneDeltaPair = nearerPair<tertiaryContainer, tertiary>};
    return c;
}

const DynamicColor& MDC::onTertiaryContainer() {
    static const DynamicColor c{.name = "on_tertiary_container",
                                .palette = tertiaryPalette,
                                .tone = tones(30, 90),
                                .background = on<tertiaryContainer>,
                                .contrastCurve = kTextOnContainer};
    return c;
}

const DynamicColor& MDC::error() {
    // In tonalSpot the error palette has a fixed hue and chroma, so the error roles look alike
    // whatever the source colour.
    static const DynamicColor c{.name = "error",
                                .palette = errorPalette,
                                .tone = tones(40, 80),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kAccentOnSurface,
                                .toneDeltaPair = nearerPair<errorContainer, error>};
    return c;
}

const DynamicColor& MDC::onError() {
    static const DynamicColor c{.name = "on_error",
                                .palette = errorPalette,
                                .tone = tones(100, 20),
                                .background = on<error>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::errorContainer() {
    static const DynamicColor c{.name = "error_container",
                                .palette = errorPalette,
                                .tone = tones(90, 30),
                                .isBackground = true,
                                .background = highestSurfaceOf,
                                .contrastCurve = kContainerOnSurface,
                                .toneDeltaPair = nearerPair<errorContainer, error>};
    return c;
}

const DynamicColor& MDC::onErrorContainer() {
    static const DynamicColor c{.name = "on_error_container",
                                .palette = errorPalette,
                                .tone = tones(30, 90),
                                .background = on<errorContainer>,
                                .contrastCurve = kTextOnContainer};
    return c;
}

// Fixed roles: the fixed colour is the lighter of its pair in both light and dark schemes, and
// text on them has to read on both the fixed and the fixed-dim colour.

const DynamicColor& MDC::primaryFixed() {
    // Tone 90 in both brightnesses. At their starting tones 90 and 80, the fixed and dim roles are
    // exactly the pair's 10 apart.
    static const DynamicColor c{
        .name = "primary_fixed",
        .palette = primaryPalette,
        .tone = tones(90, 90),
        .isBackground = true,
        .background = highestSurfaceOf,
        .contrastCurve = kContainerOnSurface,
        .toneDeltaPair = lighterPairTogether<primaryFixed, primaryFixedDim>};
    return c;
}

const DynamicColor& MDC::primaryFixedDim() {
    // Same curve and pair as primaryFixed, starting 10 tones lower at 80.
    static const DynamicColor c{
        .name = "primary_fixed_dim",
        .palette = primaryPalette,
        .tone = tones(80, 80),
        .isBackground = true,
        .background = highestSurfaceOf,
        .contrastCurve = kContainerOnSurface,
        .toneDeltaPair = lighterPairTogether<primaryFixed, primaryFixedDim>};
    return c;
}

const DynamicColor& MDC::onPrimaryFixed() {
    // Tone 10 text must reach kTextOnAccent against both fixed colours. For dark text, the dim one
    // at 80 is the stricter of the two, and it is listed first.
    static const DynamicColor c{.name = "on_primary_fixed",
                                .palette = primaryPalette,
                                .tone = tones(10, 10),
                                .background = on<primaryFixedDim>,
                                .secondBackground = on<primaryFixed>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::onPrimaryFixedVariant() {
    // Variant text at tone 30 uses the container curve against the same two backgrounds.
    static const DynamicColor c{.name = "on_primary_fixed_variant",
                                .palette = primaryPalette,
                                .tone = tones(30, 30),
                                .background = on<primaryFixedDim>,
                                .secondBackground = on<primaryFixed>,
                                .contrastCurve = kTextOnContainer};
    return c;
}

const DynamicColor& MDC::secondaryFixed() {
    // The secondary and tertiary fixed roles below repeat the primary fixed rules with their own
    // palettes.
    static const DynamicColor c{
        .name = "secondary_fixed",
        .palette = secondaryPalette,
        .tone = tones(90, 90),
        .isBackground = true,
        .background = highestSurfaceOf,
        .contrastCurve = kContainerOnSurface,
        .toneDeltaPair = lighterPairTogether<secondaryFixed, secondaryFixedDim>};
    return c;
}

const DynamicColor& MDC::secondaryFixedDim() {
    static const DynamicColor c{
        .name = "secondary_fixed_dim",
        .palette = secondaryPalette,
        .tone = tones(80, 80),
        .isBackground = true,
        .background = highestSurfaceOf,
        .contrastCurve = kContainerOnSurface,
        .toneDeltaPair = lighterPairTogether<secondaryFixed, secondaryFixedDim>};
    return c;
}

const DynamicColor& MDC::onSecondaryFixed() {
    static const DynamicColor c{.name = "on_secondary_fixed",
                                .palette = secondaryPalette,
                                .tone = tones(10, 10),
                                .background = on<secondaryFixedDim>,
                                .secondBackground = on<secondaryFixed>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::onSecondaryFixedVariant() {
    static const DynamicColor c{.name = "on_secondary_fixed_variant",
                                .palette = secondaryPalette,
                                .tone = tones(30, 30),
                                .background = on<secondaryFixedDim>,
                                .secondBackground = on<secondaryFixed>,
                                .contrastCurve = kTextOnContainer};
    return c;
}

const DynamicColor& MDC::tertiaryFixed() {
    static const DynamicColor c{
        .name = "tertiary_fixed",
        .palette = tertiaryPalette,
        .tone = tones(90, 90),
        .isBackground = true,
        .background = highestSurfaceOf,
        .contrastCurve = kContainerOnSurface,
        .toneDeltaPair = lighterPairTogether<tertiaryFixed, tertiaryFixedDim>};
    return c;
}

const DynamicColor& MDC::tertiaryFixedDim() {
    static const DynamicColor c{
        .name = "tertiary_fixed_dim",
        .palette = tertiaryPalette,
        .tone = tones(80, 80),
        .isBackground = true,
        .background = highestSurfaceOf,
        .contrastCurve = kContainerOnSurface,
        .toneDeltaPair = lighterPairTogether<tertiaryFixed, tertiaryFixedDim>};
    return c;
}

// As with onPrimaryFixed, the dim colour is the first background and the lighter fixed colour the
// second.
const DynamicColor& MDC::onTertiaryFixed() {
    static const DynamicColor c{.name = "on_tertiary_fixed",
                                .palette = tertiaryPalette,
                                .tone = tones(10, 10),
                                .background = on<tertiaryFixedDim>,
                                .secondBackground = on<tertiaryFixed>,
                                .contrastCurve = kTextOnAccent};
    return c;
}

const DynamicColor& MDC::onTertiaryFixedVariant() {
    static const DynamicColor c{.name = "on_tertiary_fixed_variant",
                                .palette = tertiaryPalette,
                                .tone = tones(30, 30),
                                .background = on<tertiaryFixedDim>,
                                .secondBackground = on<tertiaryFixed>,
                                .contrastCurve = kTextOnContainer};
    return c;
}

}  // namespace olvane
