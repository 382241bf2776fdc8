#include "embarque_sub_bloco_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/ui_port.h"
#include "embarque_entradas.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "textos_sub_vao.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dromik {

using embarque::ListasParSubVao;
using embarque::ParSubVao;
using embarque::SituacaoSubVao;

namespace {

QString semSequencia()
{
    return tr3(u"Selecione uma viagem e remessa"_s, u"Seleccione un viaje y entrega"_s,
               u"Select a voyage and shipment"_s);
}

QString quantidadeAtingida()
{
    return tr3(u"Quantidade de Units atingida"_s, u"Cantidad de Units Alcanzada"_s, u"Unit Quantity Reached"_s);
}

QString unitRepetida()
{
    return tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s);
}

QString falhaCarregamento()
{
    return tr3(u"Não foi possível carregar os dados do embarque (porão, tier ou sequência). Tente novamente."_s,
               u"No fue posible cargar los datos del embarque (bodega, camada o secuencia). Intente de nuevo."_s,
               u"Could not load the shipment data (hold, tier or sequence). Please try again."_s);
}

EntradaDropdown entradaSequencia(const ItemEmbarque &item)
{
    return embarque::entradaSequencia(item, tr3(u"Sequência "_s, u"Secuencia "_s, u"Sequence "_s));
}

// With the occupancy-aware right a refusal is a structured error: the clerk reads its text.
QCoro::Task<QString> validarNoSubBloco(QPointer<Api> api, QString codigo, qint64 idcarga, bool estruturada)
{
    if (!api)
        throw std::runtime_error("no REST client");
    QString resposta = co_await api->embarqueEscrita().ValidarUnitSubBlocoPermissoes(std::move(codigo), idcarga);
    if (estruturada && resposta != u"OK"_s)
        resposta = embarque::texto::erroEmbarque(ErroEmbarque::fromResposta(resposta));
    co_return resposta;
}

template<class T> QCoro::Task<QList<T>> prontos(QList<T> lista)
{
    co_return lista;
}

} // namespace

EmbarqueSubBlocoModel::EmbarqueSubBlocoModel(QObject *parent)
    : EmbarqueSubBlocoModel(Servicos::doProcesso(), EstadoEmbarque::subBlocoDoProcesso(), parent)
{ }

EmbarqueSubBlocoModel::EmbarqueSubBlocoModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent)
    : EmbarqueSequenciaBase(servicos, estado, parent)
    , m_pares(new embarque::ParesSubVao(this))
    , m_embarque(new AcaoOcupada(this))
    , m_placas(this)
{
    m_multiSubVao = temRecurso(u"func-embarque-sem-leitura-multi-subvao"_s);
    m_exigePlaca = temRecurso(u"func-selecionar-placa-embarque"_s);
    m_cartaoVao = !temRecurso(u"func-embarque-unitario"_s) || temRecurso(u"func-embarque-em-massa"_s);
    // Reads are never refused for coming early: the checks below say what is missing.
    m_prontoParaLeitura = true;
    setTextosDeLeitura({.saldoAtingido = &quantidadeAtingida,
                        .unitRepetida = &unitRepetida,
                        .processandoAnterior = &embarque::texto::processandoAnterior,
                        .confirmarSequencia = {},
                        .desejaConfirmar = {}});
    m_tela->setVerificacoes({
        TelaDeLeitura::semSaldo([this] { return m_itemSelecionado.id == 0; }, &semSequencia),
        TelaDeLeitura::semSaldo([this] { return units().size() >= m_itemSelecionado.quantidade; }, &quantidadeAtingida),
        TelaDeLeitura::jaLida([this](const QString &codigo) { return units().contains(codigo); }, &unitRepetida),
    });
    // Another device may have read for the sequence meanwhile: its codes count too.
    m_tela->leitura()->setAoTerminar([this] {
        if (m_itemSelecionado.id != 0)
            iniciarAcao(this, u"readings of the sequence"_s, [this] { return atualizarUnitsLidas(); });
    });

    m_timerEmbarque.setSingleShot(true);
    m_timerEmbarque.setInterval(500ms);
    connect(&m_timerEmbarque, &QTimer::timeout, this, [this] {
        m_embarqueSelecionado = m_embarquePendente;
        m_temEmbarque = true;
        notificar();
    });
    connect(m_embarque, &AcaoOcupada::ocupadaChanged, this, &EmbarqueSubBlocoModel::notificar);
    connect(m_pares, &embarque::ParesSubVao::quantidadeChanged, this, &EmbarqueSubBlocoModel::changed);
    ligarPar(m_pares->primeiro());
    ligarListas();
}

