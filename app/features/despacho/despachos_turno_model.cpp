/*
 * Fills the page of a shift's dispatches: filters for day, shift and vessel, a table of dispatches
 * and one of totals per truck. iniciar loads the shifts and vessels, takes the current shift and
 * day from the answer and passes on to recarregar, which loads the list for the filters held.
 * Changing a filter stores its value and calls recarregar again. Both loads run through m_carga,
 * and a generation number keeps an overtaken list from replacing a newer one.
 */
#include "despachos_turno_model.h"

#include "components/carga_e_envio/estado_carga.h"
#include "fonte_despacho_api.h"
#include "localization/tr3.h"
#include "rotulos_despacho.h"
#include "servicos.h"
#include "utils/guarda_resposta.h"

#include <QLoggingCategory>
#include <QTime>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcDespachosTurno, "dromik.despachos_turno")

const QString nomeAcao = u"despachos_turno"_s;

QString hora(const std::optional<IsoDateTime> &momento)
{
    // Hour and minute are used as they stand in the value, with no time zone conversion here; 9:05
    // shows as 09:05, and a missing time as an empty cell.
    return momento ? QTime(momento->hour(), momento->minute()).toString(u"HH:mm"_s) : QString();
}

QString caminhao(const QString &numero, TipoCaminhao tipo)
{
    const QString rotulo = rotuloTipoCaminhao(tipo);
    return rotulo.isEmpty() ? numero : numero + u" · "_s + rotulo;
}

LinhasTabela::Linha linhaDespacho(const LinhaTurnoDespacho &l)
{
    // The order of the cells is the order of the table's columns. The third joins three numbers,
    // so hold 2, tier 4 and sequence 7 read 2/4/7.
    return {.celulas = {QString::number(l.iddespacho), hora(l.dtdespacho),
                        u"%1/%2/%3"_s.arg(l.porao).arg(l.tier).arg(l.sequencia), l.remessa, l.lote,
                        QString::number(l.qtdunit), l.bloco + u" › "_s + l.subbloco,
                        caminhao(l.numerocaminhao, l.tipocaminhao), rotuloEstadoDespacho(l.estado)},
            .marcada = l.forasequencia};
}

LinhasTabela::Linha linhaCaminhao(const TotalCaminhaoTurno &t)
{
    return {.celulas
            = {t.numerocaminhao, rotuloTipoCaminhao(t.tipo), QString::number(t.despachos), QString::number(t.units)}};
}

} // namespace

DespachosTurnoModel::DespachosTurnoModel(QObject *parent)
    : DespachosTurnoModel(std::make_shared<FonteDespachoApi>(Servicos::doProcesso().cliente()), parent)
{ }

DespachosTurnoModel::DespachosTurnoModel(std::shared_ptr<FonteDespacho> fonte, QObject *parent)
    : QObject(parent)
    , m_fonte(std::move(fonte))
    , m_turnos(this, [](const ItemTurno &t) { return t.nome; })
    , m_naves(this, [](const ItemNave &n) { return n.texto; })
    , m_linhas(new LinhasTabela(this))
    , m_caminhoes(new LinhasTabela(this))
    // The failure row tells the clerk: the load state shows nothing of its own.
    , m_carga(new EstadoCarga(nomeAcao, {}, nullptr, this))
{
    connect(m_carga, &EstadoCarga::mudou, this, &DespachosTurnoModel::changed);
    // The entry without an id stands for no shift, so the missing id itself becomes the semTurno
    // flag.
    m_turnos.setAoEscolher([this](const ItemTurno &t) { trocarTurno(t.id, !t.id); });
    m_naves.setAoEscolher([this](const ItemNave &n) { trocarNave(n.id); });
}

bool DespachosTurnoModel::processando() const
{
    return m_carga->carregando();
}

QString DespachosTurnoModel::textoFalha() const
{
    if (!m_falha)
        return {};
    return textoDaFalha(*m_falha);
}

QString DespachosTurnoModel::textoDia() const
{
    return m_dia ? m_dia->date().toString(u"dd/MM/yyyy"_s) : QString();
}

QString DespachosTurnoModel::textoTotalDespachos() const
{
    return m_lista
        ? tr3(u"Despachos: "_s, u"Despachos: "_s, u"Dispatches: "_s) + QString::number(m_lista->totaldespachos)
        : QString();
}

QString DespachosTurnoModel::textoTotalUnits() const
{
    return m_lista ? u"Units: "_s + QString::number(m_lista->totalunits) : QString();
}

void DespachosTurnoModel::iniciar(std::optional<qint64> idEmbarque)
{
    m_idEmbarque = idEmbarque;
    m_carga->recarregar([this] { return doIniciar(); });
}

void DespachosTurnoModel::recarregar()
{
    // Without a day there is nothing to reload: a first load still under way goes on.
    if (!m_dia)
        return;
    m_carga->recarregar([this] { return doRecarregar(); });
}

void DespachosTurnoModel::trocarDia(const QDateTime &dia)
{
    m_dia = dia;
    recarregar();
}

void DespachosTurnoModel::trocarTurno(std::optional<qint64> idTurno, bool semTurno)
{
    m_semTurno = semTurno;
    // The id is dropped when semTurno is set, so the two can't contradict each other: (5, true)
    // stores no id, (5, false) stores 5.
    m_idTurno = semTurno ? std::nullopt : idTurno;
    mostrarFiltros();
    recarregar();
}

void DespachosTurnoModel::trocarNave(std::optional<qint64> idEmbarque)
{
    m_idEmbarque = idEmbarque;
    mostrarFiltros();
    recarregar();
}

