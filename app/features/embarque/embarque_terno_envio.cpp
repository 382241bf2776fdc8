// The gang loading model's confirmation: what blocks it, the clerk's questions, the request, its reply and
// the move to a combined sequence.
#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/porta/ui_port.h"
#include "dialogos_sub_vao.h"
#include "embarque_terno_model.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "textos_sub_vao.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl avisoCombinada(u"qrc:/Dromik/Embarque/AvisoSequenciaCombinadaDialog.qml"_s);

QString atencao()
{
    return tr3(u"Atenção!"_s, u"¡Atención!"_s, u"Attention!"_s);
}

QString embarqueRealizado()
{
    return tr3(u"Embarque realizado com sucesso"_s, u"Embarque realizado con éxito"_s,
               u"Shipment successfully performed"_s);
}

} // namespace

bool EmbarqueTernoModel::isInvalid() const
{
    // Having no task at all does not block here, only a task whose id is 0. With the plate right,
    // placaEDueConferidas later stops a loading without a task.
    const std::optional<TarefaTerno> &tarefa = m_tarefaDoTerno->tarefa();
    if (tarefa && tarefa->id == 0)
        return true;
    return sequenciaOuModoInvalido();
}

request::EmbarqueSubBloco EmbarqueTernoModel::montarPedidoEmbarque(const QStringList &codigos) const
{
    request::EmbarqueSubBloco pedido = pedidoDoPrimeiroPar(codigos);
    // Without a task or a gang, their fields keep the request's defaults. doEmbarcar calls this
    // before its first wait, so plate, task and gang are those of the moment the clerk agreed.
    if (const std::optional<TarefaTerno> &tarefa = m_tarefaDoTerno->tarefa()) {
        pedido.placa = tarefa->equipamentoitv;
        pedido.idtarefaterno = tarefa->id;
    }
    if (const std::optional<Terno> &terno = m_tarefaDoTerno->terno())
        pedido.idterno = terno->id;
    return pedido;
}

QString EmbarqueTernoModel::motivoInvalido() const
{
    return embarque::texto::bloqueioConfirmar(std::nullopt, *m_pares);
}

QCoro::Task<bool> EmbarqueTernoModel::perguntarEmbarque()
{
    QString titulo = tr3(u"Realizar o Embarque?"_s, u"¿Realizar el Embarque?"_s, u"Perform Shipment?"_s);
    QString texto = tr3(u"CONFIRMAR?"_s, u"CONFIRMAR?"_s, u"CONFIRM?"_s);
    QString sim = textoSim();
    QString nao = textoNao();
    // m_ui is used without a test because perguntarEEmbarcar, the caller, has already returned
    // when there is none.
    co_return co_await m_ui->confirmar(std::move(titulo), std::move(texto), std::move(sim), std::move(nao));
}

QCoro::Task<bool> EmbarqueTernoModel::placaEDueConferidas(ItemEmbarque item)
{
    UiPort *ui = m_ui;
    // Without a port nobody can be asked, so the loading stops instead of going on unconfirmed.
    if (!ui)
        co_return false;
    // The plate is the task's transport vehicle: no task, no plate.
    const std::optional<TarefaTerno> &tarefa = m_tarefaDoTerno->tarefa();
    // The reference points into m_tarefaDoTerno and is read only here, before any wait; a task
    // lookup during the dialogs could change what it refers to.
    if (!tarefa || tarefa->equipamentoitv.isEmpty()) {
        QString titulo = atencao();
        QString texto
            = tr3(u"Selecione uma placa válida e tente novamente."_s,
                  u"Seleccione una patente válida e intente nuevamente."_s, u"Select a valid plate and try again."_s);
        QString botao = u"Ok"_s;
        co_await ui->mensagem(std::move(titulo), std::move(texto), std::move(botao));
        co_return false;
    }
    // Two different questions: one for a sequence without a valid declaration, the other for a
    // check that failed. Each lets the clerk decide whether to go on.
    TextosDue textos{
        .titulo = atencao(),
        .semDue = tr3(u"A sequência informada não possui DUE vinculada ou válida para embarque, deseja continuar? "
                      u"Essa é uma ação irreversível!"_s,
                      u"La secuencia informada no tiene una DUS vinculada o válida para embarque, ¿desea continuar? "
                      u"¡Esta es una acción irreversible!"_s,
                      u"The sequence provided does not have a linked or valid DUE for shipment, do you want to "
                      u"continue? This is an irreversible action!"_s),
        .erroDue = tr3(u"Houve um erro ao validar status da DUE, deseja prosseguir com a operação?"_s,
                       u"Ocurrió un error al validar el estado de la DUS, ¿desea continuar con la operación?"_s,
                       u"An error occurred while validating DUE status, do you want to proceed with the operation?"_s),
    };
    co_return co_await dueConferida(std::move(item), std::move(textos));
}

