/*
 * Tests _parse, which reads a locale text into a supported language or nothing, and resolveLocale,
 * which takes the first of four sources that parses, in a fixed order.
 */
#include "app/locale/locale_resolution.h"

#include <gtest/gtest.h>

#include <optional>

using namespace olvane;

// The rows show the rules. Case and surrounding spaces are ignored, and the language ends at "-"
// or "_" but not at ".". A few English language names are read, but native names are not. An empty
// language before a separator, an unsupported language, "C" and a text with a combining mark all
// give nothing.
TEST(LocaleParse, ReadsCodesAndTheTwoLanguageNames) {
    const struct {
        std::optional<QString> text;
        std::optional<OlvaneLocale> expected;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"pt-BR", OlvaneLocale::pt},
        {"PT_br", OlvaneLocale::pt},
        {"  pt  ", OlvaneLocale::pt},
        {"zh-Hant-TW", OlvaneLocale::zh},
        {"English_United States.1252", OlvaneLocale::en},
        {"russian", OlvaneLocale::ru},
        {"RUSSIAN_Russia", OlvaneLocale::ru},
        {"RU_ru", OlvaneLocale::ru},
        {"ko_KR.UTF-8", OlvaneLocale::ko},
        {"sr-Latn", std::nullopt},
        {"-en", std::nullopt},
        {"Deutsch", std::nullopt},
        {"german", std::nullopt},
        {"en.UTF-8", std::nullopt},  // only "-" and "_" end the language
        {"C", std::nullopt},
        {"i\u0307d", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text.value_or("<none>").toStdString());
        EXPECT_EQ(_parse(testCase.text), testCase.expected);
    }
}

// The order is environment, saved, installer, then system. Any text that does not parse is
// skipped, so an unknown value never stops the search, and with no usable source the result is
// English.
TEST(LocaleResolution, TheFirstSourceThatNamesALanguageWins) {
    const std::optional<QString> none;
    const struct {
        std::optional<QString> environment, saved, installer, system;
        OlvaneLocale expected;
    } cases[] = {
        {"RU_ru", "de", "cs", "fr-FR", OlvaneLocale::ru},
        {"klingon", "de", "cs", "fr-FR", OlvaneLocale::de},
        {none, "Deutsch", "cs", "fr-FR", OlvaneLocale::cs},
        {none, none, "  ", "fr-FR", OlvaneLocale::fr},
        {none, none, none, "pt-BR", OlvaneLocale::pt},
        {none, none, none, "sr-Latn-RS", OlvaneLocale::en},
        {none, none, none, none, OlvaneLocale::en},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolveLocale(c.environment, c.saved, c.installer, c.system), c.expected);
    }
}
