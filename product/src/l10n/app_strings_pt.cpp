/*
 * Supplies the Portuguese wording of the product's texts through one shared AppStringsPt object.
 * The constructor hands the pt locale and the fixed labels to the AppStrings base as designated
 * initializers, which must keep the base's declaration order. The overrides pick the singular or
 * plural noun for the button and join literals with numbers from QString::number for the progress
 * and savings texts.
 */
#include "l10n/app_strings_pt.h"

namespace tulvio {

// Every caller receives the same AppStringsPt, so its labels are built only once.
const AppStringsPt& AppStringsPt::instance() {
    // The function-local static is initialized on the first call, once even under concurrent first
    // calls, and lives until program exit.
    static const AppStringsPt strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsPt::AppStringsPt()
    : AppStrings(olvane::OlvaneLocale::pt, {
          .qualityLabel = QStringLiteral("Qualidade JPEG"),
          .outDirHeader = QStringLiteral("Pasta de saída"),
          .outDirDefault = QStringLiteral("Ao lado do original"),
          .chooseFolder = QStringLiteral("Escolher…"),
          .resetFolder = QStringLiteral("Padrão"),
          .filesHeader = QStringLiteral("Arquivos HEIC"),
          .addFiles = QStringLiteral("Adicionar arquivos HEIC…"),
          .clearList = QStringLiteral("Limpar lista"),
          .emptyFiles = QStringLiteral("Adicione fotos do iPhone para converter"),
          .remove = QStringLiteral("Remover"),
          .infoText = QStringLiteral("A conversão usa o mesmo codec HEIF que o Windows usa para as miniaturas do Explorador — nenhuma DLL de terceiros é incluída. Se o codec estiver faltando, o app oferece um link de um clique para a extensão gratuita da Microsoft."),
          .idleTitle = QStringLiteral("Fotos do iPhone → JPEG universais"),
          .idleSubtitle = QStringLiteral("Converta HEIC/HEIF em JPG em lote, na qualidade que você escolher. Tudo acontece neste PC."),
          .converting = QStringLiteral("Convertendo…"),
          .statusNoCodec = QStringLiteral("O codec HEIF não está instalado"),
          .noCodecHint = QStringLiteral("Instale “Extensões de Imagem HEIF” da Microsoft Store — é grátis, com um clique, e o Explorador também passa a mostrar miniaturas HEIC."),
          .openStore = QStringLiteral("Abrir a Microsoft Store"),
          .statusFailed = QStringLiteral("Não foi possível converter"),
          .stop = QStringLiteral("Parar"),
          .showInFolder = QStringLiteral("Mostrar na pasta"),
      }) {}
// clang-format on

QString AppStringsPt::convertButton(int n) const {
    // Only exactly one takes the singular noun "arquivo".
    if (n == 1) return QStringLiteral("Converter 1 arquivo");
    // Zero, negative and larger counts take the plural: 0 gives "Converter 0 arquivos", 3 gives
    // "Converter 3 arquivos".
    return QStringLiteral("Converter ") + QString::number(n) + QStringLiteral(" arquivos");
}

// done and total are printed as given, and done may exceed total; 4 and 6 give "concluídos 4 de
// 6".
QString AppStringsPt::progressLine(int done, int total) const {
    return QStringLiteral("concluídos ") + QString::number(done) + QStringLiteral(" de ") +
           QString::number(total);
}

// The percentage follows with no space before its sign: 42 yields "Total economizado: 42%".
QString AppStringsPt::headerSaved(int percent) const {
    return QStringLiteral("Total economizado: ") + QString::number(percent) + QStringLiteral("%");
}

// Per-file form of headerSaved, e.g. "economizado 42%".
QString AppStringsPt::savedLine(int percent) const {
    return QStringLiteral("economizado ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