bool EmbarqueSubBlocoModel::loading() const
{
    return carregandoDados() || m_embarque->ocupada();
}

void EmbarqueSubBlocoModel::ligarPar(ParSubVao *par)
{
    for (auto sinal : {&ParSubVao::idBlocoChanged, &ParSubVao::idSubBlocoChanged, &ParSubVao::nomeSubVaoChanged,
                       &ParSubVao::ocupacoesChanged})
        connect(par, sinal, this, &EmbarqueSubBlocoModel::changed);
}

ParSubVao *EmbarqueSubBlocoModel::par(int indice) const
{
    const QList<ParSubVao *> &lista = m_pares->lista();
    return indice >= 0 && indice < lista.size() ? lista.at(indice) : nullptr;
}

QString EmbarqueSubBlocoModel::rotuloDescricao() const
{
    if (temRecurso(u"func-habilita-nome-material"_s))
        return u"Material"_s;
    return tr3(u"Descrição"_s, u"Descripción"_s, u"Description"_s);
}

// --- Lists ---------------------------------------------------------------------------------------------

void EmbarqueSubBlocoModel::ligarListas()
{
    ligarListasDeEscolha();
    m_sequencias.setDescricao(&entradaSequencia);
    m_sequencias.setAoEscolher([this](const std::optional<ItemEmbarque> &item) {
        if (m_mostrandoEscolha || !item)
            return;
        iniciarAcao(this, u"sequence choice"_s, [this, i = *item] { return setSelectedItemEmbarque(i); });
    });
    m_placas.setCarregador(
        [this](QString busca, qsizetype) { return embarque::carregarPlacas(m_api, std::move(busca)); });
    m_placas.setAoEscolher([this](const std::optional<PlacasSemirreboqueEmbarque> &placa) {
        if (!m_mostrandoEscolha && placa)
            setSelectedPlacaSemirreboque(*placa);
    });
    // The sequence and plate lists open where either was left.
    compartilharRolagem({m_sequencias.controlador(), m_placas.controlador()},
                        [this](qreal posicao) { m_scrollOffset = posicao; });
    connect(this, &EmbarqueSubBlocoModel::changed, this, &EmbarqueSubBlocoModel::mostrarEscolhas);
    mostrarEscolhas();
}

void EmbarqueSubBlocoModel::mostrarOutrasEscolhas()
{
    if (m_placaSelecionada.id != 0)
        mostrar(m_placas, m_placaSelecionada);
}

// --- Choices -------------------------------------------------------------------------------------------

void EmbarqueSubBlocoModel::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    EmbarqueSequenciaBase::setSelectedEmbarque(embarque);
    m_prontoParaLeitura = true;
    // No vessel for the pick's first moments; a later pick replaces a commit still pending.
    m_embarqueSelecionado = EmbarqueOperacao{};
    m_temEmbarque = false;
    m_embarquePendente = embarque;
    m_timerEmbarque.start();
    notificar();
}

