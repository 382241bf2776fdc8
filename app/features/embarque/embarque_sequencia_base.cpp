/*
 * Carries the choice from operation down to hold, tier and sequence, loading each level from the
 * server and dropping answers that come too late. A choice advances the generation of its level
 * and of those below it; the guard taken for a request then turns false, and the coroutine leaves
 * without touching the model. Loads run through ocupado, which keeps the busy flag up. The counted
 * codes and the hold and tier lists live in EstadoEmbarque, which several models may share, so
 * changes are announced through it and come back to each as changed(). A sequence accepts reads
 * once its texts and readings have been loaded.
 */
#include "embarque_sequencia_base.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "confirmacao_da_sequencia.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

// A null estado is replaced by one owned by this model, so m_estado is set in either case.
// m_leituras starts null because it needs the mask setting, which the body works out first.
EmbarqueSequenciaBase::EmbarqueSequenciaBase(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_estado(estado ? estado : new EstadoEmbarque(servicos.sessao, this))
    , m_listas(new ListasDaEscolha(*this))
    , m_confirmacao(new ConfirmacaoDaSequencia(*this))
    , m_figuras(new FigurasDaSequencia(servicos.cliente(), this))
    , m_leituras(nullptr)
    , m_lidas(new LidasDaSequencia(*this))
    , m_atualizacaoLidas(new AcaoOcupada(this))
    , m_carregamentos(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{
    m_embarqueDuasEtapas = temRecurso(u"embarque-duas-etapas"_s);
    qCInfo(lcEmbarque).noquote() << (m_embarqueDuasEtapas ? u"Embarque de duas etapas habilitado"_s
                                                          : u"Embarque de duas etapas desabilitado"_s);
    // Fixed by the session's first loading screen and kept by the later ones, until the session changes.
    if (!m_estado->validacaoMascara)
        m_estado->validacaoMascara = temRecurso(UnitInputController::recursoDezDigitos);
    // The optional has a value by now, either from an earlier screen or from the lines above.
    m_validacaoMascara = *m_estado->validacaoMascara;

    // Must follow the mask decision and come before the connections and anything that calls
    // novaSequencia or unitController, which use it without a null test.
    m_leituras = new LeiturasDaSequencia(servicos, m_validacaoMascara, *this);
    connect(m_leituras, &LeiturasDaSequencia::focoNaUnit, this, &EmbarqueSequenciaBase::focoNaUnit);
    connect(this, &EmbarqueSequenciaBase::changed, m_figuras, &FigurasDaSequencia::changed);
    // Shared changes reach this model's bindings here. The two busy flags below go through
    // notificar instead of straight to changed, so that other models on the same state refresh
    // too.
    connect(m_estado, &EstadoEmbarque::alterado, this, &EmbarqueSequenciaBase::changed);
    connect(m_confirmacao, &ConfirmacaoDaSequencia::confirmandoChanged, this, &EmbarqueSequenciaBase::changed);
    connect(m_carregamentos, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSequenciaBase::notificar);
    connect(m_atualizacaoLidas, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSequenciaBase::notificar);
}

AcaoOcupada *EmbarqueSequenciaBase::envio() const
{
    return m_confirmacao->acao();
}

const QList<qint64> &EmbarqueSequenciaBase::poroes() const
{
    return m_estado->poroes;
}

const QList<qint64> &EmbarqueSequenciaBase::tiers() const
{
    return m_estado->tiers;
}

const QStringList &EmbarqueSequenciaBase::units() const
{
    return m_estado->units;
}

const QList<Unit> &EmbarqueSequenciaBase::unitsItemEmbarque() const
{
    return m_estado->unitsItemEmbarque;
}

void EmbarqueSequenciaBase::notificar()
{
    // Every model on the shared state hears it, this one included.
    m_estado->avisar();
}

QString EmbarqueSequenciaBase::usuario() const
{
    // m_sessao is a QPointer and turns null if the session object is destroyed; the user is then
    // an empty text.
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

QString EmbarqueSequenciaBase::nomeUsuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

bool EmbarqueSequenciaBase::temRecurso(const QString &chave) const
{
    return m_api.verificarRecursoUsuario(chave);
}

bool EmbarqueSequenciaBase::carregandoDados() const
{
    return m_carregamentos->ocupada();
}

// Lookups may overlap, since m_carregamentos is created as counted; carregandoDados stays true
// until the last of them ends.
QCoro::Task<> EmbarqueSequenciaBase::ocupado(QString nome, std::function<QCoro::Task<>()> passo)
{
    co_await m_carregamentos->aguardar(std::move(nome), std::move(passo));
}

// Makes the guards already taken on the sequence turn false and stops the load of its readings.
// Call it before taking a guard for the new sequence, never after, or the new guard is outdated at
// once.
void EmbarqueSequenciaBase::novaSequencia()
{
    m_escolhaSequencia.avancar();
    m_leituras->carga()->parar();
}

void EmbarqueSequenciaBase::contarLidas(qsizetype lidas)
{
    m_figuras->contarLidas(m_itemSelecionado.quantidade, lidas);
}

void EmbarqueSequenciaBase::avisarEscolhaAlterada(const QString &texto)
{
    // Logged before the test for a screen, so the text is kept even where no toast can be shown.
    qCInfo(lcEmbarque).noquote() << texto;
    if (!m_ui)
        return;
    m_ui->alertarComToastFalha(texto);
}

// --- Choices -------------------------------------------------------------------------------------------

void EmbarqueSequenciaBase::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    // A new operation outdates the whole chain: answers still on their way for the old holds,
    // tiers and sequences are all dropped.
    m_escolhaEmbarque.avancar();
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    novaSequencia();
    m_embarqueSelecionado = embarque;
    m_estado->poroes.clear();
    m_estado->tiers.clear();
    m_itemSelecionado = ItemEmbarque{};
    m_poraoSelecionado = 0;
    m_tierSelecionado = 0;
    m_leituras->setPronta(false);
    m_figuras->limpar();
    m_itensSequencia.clear();
    // Not notified: the holds' load follows at once and notifies.
}

// Takes the guard without advancing the generation, so the operation must have been chosen through
// setSelectedEmbarque beforehand. The guard is taken before the step is queued, which lets a
// choice made meanwhile cancel it.
QCoro::Task<> EmbarqueSequenciaBase::getPoroes(EmbarqueOperacao embarque)
{
    const GuardaResposta guarda(this, &m_escolhaEmbarque);
    // Arguments in locals: g++ 12 mishandles temporaries inside a co_await expression.
    QString nome = u"holds of the loading"_s;
    // No hold is passed, which asks carregarPoroesOuTiers for the holds of the operation; getTiers
    // passes one and gets its tiers.
    std::function<QCoro::Task<>()> passo
        = [this, guarda, id = embarque.id] { return carregarPoroesOuTiers(id, std::nullopt, guarda); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueSequenciaBase::getTiers(qint64 porao)
{
    const GuardaResposta guarda(this, &m_escolhaPorao);
    QString nome = u"tiers of the hold"_s;
    // The operation's id is captured now, not when the step runs, so hold and operation belong to
    // the same choice.
    std::function<QCoro::Task<>()> passo
        = [this, guarda, id = m_embarqueSelecionado.id, porao] { return carregarPoroesOuTiers(id, porao, guarda); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueSequenciaBase::getItensEmbarque()
{
    const GuardaResposta guarda(this, &m_escolhaTier);
    QString nome = u"sequences of the tier"_s;
    std::function<QCoro::Task<>()> passo = [this, guarda] { return carregarItens(guarda); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueSequenciaBase::carregarItens(GuardaResposta guarda)
{
    Api &api = m_api;
    // The old sequence is dropped and announced before the request, so no read can be tied to it
    // while the new list is loading.
    novaSequencia();
    m_itemSelecionado = ItemEmbarque{};
    notificar();
    const qint64 idEmbarque = m_embarqueSelecionado.id;
    const qint64 porao = m_poraoSelecionado;
    const qint64 tier = m_tierSelecionado;
    QList<ItemEmbarque> itens = co_await api.embarque().GetItemsEmbarquePoraoTier(idEmbarque, porao, tier);
    // Another tier, or another operation, was chosen during the request: its own load fills the
    // list, and this answer must not overwrite it.
    if (!guarda)
        co_return;
    // A stable sort keeps items with the same sequence number in the server's order: 3, 1a, 1b
    // becomes 1a, 1b, 3.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemEmbarque &a, const ItemEmbarque &b) { return a.sequencia < b.sequencia; });
    m_itensSequencia = std::move(itens);
    notificar();
}

// Clears the counted codes, loads the sequence and then lets reads in. Returns false if another
// choice overtook it, in which case the newer call is the one that readies the screen.
QCoro::Task<bool> EmbarqueSequenciaBase::escolherSequencia(ItemEmbarque item)
{
    novaSequencia();
    m_estado->units.clear();
    m_itemSelecionado = item;
    m_figuras->limparContagem();
    // Taken after novaSequencia has advanced the generation; a guard taken before it would already
    // be false and the load would be thrown away.
    const GuardaResposta escolha(this, &m_escolhaSequencia);
    QString nome = u"sequence choice"_s;
    std::function<QCoro::Task<>()> passo = [this, item, escolha] { return carregarSequencia(item, escolha); };
    co_await ocupado(std::move(nome), std::move(passo));
    // Without this test a slow load of the previous sequence would open the reads while the newer
    // one is still loading.
    if (!escolha)
        co_return false;
    m_leituras->setPronta(true);
    notificar();
    co_return true;
}

// Waits in turn for an unfinished load, the shipment summary, the product and the readings. The
// guard is tested between the steps, so an abandoned choice sends no further requests.
QCoro::Task<> EmbarqueSequenciaBase::carregarSequencia(ItemEmbarque item, GuardaResposta guarda)
{
    // A load of this sequence still out (its post or the planner's confirmation, from a screen gone since)
    // changes its loaded count and readings: they are read once it has ended.
    co_await OperacoesEmCurso::doCliente(m_api).aguardar(OperacoesEmCurso::sequencia(item.iditem));
    if (!guarda)
        co_return;
    // A sequence without a shipment summary or a cargo line is still read: its texts stay empty.
    co_await m_figuras->carregarRemessa(item.iditem, guarda);
    if (!guarda)
        co_return;

    // The reference and the iterator point into m_embarqueSelecionado, which a new operation
    // replaces. Both are used before the next wait and not after it.
    const QList<Carga> &cargas = m_embarqueSelecionado.cargas;
    const auto carga
        = std::find_if(cargas.begin(), cargas.end(), [&item](const Carga &c) { return c.id == item.idcarga; });
    if (carga == cargas.end()) {
        // A missing line is worth a warning only where the texts should come from the operation; a
        // screen that fills them itself passes silently.
        if (cargaDoEmbarque())
            qCWarning(lcEmbarque) << "no cargo line" << item.idcarga << "in the loading operation";
    } else {
        co_await m_figuras->carregarProduto(carga->idproduto, guarda);
        if (!guarda)
            co_return;
    }
    // The server's readings last: a read waits for them, a failure to load them is told and offered again.
    co_await m_leituras->carregarLidas(item, guarda);
}

// The default request has no reenviar, so a refusal stands. The cargo and the user are captured by
// value and stay those of the moment of the read.
VarianteDeLeitura::Envio EmbarqueSequenciaBase::validacao(const QString &codigo, bool digitada,
                                                          const ItemEmbarque &item)
{
    Q_UNUSED(digitada)
    return {.enviar = [this, codigo, idcarga = item.idcarga, quem = usuario()] {
        return validarPermissoes(codigo, idcarga, quem);
    }};
}

QCoro::Task<QString> EmbarqueSequenciaBase::validarPermissoes(QString codigo, qint64 idcarga, QString quem)
{
    Api &api = m_api;
    co_return co_await api.embarqueEscrita().ValidarUnitPermissoes(std::move(codigo), idcarga, std::move(quem));
}

// --- Readings dialog -----------------------------------------------------------------------------------

QCoro::Task<> EmbarqueSequenciaBase::mostrarErro(QString texto)
{
    // Without a screen the error is dropped quietly; callers need not test m_ui themselves.
    if (!m_ui)
        co_return;
    m_ui->tocarAlerta();
    QString titulo = embarque::texto::erro();
    QString semBotao; // a tap outside closes it
    co_await m_ui->mensagemEmCaixa(std::move(titulo), std::move(texto), std::move(semBotao));
}

} // namespace dromik

#include "moc_embarque_sequencia_base.cpp"
