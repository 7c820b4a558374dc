/*
 * Builds outbound links from the product's AppSpec: one appends utm_ tracking parameters to any
 * URL, the other derives the feedback page from the website address.
 */
#include "analytics/olvane_links.h"

#include <QUrl>

namespace olvane {

namespace {

QString encoded(const QString& component) {
    return QString::fromLatin1(QUrl::toPercentEncoding(component));
}

}  // namespace

QString olvaneTrackedUrl(const QString& url, const QString& medium, const AppSpec& spec) {
    // A URL that already has a query gets "&", so "a.org/p?x=1" becomes "a.org/p?x=1&utm_source=…"
    // and "a.org/p" becomes "a.org/p?utm_source=…".
    const QString separator = url.contains(u'?') ? QStringLiteral("&") : QStringLiteral("?");
    return url + separator + QStringLiteral("utm_source=") + encoded(spec.id) +
           QStringLiteral("&utm_medium=") + encoded(medium) + QStringLiteral("&utm_campaign=") +
           encoded(QStringLiteral("v") + spec.version);
}

QString olvaneFeedbackUrl(OlvaneLocale locale, const AppSpec& spec) {
    QString base = spec.websiteUrl;
    while (base.endsWith(u'/')) base.chop(1);
    if (locale == OlvaneLocale::en) return base + QStringLiteral("/feedback/");
    return base + u'/' + localeCode(locale) + QStringLiteral("/feedback/");
}

}  // namespace olvane
