/*
 * Takes the chosen sequence through its checks and the load, then tells the clerk how it ended.
 * Both confirmarNaLeitura and confirmarDasLidas await ConfirmarCarregamento, which checks the
 * plate, the planner, the server's readings and, with the right to it, the export declaration
 * before it hands over to carregar. The outcome travels as a text: "OK", the marker
 * concorrenciaLeitura, or a reason to show. Other code can change the model at each co_await, so
 * values are copied first and a guard on m_escolhaSequencia is tested again after the waits that
 * precede the load. m_tierFinalizado carries the tier's end from carregar to avisarConfirmado.
 */
#include "envio_do_embarque.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_errors.h"
#include "components/porta/ui_port.h"
#include "embarque_model.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "theme/app_theme.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

namespace texto = embarque::texto;

namespace {

// Compared as a whole, both with the answer to the load and with this class's own result, so a
// text that merely contains it, such as "NOK, ...", counts as a refusal.
const QString ok = u"OK"_s;

} // namespace

// The model is the QObject parent, so it destroys this object and m_modelo stays valid during
// normal use. The right to the declaration check is read once here; a later change of rights does
// not reach this object.
EnvioDoEmbarque::EnvioDoEmbarque(EmbarqueModel &modelo)
    : QObject(&modelo)
    , m_modelo(modelo)
    , m_validaDue(modelo.temRecurso(u"func-validar-due-embarque"_s))
{ }

QCoro::Task<> EnvioDoEmbarque::confirmarNaLeitura(GuardaResposta guarda)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the confirmation"_s);
    UiPort *ui = m_modelo.m_ui;
    // Copied before the wait: the model may hold another sequence when the answer comes, and the
    // one to mark as loaded is the one that was sent.
    const ItemEmbarque enviada = m_modelo.m_itemSelecionado;
    const std::optional<QString> resultado = co_await entrega(ConfirmarCarregamento());
    if (!resultado)
        co_return;
    if (*resultado == ok) {
        avisarConfirmado();
        // A partial load gets the toast but no mark: with a quantity of 10, ten codes read mark
        // the sequence as loaded, seven leave it open.
        if (m_modelo.m_itemSelecionado.quantidade == m_modelo.m_estado->units.size())
            m_modelo.m_confirmacao->marcarCarregado(enviada, guarda);
    } else if (*resultado == EmbarqueModel::concorrenciaLeitura) {
        // The clerk has seen the other readings already.
    } else if (!guarda) {
        // The form now belongs to the newer choice: not reset under it.
        m_modelo.avisarEscolhaAlterada(*resultado);
    } else {
        // The form is cleared before the box opens, so it is already empty while the clerk reads
        // the reason, and it is cleared even when there is no UiPort to show one.
        m_modelo.resetCampos();
        if (!ui)
            co_return;
        ui->tocarAlerta();
        QString titulo = texto::erro();
        QString semBotao; // a tap outside closes it
        co_await ui->mensagemEmCaixa(std::move(titulo), *resultado, std::move(semBotao));
    }
}

QCoro::Task<> EnvioDoEmbarque::confirmarDasLidas()
{
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the confirmation from the readings"_s);
    const ItemEmbarque enviada = m_modelo.m_itemSelecionado;
    // No guard comes in from the caller here, so one is taken before the wait; taken afterwards,
    // it would not notice a choice made during the confirmation.
    const GuardaResposta escolha(&m_modelo, &m_modelo.m_escolhaSequencia);
    const std::optional<QString> resultado = co_await entrega(ConfirmarCarregamento());
    if (!resultado || !m_modelo.m_ui)
        co_return;
    if (*resultado == ok) {
        avisarConfirmado();
        // The full quantity is measured against unitsLidas, where confirmarNaLeitura measures it
        // against units.
        if (m_modelo.m_itemSelecionado.quantidade == m_modelo.m_estado->unitsLidas.size())
            m_modelo.m_confirmacao->marcarCarregado(enviada, escolha);
    } else if (*resultado != EmbarqueModel::concorrenciaLeitura) {
        // The readings dialog stays open and the form as it is.
        co_await m_modelo.mostrarErro(*resultado);
    }
}

QCoro::Task<bool> EnvioDoEmbarque::pucomexErrorDueDialog(QString pergunta)
{
    UiPort *ui = m_modelo.m_ui;
    // A question that cannot be shown counts as a no, and the caller then ends the confirmation as
    // cancelled.
    if (!ui)
        co_return false;
    // Only "Sim" goes on: what follows cannot be undone.
    QString titulo = texto::atencao();
    QString sim = textoSim();
    QString nao = textoNao();
    co_return co_await ui->confirmarEmCaixa(std::move(titulo), std::move(pergunta), std::move(sim), std::move(nao));
}