QCoro::Task<> EmbarqueSubBlocoModel::carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                           GuardaResposta guarda)
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    try {
        if (porao && !m_temEmbarque)
            throw std::runtime_error("no vessel loading operation chosen yet");
        QList<qint64> numeros = porao ? co_await api->embarque().GetEmbarqueItemTiers(idEmbarque, *porao)
                                      : co_await api->embarque().GetEmbarqueItemPoroes(idEmbarque);
        if (!guarda)
            co_return;
        std::sort(numeros.begin(), numeros.end());
        (porao ? m_estado->tiers : m_estado->poroes) = numeros;
    } catch (const std::exception &e) {
        if (guarda)
            avisarFalhaCarregamento(QString::fromUtf8(e.what()));
    }
    notificar();
}

void EmbarqueSubBlocoModel::avisarFalhaCarregamento(const QString &erro)
{
    qCWarning(lcEmbarque).noquote() << u"Embarque por vão: falha ao carregar dados do embarque: "_s + erro;
    if (m_ui)
        m_ui->toastFalha(falhaCarregamento());
}

void EmbarqueSubBlocoModel::setSelectedPorao(qint64 porao)
{
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_poraoSelecionado = porao;
    m_tierSelecionado = 0;
    m_estado->tiers.clear();
    notificar();
}

void EmbarqueSubBlocoModel::setSelectedTier(qint64 tier)
{
    m_escolhaTier.avancar();
    m_tierSelecionado = tier;
    notificar();
}

QCoro::Task<> EmbarqueSubBlocoModel::setSelectedItemEmbarque(ItemEmbarque item)
{
    const QPointer<EmbarqueSubBlocoModel> self(this);
    // The first pair is judged against this sequence's cargo at once.
    m_itemSelecionado = item;
    if (m_multiSubVao)
        preSelecionarModo();
    if (!co_await escolherSequencia(item) || !self)
        co_return;
    iniciarAcao(this, u"readings of the sequence"_s, [this] { return atualizarUnitsLidas(); });
}

void EmbarqueSubBlocoModel::setSelectedPlacaSemirreboque(const PlacasSemirreboqueEmbarque &placa)
{
    m_placaSelecionada = placa;
    notificar();
}

// --- Mode and pairs ------------------------------------------------------------------------------------

std::optional<SituacaoSubVao> EmbarqueSubBlocoModel::situacaoSubVao() const
{
    return m_pares->primeiro()->situacao(m_itemSelecionado.idcarga);
}

embarque::TextosSubVao::Situacao EmbarqueSubBlocoModel::situacaoSubVaoQml() const
{
    const auto situacao = situacaoSubVao();
    return situacao ? static_cast<embarque::TextosSubVao::Situacao>(*situacao) : embarque::TextosSubVao::Nenhuma;
}

void EmbarqueSubBlocoModel::setEmbarqueModo(int modo)
{
    m_modo = modo;
    if (modo == ESCOLHA) {
        m_estado->units.clear();
        m_tela->unit()->editar(QString());
        ParSubVao *primeiro = m_pares->primeiro();
        if (auto *listas = primeiro->findChild<ListasParSubVao *>()) {
            listas->escolhaVao.avancar();
            listas->escolhaSubVao.avancar();
        }
        primeiro->setIdBloco(0);
        primeiro->limparSubvaosFilhos();
        primeiro->setSubvaos({});
        primeiro->setIdSubBloco(0);
        if (m_multiSubVao) {
            primeiro->setOcupacoes({});
            primeiro->setNomeSubVao(QString());
        }
    }
    notificar();
}

bool EmbarqueSubBlocoModel::modoPermitido(int modo) const
{
    const auto situacao = situacaoSubVao();
    if (situacao == SituacaoSubVao::mesmaRemessa)
        return modo == SUBVAO;
    if (situacao == SituacaoSubVao::outraRemessa)
        return modo == COLETA;
    return true;
}

int EmbarqueSubBlocoModel::modoAutomatico() const
{
    const auto situacao = situacaoSubVao();
    if (!m_multiSubVao || !situacao || situacao == SituacaoSubVao::livre)
        return -1;
    return situacao == SituacaoSubVao::mesmaRemessa ? SUBVAO : COLETA;
}

