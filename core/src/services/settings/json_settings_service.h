#pragma once

#include "services/settings/settings_service.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace olvane {

// Settings kept as one JSON object in settings.json. The file is read once, at construction;
// every set rewrites it in the background, one write after the other, so the last write to land
// always carries the newest values. A file that cannot be used loads as empty settings and stays
// untouched until the next set replaces it.
class JsonSettingsService : public SettingsService {
public:
    // Creates the folder if it is missing (throws std::filesystem::filesystem_error when that
    // fails) and loads the file.
    explicit JsonSettingsService(const QString& directory);

    QString file() const { return _file; }

    std::optional<QString> getString(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    QFuture<void> setString(const QString& key, const QString& value) override;
    QFuture<void> setInt(const QString& key, qint64 value) override;

private:
    using Json = nlohmann::ordered_json;

    static QString _join(const QString& directory);
    void _loadSync();
    const Json* _get(const QString& key) const;
    QFuture<void> _set(const QString& key, Json value);

    QString _file;
    Json _values = Json::object();
    std::optional<QFuture<void>> _lastWrite;
    // Continuations of the background writes come back to the thread that owns the store.
    QObject _context;
};

}  // namespace olvane
