/*
 * Runs the loading of a sequence reached through hold, tier and sequence choices, with an ITV to
 * carry its units. A hold or tier choice advances the counters from its own level down and empties
 * the sequence's data in the shared m_estado, so answers on their way for the abandoned choice
 * fail their guard. ConfirmarCarregamento() checks, builds and sends the load, and returns either
 * "OK" or the text of the refusal. confirmarNaLeitura() turns that text into a toast or an error
 * and marks a fully read sequence as loaded.
 */
#include "embarque_manual_model.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_errors.h"
#include "api/api_produto.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "embarque_entradas.h"
#include "embarque_manual_textos.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace texto = embarque::manual::texto;

namespace {

// The one value that means success, both in the server's answer and in what
// ConfirmarCarregamento() returns; other text is shown as an error.
const QString ok = u"OK"_s;

// Only ITVs carry units to the ship.
QCoro::Task<QList<Equipamento>> carregarItvs(Api *api)
{
    const QList<Equipamento> equipamentos = co_await soALista(api->embarque().CarregarEquipamentos());
    QList<Equipamento> itvs;
    for (const Equipamento &e : equipamentos)
        if (e.idtipoequipamento == 1)
            itvs << e;
    co_return itvs;
}

} // namespace

EmbarqueManualModel::EmbarqueManualModel(QObject *parent)
    : EmbarqueManualModel(Servicos::doProcesso(), EstadoEmbarque::manualDoProcesso(), parent)
{ }

EmbarqueManualModel::EmbarqueManualModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent)
    : EmbarqueSequenciaBase(servicos, estado, parent)
    , m_itvs(this)
{
    // Marks left by an earlier screen name readings this one does not show: never removed unseen.
    m_estado->unitsSelecionadas.clear();
    m_leituras->setTextos({.saldoAtingido = &texto::saldoAtingido,
                           .unitRepetida = &texto::unitRepetida,
                           .processandoAnterior = &texto::processandoAnterior,
                           .confirmarSequencia = &texto::confirmarSequencia,
                           .desejaConfirmar = &texto::desejaConfirmar});
    ligarListas();
}

void EmbarqueManualModel::ligarListas()
{
    m_listas->ligar();
    m_listas->sequencias().setDescricao([](const ItemEmbarque &item) {
        return embarque::entradaSequencia(item, tr3(u"Sequencia "_s, u"Secuencia "_s, u"Sequence "_s));
    });
    m_listas->sequencias().setAoEscolher([this](const std::optional<ItemEmbarque> &item) {
        // A choice the lists show by themselves is not the clerk's pick; letting it through would
        // choose the sequence again and wipe the marks.
        if (m_listas->mostrandoEscolha() || !item)
            return;
        // The item is copied into the lambda because the choice runs as a coroutine and may
        // outlast this callback's argument.
        lancarEmSegundoPlano(this, u"sequence choice"_s, [this, i = *item] { return setSelectedItemEmbarque(i); });
    });

    m_itvs.setCarregador([this](QString, qsizetype) { return carregarItvs(&m_api); });
    m_itvs.controlador()->setFiltroLocal(true);
    m_itvs.setAoEscolher([this](const std::optional<Equipamento> &itv) {
        if (!m_listas->mostrandoEscolha() && itv)
            setSelectedEquipamento(*itv);
    });

    // Each changed() brings the drop-downs back in line with the model; the direct call below does
    // it once for the state the screen opens with.
    connect(this, &EmbarqueManualModel::changed, m_listas, &ListasDaEscolha::mostrarEscolhas);
    m_listas->mostrarEscolhas();
}

void EmbarqueManualModel::mostrarOutrasEscolhas()
{
    if (m_equipamento)
        ListasDaEscolha::mostrar(m_itvs, *m_equipamento);
    else if (m_itvs.escolhido())
        m_itvs.limparEscolha();
}

// --- Choices -------------------------------------------------------------------------------------------