void EmbarqueSubBlocoModel::preSelecionarModo()
{
    const auto situacao = situacaoSubVao();
    if (situacao == SituacaoSubVao::mesmaRemessa)
        setEmbarqueModo(SUBVAO);
    else if (situacao == SituacaoSubVao::outraRemessa)
        setEmbarqueModo(COLETA);
}

void EmbarqueSubBlocoModel::adicionarSegundoPar()
{
    m_pares->adicionar();
    if (ParSubVao *segundo = m_pares->segundo())
        ligarPar(segundo);
    notificar();
}

void EmbarqueSubBlocoModel::removerParSubVao(int indice)
{
    m_pares->remover(indice);
    if (indice == 0 && m_multiSubVao)
        preSelecionarModo();
    notificar();
}

ListasParSubVao *EmbarqueSubBlocoModel::listasDoPar(ParSubVao *par)
{
    const QPointer<ParSubVao> dono(par);
    auto indice = [this, dono] { return dono ? int(m_pares->lista().indexOf(dono.data())) : -1; };
    ListasParSubVao::Acoes acoes{
        .carregarBlocos = [this]() -> QCoro::Task<QList<Bloco>> {
            return m_api ? m_api->cadastro().CarregarBlocos() : prontos(QList<Bloco>{});
        },
        .aoEscolherBloco =
            [this, indice](qint64 idBloco) {
                const int i = indice();
                setBloco(idBloco, i);
                iniciarAcao(this, u"sub-bays of the bay"_s, [this, i] { return getSubvaos(i); });
            },
        .aoEscolherSubBloco = [this, indice](qint64 id, bool primeiroNivel,
                                             const QString &nome) { setSubBloco(id, primeiroNivel, nome, indice()); },
    };
    return ListasParSubVao::de(par, m_multiSubVao, acoes);
}

void EmbarqueSubBlocoModel::setBloco(qint64 idBloco, int indice)
{
    ParSubVao *p = par(indice);
    if (!p)
        return;
    ListasParSubVao *listas = listasDoPar(p);
    listas->escolhaVao.avancar();
    listas->escolhaSubVao.avancar();
    p->setIdBloco(idBloco);
    p->setSubvaos({});
    p->limparSubvaosFilhos();
    if (m_multiSubVao) {
        p->setIdSubBloco(0);
        p->setNomeSubVao(QString());
        p->setOcupacoes({});
        iniciarAcao(this, u"occupancy of the bay"_s,
                    [this, p = QPointer<ParSubVao>(p)] { return carregarOcupacao(p); });
    }
    notificar();
}

QCoro::Task<> EmbarqueSubBlocoModel::getSubvaos(int indice)
{
    const QPointer<ParSubVao> p = par(indice);
    const QPointer<Api> api = m_api;
    if (!p || !api)
        co_return;
    const GuardaResposta guarda(listasDoPar(p), &listasDoPar(p)->escolhaVao);
    QList<Bloco> subvaos = co_await api->cadastro().CarregarSubBlocosByBloco(p->idBloco());
    if (!guarda || !p)
        co_return;
    p->setSubvaos(std::move(subvaos));
    notificar();
}

void EmbarqueSubBlocoModel::setSubBloco(qint64 idSubBloco, bool isFirstSubBloco, const QString &nome, int indice)
{
    ParSubVao *p = par(indice);
    if (!p)
        return;
    listasDoPar(p)->escolhaSubVao.avancar();
    p->setIdSubBloco(idSubBloco);
    if (m_multiSubVao) {
        p->setNomeSubVao(nome);
        if (indice == 0)
            preSelecionarModo();
    }
    if (isFirstSubBloco)
        p->limparSubvaosFilhos();
    notificar();
    iniciarAcao(this, u"child sub-bays"_s, [this, indice] { return getSubvaosByIdSubBloco(indice); });
}

