/*
 * Keeps the gang loading model in step with the first active task of a chosen gang. A choice in
 * the dropdown or a timer tick leads to buscarTarefas, which compares the first task the server
 * lists with the one held; a different one goes to aplicarTarefa, which fetches the sequences of
 * its loading and hands one of them to the model. Two generation counters, one for the gang and
 * one for the task, mark the answers that came too late, so every guard is checked after its await
 * and before shared state is written. The model's changed signal is passed on as this object's
 * own.
 */
#include "tarefa_do_terno.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "embarque_terno_model.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

EntradaDropdown entradaTerno(const Terno &terno)
{
    EntradaDropdown entrada;
    entrada.chave = terno.toJson();
    entrada.titulo = terno.descricao + u' ' + terno.sigla;
    entrada.textoFiltro = terno.toString();
    return entrada;
}

int numeroDoTerno(const Terno &terno)
{
    // digitValue gives -1 for a character that is no digit, and max folds that and the empty
    // description into 0. One character is read: "12 A" counts 1, not 12.
    const int digito = terno.descricao.isEmpty() ? -1 : terno.descricao.front().digitValue();
    return std::max(digito, 0);
}

// Fetched at every opening of the list.
QCoro::Task<QList<Terno>> carregarTernos(Api *api)
{
    QList<Terno> ternos = co_await soALista(api->embarque().CarregarTernos());
    co_return TarefaDoTerno::ordenarTernos(std::move(ternos));
}

} // namespace

TarefaDoTerno::TarefaDoTerno(EmbarqueTernoModel &modelo, std::unique_ptr<Temporizador> temporizador)
    : QObject(&modelo)
    , m_modelo(modelo)
    , m_buscaTarefas(new AcaoOcupada(this))
    , m_temporizador(std::move(temporizador))
    , m_ternos(this)
{
    Api *api = &modelo.m_api;
    m_ternos.setDescricao(&entradaTerno);
    // The loader captures the Api pointer and not this, so a fetch under way does not depend on
    // this object.
    m_ternos.setCarregador([api](QString, qsizetype) { return carregarTernos(api); });
    m_ternos.controlador()->setFiltroLocal(true);
    m_ternos.setAoEscolher([this](const std::optional<Terno> &terno) {
        if (!m_modelo.m_listas->mostrandoEscolha() && terno)
            lancarEmSegundoPlano(&m_modelo, u"gang choice"_s, [this, t = *terno] { return setSelectedTerno(t); });
    });
    connect(&modelo, &EmbarqueTernoModel::changed, this, &TarefaDoTerno::changed);
    m_temporizador->iniciar(periodoVerificacao, [this] { verificarTarefa(); });
}

// The tick calls into this object, so the timer is stopped while the members still exist.
TarefaDoTerno::~TarefaDoTerno()
{
    m_temporizador->parar();
}

QList<Terno> TarefaDoTerno::ordenarTernos(QList<Terno> ternos)
{
    // "2 B", "A", "1 C", "1 A" becomes "A", "1 C", "1 A", "2 B": the letter counts 0, and the two
    // ones keep their order because the sort is stable.
    std::ranges::stable_sort(ternos, {}, &numeroDoTerno);
    return ternos;
}

void TarefaDoTerno::limparTextos()
{
    for (QString *texto : {&m_textoCombinada, &m_textoPlaca, &m_textoNavio, &m_textoPorao, &m_textoTier})
        texto->clear();
}

QCoro::Task<> TarefaDoTerno::setSelectedTerno(Terno terno)
{
    // Both counters advance before the guard is taken, so lookups for the former gang and its task
    // are void while the new guard holds the current generation.
    m_escolhaTerno.avancar();
    m_escolhaTarefa.avancar();
    m_terno = std::move(terno);
    // With no task held, the first one found counts as new, so choosing the same gang again
    // applies its task afresh.
    m_tarefa.reset();
    m_modelo.limparDadosEmbarque();
    const GuardaResposta gangue(this, &m_escolhaTerno);
    QString nome = u"gang choice"_s;
    std::function<QCoro::Task<>()> passo = [this, gangue] { return buscarTarefas(gangue); };
    co_await m_modelo.ocupado(std::move(nome), std::move(passo));
}

// Takes the gang's generation without advancing it: a periodic lookup does not void the one a
// choice started, but a later choice voids both.
QCoro::Task<> TarefaDoTerno::carregarTarefas()
{
    const GuardaResposta gangue(this, &m_escolhaTerno);
    co_await buscarTarefas(gangue);
}

