#include "services/settings/json_settings_service.h"

#include "async/operation.h"
#include "services/settings/settings_file_writer.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <filesystem>
#include <limits>
#include <memory>

namespace olvane {

namespace {

// Our own file holds three short keys; anything far larger is not ours and is not read into
// memory.
constexpr qint64 largestReadableFile = 16 * 1024 * 1024;

}  // namespace

JsonSettingsService::JsonSettingsService(const QString& directory) : _file(_join(directory)) {
    _loadSync();
}

QString JsonSettingsService::_join(const QString& directory) {
    std::filesystem::create_directories(std::filesystem::path(directory.toStdU16String()));
    return QDir(directory).filePath(QStringLiteral("settings.json"));
}

void JsonSettingsService::_loadSync() {
    QFile file(_file);
    if (!file.exists()) return;
    if (file.size() > largestReadableFile || !file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    // The parser rejects malformed UTF-8 and malformed JSON alike.
    Json loaded =
        Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, /*allow_exceptions=*/false);
    if (loaded.is_object()) _values = std::move(loaded);
}

const JsonSettingsService::Json* JsonSettingsService::_get(const QString& key) const {
    const auto found = _values.find(key.toStdString());
    return found == _values.end() ? nullptr : &*found;
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const {
    const Json* value = _get(key);
    if (!value || !value->is_string()) return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> JsonSettingsService::getInt(const QString& key) const {
    const Json* value = _get(key);
    if (!value || !value->is_number_integer()) return std::nullopt;
    if (value->is_number_unsigned()) {
        // Saturate instead of wrapping, so a huge stored number stays huge for the caller's clamp.
        const auto unsignedValue = value->get<std::uint64_t>();
        constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
        return static_cast<qint64>(std::min(unsignedValue, largest));
    }
    return value->get<qint64>();
}

QFuture<void> JsonSettingsService::setString(const QString& key, const QString& value) {
    return _set(key, value.toStdString());
}

QFuture<void> JsonSettingsService::setInt(const QString& key, qint64 value) {
    return _set(key, value);
}

QFuture<void> JsonSettingsService::_set(const QString& key, Json value) {
    _values[key.toStdString()] = std::move(value);

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const QFuture<void> write = promise->future();

    auto start = [this, promise] {
        // Encoded when this write starts, not when it was asked for, so it carries every change
        // made while the previous write was running.
        auto written = std::make_shared<QPromise<std::optional<QString>>>();
        written->start();
        QFuture<std::optional<QString>> result = written->future();
        QThreadPool::globalInstance()->start([written, file = _file, text = _values.dump(2)] {
            written->addResult(writeSettingsFile(file, text, RenameFile{}));
            written->finish();
        });
        result.then(&_context, [promise](const std::optional<QString>& error) {
            if (error) promise->setException(std::make_exception_ptr(OperationError(*error)));
            promise->finish();
        });
    };
    if (_lastWrite) {
        // A failed predecessor must not stop this write.
        _lastWrite->then(&_context, [start](const QFuture<void>&) { start(); });
    } else {
        start();
    }
    _lastWrite = write;
    return write;
}

}  // namespace olvane