QCoro::Task<QString> EnvioDoEmbarque::ConfirmarCarregamento()
{
    EmbarqueModel &modelo = m_modelo;
    Api &api = modelo.m_api;
    UiPort *ui = modelo.m_ui;
    // These are copies, not references into the model: the load goes out several waits later and
    // must carry what was chosen when the confirmation began.
    const ItemEmbarque item = modelo.m_itemSelecionado;
    const QString placa = modelo.m_placa->selecionada().placaveiculo;
    const qint64 idEmbarque = modelo.m_embarqueSelecionado.id;
    const qint64 porao = modelo.m_poraoSelecionado;
    // The codes loaded are those read when the confirmation started.
    const QStringList lidas = modelo.m_estado->units;
    // Taken at the same moment as the codes read, since codigosParaEmbarcar combines the two lists
    // after the waits.
    const QList<Unit> doItem = modelo.m_estado->unitsItemEmbarque;
    // Everything up to the load belongs to this sequence: another choice meanwhile stops it.
    const GuardaResposta guarda(&modelo, &modelo.m_escolhaSequencia);

    // Comes before any request, so a missing plate costs no lookup. An empty plate passes when
    // none is required.
    if (modelo.m_placa->exigida() && placa.isEmpty()) {
        if (ui) {
            QString titulo = texto::atencao();
            QString aviso = texto::selecionePlaca();
            QString botao = u"Ok"_s;
            co_await ui->mensagemEmCaixa(std::move(titulo), std::move(aviso), std::move(botao));
        }
        co_return texto::selecionePlaca();
    }

    Carregado<QList<SeqPlanner>> planejador;
    try {
        planejador = co_await api.embarque().GetSequenciaPlanner(item.iditem);
    } catch (const ApiException &e) {
        co_return e.message();
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    // The guard is tested before the answer is looked at: an answer about the former sequence must
    // not produce a message about the one chosen now.
    if (!guarda)
        co_return texto::escolhaAlteradaNaConfirmacao();
    // Refused, but never as a sequence the planner dropped: its lookup failed.
    if (planejador.falhou())
        co_return textoFalhaAoCarregar();
    // The planner is compared with the copy taken at the start; only Confere goes on to the next
    // check.
    switch (embarque::conferirPlanejador(planejador, item)) {
    case embarque::EstadoNoPlanejador::Desativada:
        co_return texto::sequenciaDesativada();
    case embarque::EstadoNoPlanejador::Modificada:
        co_return texto::sequenciaModificada();
    case embarque::EstadoNoPlanejador::Confere:
        break;
    }

    Carregado<QList<Unit>> noServidor;
    try {
        // The readings are looked up by item.id, the planner and the export declaration by
        // item.iditem; swapping the two would ask about something else.
        noServidor = co_await api.embarque().UnitsItemEmbarque(item.id);
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    if (!guarda)
        co_return texto::escolhaAlteradaNaConfirmacao();
    // Without the server's readings another clerk's cannot be told apart: nothing is loaded on a failed lookup.
    if (noServidor.falhou())
        co_return textoFalhaAoCarregar();
    if (embarque::temLeituraNovaDeOutroUsuario(noServidor, modelo.m_unitsConhecidas, modelo.usuario())) {
        if (ui) {
            QString titulo = texto::atencao();
            QString aviso = embarque::mensagemConcorrenciaLeitura(idiomaAtual(), int(item.quantidade), noServidor);
            QString botao = u"Ok"_s;
            co_await ui->mensagem(std::move(titulo), std::move(aviso), std::move(botao));
        }
        // The message may stay open for long, so the guard is tested once more: reloading under a
        // newer choice would fill it with the former sequence's units.
        if (guarda)
            modelo.aplicarRecarga(noServidor);
        // A marker rather than a reason, so that the callers do not show a second message.
        co_return EmbarqueModel::concorrenciaLeitura;
    }

    const QStringList codigos = embarque::codigosParaEmbarcar(lidas, doItem);
    // Stops an empty load before the clerk is asked about the declaration.
    if (codigos.isEmpty())
        co_return texto::erroProcessarUnits();

    if (m_validaDue) {
        qCInfo(lcEmbarque).noquote() << "export declaration check of" << item.toString();
        const EntregaAoDono entrega(this, lcEmbarque, u"export declaration check"_s);
        // The outer optional is empty when no answer was delivered, which ends the confirmation;
        // the inner one is empty when there was no HTTP reply, which becomes status 0. So 200 goes
        // straight on, 412 asks semDue, and 0 or 500 asks erroDue.
        const std::optional<std::optional<RespostaHttp>> due
            = co_await entrega(api.embarqueEscrita().ValidarDueEmbarque(item.iditem));
        if (!due)
            co_return texto::canceladaPeloUsuario();
        const int status = *due ? (*due)->status : 0;
        if (status != 200) {
            QString pergunta = status == 412 ? texto::semDue() : texto::erroDue();
            const bool seguir = co_await pucomexErrorDueDialog(std::move(pergunta));
            if (!seguir)
                co_return texto::canceladaPeloUsuario();
        }
        // Last test before the load, needed because the check and its question both wait. Without
        // this block nothing waits between the previous test and the load, so it is not repeated
        // outside.
        if (!guarda)
            co_return texto::escolhaAlteradaNaConfirmacao();
    }

    co_return co_await carregar(item, codigos, placa, idEmbarque, porao);
}

QCoro::Task<QString> EnvioDoEmbarque::carregar(ItemEmbarque item, QStringList codigos, QString placa, qint64 idEmbarque,
                                               qint64 porao)
{
    Api &api = m_modelo.m_api;
    UiPort *ui = m_modelo.m_ui;
    // Cleared first, so a tier's end that an earlier load left untold is not announced with this
    // one.
    m_tierFinalizado = false;
    DromikDadosEmbarque dados;
    dados.iditemembarque = item.id;
    dados.codigobarraunits = codigos;
    dados.iditv = 0;
    dados.usuario = m_modelo.nomeUsuario();
    dados.placa = placa;
    dados.embarqueduasetapas = m_modelo.m_embarqueDuasEtapas;

    // From here on the screen may go: the load and the planner's confirmation after it are the client's.
    const EntregaAoDono carga(this, lcEmbarque, u"answer to the load"_s);
    QCoro::Task<QString> envio = ConfirmacaoDaSequencia::realizarEmbarque(api, ui, item.iditem, dados);
    const std::optional<QString> resposta = co_await carga(std::move(envio));
    if (!resposta)
        co_return texto::canceladaPeloUsuario();
    if (*resposta != ok) {
        // Concurrency answers get a text of their own; other refusals are shown behind the "NOK"
        // prefix.
        if (embarque::ehConcorrencia(*resposta))
            co_return embarque::textoDeConcorrencia(*resposta);
        co_return texto::erroConfirmacao(*resposta);
    }

    // Loaded: nothing below can undo it, and nothing below turns it into a failure.
    const EntregaAoDono entrega(this, lcEmbarque, u"pending items of the hold"_s);
    std::optional<Carregado<QList<ItemEmbarque>>> pendentes;
    try {
        pendentes = co_await entrega(api.embarque().GetItemsEmbarquePendentesPorao(idEmbarque, porao));
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "pending items of the hold unreadable:" << e.what();
        co_return ok;
    }
    if (!pendentes)
        co_return ok;
    // A lookup that failed lists nothing pending: the tier is not told finished on its strength.
    if (pendentes->falhou()) {
        qCWarning(lcEmbarque) << "pending items of the hold not loaded";
        co_return ok;
    }
    // Hold and tier must both match for an item to keep the tier open. After loading hold 2, tier
    // 3, pending items at (2, 1) and (1, 3) leave it finished, while one at (2, 3) does not. A
    // list that loaded empty also means finished.
    m_tierFinalizado = std::none_of(pendentes->begin(), pendentes->end(), [&item](const ItemEmbarque &p) {
        return p.porao == item.porao && p.tierporao == item.tierporao;
    });
    m_modelo.notificar();
    co_return ok;
}

void EnvioDoEmbarque::avisarConfirmado()
{
    UiPort *ui = m_modelo.m_ui;
    if (!ui)
        return;
    ui->toastSucesso(texto::confirmado());
    // Reads and clears the flag in one step, so the tier's end is told once.
    if (!std::exchange(m_tierFinalizado, false))
        return;
    // Shown after the success toast, which would otherwise dismiss it at once.
    ui->mostrarToast(Toast{.cor = AppTheme::successColor(),
                           .texto = u"Tier Finalizado"_s,
                           .duracaoMs = 10000,
                           .posicao = Toast::Posicao::Centro,
                           .manterOutros = true});
}

} // namespace dromik

#include "moc_envio_do_embarque.cpp"
