/*
 * Takes a loading from the choice of mode to a request that the derived screen sends. A code read
 * is checked locally, validated by the server and counted in the shared m_estado, into which the
 * server's own units are merged after a read. confirmar tests isInvalid, asks the clerk, and
 * Embarcar then runs doEmbarcar under m_embarque, where the request is built, checked and cut down
 * to the new codes before the mode picks the branch. Changes of the first pair or of its occupancy
 * come out as changed, so the derived properties are read again.
 */
#include "embarque_sub_vao_base.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "textos_sub_vao.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

using embarque::ListasParSubVao;
using embarque::ParSubVao;
using embarque::SituacaoSubVao;

namespace {

const QUrl dialogoUnitsLidas(u"qrc:/Dromik/Embarque/EmbarqueSubBlocoUnitsLidasDialog.qml"_s);

// With the occupancy-aware right a refusal is a structured error: the clerk reads its text.
QCoro::Task<QString> validarNoSubBloco(Api *api, QString codigo, qint64 idcarga, bool estruturada)
{
    QString resposta = co_await api->embarqueEscrita().ValidarUnitSubBlocoPermissoes(std::move(codigo), idcarga);
    // "OK" passes untouched with or without the right, so the exact comparison against it still
    // works; without the right a refusal also stays as the server wrote it.
    if (estruturada && resposta != u"OK"_s)
        resposta = embarque::texto::erroEmbarque(ErroEmbarque::fromResposta(resposta));
    co_return resposta;
}

} // namespace

EmbarqueSubVaoBase::EmbarqueSubVaoBase(const Servicos &servicos, EstadoEmbarque *estado, TextosDaLeitura textos,
                                       QObject *parent)
    : EmbarqueSequenciaBase(servicos, estado, parent)
    , m_pares(new embarque::ParesSubVao(this))
    , m_escolhaDosPares(nullptr)
    , m_embarque(new AcaoOcupada(this))
{
    // The rights are read before EscolhaDosPares is built, because its constructor is given
    // m_multiSubVao; built in the initialiser list, it would get the default false.
    m_multiSubVao = temRecurso(u"func-embarque-sem-leitura-multi-subvao"_s);
    m_exigePlaca = temRecurso(u"func-selecionar-placa-embarque"_s);
    m_escolhaDosPares = new embarque::EscolhaDosPares(m_api, m_ui, m_pares, m_multiSubVao, this);
    connect(m_escolhaDosPares, &embarque::EscolhaDosPares::alterado, this, &EmbarqueSubVaoBase::notificar);
    connect(m_escolhaDosPares, &embarque::EscolhaDosPares::primeiroSubVaoEscolhido, this,
            &EmbarqueSubVaoBase::preSelecionarModo);
    // The bay card is hidden only where the unit right is held without the mass right: unit alone
    // gives false, while both rights, or neither, give true.
    m_cartaoVao = !temRecurso(u"func-embarque-unitario"_s) || temRecurso(u"func-embarque-em-massa"_s);
    // Reads are never refused for coming early: the checks below say what is missing.
    m_leituras->setPronta(true);
    m_leituras->setTextos({.saldoAtingido = textos.quantidadeAtingida,
                           .unitRepetida = textos.unitRepetida,
                           .processandoAnterior = &embarque::texto::processandoAnterior,
                           .confirmarSequencia = {},
                           .desejaConfirmar = {}});
    // The lambdas read the selected item and the units at each call, so the list needs no
    // rebuilding when the sequence changes. The count test uses >=: with a quantity of 3, a fourth
    // code is refused.
    m_verificacoes = {
        TelaDeLeitura::semSaldo([this] { return m_itemSelecionado.id == 0; }, textos.semSequencia),
        TelaDeLeitura::semSaldo([this] { return units().size() >= m_itemSelecionado.quantidade; },
                                textos.quantidadeAtingida),
        TelaDeLeitura::jaLida([this](const QString &codigo) { return units().contains(codigo); }, textos.unitRepetida),
    };
    connect(m_pares, &embarque::ParesSubVao::quantidadeChanged, this, &EmbarqueSubVaoBase::changed);
    connect(m_embarque, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSubVaoBase::notificar);
    // Only the first pair is connected here; another pair whose changes must reach the screen
    // needs its own call to ligarPar.
    ligarPar(m_pares->primeiro());
}

std::optional<QString> EmbarqueSubVaoBase::verificarLeitura(const Leitura &leitura)
{
    return TelaDeLeitura::primeiraRecusa(m_verificacoes, leitura);
}

