#include "embarque_sequencia_base.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_produto.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "embarque_entradas.h"
#include "embarque_leituras_utils.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString numero(const std::optional<qint64> &valor)
{
    return valor ? QString::number(*valor) : QString();
}

template<class T> QCoro::Task<QList<T>> prontos(QList<T> lista)
{
    co_return lista;
}

} // namespace

EmbarqueSequenciaBase::EmbarqueSequenciaBase(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_estado(estado ? estado : new EstadoEmbarque(servicos.sessao, this))
    , m_tela(nullptr)
    , m_atualizacaoLidas(new AcaoOcupada(this))
    , m_embarques(this)
    , m_poroesLista(this)
    , m_tiersLista(this)
    , m_sequencias(this)
    , m_dialogoLidas(new AcaoOcupada(this))
    , m_acaoLidas(new AcaoOcupada(this))
    , m_confirmacao(new AcaoOcupada(this))
    , m_carregamentos(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{
    m_embarqueDuasEtapas = temRecurso(u"embarque-duas-etapas"_s);
    qCInfo(lcEmbarque).noquote() << (m_embarqueDuasEtapas ? u"Embarque de duas etapas habilitado"_s
                                                          : u"Embarque de duas etapas desabilitado"_s);
    // Fixed by the session's first loading screen and kept by the later ones, until the session changes.
    if (!m_estado->validacaoMascara)
        m_estado->validacaoMascara = temRecurso(UnitInputController::recursoDezDigitos);
    m_validacaoMascara = *m_estado->validacaoMascara;

    m_tela = new TelaDeLeitura(servicos, m_validacaoMascara, *this, this);
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &EmbarqueSequenciaBase::focoNaUnit);
    connect(m_estado, &EstadoEmbarque::alterado, this, &EmbarqueSequenciaBase::changed);
    connect(m_confirmacao, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSequenciaBase::changed);
    connect(m_carregamentos, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSequenciaBase::notificar);
    connect(m_atualizacaoLidas, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSequenciaBase::notificar);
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

const QStringList &EmbarqueSequenciaBase::unitsSelecionadas() const
{
    return m_estado->unitsSelecionadas;
}

void EmbarqueSequenciaBase::ligarListasDeEscolha()
{
    m_embarques.setCarregador([this](QString, qsizetype) { return embarque::carregarEmbarques(&m_api); });
    m_embarques.controlador()->setFiltroLocal(true);
    // The operation field keeps its own last choice: the model never sets it.
    m_embarques.setAoEscolher([this](const std::optional<EmbarqueOperacao> &embarque) {
        if (!embarque)
            return;
        setSelectedEmbarque(*embarque);
        lancarEmSegundoPlano(this, u"holds of the loading"_s, [this, e = *embarque] { return getPoroes(e); });
    });

    m_poroesLista.setDescricao(&embarque::entradaNumero);
    m_poroesLista.setCarregador([this](QString, qsizetype) { return prontos(m_estado->poroes); });
    m_poroesLista.controlador()->setFiltroLocal(true);
    m_poroesLista.setAoEscolher([this](const std::optional<qint64> &porao) {
        if (m_mostrandoEscolha || !porao)
            return;
        setSelectedPorao(*porao);
        lancarEmSegundoPlano(this, u"tiers of the hold"_s, [this, p = *porao] { return getTiers(p); });
    });

    m_tiersLista.setDescricao(&embarque::entradaNumero);
    m_tiersLista.setCarregador([this](QString, qsizetype) { return prontos(m_estado->tiers); });
    m_tiersLista.controlador()->setFiltroLocal(true);
    m_tiersLista.setAoEscolher([this](const std::optional<qint64> &tier) {
        if (m_mostrandoEscolha || !tier)
            return;
        setSelectedTier(*tier);
        lancarEmSegundoPlano(this, u"sequences of the tier"_s, [this] { return getItensEmbarque(); });
    });

    m_sequencias.setCarregador([this](QString, qsizetype) { return prontos(m_itensSequencia); });
    m_sequencias.controlador()->setFiltroLocal(true);
}

void EmbarqueSequenciaBase::mostrarEscolhas()
{
    if (m_mostrandoEscolha)
        return;
    const QScopedValueRollback mostrando(m_mostrandoEscolha, true);
    mostrar(m_poroesLista, m_poraoSelecionado);
    mostrar(m_tiersLista, m_tierSelecionado);
    mostrar(m_sequencias, m_itemSelecionado);
    mostrarOutrasEscolhas();
}

void EmbarqueSequenciaBase::notificar()
{
    // Every model on the shared state hears it, this one included.
    m_estado->avisar();
}

QString EmbarqueSequenciaBase::usuario() const
{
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

QCoro::Task<> EmbarqueSequenciaBase::ocupado(QString nome, std::function<QCoro::Task<>()> passo)
{
    co_await m_carregamentos->aguardar(std::move(nome), std::move(passo));
}

void EmbarqueSequenciaBase::novaSequencia()
{
    m_escolhaSequencia.avancar();
}

void EmbarqueSequenciaBase::contarLidas(qsizetype lidas)
{
    m_textoLido = QString::number(lidas);
    m_textoSaldoSequencia = QString::number(m_itemSelecionado.quantidade - lidas);
}

void EmbarqueSequenciaBase::camposAdicionaisClear()
{
    for (QString *texto : {&m_textoRemessa, &m_textoLingada, &m_textoSaldoSequencia, &m_textoLido, &m_textoProgRemessa,
                           &m_textoSaldoRemessa})
        texto->clear();
}

void EmbarqueSequenciaBase::limparTextos()
{
    camposAdicionaisClear();
    m_textoCarga.clear();
    m_textoDescricao.clear();
}

void EmbarqueSequenciaBase::marcarCarregado(const ItemEmbarque &enviada, const GuardaResposta &escolha)
{
    if (!escolha || m_itemSelecionado.id != enviada.id)
        return;
    m_itemSelecionado.estado = true;
    for (ItemEmbarque &item : m_itensSequencia)
        if (item.id == enviada.id)
            item.estado = true;
    notificar();
}

void EmbarqueSequenciaBase::avisarEscolhaAlterada(const QString &texto)
{
    qCInfo(lcEmbarque).noquote() << texto;
    if (!m_ui)
        return;
    m_ui->alertarComToastFalha(texto);
}

bool EmbarqueSequenciaBase::podeConfirmarLidas() const
{
    return m_itemSelecionado.id != 0 && m_itemSelecionado.quantidade == lidasNoDialogo() && !m_itemSelecionado.estado
        && !confirmando();
}

bool EmbarqueSequenciaBase::confirmando() const
{
    return m_confirmacao->ocupada();
}

QCoro::Task<bool> EmbarqueSequenciaBase::emConfirmacao(std::function<QCoro::Task<>()> passo)
{
    QString nome = u"confirmation of the sequence"_s;
    co_return co_await m_confirmacao->aguardar(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueSequenciaBase::confirmarNoPlanejador(Api *api, qint64 iditem)
{
    const QString resposta = co_await api->embarqueEscrita().ConfirmarCarregamentoItemEmbarque(iditem);
    qCInfo(lcEmbarque).noquote() << "planner confirmation of sequence" << iditem << ":" << resposta;
}

// --- Choices -------------------------------------------------------------------------------------------

void EmbarqueSequenciaBase::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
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
    m_prontoParaLeitura = false;
    limparTextos();
    m_itensSequencia.clear();
    // Not notified: the holds' load follows at once and notifies.
}

QCoro::Task<> EmbarqueSequenciaBase::getPoroes(EmbarqueOperacao embarque)
{
    const GuardaResposta guarda(this, &m_escolhaEmbarque);
    // Arguments in locals: g++ 12 mishandles temporaries inside a co_await expression.
    QString nome = u"holds of the loading"_s;
    std::function<QCoro::Task<>()> passo
        = [this, guarda, id = embarque.id] { return carregarPoroesOuTiers(id, std::nullopt, guarda); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueSequenciaBase::getTiers(qint64 porao)
{
    const GuardaResposta guarda(this, &m_escolhaPorao);
    QString nome = u"tiers of the hold"_s;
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
    novaSequencia();
    m_itemSelecionado = ItemEmbarque{};
    notificar();
    const qint64 idEmbarque = m_embarqueSelecionado.id;
    const qint64 porao = m_poraoSelecionado;
    const qint64 tier = m_tierSelecionado;
    QList<ItemEmbarque> itens = co_await api.embarque().GetItemsEmbarquePoraoTier(idEmbarque, porao, tier);
    if (!guarda)
        co_return;
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemEmbarque &a, const ItemEmbarque &b) { return a.sequencia < b.sequencia; });
    m_itensSequencia = std::move(itens);
    notificar();
}

QCoro::Task<bool> EmbarqueSequenciaBase::escolherSequencia(ItemEmbarque item)
{
    novaSequencia();
    m_estado->units.clear();
    m_itemSelecionado = item;
    camposAdicionaisClear();
    const GuardaResposta escolha(this, &m_escolhaSequencia);
    QString nome = u"sequence choice"_s;
    std::function<QCoro::Task<>()> passo = [this, item, escolha] { return carregarSequencia(item, escolha); };
    co_await ocupado(std::move(nome), std::move(passo));
    if (!escolha)
        co_return false;
    m_prontoParaLeitura = true;
    notificar();
    co_return true;
}

QCoro::Task<> EmbarqueSequenciaBase::carregarSequencia(ItemEmbarque item, GuardaResposta guarda)
{
    Api &api = m_api;

    // A sequence without a shipment summary or a cargo line is still read: its texts stay empty.
    try {
        const QList<RemessaSimplificada> remessas = co_await api.embarque().CarregarRemessaDromik(item.iditem);
        if (!guarda)
            co_return;
        if (!remessas.isEmpty()) {
            const RemessaSimplificada &r = remessas.first();
            m_textoRemessa = r.remessa.value_or(QString());
            m_textoLingada = numero(r.qtD_SEQUENCIA);
            m_textoSaldoSequencia = numero(r.saldO_SEQUENCIA);
            m_textoLido = r.qtD_SEQUENCIA && r.saldO_SEQUENCIA ? QString::number(*r.qtD_SEQUENCIA - *r.saldO_SEQUENCIA)
                                                               : QString();
            m_textoProgRemessa = numero(r.qtD_REMESSA);
            m_textoSaldoRemessa = numero(r.saldO_REMESSA);
        } else {
            qCWarning(lcEmbarque) << "no shipment summary for planner sequence" << item.iditem;
        }
    } catch (const std::exception &e) {
        if (!guarda)
            co_return;
        qCWarning(lcEmbarque) << "shipment summary unreadable:" << e.what();
    }

    const QList<Carga> &cargas = m_embarqueSelecionado.cargas;
    const auto carga
        = std::find_if(cargas.begin(), cargas.end(), [&item](const Carga &c) { return c.id == item.idcarga; });
    if (carga == cargas.end()) {
        if (cargaDoEmbarque())
            qCWarning(lcEmbarque) << "no cargo line" << item.idcarga << "in the loading operation";
    } else {
        try {
            const qint64 idProduto = carga->idproduto;
            const QList<Produto> produtos = co_await api.produto().getProdutoById(idProduto);
            if (!guarda)
                co_return;
            if (!produtos.isEmpty()) {
                m_textoCarga = produtos.first().sigla;
                m_textoDescricao = produtos.first().descricao;
            }
        } catch (const std::exception &e) {
            if (!guarda)
                co_return;
            qCWarning(lcEmbarque) << "product of the cargo unreadable:" << e.what();
        }
    }

    try {
        const QList<Unit> units = co_await api.embarque().UnitsItemEmbarque(item.id);
        if (!guarda)
            co_return;
        m_estado->unitsItemEmbarque = units;
        unitsDaSequenciaLidas(units);
        for (const Unit &unit : units)
            if (!m_estado->units.contains(unit.codigobarra))
                m_estado->units << unit.codigobarra;
        contarLidas(units.size());
    } catch (const std::exception &e) {
        if (!guarda)
            co_return;
        qCWarning(lcEmbarque) << "units of the item unreadable:" << e.what();
        m_estado->unitsItemEmbarque.clear();
        unitsDaSequenciaLidas({});
    }
}

} // namespace dromik

#include "moc_embarque_sequencia_base.cpp"
