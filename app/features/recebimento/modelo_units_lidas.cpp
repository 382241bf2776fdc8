/*
 * Keeps the units of an invoice, the codes selected among them and the balance figures, and runs
 * the two long jobs of the units dialog: opening it and clearing the selected units from storage.
 * Opening reloads the units first and shows the dialog only if that worked. Clearing sends the
 * codes one by one, applies the replies together, then runs the reload the derived model supplied
 * at the start. Each job has its own busy state that refuses a second run, and after a wait the
 * code checks that the model still exists before using it.
 */
#include "modelo_units_lidas.h"

#include "Interfaces/nfxml.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "environment/flavor_config.h"
#include "localization/app_localizations.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoUnitsLidas(u"qrc:/Dromik/Recebimento/UnitsLidasDialog.qml"_s);

} // namespace

ModeloUnitsLidas::ModeloUnitsLidas(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_unitsNFModel(new UnitsNFModel(this))
    // A failure in the alert and the failure line; the reads that wait for the units tell it again themselves.
    , m_cargaUnits(
          new EstadoCarga(u"units of the invoice"_s, {}, servicos.ui, this,
                          Desfecho{.falha = Desfecho::Falha::alerta, .tituloFalha = textosDoDromik().errorLabel()}))
    , m_limpeza(new AcaoOcupada(this))
    , m_unitsLidasAberta(new AcaoOcupada(this))
{
    // limpando is a property notified by changed(), so the busy state's own signal has to be
    // passed on for the button to follow it.
    connect(m_limpeza, &AcaoOcupada::ocupadaChanged, this, &ModeloUnitsLidas::changed);
}

ModeloUnitsLidas::~ModeloUnitsLidas() = default;

bool ModeloUnitsLidas::limpando() const
{
    return m_limpeza->ocupada();
}

// An exact, case-sensitive comparison; while no units are loaded the answer is false for any code.
bool ModeloUnitsLidas::daNota(const QString &codigo) const
{
    const QList<UnitsNF> &units = m_unitsNFModel->units();
    return std::any_of(units.begin(), units.end(), [&](const UnitsNF &unit) { return unit.codigobarra == codigo; });
}

bool ModeloUnitsLidas::copiaHabilitada()
{
    return !FlavorConfig::isProduction();
}

// The session is held by a weak pointer: once it is gone, the name is empty.
QString ModeloUnitsLidas::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

// The number is kept beside its text because checks on the balance need the number while the
// screen binds to the text.
void ModeloUnitsLidas::setSaldo(qint64 saldo)
{
    m_saldo = saldo;
    m_saldoTexto = QString::number(saldo);
    Q_EMIT changed();
}

void ModeloUnitsLidas::setRecebida(qint64 recebida)
{
    m_recebidaTexto = QString::number(recebida);
    Q_EMIT changed();
}

// With 40 units on the invoice and 12 received, the balance becomes 28 and the received count 12.
// Nothing clamps it: 42 received of 40 gives -2.
void ModeloUnitsLidas::aplicarNF(const Nfxml &nf)
{
    setSaldo(nf.quantidadeunit - nf.quantidadeunitrecebida);
    setRecebida(nf.quantidadeunitrecebida);
}

// The selection is handed over again after the new list, so rows still selected stay marked. Codes
// missing from the new list are not removed from m_unitsSelecionadas.
void ModeloUnitsLidas::mostrarUnitsNF(QList<UnitsNF> units)
{
    m_unitsNFModel->setUnits(std::move(units));
    m_unitsNFModel->setSelecionadas(m_unitsSelecionadas);
}

// Appends without looking for a duplicate; alternarSelecao() calls it only for a code that is not
// in the list yet.
void ModeloUnitsLidas::selecionarUnit(const QString &codigo)
{
    m_unitsSelecionadas.append(codigo);
    m_unitsNFModel->setSelecionadas(m_unitsSelecionadas);
    Q_EMIT changed();
}

void ModeloUnitsLidas::desSelecionarUnit(const QString &codigo)
{
    m_unitsSelecionadas.removeOne(codigo);
    m_unitsNFModel->setSelecionadas(m_unitsSelecionadas);
    Q_EMIT changed();
}

void ModeloUnitsLidas::alternarSelecao(const QString &codigo)
{
    if (m_unitsSelecionadas.contains(codigo))
        desSelecionarUnit(codigo);
    else
        selecionarUnit(codigo);
}

// Sends no changed(), unlike the other selection methods, so the caller has to announce the new
// state.
void ModeloUnitsLidas::esvaziarSelecao()
{
    m_unitsSelecionadas.clear();
    m_unitsNFModel->setSelecionadas(m_unitsSelecionadas);
}

void ModeloUnitsLidas::copiarUnit(const QString &codigo)
{
    if (!copiaHabilitada() || !m_ui)
        return;
    // The task is held but not awaited: the tap returns at once and nothing here depends on the
    // copy.
    [[maybe_unused]] auto copia = m_ui->copiarParaAreaDeTransferencia(codigo);
}

void ModeloUnitsLidas::abrirUnitsLidas()
{
    if (!podeAbrirUnitsLidas())
        return;
    // One dialog at a time: a second tap while the units load would open a second one over it.
    m_unitsLidasAberta->executar("units dialog", [this] { return doAbrirUnitsLidas(); });
}

QCoro::Task<> ModeloUnitsLidas::CarregarUnitsNF()
{
    // The load state runs the lookup on this model and drops it once the model is gone.
    EstadoCarga::Carga carga = [this] { return lerUnitsNF(); };
    QCoro::Task<ResultadoAcao> recarga = m_cargaUnits->recarregarEAguardar(std::move(carga));
    co_await std::move(recarga);
}

QCoro::Task<> ModeloUnitsLidas::doAbrirUnitsLidas()
{
    // Made before the wait, while the model certainly exists; a false result from it below means
    // the model must not be used any more.
    const EntregaAoDono entrega(this, lcRecebimento, u"units dialog"_s);
    if (!co_await entrega(CarregarUnitsNF()))
        co_return;
    // A failed load was told: an empty dialog would say the invoice has no units.
    if (m_cargaUnits->falhou())
        co_return;
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    const QVariantMap propriedades{{u"modelo"_s, QVariant::fromValue(this)}};
    // Waiting for the dialog keeps this task running, and with it the busy state that refuses
    // another opening.
    co_await ui->abrirDialogo(dialogoUnitsLidas, propriedades);
}

void ModeloUnitsLidas::limparSelecionadas()
{
    if (m_unitsSelecionadas.isEmpty())
        return;
    // Refused while a clearing runs: "Limpar" waits for it.
    m_limpeza->executar("clearing of selected units", [this] { return limparUnitsSelecionadas(); });
}

// Sends everything first and applies the replies afterwards. For codes A, B and C answered OK, a
// refusal and OK, A and C leave the selection while B stays selected and its reply is shown.
QCoro::Task<> ModeloUnitsLidas::limparUnitsSelecionadas()
{
    const GuardaResposta guarda(this);
    UiPort *ui = m_ui;
    // Asked before the first send, so it is tied to the invoice chosen now and not to one the
    // clerk picks during the waits.
    const std::function<QCoro::Task<>()> recarga = recargaAposLimpeza();
    // A copy, because the clerk can change the selection while a send is awaited and the loop must
    // not run over a changing list.
    const QStringList codigos = m_unitsSelecionadas;
    const QString quemLimpa = usuario();

    QStringList respostas;
    for (const QString &codigo : codigos) {
        QString resposta;
        try {
            resposta = co_await m_api.recebimento().LimparUnitArmazenada(codigo, quemLimpa);
        } catch (const std::exception &e) {
            // A reply of an unexpected shape is this unit's refusal, not the end of the others.
            resposta = QString::fromUtf8(e.what());
        }
        // Checked after each reply, before the next use of a member. If the model is gone, the
        // codes left are not sent.
        if (!guarda)
            co_return;
        respostas.append(resposta);
    }

    // Each pass above added exactly one reply, exceptions included, so index i means the same unit
    // in both lists.
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        if (respostas.at(i) != u"OK") {
            if (ui) {
                ui->tocarAlerta();
                [[maybe_unused]] auto dialogo = ui->resultado(respostas.at(i), EstiloResultado::BotaoElevado);
            }
            continue;
        }
        // Removes by code, not by position: a unit the clerk deselected meanwhile is simply not
        // found.
        m_unitsSelecionadas.removeOne(codigos.at(i));
        unitLimpa(codigos.at(i));
    }
    m_unitsNFModel->setSelecionadas(m_unitsSelecionadas);
    Q_EMIT changed();

    // Runs even if every unit was refused. The function object is a local of this coroutine, so
    // what it captured lives until the reload ends.
    co_await recarga();
}

// The two states of a guard are treated differently: a model that is gone ends the work, while a
// changed invoice or lot only skips applying that answer and the steps go on. An empty answer
// leaves the present figures or lot as they are.
QCoro::Task<> ModeloUnitsLidas::recarregarNotaELote(qint64 idNf, GuardaResposta guardaNf, DropdownDe<Lote> *lotes,
                                                    qint64 idLote, std::optional<GuardaResposta> guardaLote)
{
    Api &api = m_api;
    const QList<Nfxml> nfs = co_await api.recebimento().getNFXMLById(idNf);
    if (!guardaNf.vivo())
        co_return;
    if (guardaNf.atual() && !nfs.isEmpty())
        aplicarNF(nfs.first());

    // The lot is read only when both the list and its guard are given; the list pointer is used
    // only after the guard shows its owner alive.
    if (lotes && guardaLote) {
        const QList<Lote> lotesLidos = co_await api.cadastro().getLoteById(idLote);
        if (!guardaLote->vivo())
            co_return;
        if (guardaLote->atual() && !lotesLidos.isEmpty())
            lotes->escolher(lotesLidos.first());
    }

    co_await CarregarUnitsNF();
}

} // namespace dromik

#include "moc_modelo_units_lidas.cpp"