void EmbarqueSubVaoBase::aoTerminarLeitura()
{
    // Another device may have read for the sequence meanwhile: its codes count too.
    if (m_itemSelecionado.id != 0)
        lancarEmSegundoPlano(this, u"readings of the sequence"_s, [this] { return atualizarUnitsLidas(); });
}

void EmbarqueSubVaoBase::ligarPar(ParSubVao *par)
{
    // The braced list works because these signals share one member function type; a signal with
    // other parameters has to be connected apart, as mudou is below.
    for (auto sinal : {&ParSubVao::idBlocoChanged, &ParSubVao::idSubBlocoChanged, &ParSubVao::nomeSubVaoChanged,
                       &ParSubVao::ocupacoesChanged})
        connect(par, sinal, this, &EmbarqueSubVaoBase::changed);
    connect(par->cargaOcupacao(), &EstadoCarga::mudou, this, &EmbarqueSubVaoBase::changed);
}

QString EmbarqueSubVaoBase::rotuloDescricao() const
{
    if (temRecurso(u"func-habilita-nome-material"_s))
        return u"Material"_s;
    return tr3(u"Descrição"_s, u"Descripción"_s, u"Description"_s);
}

// --- Mode and pairs ------------------------------------------------------------------------------------

std::optional<SituacaoSubVao> EmbarqueSubVaoBase::situacaoSubVao() const
{
    // The answer depends on the cargo of the selected sequence, so the same sub-bay can count as
    // mesmaRemessa for one sequence and outraRemessa for the next.
    return m_pares->primeiro()->situacao(m_itemSelecionado.idcarga);
}

embarque::TextosSubVao::Situacao EmbarqueSubVaoBase::situacaoSubVaoQml() const
{
    // A failed occupancy load is shown as Nenhuma. The cast below needs both enums to keep the
    // same numeric values, so a change to one must be made in the other.
    const auto situacao = m_pares->primeiro()->ocupacaoFalhou() ? std::nullopt : situacaoSubVao();
    return situacao ? static_cast<embarque::TextosSubVao::Situacao>(*situacao) : embarque::TextosSubVao::Nenhuma;
}

void EmbarqueSubVaoBase::setEmbarqueModo(int modo)
{
    m_modo = modo;
    // ESCOLHA doubles as the reset: the codes read, the text being typed and the first pair are
    // dropped. The other modes change only m_modo, so preselecting one keeps the pair that led to
    // it.
    if (modo == ESCOLHA) {
        m_estado->units.clear();
        m_leituras->tela()->unit()->editar(QString());
        ParSubVao *primeiro = m_pares->primeiro();
        if (auto *listas = primeiro->findChild<ListasParSubVao *>()) {
            listas->escolhaVao.avancar();
            listas->escolhaSubVao.avancar();
        }
        primeiro->setIdBloco(0);
        primeiro->limparSubvaosFilhos();
        primeiro->setSubvaos({});
        primeiro->setIdSubBloco(0);
        // Occupancy and the sub-bay name are cleared only with the right; otherwise a situation
        // from the old sub-bay could still limit the mode after the reset.
        if (m_multiSubVao) {
            primeiro->esquecerOcupacao();
            primeiro->setNomeSubVao(QString());
        }
    }
    notificar();
}

bool EmbarqueSubVaoBase::modoPermitido(int modo) const
{
    // While the bay's occupancy failed to load, a sub-bay fed by a shipment cannot be told from a free one.
    if (m_multiSubVao && m_pares->primeiro()->ocupacaoFalhou())
        return false;
    // With mesmaRemessa only SUBVAO passes, with outraRemessa only COLETA; ESCOLHA fails in both
    // cases.
    const auto situacao = situacaoSubVao();
    if (situacao == SituacaoSubVao::mesmaRemessa)
        return modo == SUBVAO;
    if (situacao == SituacaoSubVao::outraRemessa)
        return modo == COLETA;
    // A free sub-bay, or one without a known situation, limits nothing, so even ESCOLHA passes
    // here; sequenciaOuModoInvalido refuses that one by itself.
    return true;
}

int EmbarqueSubVaoBase::modoAutomatico() const
{
    const auto situacao = situacaoSubVao();
    // The "no mode" value is -1 because 0 is already a real mode, SUBVAO.
    if (!m_multiSubVao || !situacao || situacao == SituacaoSubVao::livre || m_pares->primeiro()->ocupacaoFalhou())
        return -1;
    return situacao == SituacaoSubVao::mesmaRemessa ? SUBVAO : COLETA;
}

