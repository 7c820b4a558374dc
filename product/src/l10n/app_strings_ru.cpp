#include "l10n/app_strings_ru.h"

namespace tulvio {

const AppStringsRu& AppStringsRu::instance() {
    static const AppStringsRu strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsRu::qualityLabel() const { return QStringLiteral("Качество JPEG"); }
QString AppStringsRu::outDirHeader() const { return QStringLiteral("Папка результата"); }
QString AppStringsRu::outDirDefault() const { return QStringLiteral("Рядом с оригиналом"); }
QString AppStringsRu::chooseFolder() const { return QStringLiteral("Выбрать…"); }
QString AppStringsRu::resetFolder() const { return QStringLiteral("По умолчанию"); }
QString AppStringsRu::filesHeader() const { return QStringLiteral("Файлы HEIC"); }
QString AppStringsRu::addFiles() const { return QStringLiteral("Добавить файлы HEIC…"); }
QString AppStringsRu::clearList() const { return QStringLiteral("Очистить список"); }
QString AppStringsRu::emptyFiles() const { return QStringLiteral("Добавьте фотографии с iPhone для конвертации"); }
QString AppStringsRu::remove() const { return QStringLiteral("Убрать"); }
QString AppStringsRu::infoText() const { return QStringLiteral("Конвертация использует тот же кодек HEIF, которым Windows рисует эскизы в Проводнике, — никаких сторонних DLL не прилагается. Если кодека нет, программа предложит установить бесплатное расширение Microsoft в один клик."); }
QString AppStringsRu::idleTitle() const { return QStringLiteral("Фото с iPhone → универсальные JPEG"); }
QString AppStringsRu::idleSubtitle() const { return QStringLiteral("Конвертируйте HEIC/HEIF в JPG пачкой, с выбранным качеством. Всё происходит на этом ПК."); }
QString AppStringsRu::converting() const { return QStringLiteral("Конвертируем…"); }
QString AppStringsRu::statusNoCodec() const { return QStringLiteral("Кодек HEIF не установлен"); }
QString AppStringsRu::noCodecHint() const { return QStringLiteral("Установите «Расширения изображений HEIF» из Microsoft Store — бесплатно, в один клик; заодно в Проводнике появятся эскизы HEIC."); }
QString AppStringsRu::openStore() const { return QStringLiteral("Открыть Microsoft Store"); }
QString AppStringsRu::statusFailed() const { return QStringLiteral("Не удалось конвертировать"); }
// clang-format on

QString AppStringsRu::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QStringLiteral("Конвертировать (") + QString::number(n) + QStringLiteral(")");
}

QString AppStringsRu::progressLine(int done, int total) const {
    return QStringLiteral("готово ") + QString::number(done) + QStringLiteral(" из ") +
           QString::number(total);
}

QString AppStringsRu::headerSaved(int percent) const {
    return QStringLiteral("Итого легче на ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsRu::savedLine(int percent) const {
    return QStringLiteral("легче на ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
