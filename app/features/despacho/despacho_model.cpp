/*
 * Leads the dispatch through a chain of choices: vessel, hold, tier, sequence and finally the line
 * to be dispatched. Each choice takes a new generation, clears whatever lies below it and loads
 * the options for the next step, and an answer is stored only while its generation is still
 * current. The loads run through m_cargas, whose count signals at the start and end of each one.
 * That is how the page learns of a new choice and of its answer without the choosing methods
 * signalling themselves.
 */
#include "despacho_model.h"

#include "despacho_cargas.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/fila_serial.h"
#include "utils/logging.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

QString toString(DespachoModo modo)
{
    return modo == DespachoModo::porVano ? u"DespachoModo.porVano"_s : u"DespachoModo.lerUnits"_s;
}

DespachoModel::DespachoModel(std::shared_ptr<FonteDespacho> fonte, QString usuario, QObject *parent)
    : QObject(parent)
    , m_fonte(std::move(fonte))
    , m_usuario(std::move(usuario))
    , m_cargas(new CargasDespacho(this))
    , m_vano(new VanoDespacho(m_fonte, m_cargas, this))
    , m_units(new UnitsLidasDespacho(m_fonte, m_usuario, m_cargas, this))
    , m_envio(new AcaoOcupada(this))
{
    // The parts report through this one signal, so a listener needs to follow only the model.
    connect(m_cargas, &CargasDespacho::changed, this, &DespachoModel::changed);
    connect(m_vano, &VanoDespacho::changed, this, &DespachoModel::changed);
    connect(m_units, &UnitsLidasDespacho::changed, this, &DespachoModel::changed);
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &DespachoModel::changed);
}

int DespachoModel::carregamentos() const
{
    return m_cargas->emCurso();
}

bool DespachoModel::enviando() const
{
    return m_envio->ocupada();
}

const std::optional<FalhaApiDespacho> &DespachoModel::falha() const
{
    return m_cargas->falha();
}

std::function<bool()> DespachoModel::daGeracao(quint64 g) const
{
    // Holds a bare pointer to the model, which is sound because CargasDespacho::carregar calls it
    // only after checking that the owner still lives.
    return [this, g] { return m_geracao.valor() == g; };
}

QList<ItemEmbarque> DespachoModel::ordenadas(QList<ItemEmbarque> itens)
{
    // Stable, so items with equal sequence keep the order they arrived in: 3a, 1, 3b becomes 1,
    // 3a, 3b.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemEmbarque &a, const ItemEmbarque &b) { return a.sequencia < b.sequencia; });
    return itens;
}

quint64 DespachoModel::novaGeracao()
{
    // The failure of a former choice goes with it. Advancing then outdates the loads under way: if
    // one choice got 5 and the next gets 6, the answer for 5 no longer matches and is dropped.
    m_cargas->limparFalha();
    return m_geracao.avancar();
}

// The clearing methods form a chain, each emptying its own level and calling the next one down. A
// choice starts the chain below itself: choosing a tier calls limparSecuencia, since limparCamada
// would also empty the list of tiers it was picked from.
void DespachoModel::limparBodega()
{
    m_bodegas = {};
    m_bodega.reset();
    limparCamada();
}

void DespachoModel::limparCamada()
{
    m_camadas = {};
    m_camada.reset();
    limparSecuencia();
}

void DespachoModel::limparSecuencia()
{
    m_secuencias = {};
    m_secuencia.reset();
    limparLinha();
}

void DespachoModel::limparLinha()
{
    m_vano->limpar();
    m_units->limpar();
    m_linha.reset();
    m_falhaLinha.reset();
    // The reads waiting for the former line end when its queue goes, and find their choice left.
    if (m_esperaDaLinha)
        std::exchange(m_esperaDaLinha, nullptr)->deleteLater();
}

QCoro::Task<> DespachoModel::esperarLinha()
{
    if (!linhaACaminho() || !m_esperaDaLinha)
        co_return;
    // An empty job queued behind the line's load: its turn comes only once the load has ended, so
    // waiting for it is waiting for the line.
    FilaSerial::Trabalho nada = []() -> QCoro::Task<> { co_return; };
    QCoro::Task<> vez = m_esperaDaLinha->executar(std::move(nada));
    co_await std::move(vez);
}

QCoro::Task<> DespachoModel::iniciar()
{
    // The vessels depend on no choice, so their answer is good for as long as the model lives.
    const auto sempre = [] { return true; };
    const std::shared_ptr<FonteDespacho> fonte = m_fonte;
    // Started together, awaited one after the other: all three are under way before the first wait.
    QCoro::Task<> embarques = m_cargas->carregar<QList<EmbarqueOperacao>>(
        this, sempre, [fonte] { return fonte->carregarEmbarques(); },
        [this](QList<EmbarqueOperacao> lista) { m_embarques = std::move(lista); });
    QCoro::Task<> blocos = m_vano->carregarBlocos();
    QCoro::Task<> sugestoes = carregarSugestoes();
    co_await std::move(embarques);
    co_await std::move(blocos);
    co_await std::move(sugestoes);
}

