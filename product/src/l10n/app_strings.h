#pragma once

#include "app/locale/olvane_locale.h"
#include "l10n/linux_decoder_texts.h"
#include "state/provider.h"

#include <QString>

#include <utility>

namespace tulvio {

// The texts of one language that do not depend on a number.
struct AppTexts {
    // Control panel.
    QString qualityLabel;
    QString outDirHeader;
    QString outDirDefault;
    QString chooseFolder;
    QString resetFolder;
    QString filesHeader;
    QString addFiles;
    QString clearList;
    QString emptyFiles;
    QString remove;
    QString infoText;
    // Results area.
    QString idleTitle;
    QString idleSubtitle;
    QString converting;
    QString statusNoCodec;
    QString noCodecHint;
    QString openStore;
    QString statusFailed;
    // The convert button while a job runs, and the results header's way to the converted files.
    QString stop;
    QString showInFolder;
};

// The platform whose decoder texts a table gives by default: the one it was built for.
enum class TextPlatform { windows, linuxDesktop };
#ifdef Q_OS_WIN
inline constexpr TextPlatform kThisTextPlatform = TextPlatform::windows;
#else
inline constexpr TextPlatform kThisTextPlatform = TextPlatform::linuxDesktop;
#endif

// Every text the converter screen shows, in one interface language: the fixed texts as data and
// the four texts around a number as each language's own rules. Each language has exactly one
// instance, so a language always maps to the same object and views that observe the table
// rebuild only when the language really changes. Numbers are always written in ASCII decimal
// without grouping, with a leading hyphen-minus when negative, whatever the language.
class AppStrings {
public:
    virtual ~AppStrings() = default;
    AppStrings(const AppStrings&) = delete;
    AppStrings& operator=(const AppStrings&) = delete;

    const QString& qualityLabel() const { return _texts.qualityLabel; }
    const QString& outDirHeader() const { return _texts.outDirHeader; }
    const QString& outDirDefault() const { return _texts.outDirDefault; }
    const QString& chooseFolder() const { return _texts.chooseFolder; }
    const QString& resetFolder() const { return _texts.resetFolder; }
    const QString& filesHeader() const { return _texts.filesHeader; }
    const QString& addFiles() const { return _texts.addFiles; }
    const QString& clearList() const { return _texts.clearList; }
    const QString& emptyFiles() const { return _texts.emptyFiles; }
    const QString& remove() const { return _texts.remove; }
    // The three texts about the decoder are the platform's own (DecoderTexts).
    const QString& infoText(TextPlatform on = kThisTextPlatform) const {
        return on == TextPlatform::windows ? _texts.infoText : _linux.infoText;
    }
    const QString& idleTitle() const { return _texts.idleTitle; }
    const QString& idleSubtitle() const { return _texts.idleSubtitle; }
    const QString& converting() const { return _texts.converting; }
    const QString& statusNoCodec() const { return _texts.statusNoCodec; }
    const QString& noCodecHint(TextPlatform on = kThisTextPlatform) const {
        return on == TextPlatform::windows ? _texts.noCodecHint : _linux.noCodecHint;
    }
    const QString& openStore(TextPlatform on = kThisTextPlatform) const {
        return on == TextPlatform::windows ? _texts.openStore : _linux.openStore;
    }
    const QString& statusFailed() const { return _texts.statusFailed; }
    const QString& stop() const { return _texts.stop; }
    const QString& showInFolder() const { return _texts.showInFolder; }

    // The convert button for n listed files.
    virtual QString convertButton(int n) const = 0;
    // The line under the busy title: done of total files.
    virtual QString progressLine(int done, int total) const = 0;
    // The total line, with the whole percentage saved over all converted files.
    virtual QString headerSaved(int percent) const = 0;
    // The end of a converted row's size line, with the whole percentage saved for that file.
    virtual QString savedLine(int percent) const = 0;

protected:
    // `texts` holds the Windows decoder texts; the Linux ones come from the language's table.
    AppStrings(olvane::OlvaneLocale locale, AppTexts texts)
        : _texts(std::move(texts)), _linux(linuxDecoderTexts(locale)) {}

private:
    AppTexts _texts;
    const DecoderTexts& _linux;
};

// The table of the language; English for a value the map does not know.
const AppStrings& appStringsFor(olvane::OlvaneLocale locale);

// The table of the current interface language; follows olvaneLocaleProvider.
extern const olvane::state::Provider<const AppStrings*> appStringsProvider;

}  // namespace tulvio
