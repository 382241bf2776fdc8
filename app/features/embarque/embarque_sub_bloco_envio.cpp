// The sub-bay loading model's confirmation: what blocks it, the clerk's questions, the request and its
// reply; and the readings dialog.
#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/porta/ui_port.h"
#include "desfecho_embarque_sub_bloco.h"
#include "dialogos_sub_vao.h"
#include "embarque_sub_bloco_model.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "textos_sub_vao.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString embarqueRealizado()
{
    return tr3(u"Embarque realizado com sucesso"_s, u"Embarque realizado con éxito"_s,
               u"Shipment performed successfully"_s);
}

} // namespace

// No value means nothing is pending, which is always so without the multiple sub-bay right.
// Otherwise the pairs are judged against the current mode and the chosen sequence's cargo.
std::optional<embarque::PendenciaSubVaos> EmbarqueSubBlocoModel::pendenciaSegundoPar() const
{
    if (!m_multiSubVao)
        return std::nullopt;
    return m_pares->pendencia(m_modo == SUBVAO, m_itemSelecionado.idcarga);
}

// Reports the pairs' pending point only when nothing more basic is missing. Without a sequence,
// for example, isInvalid is true but this has no value, so motivoInvalido does not blame the
// second pair.
std::optional<embarque::PendenciaSubVaos> EmbarqueSubBlocoModel::pendenciaBloqueante() const
{
    return invalidoSemSegundoPar() ? std::nullopt : pendenciaSegundoPar();
}

bool EmbarqueSubBlocoModel::isInvalid() const
{
    return invalidoSemSegundoPar() || pendenciaSegundoPar().has_value();
}

// An id of 0 counts as no vessel only while m_temEmbarque is set. Before a pick is committed, the
// answer rests on the sequence and the mode alone.
bool EmbarqueSubBlocoModel::invalidoSemSegundoPar() const
{
    if (m_temEmbarque && m_embarqueSelecionado.id == 0)
        return true;
    return sequenciaOuModoInvalido();
}

request::EmbarqueSubBloco EmbarqueSubBlocoModel::montarPedidoEmbarque(const QStringList &codigos) const
{
    request::EmbarqueSubBloco pedido = pedidoDoPrimeiroPar(codigos);
    // A null pointer means there is no second pair to send, and the request then keeps just the
    // first pair that the base put in.
    if (const embarque::ParSubVao *segundo = m_multiSubVao ? m_pares->segundoParaEnvio(m_modo == SUBVAO) : nullptr) {
        pedido.idbloco2 = segundo->idBloco();
        pedido.idsubbloco2 = segundo->idSubBloco();
    }
    pedido.placa = m_placaSelecionada.placaveiculo;
    // EmbarcarSubbloco reads this flag back from the request, so the planner's notice follows what
    // was actually sent.
    pedido.embarqueduasetapas = m_embarqueDuasEtapas;
    return pedido;
}

QString EmbarqueSubBlocoModel::motivoInvalido() const
{
    return embarque::texto::bloqueioConfirmar(pendenciaBloqueante(), *m_pares);
}

QCoro::Task<bool> EmbarqueSubBlocoModel::perguntarEmbarque()
{
    QString titulo = tr3(u"Realizar o Embarque?"_s, u"¿Realizar el Embarque?"_s, u"Perform Shipment?"_s);
    QString texto = tr3(u"confirmar?"_s, u"¿confirmar?"_s, u"confirm?"_s);
    QString sim = textoSim();
    QString nao = textoNao();
    co_return co_await m_ui->confirmarEmCaixa(std::move(titulo), std::move(texto), std::move(sim), std::move(nao));
}

// Checks the plate first and the DUE only after it, so a missing plate ends in one message without
// the second check. Without a UI the answer is false, as the clerk could not be asked anything.
QCoro::Task<bool> EmbarqueSubBlocoModel::placaEDueConferidas(ItemEmbarque item)
{
    UiPort *ui = m_ui;
    if (!ui)
        co_return false;
    if (m_placaSelecionada.placaveiculo.isEmpty()) {
        QString titulo = embarque::texto::atencao();
        QString texto = embarque::texto::selecionePlaca();
        QString botao = u"OK"_s;
        co_await ui->mensagemEmCaixa(std::move(titulo), std::move(texto), std::move(botao));
        co_return false;
    }
    TextosDue textos{.titulo = embarque::texto::atencao(),
                     .semDue = embarque::texto::semDue(),
                     .erroDue = embarque::texto::erroDue()};
    co_return co_await dueConferida(std::move(item), std::move(textos));
}

