/*
 * Sorts worker lines by their OK| or ERR| prefix and, for ERR lines, splits the source path from
 * the error text passed to classifyConvertError.
 */
#include "logic/converter/parse_result_line.h"

#include "logic/models/classify_convert_error.h"
#include "logic/models/heic_outcome.h"

namespace tulvio {

namespace {

const QString kOk = QStringLiteral("OK|");
const QString kErr = QStringLiteral("ERR|");

ResultLine errorLine(const QString& rest, const std::function<bool(const QString&)>& isListed) {
    const qsizetype first = rest.indexOf(u'|');
    // With no | at all, the whole text is taken as the path and the error is the generic failure
    // code.
    if (first < 0) return {rest, kErrorFailed};
    qsizetype split = first;
    // Tries splits from the last | backwards, so the first accepted prefix is the longest listed
    // path; in "a|b|x" with "a|b" listed the path is "a|b", otherwise it falls back to "a".
    for (qsizetype at = rest.lastIndexOf(u'|'); at > first; at = rest.lastIndexOf(u'|', at - 1)) {
        if (isListed(rest.left(at))) {
            split = at;
            break;
        }
    }
    return {rest.left(split), classifyConvertError(rest.mid(split + 1))};
}

}  // namespace

std::optional<ResultLine> parseResultLine(const QString& line,
                                          const std::function<bool(const QString&)>& isListed) {
    if (line.startsWith(kOk)) return ResultLine{line.mid(kOk.size()), std::nullopt};
    if (line.startsWith(kErr)) return errorLine(line.mid(kErr.size()), isListed);
    return std::nullopt;
}

}  // namespace tulvio