void EmbarqueSubVaoBase::preSelecionarModo()
{
    // A free or unknown situation leaves the current mode alone, so a choice the clerk has made is
    // kept.
    const auto situacao = situacaoSubVao();
    if (situacao == SituacaoSubVao::mesmaRemessa)
        setEmbarqueModo(SUBVAO);
    else if (situacao == SituacaoSubVao::outraRemessa)
        setEmbarqueModo(COLETA);
}

// --- Reads ---------------------------------------------------------------------------------------------

VarianteDeLeitura::Envio EmbarqueSubVaoBase::validacao(const QString &codigo, bool digitada, const ItemEmbarque &item)
{
    // Typed and scanned codes are validated alike. The request captures the code and the cargo of
    // the item passed in, not m_itemSelecionado, so a later change of sequence cannot alter a read
    // already started.
    Q_UNUSED(digitada)
    return {.enviar = [api = &m_api, codigo, idcarga = item.idcarga, estruturada = m_multiSubVao] {
        return validarNoSubBloco(api, codigo, idcarga, estruturada);
    }};
}

QCoro::Task<> EmbarqueSubVaoBase::atualizarUnitsLidas()
{
    // The guard and the item id are both taken now, before any wait, so that the reply can be
    // matched with the sequence it was asked for.
    const GuardaResposta guarda(this, &m_escolhaSequencia);
    QString nome = u"readings of the sequence"_s;
    std::function<QCoro::Task<>()> acao
        = [this, guarda, id = m_itemSelecionado.id] { return doAtualizarUnitsLidas(id, guarda); };
    co_await m_atualizacaoLidas->aguardar(std::move(nome), std::move(acao));
}

QCoro::Task<> EmbarqueSubVaoBase::doAtualizarUnitsLidas(qint64 idItem, GuardaResposta guarda)
{
    Api &api = m_api;
    if (idItem == 0)
        co_return;
    const QList<Unit> units = co_await api.embarque().UnitsItemEmbarque(idItem);
    // Without this test, a reply arriving after another sequence was chosen would put the old
    // sequence's codes among the new one's.
    if (!guarda)
        co_return;
    // The server's list is replaced whole, but the counted codes are only added to, since codes
    // read here may not be on the server yet: [A, B] merged with [B, C] gives [A, B, C] and a
    // count of 3.
    m_estado->unitsItemEmbarque = units;
    for (const Unit &unit : units)
        if (!m_estado->units.contains(unit.codigobarra))
            m_estado->units << unit.codigobarra;
    contarLidas(m_estado->units.size());
}

// --- Confirmation --------------------------------------------------------------------------------------

bool EmbarqueSubVaoBase::sequenciaOuModoInvalido() const
{
    if (m_itemSelecionado.id == 0)
        return true;
    const embarque::ParSubVao *primeiro = m_pares->primeiro();
    // With the occupancy right the sub-bay is required as well; without it the bay alone is
    // enough.
    if (m_modo == SUBVAO && (primeiro->idBloco() == 0 || (m_multiSubVao && primeiro->idSubBloco() == 0)))
        return true;
    if (m_multiSubVao && !modoPermitido(m_modo))
        return true;
    // Loading by units needs the exact quantity: for 10 units, 9 codes block it and so would 11.
    if (m_modo == COLETA && units().size() != m_itemSelecionado.quantidade)
        return true;
    return m_modo == ESCOLHA;
}

request::EmbarqueSubBloco EmbarqueSubVaoBase::pedidoDoPrimeiroPar(const QStringList &codigos) const
{
    request::EmbarqueSubBloco pedido;
    const embarque::ParSubVao *primeiro = m_pares->primeiro();
    // Both ids may be 0 in COLETA, as sequenciaOuModoInvalido asks for a bay only in SUBVAO.
    pedido.idbloco = primeiro->idBloco();
    pedido.idsubbloco = primeiro->idSubBloco();
    pedido.iditemembarque = m_itemSelecionado.id;
    pedido.usuario = nomeUsuario();
    pedido.codigobarraunits = codigos;
    return pedido;
}

void EmbarqueSubVaoBase::confirmar()
{
    // The block is tested before the busy state, so a blocked press gets its reason even while a
    // lookup is running.
    if (isInvalid()) {
        if (m_ui)
            m_ui->alertar(embarque::texto::falhaAoRealizarEmbarque(), motivoInvalido());
        return;
    }
    if (loading())
        return;
    lancarEmSegundoPlano(this, u"loading question"_s, [this] { return perguntarEEmbarcar(); });
}