// An unreadable answer ends in the action runner, which brings the busy flag down: the lists stay usable.
QCoro::Task<> EmbarqueManualModel::carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                         GuardaResposta guarda)
{
    // Taken as a local because the model may be destroyed during the wait; after it, no member is
    // touched until the guard has been checked.
    Api &api = m_api;
    QList<qint64> numeros;
    if (porao) {
        // With a hold given, its tiers are fetched and stored; without one, the ship's holds are.
        const qint64 numeroPorao = *porao;
        numeros = co_await api.embarque().GetEmbarqueItemTiers(idEmbarque, numeroPorao);
    } else {
        numeros = co_await api.embarque().GetEmbarqueItemPoroes(idEmbarque);
    }
    if (!guarda)
        co_return;
    qCInfo(lcEmbarque) << (porao ? "tiers" : "holds") << numeros;
    std::sort(numeros.begin(), numeros.end());
    qCInfo(lcEmbarque) << (porao ? "tiers" : "holds") << numeros;
    (porao ? m_estado->tiers : m_estado->poroes) = numeros;
}

// Advancing the counter comes first, so reads and confirmations still waiting on the old sequence
// stop at their guard. The ITV goes too, so it has to be picked again for the next sequence. The
// single notification at the end shows the lists only once all is cleared.
void EmbarqueManualModel::limparSequencia()
{
    m_escolhaSequencia.avancar();
    m_itensSequencia.clear();
    m_itemSelecionado = ItemEmbarque{};
    m_figuras->limpar();
    m_estado->units.clear();
    m_estado->unitsLidas.clear();
    m_estado->unitsItemEmbarque.clear();
    // The marks named codes of the sequence just left.
    m_estado->unitsSelecionadas.clear();
    m_equipamento.reset();
    notificar();
}

void EmbarqueManualModel::setSelectedPorao(qint64 porao)
{
    // The tier counter moves with the hold's, since tiers on their way belong to the hold just
    // left; limparSequencia() then moves the sequence counter and notifies. A tier of 0 means none
    // is chosen.
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_poraoSelecionado = porao;
    m_leituras->setPronta(false);
    m_tierSelecionado = 0;
    limparSequencia();
}

void EmbarqueManualModel::setSelectedTier(qint64 tier)
{
    // The hold's counter stays as it is, because the hold is still the chosen one.
    m_escolhaTier.avancar();
    m_leituras->setPronta(false);
    m_tierSelecionado = tier;
    limparSequencia();
}

void EmbarqueManualModel::setSelectedEquipamento(const Equipamento &itv)
{
    // The sequence counter is not advanced, so changing the ITV does not stop a running
    // confirmation; once that has copied its ITV, it sends the copy.
    m_equipamento = itv;
    notificar();
}

QCoro::Task<> EmbarqueManualModel::setSelectedItemEmbarque(ItemEmbarque item)
{
    qCInfo(lcEmbarque) << "SetSequencia";
    // Marks never follow the clerk to another sequence.
    m_estado->unitsSelecionadas.clear();
    co_await escolherSequencia(std::move(item));
}

// --- Reads ---------------------------------------------------------------------------------------------

QCoro::Task<> EmbarqueManualModel::confirmarNaLeitura(GuardaResposta escolha)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"confirmation of the full sequence"_s);
    UiPort *ui = m_ui;
    // Copied before the wait, as another sequence may be selected when the answer arrives and the
    // mark must go to the one that was sent.
    const ItemEmbarque enviada = m_itemSelecionado;
    const std::optional<QString> resultado = co_await entrega(ConfirmarCarregamento());
    if (!resultado || !ui)
        co_return;
    if (*resultado == ok) {
        ui->toastSucesso(texto::confirmado());
        // A partial load is confirmed but not marked: with a quantity of 20 and 12 units read, the
        // 12 go aboard and the sequence stays unmarked.
        if (m_itemSelecionado.quantidade == m_estado->units.size())
            m_confirmacao->marcarCarregado(enviada, escolha);
    } else {
        co_await mostrarErro(*resultado);
    }
}

