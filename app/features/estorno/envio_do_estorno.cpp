/*
 * Sends the reversal or leftover collection the clerk confirms and shows how it ended. confirmar
 * starts confirmacao, which checks the model and the sub-bay and runs enviar through the busy
 * runner; enviar awaits resposta, which builds the record for the model's mode and makes the
 * matching request. The outcome travels as one string: OK is success, and other text, an
 * exception's included, is shown as the failure. The records are filled from the model when the
 * request is built, so what the clerk changes later does not reach it.
 */
#include "envio_do_estorno.h"

#include "api/api.h"
#include "api/api_recebimento_sub_bloco.h"
#include "components/leitura/unit_input_controller.h"
#include "components/porta/ui_port.h"
#include "estorno_sobra_sub_bloco_model.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcEstornoSobra)

namespace {

// The reversals into a sub-bay name it in their request: without one nothing is sent.
bool exigeSubBloco(EstornoSobraSubBlocoModel::ESTORNOCOLETAMODO modo)
{
    // ESTORNO is left out because devolucaoQuantidade sends an item, a quantity and a user, with
    // no sub-bay. ESCOLHA is left out too, as enviar sends nothing for it.
    return modo == EstornoSobraSubBlocoModel::COLETA_SOBRA || modo == EstornoSobraSubBlocoModel::ESTORNO_SEQUENCIA
        || modo == EstornoSobraSubBlocoModel::ESTORNO_UNITARIO;
}

QString textoSucesso(EstornoSobraSubBlocoModel::ESTORNOCOLETAMODO modo)
{
    if (modo == EstornoSobraSubBlocoModel::COLETA_SOBRA)
        return tr3(u"Sobra Coletada"_s, u"Sobrante Recogido"_s, u"Leftover Collected"_s);
    // The three return modes share this text; collecting a leftover is the one case with its own.
    return tr3(u"Units Devolvidas"_s, u"Units Devueltas"_s, u"Units Returned"_s);
}

QString tituloFalha(EstornoSobraSubBlocoModel::ESTORNOCOLETAMODO modo)
{
    if (modo == EstornoSobraSubBlocoModel::COLETA_SOBRA)
        return tr3(u"Falha ao Realizar Coleta de Sobra"_s, u"Fallo al Recoger Sobrante"_s,
                   u"Leftover Collection Failure"_s);
    return tr3(u"Falha ao Realizar Estorno"_s, u"Fallo al Realizar Reintegro"_s, u"Reversal Failure"_s);
}

} // namespace

EnvioDoEstorno::EnvioDoEstorno(const Servicos &servicos, EstornoSobraSubBlocoModel *model)
    : QObject(model)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_model(model)
    , m_envio(new AcaoOcupada(this))
{
    // The runner's busy state is what processando reports, so its change is announced as a change
    // of this object.
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &EnvioDoEstorno::changed);
}

EnvioDoEstorno::~EnvioDoEstorno() = default;

bool EnvioDoEstorno::processando() const
{
    return m_envio->ocupada();
}

DevolucaoColetaSubBloco EnvioDoEstorno::coletaSobra() const
{
    const std::optional<Bloco> &bloco = m_model->bloco();
    const std::optional<Bloco> &subBloco = m_model->subBloco();
    // A block or sub-bay not chosen goes out as id 0; confirmacao has asked for the sub-bay
    // beforehand. Designated initialisers must follow the order in which the struct declares its
    // fields, so a new one goes in at its declared place.
    return DevolucaoColetaSubBloco{
        .idblocorecebimento = bloco ? bloco->id : 0,
        .idsubblocorecebimento = subBloco ? subBloco->id : 0,
        .codigobarraunit = m_model->unitController()->text(),
        .idnfxml = 0,
        .usuario = m_model->usuario(),
    };
}

DromikDevolucaoQuantidadeSubBlocoModel EnvioDoEstorno::devolucaoQuantidade() const
{
    return DromikDevolucaoQuantidadeSubBlocoModel{
        .iditemembarque = m_model->navio()->itemEmbarque().id,
        .quantidade = m_model->navio()->quantidadeEstorno(),
        .usuario = m_model->usuario(),
    };
}

DevolucaoSubBlocoSequencia EnvioDoEstorno::devolucaoSequencia() const
{
    const std::optional<Bloco> &bloco = m_model->bloco();
    const std::optional<Bloco> &subBloco = m_model->subBloco();
    // Carries both the text of the unit field and the model's list of units, next to the item they
    // belong to.
    return DevolucaoSubBlocoSequencia{
        .idblocorecebimento = bloco ? bloco->id : 0,
        .idsubblocorecebimento = subBloco ? subBloco->id : 0,
        // The item itself, not its place in the sequence.
        .idsequencia = m_model->navio()->itemEmbarque().id,
        .codigobarraunit = m_model->unitController()->text(),
        .units = m_model->units(),
        .usuario = m_model->usuario(),
    };
}

