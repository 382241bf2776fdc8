#include "produtividade_model.h"

#include "Interfaces/descarga.h"
#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_relatorios.h"
#include "api/api_tally.h"
#include "api/api_viagem.h"
#include "class/sessao_usuario.h"
#include "components/descricao_padrao.h"
#include "components/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/agora_local.h"
#include "utils/texto_real.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcProdutividade, "dromik.produtividade")

namespace {

qint64 saldo(const Produtividade &p)
{
    return p.qtdvagoes * p.pegas - p.pegas_realizados;
}

} // namespace

ProdutividadeModel::ProdutividadeModel(QObject *parent)
    : ProdutividadeModel(Servicos::doProcesso(), std::make_unique<TemporizadorQt>(), parent)
{ }

ProdutividadeModel::ProdutividadeModel(const Servicos &servicos, std::unique_ptr<Temporizador> temporizador,
                                       QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_registro(new AcaoOcupada(this))
    , m_temporizador(std::move(temporizador))
    , m_agora(&agoraLocal)
    , m_viagens(this)
    , m_equipamentos(this)
{
    connect(m_registro, &AcaoOcupada::ocupadaChanged, this, &ProdutividadeModel::changed);

    m_viagens.setDescricao([](const Viagem &viagem) {
        // The search looks through the whole trip, not only its number and arrival.
        EntradaDropdown entrada = descrever(viagem);
        entrada.textoFiltro = viagem.toString();
        return entrada;
    });
    m_viagens.setCarregador([this](QString, qsizetype) { return carregarViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            lancarEmSegundoPlano(this, u"escolha da viagem"_s, [this, v = *viagem] { return changeViagem(v); });
    });

    m_equipamentos.setDescricao([](const Equipamento &equipamento) {
        EntradaDropdown entrada = descrever(equipamento);
        entrada.subtitulo = equipamento.dtultimoportico;
        entrada.vazia = equipamento.id == 0;
        return entrada;
    });
    m_equipamentos.setCarregador([this](QString busca, qsizetype) { return carregarPorticos(std::move(busca)); });
    m_equipamentos.setAoEscolher([this](const std::optional<Equipamento> &equipamento) {
        if (equipamento)
            setEquipamentoPortico(*equipamento);
    });

    agendarAtualizacao();
}

ProdutividadeModel::~ProdutividadeModel()
{
    m_temporizador->parar();
}

bool ProdutividadeModel::processando() const
{
    return m_registro->ocupada();
}

bool ProdutividadeModel::podeRegistrar() const
{
    return m_viagem.id != 0 && m_equipamentoPortico.id != 0 && !m_campos.meta.isEmpty() && saldo(m_produtividade) > 0;
}

ProdutividadeModel::SituacaoMeta ProdutividadeModel::situacaoMeta() const
{
    if (m_campos.vagoesHora.isEmpty())
        return SituacaoMeta::SemDados;
    return m_vagoeshora.toReal() >= m_meta.toReal() ? SituacaoMeta::Atingida : SituacaoMeta::Abaixo;
}

QList<Viagem> ProdutividadeModel::viagensComMeta(QList<Viagem> viagens)
{
    viagens.removeIf(
        [](const Viagem &v) { return v.idmodal != 1 || v.meta.toReal() == 0 || v.idmeta.value_or(0) == 0; });
    std::stable_sort(viagens.begin(), viagens.end(), [](const Viagem &a, const Viagem &b) { return a.id > b.id; });
    return viagens;
}

QList<Equipamento> ProdutividadeModel::porticosOferecidos(QList<Equipamento> porticos, qint64 idEscolhido,
                                                          const QString &busca)
{
    const QString maiusculas = busca.toUpper();
    porticos.removeIf([&](const Equipamento &e) { return e.id == idEscolhido || !e.descricao.contains(maiusculas); });
    return porticos;
}

QString ProdutividadeModel::textoDoNumero(const JsonNumber &numero)
{
    return numero.isReal() ? textoDoReal(numero.real()) : QString::number(numero.integer());
}

void ProdutividadeModel::clearDados()
{
    // A new trip starts blank: texts kept from the previous trip would read as the new trip's figures
    // when its own fail to load.
    m_campos = {};
}

void ProdutividadeModel::setMeta(JsonNumber meta)
{
    m_meta = meta;
    Q_EMIT changed();
}

void ProdutividadeModel::setVagoeshora(JsonNumber vagoeshora)
{
    m_vagoeshora = vagoeshora;
    Q_EMIT changed();
}

void ProdutividadeModel::setEquipamentoPortico(const Equipamento &equipamento)
{
    m_equipamentoPortico = equipamento;
    Q_EMIT changed();
}

void ProdutividadeModel::changeEquipamentoPorticoDropdownValue(const Equipamento &equipamento)
{
    m_equipamentos.escolher(equipamento);
}

void ProdutividadeModel::aplicar(const Produtividade &p, Preenchimento preenchimento)
{
    m_produtividade = p;
    m_campos.vagoesHora = textoDoNumero(p.vagoeshora);
    setVagoeshora(p.vagoeshora);
    m_campos.vagoesDescarregados = QString::number(p.descarregados);
    m_campos.meta = textoDoNumero(p.meta);
    setMeta(p.meta);
    m_campos.metaAjustada = p.metaajustada;
    m_campos.movimentosHora = textoDoNumero(p.movh);
    m_campos.saldoMovimentos = QString::number(saldo(p));
    m_campos.previsaoTermino = p.previatermino;
    m_campos.tempoUtilizado = p.tempoutilizado;
    m_campos.tempoRestante = p.temporestante;
    if (preenchimento == Preenchimento::Atualizacao)
        return;
    m_campos.quantidadeVagoes = QString::number(p.qtdvagoes);
    m_campos.metaTermino = p.metatermino;
    m_campos.chegada = p.chegada;
    m_campos.posicionamento = p.posicionamento;
    m_campos.inicio = p.inicio;
    m_campos.fim = p.termino;
}

QCoro::Task<> ProdutividadeModel::changeViagem(Viagem viagem)
{
    UiPort *ui = m_ui;
    clearDados();
    m_produtividade = {};
    m_meta = {};
    m_vagoeshora = {};
    ui->abrirCarregando();
    m_viagem = viagem;
    m_escolhaViagem.avancar();
    Q_EMIT changed();

    const GuardaResposta guarda(this, &m_escolhaViagem);
    Api &api = m_api;
    bool ilegivel = false;
    try {
        const std::optional<Produtividade> figuras = co_await api.relatorios().getProdutividade(viagem.id);
        if (guarda && figuras)
            aplicar(*figuras, Preenchimento::Escolha);
    } catch (const std::exception &e) {
        qCWarning(lcProdutividade).noquote() << e.what();
        ilegivel = true;
    }
    // The dialog closes even when the panel is gone: it would block the window for good.
    ui->fecharCarregando();
    if (!guarda.vivo())
        co_return;
    if (ilegivel && guarda)
        ui->alertar(textosDoDromik().errorLabel(),
                    tr3(u"Falha ao carregar os dados"_s, u"Fallo al cargar los datos"_s, u"Failed to load data"_s));
    Q_EMIT changed();
}

QCoro::Task<> ProdutividadeModel::chamaProdutividade()
{
    Api &api = m_api;
    if (m_viagem.id == 0) {
        Q_EMIT changed();
        co_return;
    }
    const GuardaResposta guarda(this, &m_escolhaViagem);
    try {
        const std::optional<Produtividade> figuras = co_await api.relatorios().getProdutividade(m_viagem.id);
        // Figures of a trip the clerk has left would show under the new one.
        if (guarda && figuras)
            aplicar(*figuras, Preenchimento::Atualizacao);
    } catch (const std::exception &e) {
        qCWarning(lcProdutividade).noquote() << "Erro:" << e.what();
    }
    if (guarda.vivo())
        Q_EMIT changed();
}

QCoro::Task<> ProdutividadeModel::atualizaPorticos()
{
    Api &api = m_api;
    // The cranes of a trip the clerk has left do not choose this trip's crane.
    const GuardaResposta guarda(this, &m_escolhaViagem);
    try {
        const QList<Equipamento> porticos = co_await api.pessoas().EquipamentoGetPorticosByIdViagem(m_viagem.id);
        if (!guarda)
            co_return;
        const qint64 id = m_equipamentoPortico.id;
        const auto achado
            = std::find_if(porticos.begin(), porticos.end(), [id](const Equipamento &e) { return e.id == id; });
        if (achado == porticos.end())
            throw std::runtime_error("the gantry crane " + std::to_string(id) + " is not among the trip's");
        changeEquipamentoPorticoDropdownValue(*achado);
    } catch (const std::exception &e) {
        qCWarning(lcProdutividade).noquote() << "Erro:" << e.what();
    }
    if (guarda)
        Q_EMIT changed();
}

void ProdutividadeModel::agendarAtualizacao()
{
    m_temporizador->iniciar(intervaloAtualizacao, [this] { atualizacaoPeriodica(); });
}

void ProdutividadeModel::atualizacaoPeriodica()
{
    // One shot at a time: the next minute counts from the end of this refresh, so two never overlap.
    m_temporizador->parar();
    lancarEmSegundoPlano(
        this, u"atualização da produtividade"_s, [this] { return chamaProdutividade(); },
        [this] { agendarAtualizacao(); });
}

QCoro::Task<QList<Viagem>> ProdutividadeModel::carregarViagens()
{
    Api &api = m_api;
    co_return viagensComMeta(co_await api.viagem().ViagemGetNaoPossuiDataFinalSemNF());
}

QCoro::Task<QList<Equipamento>> ProdutividadeModel::carregarPorticos(QString busca)
{
    Api &api = m_api;
    if (m_viagem.id == 0)
        co_return {};
    const GuardaResposta guarda(this);
    QList<Equipamento> porticos = co_await api.pessoas().EquipamentoGetPorticosByIdViagem(m_viagem.id);
    if (!guarda)
        co_return {};
    co_return porticosOferecidos(std::move(porticos), m_equipamentoPortico.id, busca);
}

QString ProdutividadeModel::nomeUsuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

void ProdutividadeModel::registrar()
{
    if (m_registro->ocupada() || !podeRegistrar())
        return;
    m_registro->executar(u"registro de descarga"_s, [this] { return enviarMovimento(); });
}

QCoro::Task<> ProdutividadeModel::enviarMovimento()
{
    Api &api = m_api;
    const GuardaResposta guarda(this);
    const QString inicio = m_agora().toIsoString();
    const QString fim = m_agora().toIsoString();
    const DescargaModelPost movimento{.idviagem = m_viagem.id,
                                      .dtinicio = inicio,
                                      .dtfim = fim,
                                      .usuario = nomeUsuario(),
                                      .idequipamento = m_equipamentoPortico.id};
    const QString resposta = co_await api.tally().postDescargaProdutividade(movimento);
    if (!guarda)
        co_return;
    if (resposta == u"OK"_s) {
        lancarEmSegundoPlano(this, u"produtividade após a descarga"_s, [this] { return chamaProdutividade(); });
        if (m_equipamentoPortico.dtultimoportico.isEmpty())
            lancarEmSegundoPlano(this, u"pórtico após a descarga"_s, [this] { return atualizaPorticos(); });
        m_ui->toastSucesso(tr3(u"Descarga Registrada com Sucesso"_s, u"Descarga Registrada con Éxito"_s,
                               u"Unloading Registered Successfully"_s));
    } else {
        m_ui->alertar(textosDoDromik().errorLabel(), u"apirecebimentocrud "_s + resposta);
    }
}

} // namespace dromik
