#pragma once

#include "app/locale/olvane_locale.h"
#include "state/provider.h"

#include <QString>

namespace tulvio {

// Every text the converter screen shows, in one interface language. Each language has one
// implementation with no fields and exactly one instance, so a language always maps to the same
// object and views that observe the table rebuild only when the language really changes.
// Numbers are always written in ASCII decimal without grouping, with a leading hyphen-minus when
// negative, whatever the language.
class AppStrings {
public:
    virtual ~AppStrings() = default;
    AppStrings(const AppStrings&) = delete;
    AppStrings& operator=(const AppStrings&) = delete;

    // Control panel.
    virtual QString qualityLabel() const = 0;
    virtual QString outDirHeader() const = 0;
    virtual QString outDirDefault() const = 0;
    virtual QString chooseFolder() const = 0;
    virtual QString resetFolder() const = 0;
    virtual QString filesHeader() const = 0;
    virtual QString addFiles() const = 0;
    virtual QString clearList() const = 0;
    virtual QString emptyFiles() const = 0;
    virtual QString remove() const = 0;
    virtual QString infoText() const = 0;
    // The convert button for n listed files.
    virtual QString convertButton(int n) const = 0;

    // Results area.
    virtual QString idleTitle() const = 0;
    virtual QString idleSubtitle() const = 0;
    virtual QString converting() const = 0;
    // The line under the busy title: done of total files.
    virtual QString progressLine(int done, int total) const = 0;
    virtual QString statusNoCodec() const = 0;
    virtual QString noCodecHint() const = 0;
    virtual QString openStore() const = 0;
    // The total line, with the whole percentage saved over all converted files.
    virtual QString headerSaved(int percent) const = 0;
    // The end of a converted row's size line, with the whole percentage saved for that file.
    virtual QString savedLine(int percent) const = 0;
    virtual QString statusFailed() const = 0;

protected:
    AppStrings() = default;
};

// The table of the language; English for a value the map does not know.
const AppStrings& appStringsFor(olvane::OlvaneLocale locale);

// The table of the current interface language; follows olvaneLocaleProvider.
extern const olvane::state::Provider<const AppStrings*> appStringsProvider;

}  // namespace tulvio
