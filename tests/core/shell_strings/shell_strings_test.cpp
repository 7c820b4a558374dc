/*
 * Checks the per-language OlvaneShellStrings records, taking the website host from an address, and
 * placing that host inside each language's feedback label. It also checks that the providers in a
 * state::Scope follow the locale controller. A scope built with in-memory settings that hold "en"
 * and a sample AppSpec gives a fixed starting point.
 */
#include "app/app_providers.h"
#include "app/locale/olvane_locale_controller.h"
#include "app/shell_strings/olvane_shell_strings.h"
#include "app/shell_strings/olvane_shell_strings_provider.h"
#include "state/scope.h"

#include "memory_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <vector>

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using namespace olvane;

using testing_support::MemorySettings;

namespace {

// Only websiteUrl varies between tests. The other fields are fixed sample values.
AppSpec productWithWebsite(const QString& websiteUrl) {
    AppSpec identity;
    identity.id = QStringLiteral("sample");
    identity.displayName = QStringLiteral("Sample");
    identity.vendor = QStringLiteral("Olvane");
    identity.websiteUrl = websiteUrl;
    return identity;
}

// A scope that starts in English, as a saved choice, whatever the machine's language.
std::unique_ptr<state::Scope> englishScope(const QString& websiteUrl) {
    // The variable is cleared so that only the saved "en" is left to choose the starting language,
    // as the tests expect.
    qunsetenv("OLVANE_LOCALE");
    auto settings = std::make_shared<MemorySettings>();
    settings->setString(QStringLiteral("locale"), QStringLiteral("en"));
    // These overrides replace the settings service and the app spec within this scope only.
    return std::make_unique<state::Scope>(std::vector<state::Override>{
        settingsServiceProvider.overrideWithValue(settings),
        appSpecProvider.overrideWithValue(productWithWebsite(websiteUrl)),
    });
}

// The plain text fields. The feedback label has two parts and is checked separately.
std::vector<QString> textsOf(const OlvaneShellStrings& s) {
    return {s.switchToDark, s.switchToSystem, s.switchToLight, s.languageTooltip,
            s.aboutLabel,   s.aboutText,      s.tagline};
}

}  // namespace

// Every language must have its own record object, which the count of distinct addresses checks. No
// text may be empty or carry leading or trailing blanks, and every label needs text on at least
// one side of the host.
TEST(ShellStrings, EveryLanguageHasItsOwnCompleteRecord) {
    const OlvaneShellStrings& english = olvaneShellStringsFor(OlvaneLocale::en);
    std::set<const OlvaneShellStrings*> records;
    for (OlvaneLocale locale : allOlvaneLocales) {
        SCOPED_TRACE(localeCode(locale).toStdString());
        const OlvaneShellStrings& strings = olvaneShellStringsFor(locale);
        records.insert(&strings);
        for (const QString& text : textsOf(strings)) {
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text, text.trimmed());
        }
        const OlvaneFeedbackLabel& label = strings.feedbackLabel;
        EXPECT_FALSE(label.beforeHost.isEmpty() && label.afterHost.isEmpty());
        // A language left as a copy of the English record would go unnoticed on screen.
        if (locale != OlvaneLocale::en) EXPECT_NE(strings, english);
    }
    EXPECT_EQ(records.size(), allOlvaneLocales.size());
}

TEST(ShellStrings, AValueOutsideTheTableGivesTheEnglishRecord) {
    // Casting the count gives a value one past the last language. The lookup must return the
    // English record itself, compared by address.
    const auto unknown = static_cast<OlvaneLocale>(allOlvaneLocales.size());
    EXPECT_EQ(&olvaneShellStringsFor(unknown), &olvaneShellStringsFor(OlvaneLocale::en));
}

