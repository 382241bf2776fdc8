/*
 * Supplies the two steps of sending a unit code: the validation itself, and a second chance after
 * a refusal. The second step asks the clerk, removes the older reading and runs the very same
 * validation again. Where it stops short of that, it hands back the first refusal, so the caller
 * still has that reply to handle.
 */
#include "leitura_unitaria.h"

#include "api/api.h"
#include "api/api_embarque_escrita.h"
#include "components/porta/ui_port.h"
#include "embarque_leituras_utils.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

LeituraUnitaria::LeituraUnitaria(Api &api, UiPort *ui, std::function<QString()> usuario, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_ui(ui)
    , m_usuario(std::move(usuario))
{ }

VarianteDeLeitura::Envio LeituraUnitaria::envio(const QString &codigo, bool digitada, const ItemEmbarque &item)
{
    // Login name and scanned flag are fixed here, once per read: a typed code goes with 0, a
    // scanned one with 1. The validation after a removal reuses this function and so sends the
    // same values.
    std::function<QCoro::Task<QString>()> validarLeitura
        = [this, codigo, item, quem = m_usuario(), coletada = qint64(digitada ? 0 : 1)] {
              return validar(codigo, item, quem, coletada);
          };
    return {.enviar = validarLeitura, .reenviar = [this, codigo, validarLeitura](QString resposta) {
                return removerLeituraAntiga(std::move(resposta), codigo, validarLeitura);
            }};
}

QCoro::Task<QString> LeituraUnitaria::validar(QString codigo, ItemEmbarque item, QString quem, qint64 coletada)
{
    Api &api = m_api;
    co_return co_await api.embarqueEscrita().ValidarUnitPermissoesLeitura(std::move(codigo), item.idcarga, item.id,
                                                                          std::move(quem), coletada);
}

QCoro::Task<std::optional<QString>>
LeituraUnitaria::removerLeituraAntiga(QString resposta, QString codigo,
                                      std::function<QCoro::Task<QString>()> validarLeitura)
{
    Api &api = m_api;
    // Without a UiPort there is nobody to ask, so the refusal stands.
    if (!embarque::pedeRemoverLeituraAntiga(resposta) || !m_ui)
        co_return resposta;
    QString titulo = embarque::texto::atencao();
    QString pergunta = embarque::perguntaRemoverLeituraAntiga(idiomaAtual(), resposta);
    QString botaoSim = textoSim();
    QString botaoNao = textoNao();
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the removal of an older reading"_s);
    const std::optional<bool> sim = co_await entrega(
        m_ui->confirmar(std::move(titulo), std::move(pergunta), std::move(botaoSim), std::move(botaoNao)));
    // No answer counts as a no: nothing is removed.
    if (!sim || !*sim)
        co_return resposta;
    // In a local: g++ 12 mishandles temporaries inside a co_await expression.
    QStringList codigos{codigo};
    QString quem = m_usuario();
    const std::optional<QString> limpeza
        = co_await entrega(api.embarqueEscrita().LimparSelecionadas(std::move(codigos), std::move(quem)));
    // Only an exact OK leads to the second validation; with another reply, or none, the first
    // refusal stays the result.
    if (!limpeza || *limpeza != u"OK"_s)
        co_return resposta;
    co_return co_await validarLeitura();
}

} // namespace dromik

#include "moc_leitura_unitaria.cpp"