QCoro::Task<> TarefaDoTerno::buscarTarefas(GuardaResposta gangue)
{
    const qint64 idTerno = m_terno ? m_terno->id : 0;
    Carregado<QList<TarefaTerno>> tarefas;
    try {
        tarefas = co_await m_modelo.m_api.embarque().getTarefasAtivasTernoByIdTerno(idTerno);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "active tasks of gang" << idTerno << "unreadable:" << e.what();
        // A thrown error becomes the same failed value as a reported one, so both take the one
        // branch below.
        tarefas = Carregado<QList<TarefaTerno>>::falha();
    }
    if (!gangue)
        co_return;
    // A lookup that failed says nothing of the gang's task: the task applied and the clerk's reads under it
    // stay, and the next check asks again.
    if (tarefas.falhou()) {
        avisarFalha();
        co_return;
    }
    if (tarefas.isEmpty()) {
        // No active task: nothing may be loaded under a task the gang no longer has.
        m_escolhaTarefa.avancar();
        // The counter has just advanced, so a sequence fetch still waiting in aplicarTarefa cannot
        // bring the old task back.
        m_tarefa.reset();
        m_modelo.limparDadosEmbarque();
        co_return;
    }
    const TarefaTerno &primeira = tarefas.first();
    // The id alone decides: the same task with other fields changed is not applied again, which
    // keeps the clerk's work from being cleared at every check.
    if (m_tarefa && m_tarefa->id == primeira.id)
        co_return;
    // Another task: whatever the clerk was doing belonged to the last one.
    m_tarefa = primeira;
    // The task is held before its sequences arrive, so a check in the meantime finds the same id
    // and leaves it alone.
    m_escolhaTarefa.avancar();
    const GuardaResposta escolha(this, &m_escolhaTarefa);
    m_modelo.limparDadosEmbarque();
    QString nome = u"task of the gang"_s;
    std::function<QCoro::Task<>()> passo = [this, primeira, escolha] { return aplicarTarefa(primeira, escolha); };
    co_await m_modelo.ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> TarefaDoTerno::aplicarTarefa(TarefaTerno tarefa, GuardaResposta escolha)
{
    EmbarqueTernoModel &modelo = m_modelo;
    Carregado<QList<ItemEmbarque>> sequencias;
    try {
        sequencias = co_await modelo.m_api.embarque().getSequenciasByIdEmbarque(tarefa.idembarque);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "sequences of loading" << tarefa.idembarque << "unreadable:" << e.what();
        sequencias = Carregado<QList<ItemEmbarque>>::falha();
    }
    if (!escolha)
        co_return;
    // Without its loading's sequences the task's own cannot be found: the task is not taken, so that the next
    // check applies it again.
    if (sequencias.falhou()) {
        m_tarefa.reset();
        avisarFalha();
        modelo.notificar();
        co_return;
    }
    qCInfo(lcEmbarque) << "gang task" << tarefa.id << ":" << sequencias.size() << "sequences of loading"
                       << tarefa.idembarque;
    QList<ItemEmbarque> &itens = modelo.m_itensSequencia;
    itens = std::move(sequencias);

    m_textoNavio = tarefa.nomenavio;
    m_textoPorao = tarefa.porao;
    m_textoPlaca = tarefa.equipamentoitv;
    m_textoCombinada = tarefa.combinada;
    const auto item = std::ranges::find(itens, tarefa.iditemembarque, &ItemEmbarque::id);
    // The task stays held here: its texts and the list are shown with no sequence chosen, and
    // later checks finding the same id change nothing.
    if (item == itens.end()) {
        qCWarning(lcEmbarque) << "the gang task's item" << tarefa.iditemembarque << "is not among its sequences";
        modelo.notificar();
        co_return;
    }
    std::optional<ItemEmbarque> parceiro;
    // An idcombinada of 0 means no partner. With items 10 and 11 both in combination 7 and the
    // task on 10, the partner is 11.
    if (item->idcombinada != 0) {
        const auto outro = std::ranges::find_if(
            itens, [&item](const ItemEmbarque &i) { return i.idcombinada == item->idcombinada && i.id != item->id; });
        if (outro != itens.end())
            parceiro = *outro;
    }
    // Copies, not references into the model's list, so they stay valid if the calls below change
    // it.
    ItemEmbarque alvo = *item;
    // With 10 not loaded, 10 is worked and 11 becomes the combined item; with 10 loaded, 11 is
    // worked. Loaded and without a partner, the screen is cleared while the task stays held, so
    // the next check does not bring it up again.
    if (item->embarcado == u"S"_s) {
        if (!parceiro) {
            modelo.limparDadosEmbarque();
            co_return;
        }
        // The task's sequence is loaded: its partner is the one worked now, and nothing follows it.
        alvo = *parceiro;
    } else {
        modelo.m_itemCombinado = parceiro;
    }
    m_textoTier = QString::number(alvo.tierporao);
    modelo.notificar();
    co_await modelo.setSelectedItemEmbarque(std::move(alvo));
}

void TarefaDoTerno::avisarFalha()
{
    if (m_modelo.m_ui)
        m_modelo.m_ui->alertarEmToast(textoFalhaAoCarregar());
}

bool TarefaDoTerno::buscandoTarefas() const
{
    return m_buscaTarefas->ocupada();
}

void TarefaDoTerno::verificarTarefa()
{
    if (!m_terno)
        return;
    // The runner is free again however the lookup ends, so a failed one does not stop the checks.
    m_buscaTarefas->executar(u"gang task check"_s, [this] { return carregarTarefas(); });
}

} // namespace dromik

#include "moc_tarefa_do_terno.cpp"