TEST(ShellStrings, TextsWhereAWrongCharacterIsEasyToMiss) {
    struct Case {
        QString actual;
        QString expected;
    };
    const std::vector<Case> cases{
        {olvaneShellStringsFor(OlvaneLocale::de).switchToSystem, QStringLiteral("Systemdesign")},
        // The frame's apostrophes are the plain ASCII one.
        {olvaneShellStringsFor(OlvaneLocale::fr).languageTooltip,
         QStringLiteral("Langue de l") + QChar(0x27) + QStringLiteral("interface")},
        {olvaneShellStringsFor(OlvaneLocale::tr).tagline,
         QStringLiteral("PC") + QChar(0x27) + QStringLiteral("niz için araçlar")},
        // Full-width comma and ideographic full stop.
        {olvaneShellStringsFor(OlvaneLocale::zh).aboutText,
         QStringLiteral("本工具免费使用") + QChar(0xFF0C) + QStringLiteral("欢迎分享") +
             QChar(0x3002)},
        // An em dash, not a hyphen or an en dash.
        {olvaneShellStringsFor(OlvaneLocale::ru).aboutText,
         QStringLiteral("Эта утилита бесплатна ") + QChar(0x2014) +
             QStringLiteral(" пользуйтесь и делитесь.")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The expected host is lowercased. It drops scheme, port, path, query, fragment and user part.
// Blanks around the address are ignored, a bare host is kept, and empty input gives empty.
TEST(ShellStrings, WebsiteHostComesFromTheAddress) {
    struct Case {
        const char* url;
        const char* host;
    };
    const std::vector<Case> cases{
        {"https://www.olvane.example/", "www.olvane.example"},
        {"https://Tools.Example.org:8443/start?utm_source=x#top", "tools.example.org"},
        {"http://user@example.net", "example.net"},
        {"  https://www.olvane.example/  ", "www.olvane.example"},
        {"www.olvane.example", "www.olvane.example"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(olvaneWebsiteHost(QString::fromUtf8(c.url)), QString::fromUtf8(c.host));
    }
}

// Each language's record decides whether the host comes first, in the middle or last, and what
// spacing surrounds it.
TEST(ShellStrings, FeedbackLabelPutsTheHostWhereEachLanguageWantsIt) {
    const QString host = QStringLiteral("apps.example.net");
    struct Case {
        OlvaneLocale locale;
        QString label;
    };
    const std::vector<Case> cases{
        {OlvaneLocale::en, QStringLiteral("Feedback on apps.example.net")},
        {OlvaneLocale::sv, QStringLiteral("Återkoppling på apps.example.net")},
        {OlvaneLocale::tr, QStringLiteral("apps.example.net üzerinden geri bildirim")},
        // A plain blank on each side of the host.
        {OlvaneLocale::zh, QStringLiteral("在 apps.example.net 上反馈")},
        {OlvaneLocale::ja, QStringLiteral("apps.example.net でフィードバック")},
        // Korean attaches its particle to the host directly.
        {OlvaneLocale::ko, QStringLiteral("apps.example.net에서 피드백")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(localeCode(c.locale).toStdString());
        EXPECT_EQ(olvaneShellStringsFor(c.locale).feedbackLabel.withHost(host), c.label);
    }
}

TEST(ShellStrings, ProviderFollowsTheLanguageAndIgnoresARepeatedChoice) {
    auto scope = englishScope(QStringLiteral("https://apps.example.net/tulvio/"));
    EXPECT_EQ(scope->read(olvaneShellStringsProvider), &olvaneShellStringsFor(OlvaneLocale::en));
    EXPECT_EQ(scope->read(olvaneFeedbackLabelProvider),
              QStringLiteral("Feedback on apps.example.net"));

    int recordChanges = 0;
    std::vector<QString> labels;
    // The listeners must fire only on changes after subscribing, so the starting English values
    // are not recorded.
    auto recordSubscription = scope->listen(
        olvaneShellStringsProvider, [&](const OlvaneShellStrings* const&) { ++recordChanges; });
    auto labelSubscription = scope->listen(olvaneFeedbackLabelProvider,
                                           [&](const QString& label) { labels.push_back(label); });

    auto& language = scope->controller(olvaneLocaleProvider);
    language.set(OlvaneLocale::ko);
    EXPECT_EQ(scope->read(olvaneShellStringsProvider), &olvaneShellStringsFor(OlvaneLocale::ko));
    // Choosing ko a second time must not notify, so three set calls make two changes: ko, then de.
    language.set(OlvaneLocale::ko);
    language.set(OlvaneLocale::de);
    EXPECT_EQ(scope->read(olvaneShellStringsProvider)->switchToSystem,
              QStringLiteral("Systemdesign"));

    EXPECT_EQ(recordChanges, 2);
    EXPECT_EQ(labels, (std::vector<QString>{QStringLiteral("apps.example.net에서 피드백"),
                                            QStringLiteral("Feedback auf apps.example.net")}));
}
