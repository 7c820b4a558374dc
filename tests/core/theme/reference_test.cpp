// Compares every colour role, exactly, with Material's own implementation run by node.
#include "ui/theme/color_scheme.h"
#include "ui/theme/dynamic_scheme.h"
#include "ui/theme/material_dynamic_colors.h"
#include "ui/theme/olvane_theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace olvane;

namespace {

// One scheme to compare. Seed, dark and contrast go to the node script, and they also build our
// side when ours is empty.
struct ReferenceCase {
    std::string label;
    quint32 seed;
    bool dark;
    double contrast;
    // Our side; empty means the plain tonal-spot scheme of seed, dark and contrast.
    std::function<ColorScheme()> ours;
};

// The order is fixed: two product cases, then each variation in light and dark, which gives 2 + 11
// * 2 = 24. Position i must match scheme i of node's output, and the list is rebuilt for
// instantiation and naming, so every call must return the same list.
std::vector<ReferenceCase> referenceCases() {
    std::vector<ReferenceCase> cases = {
        // The product's palettes, through the API the views use.
        {"product_light", OlvaneTheme::seedColor, false, 0.0,
         [] { return OlvaneTheme::light().colors; }},
        {"product_dark", OlvaneTheme::seedColor, true, 0.0,
         [] { return OlvaneTheme::dark().colors; }},
    };
    // Other contrast levels and seeds reach the branches the product's seed never takes: lowered
    // contrast, contrast-driven tone moves, out-of-gamut tones of vivid hues, greys.
    const struct {
        const char* label;
        quint32 seed;
        double contrast;
    } variations[] = {
        {"brand_low", OlvaneTheme::seedColor, -1.0},
        {"brand_reduced", OlvaneTheme::seedColor, -0.5},
        {"brand_medium", OlvaneTheme::seedColor, 0.5},
        {"brand_high", OlvaneTheme::seedColor, 1.0},
        {"red", 0xFFFF0000, 0.0},
        {"yellow", 0xFFFFEB3B, 0.0},
        {"green", 0xFF00C853, 0.3},
        {"google_blue", 0xFF4285F4, 0.0},
        {"grey", 0xFF808080, 0.0},
        {"black", 0xFF000000, 0.0},
        {"white", 0xFFFFFFFF, 0.0},
    };
    for (const auto& variation : variations) {
        for (const bool dark : {false, true}) {
            // Labels become test names, for example "red_light" and "red_dark", so they must be
            // unique.
            cases.push_back({std::string(variation.label) + (dark ? "_dark" : "_light"),
                             variation.seed,
                             dark,
                             variation.contrast,
                             {}});
        }
    }
    return cases;
}

struct KeyColorRole {
    const char* name;
    const DynamicColor& (*rule)();
};

// Not part of ColorScheme, but the reference lists them, and they check the key-colour search.
const KeyColorRole kKeyColors[] = {
    {"primaryPaletteKeyColor", &MaterialDynamicColors::primaryPaletteKeyColor},
    {"secondaryPaletteKeyColor", &MaterialDynamicColors::secondaryPaletteKeyColor},
    {"tertiaryPaletteKeyColor", &MaterialDynamicColors::tertiaryPaletteKeyColor},
    {"neutralPaletteKeyColor", &MaterialDynamicColors::neutralPaletteKeyColor},
    {"neutralVariantPaletteKeyColor", &MaterialDynamicColors::neutralVariantPaletteKeyColor},
};

using RoleValues = std::map<std::string, quint32>;

// Gathers our roles by name. The ColorScheme comes from the case's own function or from a plain
// tonal-spot scheme.
RoleValues ourRoles(const ReferenceCase& c) {
    RoleValues values;
    const ColorScheme colors =
        c.ours
            ? c.ours()
            : ColorScheme::fromDynamicScheme(DynamicScheme::tonalSpot(c.seed, c.dark, c.contrast));
    for (const ColorRole& role : colorRoles()) {
        // colorRoles pairs each name with a ColorScheme member pointer, and colors.*(role.value)
        // reads that member.
        values[std::string(role.name)] = colors.*(role.value);
    }
    // The key colours always come from a tonal-spot scheme of the same seed, dark and contrast,
    // even for the product cases.
    const DynamicScheme scheme = DynamicScheme::tonalSpot(c.seed, c.dark, c.contrast);
    for (const KeyColorRole& key : kKeyColors) {
        values[key.name] = key.rule().argb(scheme);
    }
    return values;
}

struct ReferenceOutput {
    QString version;
    std::vector<RoleValues> schemes;
    std::string failure;  // empty when node ran and its output parsed
};

ReferenceOutput runReference(const std::vector<ReferenceCase>& cases) {
    // The script and package come first, then one "seed:dark:contrast" argument per case. Red in
    // dark at contrast 0 gives "ffff0000:1:0", and a contrast of -0.5 gives "-0.5".
    QStringList arguments = {QStringLiteral(TULVIO_REFERENCE_SCRIPT),
                             QStringLiteral(TULVIO_REFERENCE_PACKAGE)};
    for (const ReferenceCase& c : cases) {
        arguments << QStringLiteral("%1:%2:%3")
                         .arg(c.seed, 8, 16, QLatin1Char('0'))
                         .arg(c.dark ? 1 : 0)
                         .arg(c.contrast);
    }
    QProcess node;
    node.start(QStringLiteral(TULVIO_NODE), arguments);
    ReferenceOutput output;
    // Both waits have no timeout. Each failure is stored rather than asserted, so every test
    // reports it through requireReference.
    if (!node.waitForStarted(-1) || !node.waitForFinished(-1)) {
        output.failure = "node did not run: " + node.errorString().toStdString();
        return output;
    }
    // A crash or a nonzero exit keeps node's standard error as the message.
    if (node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        output.failure = "node failed: " + node.readAllStandardError().toStdString();
        return output;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(node.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        output.failure = "unreadable output: " + error.errorString().toStdString();
        return output;
    }
    output.version = document[QStringLiteral("version")].toString();
    // Each element is an object from role name to number, kept in the order of the schemes array.
    for (const QJsonValue scheme : document[QStringLiteral("schemes")].toArray()) {
        RoleValues values;
        const QJsonObject roles = scheme.toObject();
        for (auto it = roles.begin(); it != roles.end(); ++it) {
            // JSON numbers are doubles. Every 32-bit ARGB value fits exactly in a double's 53-bit
            // mantissa, so this conversion loses nothing.
            values[it.key().toStdString()] = quint32(it.value().toDouble());
        }
        output.schemes.push_back(std::move(values));
    }
    return output;
}

std::string hex(quint32 argb) { return QString::number(argb, 16).toStdString(); }

// The parameter is an index into cases_ and into reference_->schemes alike.
class ReferenceColors : public ::testing::TestWithParam<std::size_t> {
protected:
    // One node run for all cases keeps the check quick.
    static void SetUpTestSuite() {
        // Runs once before the suite's tests, so every parameter instance shares one node run. The
        // statics are deleted and cleared in TearDownTestSuite.
        cases_ = new std::vector<ReferenceCase>(referenceCases());
        reference_ = new ReferenceOutput(runReference(*cases_));
    }
    static void TearDownTestSuite() {
        delete cases_;
        delete reference_;
        cases_ = nullptr;
        reference_ = nullptr;
    }

    // These are the preconditions for any comparison: node ran, the reference has the expected
    // version, and there is one scheme per case.
    static void requireReference() {
        ASSERT_EQ(reference_->failure, "");
        ASSERT_EQ(reference_->version.toStdString(), TULVIO_REFERENCE_VERSION);
        ASSERT_EQ(reference_->schemes.size(), cases_->size());
    }

    static inline std::vector<ReferenceCase>* cases_ = nullptr;
    static inline ReferenceOutput* reference_ = nullptr;
};

TEST_F(ReferenceColors, OursHasExactlyTheReferenceRoles) {
    requireReference();
    std::set<std::string> theirs;
    // Only the first case's role names are compared, as sets, so both extra and missing roles show
    // up here.
    for (const auto& [name, value] : reference_->schemes.front()) {
        theirs.insert(name);
    }
    std::set<std::string> ours;
    for (const auto& [name, value] : ourRoles(cases_->front())) {
        ours.insert(name);
    }
    EXPECT_EQ(ours, theirs);
}

TEST_P(ReferenceColors, EveryRoleMatchesExactly) {
    requireReference();
    const ReferenceCase& c = cases_->at(GetParam());
    SCOPED_TRACE(c.label);
    const RoleValues ours = ourRoles(c);
    // Iterates the reference's roles, so a role only we have goes unnoticed here.
    for (const auto& [name, expected] : reference_->schemes.at(GetParam())) {
        const auto found = ours.find(name);
        if (found == ours.end()) {
            continue;  // reported by OursHasExactlyTheReferenceRoles
        }
        EXPECT_EQ(hex(found->second), hex(expected)) << "role " << name;
    }
}

// referenceCases sizes the range and names each test by its label, for example
// Schemes/ReferenceColors.EveryRoleMatchesExactly/red_dark.
INSTANTIATE_TEST_SUITE_P(Schemes, ReferenceColors,
                         ::testing::Range<std::size_t>(0, referenceCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return referenceCases().at(param.param).label;
                         });

}  // namespace
