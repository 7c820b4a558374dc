#include "services/settings/json_settings_service.h"

#include "async/operation.h"
#include "services/settings/settings_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

namespace olvane {

namespace {

// Our own file holds three short keys; anything far larger is not ours and is not read into
// memory.
constexpr qint64 largestReadableFile = 16 * 1024 * 1024;

}  // namespace

JsonSettingsService::JsonSettingsService(const QString& directory,
                                         std::chrono::milliseconds quietTime, FileWrite write)
    : _file(_join(directory)), _write(std::move(write)) {
    if (!_write) {
        _write = [](const QString& file, const std::string& text) {
            return writeSettingsFile(file, text);
        };
    }
    _quiet.setSingleShot(true);
    _quiet.setInterval(quietTime);
    QObject::connect(&_quiet, &QTimer::timeout, &_context, [this] { _startWrite(); });
    // Quitting must not drop a change the user has just made.
    if (auto* application = QCoreApplication::instance()) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, &_context,
                         [this] { _writeNow(); });
    }
    _loadSync();
}

JsonSettingsService::~JsonSettingsService() { _writeNow(); }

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
    if (!_waiting) {
        _waiting = std::make_shared<QPromise<void>>();
        _waiting->start();
    }
    _quiet.start();
    return _waiting->future();
}

void JsonSettingsService::_startWrite() {
    // One write at a time; the running one starts this one when it ends.
    if (_running || !_waiting) return;
    _running = std::exchange(_waiting, nullptr);
    // Encoded now, so the write carries every change made up to its start.
    auto result = std::make_shared<QPromise<std::optional<QString>>>();
    result->start();
    _runningResult = result->future();
    QThreadPool::globalInstance()->start(
        [result, write = _write, file = _file, text = _values.dump(2)] {
            result->addResult(write(file, text));
            result->finish();
        });
    _runningResult.then(&_context, [this, running = _running](const std::optional<QString>& error) {
        if (_running != running) return;  // already settled by a write on quitting
        // A failed write does not stop the next one.
        _settle(std::exchange(_running, nullptr), error);
        if (!_quiet.isActive()) _startWrite();
    });
}

void JsonSettingsService::_writeNow() {
    _quiet.stop();
    if (_running) {
        _runningResult.waitForFinished();
        _settle(std::exchange(_running, nullptr), _runningResult.result());
    }
    if (_waiting) _settle(std::exchange(_waiting, nullptr), _write(_file, _values.dump(2)));
}

void JsonSettingsService::_settle(const Write& write, const std::optional<QString>& error) {
    if (error) write->setException(std::make_exception_ptr(OperationError(*error)));
    write->finish();
}

}  // namespace olvane
