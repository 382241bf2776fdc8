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
#include <QSet>

#include <algorithm>
#include <exception>
#include <stdexcept>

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
    , m_api(servicos.api)
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_estado(estado ? estado : new EstadoEmbarque(servicos.sessao, this))
    , m_tela(nullptr)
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

    m_tela = new TelaDeLeitura(servicos, m_validacaoMascara, LeituraUnits::Politica::Fila, this);
    ligarLeitura();
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &EmbarqueSequenciaBase::focoNaUnit);
    connect(m_estado, &EstadoEmbarque::alterado, this, &EmbarqueSequenciaBase::changed);
    connect(m_confirmacao, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSequenciaBase::changed);
    connect(m_carregamentos, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSequenciaBase::notificar);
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
    m_embarques.setCarregador([this](QString, qsizetype) { return embarque::carregarEmbarques(m_api); });
    m_embarques.controlador()->setFiltroLocal(true);
    // The operation field keeps its own last choice: the model never sets it.
    m_embarques.setAoEscolher([this](const std::optional<EmbarqueOperacao> &embarque) {
        if (!embarque)
            return;
        setSelectedEmbarque(*embarque);
        iniciarAcao(this, u"holds of the loading"_s, [this, e = *embarque] { return getPoroes(e); });
    });

    m_poroesLista.setDescricao(&embarque::entradaNumero);
    m_poroesLista.setCarregador([this](QString, qsizetype) { return prontos(m_estado->poroes); });
    m_poroesLista.controlador()->setFiltroLocal(true);
    m_poroesLista.setAoEscolher([this](const std::optional<qint64> &porao) {
        if (m_mostrandoEscolha || !porao)
            return;
        setSelectedPorao(*porao);
        iniciarAcao(this, u"tiers of the hold"_s, [this, p = *porao] { return getTiers(p); });
    });

    m_tiersLista.setDescricao(&embarque::entradaNumero);
    m_tiersLista.setCarregador([this](QString, qsizetype) { return prontos(m_estado->tiers); });
    m_tiersLista.controlador()->setFiltroLocal(true);
    m_tiersLista.setAoEscolher([this](const std::optional<qint64> &tier) {
        if (m_mostrandoEscolha || !tier)
            return;
        setSelectedTier(*tier);
        iniciarAcao(this, u"sequences of the tier"_s, [this] { return getItensEmbarque(); });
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
    return m_api && m_api->verificarRecursoUsuario(chave);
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
    m_ui->tocarAlerta();
    m_ui->toastFalha(texto);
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

QCoro::Task<> EmbarqueSequenciaBase::confirmarNoPlanejador(QPointer<Api> api, qint64 iditem)
{
    if (!api)
        co_return;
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
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    novaSequencia();
    m_itemSelecionado = ItemEmbarque{};
    notificar();
    const qint64 idEmbarque = m_embarqueSelecionado.id;
    const qint64 porao = m_poraoSelecionado;
    const qint64 tier = m_tierSelecionado;
    QList<ItemEmbarque> itens = co_await api->embarque().GetItemsEmbarquePoraoTier(idEmbarque, porao, tier);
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
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;

    // A sequence without a shipment summary or a cargo line is still read: its texts stay empty.
    try {
        const QList<RemessaSimplificada> remessas = co_await api->embarque().CarregarRemessaDromik(item.iditem);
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
            const QList<Produto> produtos = co_await api->produto().getProdutoById(idProduto);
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
        const QList<Unit> units = co_await api->embarque().UnitsItemEmbarque(item.id);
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

// --- Reads --------------------------------------------------------------------------------------------

void EmbarqueSequenciaBase::ligarLeitura()
{
    m_tela->setAoEditar([this] { unitEditada(); });
    m_tela->setLer([this](QString codigo) { return lerUnit(std::move(codigo)); });
    m_tela->setAoRecusarOcupada([this](const QString &codigo) { recusarLeitura(codigo); });
    m_tela->setVerificacoes({
        TelaDeLeitura::semSaldo([this] { return m_estado->units.size() >= m_itemSelecionado.quantidade; },
                                [this] { return m_textosDeLeitura.saldoAtingido(); }),
        TelaDeLeitura::jaLida([this](const QString &codigo) { return m_estado->units.contains(codigo); },
                              [this] { return m_textosDeLeitura.unitRepetida(); }),
    });

    LeituraUnits *leitura = m_tela->leitura();
    // Checked and sent in their turn: a removal or a recount from the readings dialog before them counts.
    leitura->setPrepararNaVez(true);
    // The read belongs to the sequence (and plate) chosen as its turn came; a later choice does not take it.
    leitura->setEscolha(&m_escolhaSequencia);
    leitura->setAoMudarEscolha([this](const LeituraUnits::Leitura &lida) {
        avisarEscolhaAlterada(embarque::texto::escolhaAlterada(lida.codigo));
    });
    leitura->setAviso(LeituraUnits::Aviso::Toast);
    leitura->setAvisarSucesso(false);
    leitura->setPreparar([this](const LeituraUnits::Leitura &lida) { return envioDaLeitura(lida); });
}

void EmbarqueSequenciaBase::setTextosDeLeitura(TextosDeLeitura textos)
{
    m_textosDeLeitura = std::move(textos);
}

void EmbarqueSequenciaBase::unitEditada()
{
    // A keystroke while a read runs leaves the read's flags to the read.
    if (!m_tela->lendo())
        m_prontoParaLeitura = true;
    notificar();
}

void EmbarqueSequenciaBase::recusarLeitura(const QString &codigo)
{
    m_tela->leitura()->descartar(codigo);
    if (m_ui)
        m_ui->toastFalha(m_textosDeLeitura.processandoAnterior());
    m_prontoParaLeitura = true;
    notificar();
}

QCoro::Task<> EmbarqueSequenciaBase::lerUnit(QString codigo)
{
    if (!m_prontoParaLeitura) {
        recusarLeitura(codigo);
        co_return;
    }
    const QPointer<EmbarqueSequenciaBase> self(this);
    m_prontoParaLeitura = false;
    m_prontoAposLeitura = true;
    {
        const auto ocupacao = ocupar();
        co_await m_tela->leitura()->ler(std::move(codigo));
        if (!self)
            co_return;
    }
    m_prontoParaLeitura = m_prontoAposLeitura;
    notificar();
    Q_EMIT focoNaUnit();
}

LeituraUnits::Envio EmbarqueSequenciaBase::envioDaLeitura(const LeituraUnits::Leitura &leitura)
{
    if (!m_api)
        return {};
    const ItemEmbarque item = m_itemSelecionado;
    LeituraUnits::Envio envio = validacao(leitura.codigo, leitura.digitada, item);
    envio.aposSucesso
        = [this, codigo = leitura.codigo, item, escolha = leitura.guarda] { return lida(codigo, item, escolha); };
    envio.aposRecusa = [this, item, escolha = leitura.guarda](QString resposta) {
        return recusada(std::move(resposta), item, escolha);
    };
    return envio;
}

LeituraUnits::Envio EmbarqueSequenciaBase::validacao(const QString &codigo, bool digitada, const ItemEmbarque &item)
{
    Q_UNUSED(digitada)
    return {.enviar = [this, codigo, idcarga = item.idcarga, quem = usuario()] {
        return validarPermissoes(codigo, idcarga, quem);
    }};
}

QCoro::Task<QString> EmbarqueSequenciaBase::validarPermissoes(QString codigo, qint64 idcarga, QString quem)
{
    const QPointer<Api> api = m_api;
    if (!api)
        throw std::runtime_error("no REST client");
    co_return co_await api->embarqueEscrita().ValidarUnitPermissoes(std::move(codigo), idcarga, std::move(quem));
}

QCoro::Task<> EmbarqueSequenciaBase::lida(QString codigo, ItemEmbarque item, GuardaResposta escolha)
{
    m_estado->units << codigo;
    m_estado->units.removeDuplicates();
    contarLidas(m_estado->units.size());
    notificar();
    co_await oferecerConfirmacao(std::move(item), std::move(escolha));
}

QCoro::Task<> EmbarqueSequenciaBase::recusada(QString resposta, ItemEmbarque item, GuardaResposta escolha)
{
    const QPointer<EmbarqueSequenciaBase> self(this);
    const bool segue = co_await leituraRecusada(std::move(resposta));
    if (!self)
        co_return;
    if (!segue) {
        m_prontoAposLeitura = false;
        co_return;
    }
    co_await oferecerConfirmacao(std::move(item), std::move(escolha));
}

QCoro::Task<> EmbarqueSequenciaBase::oferecerConfirmacao(ItemEmbarque item, GuardaResposta escolha)
{
    const QPointer<EmbarqueSequenciaBase> self(this);
    UiPort *ui = m_ui;
    // Not asked while a confirmation of the sequence is under way: that one loads it.
    if (!confirmaAoCompletar() || item.quantidade != m_estado->units.size() || !ui || confirmando())
        co_return;
    QString titulo = m_textosDeLeitura.confirmarSequencia();
    QString pergunta = m_textosDeLeitura.desejaConfirmar();
    QString sim = textoSim();
    QString nao = textoNao();
    const bool confirmar
        = co_await ui->confirmarEmCaixa(std::move(titulo), std::move(pergunta), std::move(sim), std::move(nao));
    if (!self || !confirmar)
        co_return;
    if (!escolha) {
        avisarEscolhaAlterada(embarque::texto::escolhaAlteradaNaConfirmacao());
        co_return;
    }
    std::function<QCoro::Task<>()> confirmacao = [this, escolha] { return confirmarNaLeitura(escolha); };
    if (!co_await emConfirmacao(std::move(confirmacao)))
        qCInfo(lcEmbarque) << "the sequence's confirmation was under way already";
}

// --- Readings dialog -----------------------------------------------------------------------------------

void EmbarqueSequenciaBase::selecionarUnits(const QString &codigo)
{
    QStringList &marcadas = m_estado->unitsSelecionadas;
    if (marcadas.contains(codigo))
        marcadas.removeAll(codigo);
    else
        marcadas << codigo;
    notificar();
}

void EmbarqueSequenciaBase::abrirUnitsLidas()
{
    m_dialogoLidas->executar(u"readings dialog"_s, [this] { return doAbrirUnitsLidas(); });
}

void EmbarqueSequenciaBase::confirmarLidas()
{
    // The dialog may still show the button for a moment after it stopped offering it.
    if (!podeConfirmarLidas())
        return;
    m_acaoLidas->executar(u"confirmation from the readings"_s, [this] { return confirmarDasLidas(); });
}

QCoro::Task<> EmbarqueSequenciaBase::confirmarDasLidas()
{
    // Under way from the tap on: while it waits for the read before it, the sequence is not offered again.
    std::function<QCoro::Task<>()> passo = [this] { return naVez([this] { return doConfirmarLidas(); }); };
    (void)co_await emConfirmacao(std::move(passo));
}

void EmbarqueSequenciaBase::removerLidas()
{
    m_acaoLidas->executar(u"removal from the readings"_s,
                          [this] { return naVez([this] { return removerMarcadas(); }); });
}

QCoro::Task<> EmbarqueSequenciaBase::removerMarcadas()
{
    const QPointer<EmbarqueSequenciaBase> self(this);
    const QStringList marcadas = m_estado->unitsSelecionadas;
    const QString resposta = co_await pedirRemocao();
    if (!self)
        co_return;
    if (resposta != u"OK"_s) {
        co_await mostrarErro(resposta);
        co_return;
    }
    for (const QString &codigo : marcadas)
        m_estado->units.removeAll(codigo);
    // Gone from the server too: read again, they are new codes to send.
    m_estado->unitsItemEmbarque
        = embarque::semUnitsLimpas(m_estado->unitsItemEmbarque, QSet<QString>(marcadas.begin(), marcadas.end()));
    lidasRemovidas(marcadas);
    m_estado->unitsSelecionadas.clear();
    contarLidas(lidasNoDialogo());
    notificar();
    if (m_ui)
        m_ui->toastSucesso(textoLidasRemovidas());
}

QCoro::Task<> EmbarqueSequenciaBase::abrirDialogoDeLidas(QUrl dialogo, std::function<QCoro::Task<>()> atualizar,
                                                         bool limparMarcas)
{
    const QPointer<EmbarqueSequenciaBase> self(this);
    co_await atualizar();
    if (!self || !m_ui)
        co_return;
    UiPort *ui = m_ui;
    const QVariantMap propriedades{{u"modelo"_s, QVariant::fromValue(static_cast<QObject *>(this))}};
    co_await ui->abrirDialogo(std::move(dialogo), propriedades);
    if (self && limparMarcas) {
        m_estado->unitsSelecionadas.clear();
        notificar();
    }
}

void EmbarqueSequenciaBase::compartilharRolagem(QList<DropdownBusca *> listas, std::function<void(qreal)> guardar)
{
    for (DropdownBusca *origem : listas)
        connect(origem, &DropdownBusca::posicaoRolagemChanged, this, [origem, listas, guardar] {
            const qreal posicao = origem->posicaoRolagem();
            guardar(posicao);
            for (DropdownBusca *lista : listas)
                if (lista != origem && !qFuzzyCompare(lista->posicaoRolagem(), posicao))
                    lista->setPosicaoRolagem(posicao);
        });
}

QCoro::Task<> EmbarqueSequenciaBase::mostrarErro(QString texto)
{
    if (!m_ui)
        co_return;
    m_ui->tocarAlerta();
    QString titulo = embarque::texto::erro();
    QString semBotao; // a tap outside closes it
    co_await m_ui->mensagemEmCaixa(std::move(titulo), std::move(texto), std::move(semBotao));
}

} // namespace dromik

#include "moc_embarque_sequencia_base.cpp"
