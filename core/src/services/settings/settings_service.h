#pragma once

#include <QFuture>
#include <QString>

#include <optional>

namespace olvane {

// The program's persistent choices as typed key/value pairs. Getters answer from memory; setters
// change the value at once and return the write that persists it, which fails with the
// file-system error that stopped it.
class SettingsService {
public:
    virtual ~SettingsService() = default;

    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<qint64> getInt(const QString& key) const = 0;
    virtual QFuture<void> setString(const QString& key, const QString& value) = 0;
    virtual QFuture<void> setInt(const QString& key, qint64 value) = 0;
};

}  // namespace olvane
