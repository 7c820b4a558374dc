#pragma once

#include "services/settings/settings_service.h"

#include <QMap>
#include <QFuture>

namespace testing_support {

// Keeps text settings in memory; every write succeeds at once. For tests about what follows the
// language, where the settings file itself is not the subject.
class MemorySettings : public olvane::SettingsService {
public:
    std::optional<QString> getString(const QString& key) const override {
        if (!_strings.contains(key)) return std::nullopt;
        return _strings.value(key);
    }
    std::optional<qint64> getInt(const QString&) const override { return std::nullopt; }
    QFuture<void> setString(const QString& key, const QString& value) override {
        _strings.insert(key, value);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> setInt(const QString&, qint64) override { return QtFuture::makeReadyFuture(); }

private:
    QMap<QString, QString> _strings;
};

}  // namespace testing_support
