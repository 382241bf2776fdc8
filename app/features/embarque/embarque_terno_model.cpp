#include "embarque_terno_model.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "embarque_entradas.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString semSequencia()
{
    return tr3(u"Selecione uma viagem e remessa"_s, u"Seleccione un viaje y entrega"_s,
               u"Select a voyage and consignment"_s);
}

QString quantidadeAtingida()
{
    return tr3(u"Quantidade de Units atingida"_s, u"Cantidad de Units alcanzada"_s, u"Unit Quantity Reached"_s);
}

QString unitRepetida()
{
    return tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s);
}

// Chosen: "Normal - 3 BOB - Remessa R-1" over "Sequência 4 - IDItem 9004".
EntradaDropdown entradaSequencia(const ItemEmbarque &item)
{
    return embarque::entradaSequenciaComRemessa(item, tr3(u"Remessa"_s, u"Entrega"_s, u"Consignment"_s));
}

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
    const int digito = terno.descricao.isEmpty() ? -1 : terno.descricao.front().digitValue();
    return std::max(digito, 0);
}

// Fetched at every opening of the list.
QCoro::Task<QList<Terno>> carregarTernos(Api *api)
{
    QList<Terno> ternos = co_await api->embarque().CarregarTernos();
    co_return EmbarqueTernoModel::ordenarTernos(std::move(ternos));
}

} // namespace

EmbarqueTernoModel::EmbarqueTernoModel(QObject *parent)
    : EmbarqueTernoModel(Servicos::doProcesso(), EstadoEmbarque::ternoDoProcesso(), std::make_unique<TemporizadorQt>(),
                         parent)
{ }

EmbarqueTernoModel::EmbarqueTernoModel(const Servicos &servicos, EstadoEmbarque *estado,
                                       std::unique_ptr<Temporizador> temporizador, QObject *parent)
    : EmbarqueSubVaoBase(
        servicos, estado,
        {.semSequencia = &semSequencia, .quantidadeAtingida = &quantidadeAtingida, .unitRepetida = &unitRepetida},
        parent)
    , m_buscaTarefas(new AcaoOcupada(this))
    , m_temporizador(std::move(temporizador))
    , m_ternos(this)
{
    // A screen opens without codes: only the readings dialog's marks are kept from the last one.
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
    ligarListas();
    m_temporizador->iniciar(periodoVerificacao, [this] { verificarTarefa(); });
}

EmbarqueTernoModel::~EmbarqueTernoModel()
{
    m_temporizador->parar();
}

QString EmbarqueTernoModel::textoLidasRemovidas() const
{
    return tr3(u"Unidades removidas com sucesso"_s, u"Units eliminadas con éxito"_s, u"Units successfully removed"_s);
}

QList<Terno> EmbarqueTernoModel::ordenarTernos(QList<Terno> ternos)
{
    std::ranges::stable_sort(ternos, {}, &numeroDoTerno);
    return ternos;
}

void EmbarqueTernoModel::ligarListas()
{
    m_ternos.setDescricao(&entradaTerno);
    m_ternos.setCarregador([this](QString, qsizetype) { return carregarTernos(&m_api); });
    m_ternos.controlador()->setFiltroLocal(true);
    m_ternos.setAoEscolher([this](const std::optional<Terno> &terno) {
        if (!m_mostrandoEscolha && terno)
            lancarEmSegundoPlano(this, u"gang choice"_s, [this, t = *terno] { return setSelectedTerno(t); });
    });
    m_sequencias.setDescricao(&entradaSequencia);
    connect(this, &EmbarqueTernoModel::changed, this, &EmbarqueTernoModel::mostrarEscolhas);
    mostrarEscolhas();
}

// --- The gang and its task -----------------------------------------------------------------------------