void DespachosTurnoModel::abrir(qint64 idEmbarque)
{
    // Zero and negative ids mean no vessel, which selects the entry for all vessels.
    iniciar(idEmbarque > 0 ? std::optional(idEmbarque) : std::nullopt);
}

void DespachosTurnoModel::tentarDeNovo()
{
    if (m_carga->carregando())
        return;
    // Without a day the list can't be asked for, so the shifts and vessels are loaded again, with
    // the same vessel kept.
    if (m_dia)
        recarregar();
    else
        iniciar(m_idEmbarque);
}

QCoro::Task<ResultadoAcao> DespachosTurnoModel::doIniciar()
{
    const GuardaResposta guarda(this);
    m_falha.reset();
    Q_EMIT changed();

    // Both asked before either is awaited.
    QCoro::Task<TurnosDespacho> pedidoTurnos = m_fonte->carregarTurnos();
    QCoro::Task<QList<EmbarqueOperacao>> pedidoEmbarques = m_fonte->carregarEmbarques();
    std::optional<TurnosDespacho> turnos;
    std::optional<QList<EmbarqueOperacao>> embarques;
    std::exception_ptr erro;
    try {
        turnos = co_await std::move(pedidoTurnos);
    } catch (...) {
        erro = std::current_exception();
    }
    // The second task is awaited even if the first failed, so both have ended before anything is
    // decided; the first error is the one reported.
    try {
        embarques = co_await std::move(pedidoEmbarques);
    } catch (...) {
        if (!erro)
            erro = std::current_exception();
    }
    if (!guarda)
        co_return ResultadoAcao::ignorado();

    if (erro) {
        m_falha = falhaDe(erro);
    } else {
        m_embarques = std::move(*embarques);
        QList<ItemTurno> ativos;
        for (const TurnoDespacho &t : std::as_const(turnos->turnos)) {
            if (t.ativo)
                ativos.append({t.id, t.nome});
        }
        ativos.append({std::nullopt, tr3(u"Sem turno"_s, u"Sin turno"_s, u"No shift"_s)});
        m_turnos.setItens(std::move(ativos));
        m_idTurno = turnos->idturnoatual;
        m_semTurno = !turnos->idturnoatual;
        if (turnos->diaturno)
            m_dia = turnos->diaturno->toQDateTime();
        mostrarFiltros();
        // The list of that day is the newest load from here on.
        if (m_dia) {
            recarregar();
            co_return ResultadoAcao::feita();
        }
        // The answers came but without a day, so no list can be asked for. A failure without a
        // message is set, which also gives the return below a value to read.
        m_falha = FalhaApiDespacho();
    }
    Q_EMIT changed();
    co_return ResultadoAcao::falha(m_falha->mensagem());
}

QCoro::Task<ResultadoAcao> DespachosTurnoModel::doRecarregar()
{
    // Advanced before the guard is made, so the guard holds the new number and those of earlier
    // loads fall. If the day is changed twice and the first answer arrives last, it is ignored.
    m_geracao.avancar();
    const GuardaResposta guarda(this, &m_geracao);
    m_falha.reset();
    Q_EMIT changed();

    try {
        // recarregar refuses to start this load without a day, which is what lets m_dia be read
        // directly.
        ListaTurnoDespacho lista = co_await m_fonte->carregarListaTurno(
            *m_dia, m_idEmbarque, m_semTurno ? std::nullopt : m_idTurno, m_semTurno);
        if (!guarda)
            co_return ResultadoAcao::ignorado();
        m_lista = std::move(lista);
    } catch (...) {
        // An overtaken load that fails must not clear the list a newer one has shown.
        if (!guarda)
            co_return ResultadoAcao::ignorado();
        // The old rows go too, since they may not match the filters now shown.
        m_lista.reset();
        m_falha = falhaDe(std::current_exception());
    }
    mostrarLista();
    Q_EMIT changed();
    co_return m_falha ? ResultadoAcao::falha(m_falha->mensagem()) : ResultadoAcao::feita();
}

// Logged as information: the failure row already tells the clerk.
FalhaApiDespacho DespachosTurnoModel::falhaDe(const std::exception_ptr &erro)
{
    return FalhaApiDespacho::de(erro, &lcDespachosTurno);
}

void DespachosTurnoModel::mostrarFiltros()
{
    if (m_semTurno)
        m_turnos.escolher({});
    else
        m_turnos.escolher({m_idTurno, {}});

    // The first entry has no id and stands for all vessels, so an unset m_idEmbarque selects it.
    QList<ItemNave> naves{{std::nullopt, tr3(u"Todos os navios"_s, u"Todas las naves"_s, u"All vessels"_s)}};
    for (const EmbarqueOperacao &e : std::as_const(m_embarques))
        naves.append({e.id, e.nomenavio + u" - "_s + e.numeroviagem});
    m_naves.setItens(std::move(naves));
    m_naves.escolher({m_idEmbarque, {}});
}

void DespachosTurnoModel::mostrarLista()
{
    QList<LinhasTabela::Linha> linhas;
    QList<LinhasTabela::Linha> caminhoes;
    // Without a list both tables are set empty, which is how the rows vanish after a failure.
    if (m_lista) {
        for (const LinhaTurnoDespacho &l : std::as_const(m_lista->linhas))
            linhas.append(linhaDespacho(l));
        for (const TotalCaminhaoTurno &t : std::as_const(m_lista->caminhoes))
            caminhoes.append(linhaCaminhao(t));
    }
    m_linhas->setLinhas(std::move(linhas));
    m_caminhoes->setLinhas(std::move(caminhoes));
}

} // namespace dromik

#include "moc_despachos_turno_model.cpp"