QCoro::Task<> EmbarqueSubBlocoModel::getSubvaosByIdSubBloco(int indice)
{
    const QPointer<ParSubVao> p = par(indice);
    const QPointer<Api> api = m_api;
    if (!p || !api)
        co_return;
    const GuardaResposta guarda(listasDoPar(p), &listasDoPar(p)->escolhaSubVao);
    // Filed under the sub-bay that asked, whatever the pair holds by the time they come.
    const qint64 idPai = p->idSubBloco();
    QList<Bloco> filhos = co_await api->cadastro().CarregarSubBlocosBySubBloco(idPai);
    if (!guarda || !p || filhos.isEmpty())
        co_return;
    const auto &existentes = p->subvaosFilhos();
    if (std::ranges::find(existentes, idPai, &ParSubVao::SubvaosFilhos::value_type::first) != existentes.end())
        co_return;
    p->setSubvaosFilhos(idPai, std::move(filhos));
    notificar();
}

QCoro::Task<> EmbarqueSubBlocoModel::carregarOcupacao(QPointer<ParSubVao> p)
{
    const QPointer<Api> api = m_api;
    if (!p || !api)
        co_return;
    const GuardaResposta guarda(listasDoPar(p), &listasDoPar(p)->escolhaVao);
    const QList<OcupacaoSubVao> ocupacoes = co_await api->cadastro().CarregarOcupacaoSubBlocos(p->idBloco());
    if (!guarda || !p)
        co_return;
    QHash<qint64, OcupacaoSubVao> mapa;
    for (const OcupacaoSubVao &ocupacao : ocupacoes)
        mapa.insert(ocupacao.idsubbloco, ocupacao);
    p->setOcupacoes(std::move(mapa));
    notificar();
}

void EmbarqueSubBlocoModel::recarregarOcupacoes(const QList<QPointer<ParSubVao>> &pares)
{
    for (const QPointer<ParSubVao> &p : pares)
        iniciarAcao(this, u"occupancy of the bay"_s, [this, p] { return carregarOcupacao(p); });
}

// --- Reads ---------------------------------------------------------------------------------------------

LeituraUnits::Envio EmbarqueSubBlocoModel::validacao(const QString &codigo, bool digitada, const ItemEmbarque &item)
{
    Q_UNUSED(digitada)
    return {.enviar = [api = m_api, codigo, idcarga = item.idcarga, estruturada = m_multiSubVao] {
        return validarNoSubBloco(api, codigo, idcarga, estruturada);
    }};
}

QCoro::Task<> EmbarqueSubBlocoModel::atualizarUnitsLidas()
{
    if (m_atualizandoLidas)
        co_return;
    m_atualizandoLidas = true;
    const GuardaResposta guarda(this, &m_escolhaSequencia);
    std::function<void()> fim = [this] {
        m_atualizandoLidas = false;
        notificar();
    };
    QString nome = u"readings of the sequence"_s;
    std::function<QCoro::Task<>()> acao
        = [this, guarda, id = m_itemSelecionado.id] { return doAtualizarUnitsLidas(id, guarda); };
    co_await executarAcao(this, std::move(nome), std::move(acao), std::move(fim));
}

QCoro::Task<> EmbarqueSubBlocoModel::doAtualizarUnitsLidas(qint64 idItem, GuardaResposta guarda)
{
    const QPointer<Api> api = m_api;
    if (!api || idItem == 0)
        co_return;
    const QList<Unit> units = co_await api->embarque().UnitsItemEmbarque(idItem);
    if (!guarda)
        co_return;
    m_estado->unitsItemEmbarque = units;
    for (const Unit &unit : units)
        if (!m_estado->units.contains(unit.codigobarra))
            m_estado->units << unit.codigobarra;
    contarLidas(m_estado->units.size());
}

} // namespace dromik

#include "moc_embarque_sub_bloco_model.cpp"