// Only suggestions: not counted among the loads, and a failure is only logged.
QCoro::Task<> DespachoModel::carregarSugestoes()
{
    const GuardaResposta guarda(this);
    const std::shared_ptr<FonteDespacho> fonte = m_fonte;
    try {
        QCoro::Task<TurnosDespacho> chamadaTurnos = fonte->carregarTurnos();
        const TurnosDespacho turnos = co_await std::move(chamadaTurnos);
        // The trucks are asked for by the shift's date, so without one there is nothing to ask.
        if (!guarda || !turnos.diaturno)
            co_return;
        QCoro::Task<QList<CaminhaoDespacho>> chamada = fonte->carregarCaminhoes(turnos.diaturno->toQDateTime());
        QList<CaminhaoDespacho> caminhoes = co_await std::move(chamada);
        if (!guarda)
            co_return;
        m_caminhoes = std::move(caminhoes);
        // This load is outside the count, so no signal comes from there and it has to be given
        // here.
        notificar();
    } catch (...) {
        if (guarda)
            (void)CargasDespacho::falhaDe(std::current_exception());
    }
}

QCoro::Task<> DespachoModel::escolherNave(EmbarqueOperacao embarque)
{
    const quint64 g = novaGeracao();
    // Read before the move on the next line, which may leave embarque emptied.
    const qint64 id = embarque.id;
    m_embarque = std::move(embarque);
    limparBodega();
    std::function<QCoro::Task<QList<qint64>>()> pedir = [fonte = m_fonte, id] { return fonte->carregarPoroes(id); };
    std::function<void(QList<qint64>)> aplicar = [this](QList<qint64> bodegas) {
        std::sort(bodegas.begin(), bodegas.end());
        m_bodegas = std::move(bodegas);
    };
    QCoro::Task<> carga = m_cargas->carregar<QList<qint64>>(this, daGeracao(g), std::move(pedir), std::move(aplicar));
    co_await std::move(carga);
}

QCoro::Task<> DespachoModel::escolherBodega(qint64 bodega)
{
    // A hold only has meaning within a vessel. Returning before novaGeracao leaves the current
    // choices and their loads untouched.
    if (!m_embarque)
        co_return;
    const quint64 g = novaGeracao();
    limparCamada();
    m_bodega = bodega;
    // The ids are captured by value, so the request does not depend on m_embarque still being set
    // when it runs.
    std::function<QCoro::Task<QList<qint64>>()> pedir
        = [fonte = m_fonte, id = m_embarque->id, bodega] { return fonte->carregarTiers(id, bodega); };
    std::function<void(QList<qint64>)> aplicar = [this](QList<qint64> camadas) {
        std::sort(camadas.begin(), camadas.end());
        m_camadas = std::move(camadas);
    };
    QCoro::Task<> carga = m_cargas->carregar<QList<qint64>>(this, daGeracao(g), std::move(pedir), std::move(aplicar));
    co_await std::move(carga);
}

QCoro::Task<> DespachoModel::escolherCamada(qint64 camada)
{
    // Both upper choices are part of the request, and both are dereferenced below.
    if (!m_embarque || !m_bodega)
        co_return;
    const quint64 g = novaGeracao();
    limparSecuencia();
    m_camada = camada;
    std::function<QCoro::Task<QList<ItemEmbarque>>()> pedir
        = [fonte = m_fonte, id = m_embarque->id, bodega = *m_bodega, camada] {
              return fonte->carregarItens(id, bodega, camada);
          };
    std::function<void(QList<ItemEmbarque>)> aplicar
        = [this](QList<ItemEmbarque> itens) { m_secuencias = ordenadas(std::move(itens)); };
    QCoro::Task<> carga
        = m_cargas->carregar<QList<ItemEmbarque>>(this, daGeracao(g), std::move(pedir), std::move(aplicar));
    co_await std::move(carga);
}

QCoro::Task<> DespachoModel::escolherSecuencia(ItemEmbarque item)
{
    const quint64 g = novaGeracao();
    // Made after novaGeracao, so it stands for this choice; made earlier, it would already be
    // outdated.
    const EntregaAoDono entrega(this, lcDespacho, u"line of sequence %1"_s.arg(item.id), m_geracao);
    // Has to come before the new queue is made, because it disposes of whatever queue
    // m_esperaDaLinha holds.
    limparLinha();
    const qint64 id = item.id;
    m_secuencia = std::move(item);
    // The load is the first job of its line's queue: a read that queues behind it starts once it answered.
    m_esperaDaLinha = new FilaSerial(this);
    // This load has its own failure handler, so a failure lands in m_falhaLinha and not in the
    // shared falha().
    QCoro::Task<> carga = m_esperaDaLinha->executar([this, g, id] {
        return m_cargas->carregar<LinhaSequenciaDespacho>(
            this, daGeracao(g), [fonte = m_fonte, id] { return fonte->carregarLinhaSequencia(id); },
            [this](LinhaSequenciaDespacho linha) { m_linha = std::move(linha); },
            [this](FalhaApiDespacho falha) { m_falhaLinha = std::move(falha); });
    });
    const bool atual = co_await entrega(std::move(carga));
    // A load that failed also ends its wait normally but leaves m_linha empty, so both are checked
    // before the vano part goes back to the sequence.
    if (atual && m_linha)
        co_await m_vano->voltarASequencia();
}

} // namespace dromik