QCoro::Task<QString> EmbarqueManualModel::ConfirmarCarregamento()
{
    Api &api = m_api;
    UiPort *ui = m_ui;
    // Everything up to the load belongs to this sequence: another choice meanwhile stops it.
    const GuardaResposta guarda(this, &m_escolhaSequencia);
    // Only the codes the server does not list go aboard: without its list every read would go again. Loaded
    // again first when it failed; at once when it holds.
    const bool servidorCarregado = co_await cargaLidas()->garantir();
    if (!guarda)
        co_return embarque::texto::escolhaAlteradaNaConfirmacao();
    if (!servidorCarregado)
        co_return textoFalhaAoCarregar();
    // The load is what stands at the press: the sequence, its reads, the equipment and the user.
    const ItemEmbarque item = m_itemSelecionado;
    // These copies are made with no wait between them, so they fit together. A code read while the
    // planner is being asked is not part of this load.
    const QStringList lidas = m_estado->units;
    const QList<Unit> doServidor = m_estado->unitsItemEmbarque;
    const std::optional<Equipamento> equipamento = m_equipamento;
    const QString usuario = nomeUsuario();
    const bool duasEtapas = m_embarqueDuasEtapas;
    Carregado<QList<SeqPlanner>> planejador;
    // A failed lookup becomes the returned text, so the caller handles one kind of outcome;
    // nothing has been sent at this point.
    try {
        planejador = co_await api.embarque().GetSequenciaPlanner(item.iditem);
    } catch (const ApiException &e) {
        co_return u"Exception: "_s + e.message();
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    // Checked again because the planner lookup gave time for another choice. No wait follows until
    // the send, so this is the last point where a new choice stops the load.
    if (!guarda)
        co_return embarque::texto::escolhaAlteradaNaConfirmacao();
    // Refused, but never as a sequence the planner dropped: its lookup failed.
    if (planejador.falhou())
        co_return textoFalhaAoCarregar();
    switch (embarque::conferirPlanejador(planejador, item)) {
    case embarque::EstadoNoPlanejador::Desativada:
        co_return texto::sequenciaDesativada();
    case embarque::EstadoNoPlanejador::Modificada:
        co_return texto::sequenciaModificada();
    case embarque::EstadoNoPlanejador::Confere:
        break;
    }

    // Only what the server does not list yet goes aboard.
    QStringList codigos;
    // Reads A, B and C with B already on the server send A and C, in the order they were read.
    for (const QString &codigo : lidas) {
        const bool conhecida = std::any_of(doServidor.begin(), doServidor.end(),
                                           [&codigo](const Unit &u) { return u.codigobarra == codigo; });
        if (!conhecida)
            codigos << codigo;
    }
    // Reached when nothing was read or the server already lists it all. It comes before the ITV
    // check, so with both missing this is the message shown.
    if (codigos.isEmpty())
        co_return texto::erroProcessarUnits();
    if (!equipamento)
        co_return texto::selecioneItv();

    DromikDadosEmbarque dados;
    // The load is addressed by item.id, while the planner lookup and its confirmation use
    // item.iditem; the two are not interchangeable.
    dados.iditemembarque = item.id;
    dados.codigobarraunits = codigos;
    dados.iditv = equipamento->id;
    dados.usuario = usuario;
    dados.placa = std::nullopt;
    dados.embarqueduasetapas = duasEtapas;
    // The load and the planner's confirmation after it are the client's: the screen may go meanwhile.
    QCoro::Task<QString> envio = ConfirmacaoDaSequencia::realizarEmbarque(api, ui, item.iditem, dados);
    // No member is used after this wait, and the guard is not asked again: a load already sent
    // cannot be called back by a new choice, so its result is still returned.
    const QString resposta = co_await std::move(envio);
    if (resposta != ok)
        co_return embarque::texto::erroConfirmacao(resposta);
    co_return ok;
}

} // namespace dromik

#include "moc_embarque_manual_model.cpp"