// Sends the loading by bay and shows its outcome. Up to the reply, the work relies on copies and
// on the Api, not on this model, because the load and the planner's notice must complete even if
// the screen closes.
QCoro::Task<> EmbarqueSubBlocoModel::EmbarcarSubbloco(request::EmbarqueSubBloco pedido, ItemEmbarque item)
{
    const qint64 iditem = item.iditem;
    // Two-step loading, as the request carries it: the planner hears of the load in the second step.
    const bool duasEtapas = pedido.embarqueduasetapas.value_or(false);
    // Copied for the predicate below, which may run after the model is gone and so must not read
    // the member.
    const bool multiSubVao = m_multiSubVao;
    Api &api = m_api;
    UiPort *ui = m_ui;
    const GuardaResposta tela(this);
    // Loaded: the planner hears of it whatever became of the screen.
    // Named: g++ 12 mishandles temporaries inside a co_await expression.
    std::function<QCoro::Task<QString>()> embarcar
        = [api = &api, pedido] { return api->embarqueEscrita().PostEmbarqueSubBloco(pedido); };
    // Decides whether the planner is told. In two-step loading it is false even for a successful
    // reply, because the first step is not yet the load.
    std::function<bool(const QString &)> carregou = [duasEtapas, multiSubVao](const QString &resposta) {
        return !duasEtapas && embarque::DesfechoEmbarqueSubBloco::carregou(resposta, multiSubVao);
    };
    QCoro::Task<QString> envio
        = ConfirmacaoDaSequencia::carregar(api, ui, iditem, std::move(embarcar), std::move(carregou));
    const QString resposta = co_await std::move(envio);
    // The load has been dealt with by now; what follows only updates the screen, so it is skipped
    // when the model or the UI is gone.
    if (!tela || !ui)
        co_return;
    // Sorts the reply into three cases: success, a failure without structured details, and a
    // failure with them. It reads m_pares, so it has to come after the guard check.
    const auto desfecho = embarque::DesfechoEmbarqueSubBloco::daResposta(resposta, m_multiSubVao, *m_pares);
    if (desfecho.sucesso) {
        embarcado();
        m_escolhaDosPares->recarregarOcupacoes(desfecho.paresParaRecarregar);
        // Shown in the background so that this coroutine need not wait for the clerk to close the
        // window. The sub-bays are copied into the lambda because the outcome is a local that ends
        // with this call.
        if (desfecho.janelaPorSubVao())
            lancarEmSegundoPlano(this, u"quantity of each sub-bay"_s, [ui, subvaos = desfecho.subvaosEmbarcados] {
                return embarque::mostrarSucessoPorSubVao(ui, subvaos);
            });
        else
            ui->toastSucesso(embarqueRealizado());
    } else if (!desfecho.erro) {
        // There are no details to interpret here, so the raw reply is appended to the general
        // message.
        ui->alertar(embarque::texto::falhaAoRealizarEmbarque(),
                    embarque::texto::falhaAoRealizarEmbarque() + u": "_s + resposta);
    } else {
        ui->tocarAlerta();
        // Occupancy is reloaded after this failure too, so that the pairs on screen match the
        // server before another try.
        m_escolhaDosPares->recarregarOcupacoes(desfecho.paresParaRecarregar);
        // Lets the error dialog switch the screen to loading by units. The dialog can outlive the
        // model, hence the weak pointer instead of a captured this.
        std::function<void()> paraUnits = [self = QPointer(this)] {
            if (self)
                self->setEmbarqueModo(COLETA);
        };
        co_await embarque::mostrarErroEmbarque(ui, *desfecho.erro, std::move(paraUnits));
    }
}

// Sends the codes read one by one. Only an exact OK counts as loaded; any other reply leaves the
// readings in place for another try.
QCoro::Task<> EmbarqueSubBlocoModel::EmbarcarColetaUnits(request::EmbarqueSubBloco pedido, ItemEmbarque item)
{
    Q_UNUSED(item)
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the loading of units"_s);
    std::optional<QString> lida = co_await entrega(m_api.embarqueEscrita().EmbarcarUnitsColeta(std::move(pedido)));
    if (!lida || !m_ui)
        co_return;
    const QString resposta = std::move(*lida);
    UiPort *ui = m_ui;
    if (resposta == u"OK"_s) {
        embarcado();
        m_estado->units.clear();
        // embarcado has already notified, but before the units were cleared, so a second
        // notification is needed for the emptied list to show.
        notificar();
        ui->toastSucesso(embarqueRealizado());
    } else if (m_multiSubVao) {
        // With the multiple sub-bay right the reply is parsed into an error for the dialog;
        // without it, the text is shown as received.
        ui->tocarAlerta();
        co_await embarque::mostrarErroEmbarque(ui, ErroEmbarque::fromResposta(resposta));
    } else {
        ui->alertar(embarque::texto::falhaAoRealizarEmbarque(),
                    embarque::texto::falhaAoRealizarEmbarque() + u": "_s + resposta);
    }
}

// Brings the screen up to date after either kind of loading. The sequences reload in the
// background, so the success message does not wait for them.
void EmbarqueSubBlocoModel::embarcado()
{
    lancarEmSegundoPlano(this, u"sequences of the tier"_s, [this] { return getItensEmbarque(); });
    m_figuras->limparRemessaECarga();
    notificar();
}

// --- Readings dialog -----------------------------------------------------------------------------------

QString EmbarqueSubBlocoModel::textoLidasRemovidas() const
{
    return tr3(u"Unidades removidas com sucesso"_s, u"Units eliminadas con éxito"_s, u"Units removed successfully"_s);
}

} // namespace dromik