QCoro::Task<> EmbarqueTernoModel::setSelectedTerno(Terno terno)
{
    m_escolhaTerno.avancar();
    m_escolhaTarefa.avancar();
    m_terno = std::move(terno);
    m_tarefa.reset();
    limparDadosEmbarque();
    const GuardaResposta gangue(this, &m_escolhaTerno);
    QString nome = u"gang choice"_s;
    std::function<QCoro::Task<>()> passo = [this, gangue] { return buscarTarefas(gangue); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueTernoModel::carregarTarefas()
{
    const GuardaResposta gangue(this, &m_escolhaTerno);
    co_await buscarTarefas(gangue);
}

QCoro::Task<> EmbarqueTernoModel::buscarTarefas(GuardaResposta gangue)
{
    const qint64 idTerno = m_terno ? m_terno->id : 0;
    const QList<TarefaTerno> tarefas = co_await m_api.embarque().getTarefasAtivasTernoByIdTerno(idTerno);
    if (!gangue)
        co_return;
    if (tarefas.isEmpty()) {
        // No active task, or no answer: nothing may be loaded under a task the gang may no longer have.
        m_escolhaTarefa.avancar();
        m_tarefa.reset();
        limparDadosEmbarque();
        co_return;
    }
    const TarefaTerno &primeira = tarefas.first();
    if (m_tarefa && m_tarefa->id == primeira.id)
        co_return;
    // Another task: whatever the clerk was doing belonged to the last one.
    m_tarefa = primeira;
    m_escolhaTarefa.avancar();
    const GuardaResposta escolha(this, &m_escolhaTarefa);
    limparDadosEmbarque();
    QString nome = u"task of the gang"_s;
    std::function<QCoro::Task<>()> passo = [this, primeira, escolha] { return aplicarTarefa(primeira, escolha); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueTernoModel::aplicarTarefa(TarefaTerno tarefa, GuardaResposta escolha)
{
    QList<ItemEmbarque> sequencias = co_await m_api.embarque().getSequenciasByIdEmbarque(tarefa.idembarque);
    if (!escolha)
        co_return;
    qCInfo(lcEmbarque) << "gang task" << tarefa.id << ":" << sequencias.size() << "sequences of loading"
                       << tarefa.idembarque;
    m_itensSequencia = std::move(sequencias);

    m_textoNavio = tarefa.nomenavio;
    m_textoPorao = tarefa.porao;
    m_textoPlaca = tarefa.equipamentoitv;
    m_textoCombinada = tarefa.combinada;
    const auto item = std::ranges::find(m_itensSequencia, tarefa.iditemembarque, &ItemEmbarque::id);
    if (item == m_itensSequencia.end()) {
        qCWarning(lcEmbarque) << "the gang task's item" << tarefa.iditemembarque << "is not among its sequences";
        notificar();
        co_return;
    }
    std::optional<ItemEmbarque> parceiro;
    if (item->idcombinada != 0) {
        const auto outro = std::ranges::find_if(m_itensSequencia, [&item](const ItemEmbarque &i) {
            return i.idcombinada == item->idcombinada && i.id != item->id;
        });
        if (outro != m_itensSequencia.end())
            parceiro = *outro;
    }
    ItemEmbarque alvo = *item;
    if (item->embarcado == u"S"_s) {
        if (!parceiro) {
            limparDadosEmbarque();
            co_return;
        }
        // The task's sequence is loaded: its partner is the one worked now, and nothing follows it.
        alvo = *parceiro;
    } else {
        m_itemCombinado = parceiro;
    }
    m_textoTier = QString::number(alvo.tierporao);
    notificar();
    co_await setSelectedItemEmbarque(std::move(alvo));
}

QCoro::Task<> EmbarqueTernoModel::setSelectedItemEmbarque(ItemEmbarque item)
{
    const QPointer<EmbarqueTernoModel> self(this);
    m_itemSelecionado = item;
    m_textoCarga = item.siglaproduto;
    m_textoDescricao = m_tarefa ? m_tarefa->produto : QString();
    // The pair is judged against this sequence's cargo at once.
    if (m_multiSubVao)
        preSelecionarModo();
    if (!co_await escolherSequencia(std::move(item)) || !self)
        co_return;
    lancarEmSegundoPlano(this, u"readings of the sequence"_s, [this] { return atualizarUnitsLidas(); });
}

void EmbarqueTernoModel::limparDadosEmbarque()
{
    // A sequence still being filled in belongs to what is cleared.
    novaSequencia();
    limparTextos();
    for (QString *texto : {&m_textoCombinada, &m_textoPlaca, &m_textoNavio, &m_textoPorao, &m_textoTier})
        texto->clear();
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
    m_tela->unit()->editar(QString());
    m_itemSelecionado = ItemEmbarque{};
    m_itemCombinado.reset();
    notificar();
}

bool EmbarqueTernoModel::buscandoTarefas() const
{
    return m_buscaTarefas->ocupada();
}

void EmbarqueTernoModel::verificarTarefa()
{
    if (!m_terno)
        return;
    // The runner is free again however the lookup ends, so a failed one does not stop the checks.
    m_buscaTarefas->executar(u"gang task check"_s, [this] { return carregarTarefas(); });
}

} // namespace dromik

#include "moc_embarque_terno_model.cpp"
