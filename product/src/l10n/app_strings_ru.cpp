/*
 * Supplies the Russian wording of the product's texts through one shared AppStringsRu object. The
 * constructor hands the ru locale and the fixed labels to the AppStrings base as designated
 * initializers, whose names must follow the base's declaration order. The overrides avoid noun
 * agreement with numbers entirely: the button puts the count in parentheses, and the savings texts
 * phrase the percentage as how much lighter the result is.
 */
#include "l10n/app_strings_ru.h"

namespace tulvio {

// Callers get the Russian texts only through this accessor, and all of them share one object.
const AppStringsRu& AppStringsRu::instance() {
    // Constructed on first use only and kept until program exit, so holding the reference is fine
    // for the whole run.
    static const AppStringsRu strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsRu::AppStringsRu()
    : AppStrings(olvane::OlvaneLocale::ru, {
          .qualityLabel = QStringLiteral("Качество JPEG"),
          .outDirHeader = QStringLiteral("Папка результата"),
          .outDirDefault = QStringLiteral("Рядом с оригиналом"),
          .chooseFolder = QStringLiteral("Выбрать…"),
          .resetFolder = QStringLiteral("По умолчанию"),
          .filesHeader = QStringLiteral("Файлы HEIC"),
          .addFiles = QStringLiteral("Добавить файлы HEIC…"),
          .clearList = QStringLiteral("Очистить список"),
          .emptyFiles = QStringLiteral("Добавьте фотографии с iPhone для конвертации"),
          .remove = QStringLiteral("Убрать"),
          .infoText = QStringLiteral("Конвертация использует тот же кодек HEIF, которым Windows рисует эскизы в Проводнике, — никаких сторонних DLL не прилагается. Если кодека нет, программа предложит установить бесплатное расширение Microsoft в один клик."),
          .idleTitle = QStringLiteral("Фото с iPhone → универсальные JPEG"),
          .idleSubtitle = QStringLiteral("Конвертируйте HEIC/HEIF в JPG пачкой, с выбранным качеством. Всё происходит на этом ПК."),
          .converting = QStringLiteral("Конвертируем…"),
          .statusNoCodec = QStringLiteral("Кодек HEIF не установлен"),
          .noCodecHint = QStringLiteral("Установите «Расширения изображений HEIF» из Microsoft Store — бесплатно, в один клик; заодно в Проводнике появятся эскизы HEIC."),
          .openStore = QStringLiteral("Открыть Microsoft Store"),
          .statusFailed = QStringLiteral("Не удалось конвертировать"),
          .stop = QStringLiteral("Остановить"),
          .showInFolder = QStringLiteral("Показать в папке"),
      }) {}
// clang-format on

QString AppStringsRu::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QStringLiteral("Конвертировать (") + QString::number(n) + QStringLiteral(")");
}

// Both counts are printed as given, with no check that done stays within total: 3 and 10 give
// "готово 3 из 10".
QString AppStringsRu::progressLine(int done, int total) const {
    return QStringLiteral("готово ") + QString::number(done) + QStringLiteral(" из ") +
           QString::number(total);
}

// The wording reads as "lighter by" a percentage, so no noun follows the number and no plural form
// is needed: 42 yields "Итого легче на 42%".
QString AppStringsRu::headerSaved(int percent) const {
    return QStringLiteral("Итого легче на ") + QString::number(percent) + QStringLiteral("%");
}

// Same phrase as headerSaved without the "Итого" prefix: 42 gives "легче на 42%".
QString AppStringsRu::savedLine(int percent) const {
    return QStringLiteral("легче на ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