EstornoUnitario EnvioDoEstorno::estornoUnitario() const
{
    const std::optional<Bloco> &bloco = m_model->bloco();
    const std::optional<Bloco> &subBloco = m_model->subBloco();
    // The text of the unit field is not taken here, unlike in coletaSobra and devolucaoSequencia;
    // the units come from the model's list.
    return EstornoUnitario{
        .idblocorecebimento = bloco ? bloco->id : 0,
        .idsubblocorecebimento = subBloco ? subBloco->id : 0,
        .codigobarraunit = QString(),
        .units = m_model->units(),
        .usuario = m_model->usuario(),
    };
}

// Returns without waiting for the answer. The outcome reaches the clerk through the toast or alert
// in enviar, and the views through changed.
void EnvioDoEstorno::confirmar()
{
    lancarEmSegundoPlano(this, u"sub-block reversal"_s, [this] { return confirmacao(); });
}

QCoro::Task<> EnvioDoEstorno::confirmacao()
{
    // An invalid model ends the confirmation without a message, while a missing sub-bay is told to
    // the clerk when there is a UI port.
    if (m_model->isInvalid())
        co_return;
    if (exigeSubBloco(m_model->modo()) && !m_model->subBloco()) {
        if (m_ui)
            m_ui->alertarComToastFalha(tr3(u"Selecione o SubVão."_s, u"Seleccione el Vano."_s, u"Select the SubBay."_s),
                                       4000);
        co_return;
    }
    AcaoOcupada::Tarefa tarefa = [this] { return enviar(); };
    QCoro::Task<bool> acao = m_envio->aguardar(u"sub-block reversal request"_s, std::move(tarefa));
    // The bool is not used: success and failure are shown inside enviar.
    co_await std::move(acao);
}

QCoro::Task<> EnvioDoEstorno::enviar()
{
    // Kept from before the request, so the toast or the failure title fits what was sent even if
    // the model's mode changes during the wait.
    const EstornoSobraSubBlocoModel::ESTORNOCOLETAMODO modo = m_model->modo();
    if (modo == EstornoSobraSubBlocoModel::ESCOLHA)
        co_return;
    const EntregaAoDono entrega(this, lcEstornoSobra, u"the answer of the sub-block reversal"_s);
    const std::optional<QString> texto = co_await entrega(resposta());
    // With no value the coroutine ends before it touches a member again, neither the UI port nor
    // the signal.
    if (!texto)
        co_return;
    // The comparison is exact: "ok" or "OK " would count as a failure.
    if (*texto == u"OK") {
        if (m_ui)
            m_ui->toastSucesso(textoSucesso(modo), 4000);
        // The refresh is launched on the model and captures the model, not this object. It is not
        // awaited, so the unit field is emptied without waiting for it.
        if (modo == EstornoSobraSubBlocoModel::COLETA_SOBRA)
            lancarEmSegundoPlano(m_model, u"leftover refresh"_s,
                                 [model = m_model] { return model->updateDataBlocoSubBloco(); });
        // Emptied on success in every mode that sends. After a failure the field is left as it
        // was, so the clerk can try again.
        m_model->esvaziarCampoUnit();
    } else if (m_ui) {
        const QString titulo = tituloFalha(modo);
        // A reversal that fails with "timeout" shows, in English, the title "Reversal Failure" and
        // the text "Reversal Failure: timeout".
        m_ui->alertar(titulo, titulo + u": "_s + *texto, u"Ok"_s);
    }
    Q_EMIT changed();
}

QCoro::Task<QString> EnvioDoEstorno::resposta()
{
    // The record is built before the request leaves; after it nothing of the screen is touched, so the answer
    // may come when the screen is gone.
    Api &api = m_api;
    // The awaits sit inside the try, so an error thrown while waiting also becomes the returned
    // text, and enviar shows it as it shows a refusal by the server.
    try {
        ApiRecebimentoSubBloco &servico = api.recebimentoSubBloco();
        // The records in locals: g++ 12 mishandles temporaries inside a co_await expression.
        switch (m_model->modo()) {
        case EstornoSobraSubBlocoModel::COLETA_SOBRA: {
            DevolucaoColetaSubBloco registro = coletaSobra();
            co_return co_await servico.putColetaSobraSubBloco(std::move(registro));
        }
        case EstornoSobraSubBlocoModel::ESTORNO: {
            DromikDevolucaoQuantidadeSubBlocoModel registro = devolucaoQuantidade();
            co_return co_await servico.putDevolucaoSubbloco(std::move(registro));
        }
        case EstornoSobraSubBlocoModel::ESTORNO_SEQUENCIA: {
            DevolucaoSubBlocoSequencia registro = devolucaoSequencia();
            co_return co_await servico.putDevolucaoSubblocoSequencia(std::move(registro));
        }
        case EstornoSobraSubBlocoModel::ESTORNO_UNITARIO: {
            EstornoUnitario registro = estornoUnitario();
            co_return co_await servico.putEstornoUnitario(std::move(registro));
        }
        // enviar turns this mode back before calling, so the case is here to complete the switch.
        // Its result is not OK and would be taken for a failure.
        case EstornoSobraSubBlocoModel::ESCOLHA:
            break;
        }
    } catch (const std::exception &erro) {
        QString texto = QString::fromUtf8(erro.what());
        qCWarning(lcEstornoSobra).noquote() << "the request failed:" << texto;
        co_return texto;
    }
    co_return QString();
}

} // namespace dromik

#include "moc_envio_do_estorno.cpp"
