#pragma once

#include "services/settings/settings_service.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace olvane {

// Settings kept as one JSON object in settings.json. The file is read once, at construction.
// Changes are written in the background, one write after the other, once the changes have come
// to rest: a slider dragged across fifty values costs one write, which carries the newest values
// and whose result every set of the burst receives. A write still waiting when the program quits
// (or the store goes) is done then, so no change is lost. A file that cannot be used loads as
// empty settings and stays untouched until the next write replaces it.
class JsonSettingsService : public SettingsService {
public:
    // Puts the text into the file; gives what stopped it, or nothing. Runs on a pool thread.
    using FileWrite =
        std::function<std::optional<QString>(const QString& file, const std::string& text)>;

    // How long the changes must rest before they are written.
    static constexpr std::chrono::milliseconds kQuietTime{250};

    // Creates the folder if it is missing (throws std::filesystem::filesystem_error when that
    // fails) and loads the file. `write` replaces the atomic file write, for tests that count.
    explicit JsonSettingsService(const QString& directory,
                                 std::chrono::milliseconds quietTime = kQuietTime,
                                 FileWrite write = {});
    ~JsonSettingsService() override;
    JsonSettingsService(const JsonSettingsService&) = delete;
    JsonSettingsService& operator=(const JsonSettingsService&) = delete;

    QString file() const { return _file; }

    std::optional<QString> getString(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    QFuture<void> setString(const QString& key, const QString& value) override;
    QFuture<void> setInt(const QString& key, qint64 value) override;

private:
    using Json = nlohmann::ordered_json;
    using Write = std::shared_ptr<QPromise<void>>;

    static QString _join(const QString& directory);
    void _loadSync();
    const Json* _get(const QString& key) const;
    QFuture<void> _set(const QString& key, Json value);
    void _startWrite();
    void _writeNow();
    static void _settle(const Write& write, const std::optional<QString>& error);

    QString _file;
    FileWrite _write;
    Json _values = Json::object();
    // The write that the changes since the last started write are waiting for.
    Write _waiting;
    // The write running on a pool thread, and what it will report.
    Write _running;
    QFuture<std::optional<QString>> _runningResult;
    QTimer _quiet;
    // Continuations of the background writes come back to the thread that owns the store.
    QObject _context;
};

}  // namespace olvane