QCoro::Task<> EmbarqueSubVaoBase::perguntarEEmbarcar()
{
    if (!m_ui)
        co_return;
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the loading question"_s);
    const std::optional<bool> embarcar = co_await entrega(perguntarEmbarque());
    // A missing answer and a refusal both end here. The loading is launched on its own, so the
    // question's task does not stay open until the server replies.
    if (embarcar && *embarcar)
        lancarEmSegundoPlano(this, u"loading by sub-bay"_s, [this] { return Embarcar(); });
}

QCoro::Task<> EmbarqueSubVaoBase::Embarcar()
{
    // Busy from the first question to the reply: a second "Sim" meanwhile loads nothing.
    QString nome = u"loading by sub-bay"_s;
    std::function<QCoro::Task<>()> passo = [this] { return doEmbarcar(); };
    // False means the step did not run because another loading holds m_embarque; this press leaves
    // only a log entry.
    if (!co_await m_embarque->aguardar(std::move(nome), std::move(passo)))
        qCInfo(lcEmbarque) << "a loading by sub-bay was under way already";
}

QCoro::Task<> EmbarqueSubVaoBase::doEmbarcar()
{
    const EntregaAoDono entrega(this, lcEmbarque, u"loading by sub-bay"_s);
    Api &api = m_api;
    // The load is what stands at the press: the sequence, its reads, the sub-bays, the plate and the mode.
    const ItemEmbarque item = m_itemSelecionado;
    const int modo = m_modo;
    // The request is built before the first wait, so whatever the clerk changes during the plate
    // question does not reach it.
    request::EmbarqueSubBloco pedido = montarPedidoEmbarque(m_estado->units);
    if (m_exigePlaca) {
        const std::optional<bool> conferidas = co_await entrega(placaEDueConferidas(item));
        if (!conferidas || !*conferidas)
            co_return;
    }
    // Only the codes read here travel: the server's own are dropped, and a failed lookup of them loads nothing.
    const auto doServidor = co_await entrega(api.embarque().UnitsItemEmbarque(item.id));
    // The optional is tested first, so m_ui is touched only when a reply was delivered to this
    // screen.
    if (doServidor && doServidor->falhou())
        m_ui->alertarEmToast(textoFalhaAoCarregar());
    if (!doServidor || doServidor->falhou())
        co_return;
    // Both lists shrink together: with A, B and C read and B on the server, the request and the
    // count keep A and C.
    for (const Unit &unit : *doServidor) {
        m_estado->units.removeAll(unit.codigobarra);
        pedido.codigobarraunits.removeAll(unit.codigobarra);
    }
    // The mode taken at the press decides, not m_modo, which may have changed during the waits;
    // ESCOLHA matches neither branch and sends nothing.
    if (modo == SUBVAO)
        co_await EmbarcarSubbloco(std::move(pedido), item);
    else if (modo == COLETA)
        co_await EmbarcarColetaUnits(std::move(pedido), item);
}

// --- Readings dialog -----------------------------------------------------------------------------------

bool EmbarqueSubVaoBase::mostrarRemover() const
{
    return !units().isEmpty() && !m_itemSelecionado.estado;
}

QCoro::Task<> EmbarqueSubVaoBase::doAbrirUnitsLidas()
{
    return m_lidas->abrir(
        dialogoUnitsLidas, [this] { return atualizarUnitsLidas(); }, true);
}

void EmbarqueSubVaoBase::pressionarUnit(const QString &codigo)
{
    // The copy captures the port and the code but not the model, so it does not depend on this
    // object. Marking the unit below happens even without a port.
    if (m_ui)
        lancarEmSegundoPlano(this, u"copy of a unit"_s,
                             [ui = m_ui, codigo] { return ui->copiarParaAreaDeTransferencia(codigo); });
    m_lidas->selecionarUnits(codigo);
}

void EmbarqueSubVaoBase::limparCache()
{
    // Only the marks made in the dialog go; the codes read and their count stay.
    m_estado->unitsSelecionadas.clear();
    notificar();
}

QCoro::Task<QString> EmbarqueSubVaoBase::pedirRemocao()
{
    Api &api = m_api;
    // The marks and the user are copied before the wait, so marking another unit meanwhile does
    // not change what is removed.
    QStringList codigos = m_lidas->unitsSelecionadas();
    QString quem = usuario();
    co_return co_await api.embarqueEscrita().LimparSelecionadas(std::move(codigos), std::move(quem));
}

} // namespace dromik

#include "moc_embarque_sub_vao_base.cpp"
