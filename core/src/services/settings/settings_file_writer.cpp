/*
 * Writes the settings text to a temporary sibling file, forces it to disk, then moves it over the
 * target, falling back to copying and removing when the move throws a filesystem error. Every
 * failure comes back as a message instead of an exception.
 */
#include "services/settings/settings_file_writer.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace olvane {

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString& path) { return fs::path(path.toStdU16String()); }

QString describe(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }

bool syncToDisk(QFile& file) {
    // flush hands Qt's buffer to the system; fsync or _commit then waits until the data reaches
    // the disk.
    if (!file.flush()) return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

std::optional<QString> writeWhole(const fs::path& path, const std::string& text) {
    QFile file(describe(path));
    // Truncate drops the leftover tail of a longer temporary file from an earlier attempt.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return QStringLiteral("Cannot write %1: %2").arg(describe(path), file.errorString());
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !syncToDisk(file)) {
        return QStringLiteral("Cannot write %1: %2").arg(describe(path), file.errorString());
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> writeSettingsFile(const QString& file, const std::string& text,
                                         const RenameFile& rename) {
    const fs::path target = toPath(file);
    // settings.json becomes settings.json.tmp in the same folder, so the move stays within one
    // file system.
    const fs::path temporary = fs::path(target).replace_extension(".json.tmp");
    if (auto error = writeWhole(temporary, text)) return error;
    try {
        if (rename) {
            rename(temporary, target);
        } else {
            fs::rename(temporary, target);
        }
        return std::nullopt;
    } catch (const fs::filesystem_error&) {
        // fall back to overwriting in place below
    } catch (const std::exception& error) {
        // Any other exception from a supplied rename ends the write with its message, without
        // trying the fallback.
        return QString::fromLocal8Bit(error.what());
    }
    try {
        fs::copy_file(temporary, target, fs::copy_options::overwrite_existing);
        fs::remove(temporary);
        return std::nullopt;
    } catch (const fs::filesystem_error& error) {
        return QString::fromLocal8Bit(error.what());
    }
}

}  // namespace olvane
