#include "l10n/app_strings_pt.h"

namespace tulvio {

const AppStringsPt& AppStringsPt::instance() {
    static const AppStringsPt strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsPt::qualityLabel() const { return QStringLiteral("Qualidade JPEG"); }
QString AppStringsPt::outDirHeader() const { return QStringLiteral("Pasta de saída"); }
QString AppStringsPt::outDirDefault() const { return QStringLiteral("Ao lado do original"); }
QString AppStringsPt::chooseFolder() const { return QStringLiteral("Escolher…"); }
QString AppStringsPt::resetFolder() const { return QStringLiteral("Padrão"); }
QString AppStringsPt::filesHeader() const { return QStringLiteral("Arquivos HEIC"); }
QString AppStringsPt::addFiles() const { return QStringLiteral("Adicionar arquivos HEIC…"); }
QString AppStringsPt::clearList() const { return QStringLiteral("Limpar lista"); }
QString AppStringsPt::emptyFiles() const { return QStringLiteral("Adicione fotos do iPhone para converter"); }
QString AppStringsPt::remove() const { return QStringLiteral("Remover"); }
QString AppStringsPt::infoText() const { return QStringLiteral("A conversão usa o mesmo codec HEIF que o Windows usa para as miniaturas do Explorador — nenhuma DLL de terceiros é incluída. Se o codec estiver faltando, o app oferece um link de um clique para a extensão gratuita da Microsoft."); }
QString AppStringsPt::idleTitle() const { return QStringLiteral("Fotos do iPhone → JPEG universais"); }
QString AppStringsPt::idleSubtitle() const { return QStringLiteral("Converta HEIC/HEIF em JPG em lote, na qualidade que você escolher. Tudo acontece neste PC."); }
QString AppStringsPt::converting() const { return QStringLiteral("Convertendo…"); }
QString AppStringsPt::statusNoCodec() const { return QStringLiteral("O codec HEIF não está instalado"); }
QString AppStringsPt::noCodecHint() const { return QStringLiteral("Instale “Extensões de Imagem HEIF” da Microsoft Store — é grátis, com um clique, e o Explorador também passa a mostrar miniaturas HEIC."); }
QString AppStringsPt::openStore() const { return QStringLiteral("Abrir a Microsoft Store"); }
QString AppStringsPt::statusFailed() const { return QStringLiteral("Não foi possível converter"); }
// clang-format on

QString AppStringsPt::convertButton(int n) const {
    if (n == 1) return QStringLiteral("Converter 1 arquivo");
    return QStringLiteral("Converter ") + QString::number(n) + QStringLiteral(" arquivos");
}

QString AppStringsPt::progressLine(int done, int total) const {
    return QStringLiteral("concluídos ") + QString::number(done) + QStringLiteral(" de ") +
           QString::number(total);
}

QString AppStringsPt::headerSaved(int percent) const {
    return QStringLiteral("Total economizado: ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsPt::savedLine(int percent) const {
    return QStringLiteral("economizado ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