QCoro::Task<> EmbarqueTernoModel::EmbarcarSubbloco(request::EmbarqueSubBloco pedido, ItemEmbarque item)
{
    // The request already carries the sequence id, so the item is not needed.
    Q_UNUSED(item)
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the gang loading by sub-bay"_s);
    std::optional<QString> lida
        = co_await entrega(m_api.embarqueEscrita().PostEmbarqueTernoSubBloco(std::move(pedido)));
    // The request has already been sent by now; leaving here skips only the showing of its reply
    // and the steps that follow it.
    if (!lida || !m_ui)
        co_return;
    const QString resposta = std::move(*lida);
    UiPort *ui = m_ui;
    if (resposta == u"OK"_s) {
        if (!m_itemCombinado) {
            // The data shown stay until the lookup changes them.
            lancarEmSegundoPlano(this, u"gang task lookup"_s, [this] { return m_tarefaDoTerno->carregarTarefas(); });
        } else {
            // The partner is taken out and m_itemCombinado emptied in one step, before the new
            // choice starts, so the same partner is not picked up again by the next successful
            // reply.
            const ItemEmbarque parceiro = *std::exchange(m_itemCombinado, std::nullopt);
            lancarEmSegundoPlano(this, u"combined sequence"_s,
                                 [this, parceiro] { return setSelectedItemEmbarque(parceiro); });
            // The partner is already being selected while the notice is open. The success toast
            // waits for the notice, and is skipped if the screen goes away meanwhile.
            if (!co_await entrega(mostrarAvisoSequenciaCombinada()))
                co_return;
        }
        ui->toastSucesso(embarqueRealizado());
    } else if (m_multiSubVao) {
        ui->tocarAlerta();
        const ErroEmbarque erro = ErroEmbarque::fromResposta(resposta);
        // A refusal for an occupied sub-bay means the occupancy held here is out of date, so the
        // first pair's is loaded again; that can also change which modes are allowed.
        if (erro.isSubVaoOcupado())
            m_escolhaDosPares->recarregarOcupacoes({QPointer<embarque::ParSubVao>(m_pares->primeiro())});
        // The dialog may outlive this model, hence the QPointer: the switch to loading by units
        // does nothing once the model is gone.
        std::function<void()> paraUnits = [self = QPointer(this)] {
            if (self)
                self->setEmbarqueModo(COLETA);
        };
        lancarEmSegundoPlano(this, u"refused gang loading"_s,
                             [ui, erro, paraUnits] { return embarque::mostrarErroEmbarque(ui, erro, paraUnits); });
    } else {
        // Without the occupancy right the reply is not parsed; the clerk sees the server's text
        // after the general failure message.
        ui->alertar(embarque::texto::falhaAoRealizarEmbarque(),
                    embarque::texto::falhaAoRealizarEmbarque() + u": "_s + resposta);
    }
}

QCoro::Task<> EmbarqueTernoModel::EmbarcarColetaUnits(request::EmbarqueSubBloco pedido, ItemEmbarque item)
{
    // The port and the Api are held in locals because this object may be destroyed during the
    // wait, while carregar still needs them.
    Api &api = m_api;
    UiPort *ui = m_ui;
    const GuardaResposta tela(this);
    // Loaded: the planner hears of it whatever became of the screen.
    // Named: g++ 12 mishandles temporaries inside a co_await expression.
    std::function<QCoro::Task<QString>()> embarcar
        = [api = &api, pedido] { return api->embarqueEscrita().EmbarcarUnitsColeta(pedido); };
    // Only an exact "OK" counts as loaded, the same test that the reply gets below.
    std::function<bool(const QString &)> carregou = [](const QString &resposta) { return resposta == u"OK"_s; };
    QCoro::Task<QString> envio
        = ConfirmacaoDaSequencia::carregar(api, ui, item.iditem, std::move(embarcar), std::move(carregou));
    const QString resposta = co_await std::move(envio);
    // The guard comes before any use of a member: past the wait, this may no longer exist.
    if (!tela || !ui)
        co_return;
    if (resposta == u"OK"_s) {
        // The model is moved on before the toast, so the success message appears over the cleared
        // screen or the partner's sequence.
        embarcadoPorUnits();
        ui->toastSucesso(embarqueRealizado());
    } else if (m_multiSubVao) {
        ui->tocarAlerta();
        // No switch to units is offered here, unlike in EmbarcarSubbloco, because this loading was
        // by units already.
        lancarEmSegundoPlano(this, u"refused gang loading"_s, [ui, erro = ErroEmbarque::fromResposta(resposta)] {
            return embarque::mostrarErroEmbarque(ui, erro);
        });
    } else {
        ui->alertar(embarque::texto::falhaAoRealizarEmbarque(),
                    embarque::texto::falhaAoRealizarEmbarque() + u": "_s + resposta);
    }
}

void EmbarqueTernoModel::embarcadoPorUnits()
{
    if (!m_itemCombinado) {
        limparDadosEmbarque();
        lancarEmSegundoPlano(this, u"gang task lookup"_s, [this] { return m_tarefaDoTerno->carregarTarefas(); });
    } else {
        // The partner is worked next, without a notice: the clerk goes on reading.
        lancarEmSegundoPlano(this, u"combined sequence"_s,
                             [this, parceiro = *m_itemCombinado] { return setSelectedItemEmbarque(parceiro); });
    }
    // This matters for the partner, since limparDadosEmbarque has already emptied the list in the
    // other branch: codes left from the loaded sequence would count towards the partner's
    // quantity.
    m_estado->units.clear();
    notificar();
}

QCoro::Task<> EmbarqueTernoModel::mostrarAvisoSequenciaCombinada()
{
    if (!m_ui)
        co_return;
    UiPort *ui = m_ui;
    // The sound comes first because the coroutine does not go on until the dialog gives its
    // result.
    ui->tocarSom(UiPort::somNotificacao);
    co_await ui->abrirDialogo(avisoCombinada, {});
}

} // namespace dromik
