#include "recebimento_planejado_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carregador_api.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "recebimento_planejado_regras.h"
#include "servicos.h"
#include "styles/colors.h"
#include "utils/acao_tela.h"
#include "utils/lista_ou_vazia.h"
#include "utils/logging.h"

#include <QStringList>

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QColor verdePlanejamento = darken(QColor::fromRgba(0xFF4CAF50), 10);
const QColor vermelhoPlanejamento = QColor::fromRgba(0xFFF44336);
const QColor laranjaSuperlotacao = QColor::fromRgba(0xFFFF9800);

QString textoOcupacao()
{
    return tr3(u"Ocupação"_s, u"Ocupación"_s, u"Occupancy"_s);
}

QString tituloSuperlotacao()
{
    return tr3(u"Superlotação"_s, u"Sobrecarga"_s, u"Overflow"_s);
}

QString erroGeral()
{
    return tr3(u"Erro ao confirmar recebimento planejado"_s, u"Error al confirmar la recepción planificada"_s,
               u"Error confirming planned receipt"_s);
}

// "Ocupação: 25/40".
QString linhaOcupacao(const JsonNumber &ocupado, const JsonNumber &capacidade)
{
    return textoOcupacao() + u": "_s + planejado::textoDeQuantidade(ocupado) + u'/'
        + planejado::textoDeQuantidade(capacidade);
}

void porSelo(QVariantMap &extras, const std::optional<planejado::Selo> &selo)
{
    if (!selo)
        return;
    extras.insert(u"selo"_s, selo->texto);
    extras.insert(u"corSelo"_s, selo->cor.name(QColor::HexArgb));
}

} // namespace

RecebimentoPlanejadoModel::RecebimentoPlanejadoModel(QObject *parent)
    : RecebimentoPlanejadoModel(Servicos::doProcesso(), parent)
{ }

RecebimentoPlanejadoModel::RecebimentoPlanejadoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_clientes(this)
    , m_placas(this)
    , m_nfs(this)
    , m_vaos(this)
    , m_subVaos(this)
    , m_cargaNf(new EstadoCarga(u"bays and suggestions of the invoice"_s, {}, nullptr, this))
    , m_confirmacao(new AcaoOcupada(this))
{
    connect(m_cargaNf, &EstadoCarga::mudou, this, &RecebimentoPlanejadoModel::changed);
    connect(m_confirmacao, &AcaoOcupada::faseChanged, this, &RecebimentoPlanejadoModel::changed);
    m_clientes.setCarregador(carregadorPaginadoDe(m_api, &Api::planejamentoControle,
                                                  &ApiPlanejamentoControle::CarregarClientesNotasPendentes,
                                                  tamanhoPagina),
                             tamanhoPagina);
    m_clientes.setAoEscolher([this](const std::optional<ClienteNotaPendente> &c) { setCliente(c); });

    m_placas.setCarregador(
        [this](QString busca, qsizetype inicio) -> QCoro::Task<QList<PlacaNotaPendente>> {
            if (!m_cliente)
                return []() -> QCoro::Task<QList<PlacaNotaPendente>> { co_return {}; }();
            return m_api.planejamentoControle().CarregarPlacasNotasPendentes(m_cliente->id, busca, inicio,
                                                                             tamanhoPagina);
        },
        tamanhoPagina);
    m_placas.setAoEscolher([this](const std::optional<PlacaNotaPendente> &p) { setPlaca(p); });

    m_nfs.setDescricao(&RecebimentoPlanejadoModel::entradaNf);
    m_nfs.setCarregador(
        [this](QString busca, qsizetype inicio) -> QCoro::Task<QList<NfPlanejadaGateIn>> {
            if (!m_cliente || !m_placa)
                return []() -> QCoro::Task<QList<NfPlanejadaGateIn>> { co_return {}; }();
            return m_api.planejamentoControle().CarregarNfPlanejadasGateIn(m_cliente->id, m_placa->placa, busca, inicio,
                                                                           tamanhoPagina);
        },
        tamanhoPagina);
    m_nfs.setAoEscolher([this](const std::optional<NfPlanejadaGateIn> &nf) { setNfSelecionada(nf); });

    // The bays and sub-bays came with the invoice: each opening shows them, filtered by the search box.
    m_vaos.setDescricao([this](const Bloco &vao) { return entradaVao(vao); });
    m_vaos.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Bloco>> {
        return [](QList<Bloco> blocos) -> QCoro::Task<QList<Bloco>> { co_return blocos; }(m_blocos);
    });
    m_vaos.controlador()->setFiltroLocal(true);
    m_vaos.setAoEscolher([this](const std::optional<Bloco> &vao) { setBloco(vao); });

    m_subVaos.setDescricao([this](const SugestaoSubVao &s) { return entradaSubVao(s); });
    m_subVaos.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<SugestaoSubVao>> {
        return [](QList<SugestaoSubVao> s) -> QCoro::Task<QList<SugestaoSubVao>> { co_return s; }(subVaosDoBloco());
    });
    m_subVaos.controlador()->setFiltroLocal(true);
    m_subVaos.setAoEscolher([this](const std::optional<SugestaoSubVao> &s) { setSubVao(s); });
}

bool RecebimentoPlanejadoModel::podeConfirmar() const
{
    return m_nf && (m_nf->comPlanejamento || m_subVaoEscolhido);
}

bool RecebimentoPlanejadoModel::selecaoSuperlotada() const
{
    return m_nf && !m_nf->comPlanejamento && m_subVaoEscolhido && m_subVaoEscolhido->superlotado;
}

QList<SugestaoSubVao> RecebimentoPlanejadoModel::subVaosDoBloco() const
{
    QList<SugestaoSubVao> doBloco;
    if (!m_bloco)
        return doBloco;
    for (const SugestaoSubVao &s : m_sugestoes) {
        if (s.idBloco == m_bloco->id)
            doBloco.append(s);
    }
    return doBloco;
}

EntradaDropdown RecebimentoPlanejadoModel::entradaNf(const NfPlanejadaGateIn &nf)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(nf.id) + u'/' + QString::number(nf.idsubvao);
    entrada.titulo = planejado::placaDaNota(nf);
    entrada.vazia = nf.id == 0;
    const QStringList linhas{nf.fabrica.toHtmlEscaped() + u" <b>"_s + nf.lote.toHtmlEscaped() + u"</b>"_s,
                             (nf.modal + u" - "_s + nf.viagem).toHtmlEscaped()};
    entrada.subtitulo = nf.fabrica + u' ' + nf.lote + u'\n' + nf.modal + u" - "_s + nf.viagem;
    entrada.extras.insert(u"linhas"_s, linhas);
    entrada.extras.insert(u"linhasEscolhidas"_s, linhas); // the chosen invoice shows its whole tile
    entrada.extras.insert(u"marca"_s,
                          nf.comPlanejamento
                              ? tr3(u"Com Planejamento"_s, u"Con Planificación"_s, u"With Planning"_s)
                              : tr3(u"Sem Planejamento"_s, u"Sin Planificación"_s, u"Without Planning"_s));
    entrada.extras.insert(u"corMarca"_s,
                          (nf.comPlanejamento ? verdePlanejamento : vermelhoPlanejamento).name(QColor::HexArgb));
    return entrada;
}

EntradaDropdown RecebimentoPlanejadoModel::entradaVao(const Bloco &vao) const
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(vao.id);
    entrada.titulo = vao.descricao;
    entrada.textoFiltro = vao.descricao;
    const QString ocupacao = linhaOcupacao(planejado::ocupacaoDoVao(vao, m_sugestoes), JsonNumber(vao.capacidade));
    QStringList linhas;
    if (!vao.descricaoarmazem.isEmpty())
        linhas << vao.descricaoarmazem.toHtmlEscaped();
    linhas << ocupacao.toHtmlEscaped();
    entrada.subtitulo = ocupacao;
    entrada.extras.insert(u"linhas"_s, linhas);
    entrada.extras.insert(u"linhaEscolhida"_s, ocupacao.toHtmlEscaped());
    porSelo(entrada.extras,
            planejado::seloDeCompatibilidade(planejado::compatibilidadePorVao(m_sugestoes).value(vao.id, 0)));
    return entrada;
}

EntradaDropdown RecebimentoPlanejadoModel::entradaSubVao(const SugestaoSubVao &sugestao) const
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(sugestao.idSubVao);
    entrada.titulo = sugestao.subVao;
    entrada.textoFiltro = sugestao.subVao;
    entrada.habilitado = planejado::subVaoEscolhivel(m_bloco, sugestao);
    const QString ocupacao = linhaOcupacao(sugestao.ocupado, sugestao.capacidade);
    entrada.subtitulo = ocupacao;
    QStringList linhas{(sugestao.vao + u" • "_s + ocupacao).toHtmlEscaped()};
    const QString lotes = planejado::lotesAtuais(sugestao, m_nf ? m_nf->lote : QString());
    if (!lotes.isEmpty())
        entrada.extras.insert(u"lotes"_s,
                              tr3(u"Lote atual"_s, u"Lote actual"_s, u"Current batch"_s) + u": <b>"_s
                                  + lotes.toHtmlEscaped() + u"</b>"_s);
    if (sugestao.superlotado) {
        entrada.extras.insert(u"aviso"_s, tituloSuperlotacao());
        entrada.extras.insert(u"corAviso"_s, laranjaSuperlotacao.name(QColor::HexArgb));
    }
    entrada.extras.insert(u"linhas"_s, linhas);
    entrada.extras.insert(u"linhaEscolhida"_s, ocupacao.toHtmlEscaped());
    // A sub-bay that cannot be chosen claims no match.
    if (entrada.habilitado)
        porSelo(entrada.extras, planejado::seloDeCompatibilidade(sugestao.codigoCompatibilidade));
    return entrada;
}

void RecebimentoPlanejadoModel::setCliente(const std::optional<ClienteNotaPendente> &cliente)
{
    m_cliente = cliente;
    Q_EMIT changed();
    m_placas.limparEscolha(); // runs setPlaca(none)
}

void RecebimentoPlanejadoModel::setPlaca(const std::optional<PlacaNotaPendente> &placa)
{
    m_placa = placa;
    Q_EMIT changed();
    m_nfs.limparEscolha(); // runs setNfSelecionada(none)
}

void RecebimentoPlanejadoModel::setNfSelecionada(const std::optional<NfPlanejadaGateIn> &nf)
{
    const GuardaResposta guarda(this, nullptr);
    m_escolhaNf.avancar();
    m_blocos.clear();
    m_sugestoes.clear();
    m_vaos.limparEscolha(); // runs setBloco(none), which drops the sub-bay
    if (!guarda.vivo())
        return;

    if (!nf || nf->id == 0) {
        m_nf.reset();
        m_cargaNf->parar();
        limparCampos();
        Q_EMIT changed();
        return;
    }

    m_nf = nf;
    m_viagem = nf->viagem;
    m_produto = nf->produto;
    m_lote = nf->lote;
    m_quantidade = QString::number(nf->qtdplanejada);
    m_modal = nf->modal;
    m_vao = nf->vao;
    m_subVao = nf->subvao;
    if (nf->comPlanejamento) {
        m_cargaNf->parar();
        Q_EMIT changed();
        return;
    }
    const GuardaResposta guardaNf(this, &m_escolhaNf);
    m_cargaNf->recarregar([this, id = nf->id, guardaNf] { return carregarVaos(id, guardaNf); });
    Q_EMIT changed();
}

QCoro::Task<ResultadoAcao> RecebimentoPlanejadoModel::carregarVaos(qint64 idnfxml, GuardaResposta guarda)
{
    Api &api = m_api;
    // Both asked at once, then awaited together.
    QCoro::Task<QList<Bloco>> blocos
        = listaOuVaziaSeFalhar(api.cadastro().CarregarBlocoByTipoOperacaoExceptEmbarque(), "bays");
    QCoro::Task<QList<SugestaoSubVao>> sugestoes
        = listaOuVaziaSeFalhar(api.planejamentoControle().CarregarSugestaoSubVao(idnfxml), "sub-bay suggestions");
    QList<Bloco> recebidos = co_await std::move(blocos);
    QList<SugestaoSubVao> sugeridas = co_await std::move(sugestoes);
    if (!guarda.atual()) {
        if (guarda.vivo())
            qCDebug(lcRecebimento) << "bays of invoice" << idnfxml << "dropped: another invoice is chosen";
        co_return ResultadoAcao::ignorado();
    }
    m_blocos = std::move(recebidos);
    m_sugestoes = std::move(sugeridas);
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

void RecebimentoPlanejadoModel::setBloco(const std::optional<Bloco> &bloco)
{
    m_bloco = bloco;
    Q_EMIT changed();
    m_subVaos.limparEscolha(); // runs setSubVao(none)
}

void RecebimentoPlanejadoModel::setSubVao(const std::optional<SugestaoSubVao> &sugestao)
{
    m_subVaoEscolhido = sugestao;
    Q_EMIT changed();
}

void RecebimentoPlanejadoModel::limparCampos()
{
    m_viagem.clear();
    m_produto.clear();
    m_lote.clear();
    m_quantidade.clear();
    m_modal.clear();
    m_vao.clear();
    m_subVao.clear();
}

bool RecebimentoPlanejadoModel::enviando() const
{
    return m_confirmacao->enviando();
}

void RecebimentoPlanejadoModel::confirmar()
{
    if (carregandoNf())
        return;
    m_confirmacao->executar(
        u"planned receiving confirmation"_s, [this] { return confirmarComPergunta(); },
        [this] {
            // Never a silent end: the clerk may try again.
            if (m_ui)
                m_ui->toastFalha(erroGeral());
        });
}

QCoro::Task<> RecebimentoPlanejadoModel::confirmarComPergunta()
{
    const QPointer<RecebimentoPlanejadoModel> self(this);
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    if (selecaoSuperlotada()) {
        // Named values, not temporaries, across the wait.
        const QString titulo = tituloSuperlotacao();
        const QString texto = tr3(u"A alocação ultrapassa a capacidade do vão. Deseja confirmar mesmo assim?"_s,
                                  u"La asignación supera la capacidad de la bodega. ¿Confirmar de todos modos?"_s,
                                  u"The allocation exceeds the bay capacity. Confirm anyway?"_s);
        const QString confirmar = tr3(u"Confirmar mesmo assim"_s, u"Confirmar de todos modos"_s, u"Confirm anyway"_s);
        const QString cancelar = tr3(u"Cancelar"_s, u"Cancelar"_s, u"Cancel"_s);
        m_confirmacao->passarA(AcaoOcupada::Fase::perguntando);
        const bool sim = co_await ui->confirmar(titulo, texto, confirmar, cancelar);
        if (!self || !sim)
            co_return;
    }
    m_confirmacao->passarA(AcaoOcupada::Fase::enviando);
    const GuardaResposta guarda(this, &m_escolhaNf);
    const ConfirmacaoRecebimentoPlanejado resposta = co_await confirmarRecebimento();
    if (!self)
        co_return;
    m_confirmacao->passarA(AcaoOcupada::Fase::trabalhando);
    if (!resposta.confirmado) {
        ui->toastFalha(resposta.texto);
        co_return;
    }
    // The confirmed invoice leaves the screen; one chosen meanwhile stays.
    if (guarda.atual())
        m_nfs.limparEscolha();
    ui->toastSucesso(tr3(u"Recebimento confirmado com sucesso!"_s, u"Recepción confirmada con éxito!"_s,
                         u"Receipt confirmed successfully!"_s));
}

QCoro::Task<ConfirmacaoRecebimentoPlanejado> RecebimentoPlanejadoModel::confirmarRecebimento()
{
    const auto recusa = [](QString texto) { return ConfirmacaoRecebimentoPlanejado{false, std::move(texto)}; };
    if (!m_nf)
        co_return recusa(tr3(u"Selecione a NFXML planejada"_s, u"Seleccione la GD planificada"_s,
                             u"Select the planned invoice XML"_s));
    bool numero = false;
    const qint64 quantidade = m_quantidade.toLongLong(&numero);
    if (!numero || quantidade <= 0)
        co_return recusa(
            tr3(u"Quantidade planejada inválida"_s, u"Cantidad planificada inválida"_s, u"Invalid planned quantity"_s));
    const qint64 idSubVao
        = m_nf->comPlanejamento ? m_nf->idsubvao : (m_subVaoEscolhido ? m_subVaoEscolhido->idSubVao : 0);
    if (idSubVao <= 0)
        co_return recusa(
            tr3(u"Selecione o Vão e o SubVão"_s, u"Seleccione la Bodega y el Vano"_s, u"Select the Bay and Sub-Bay"_s));
    Api &api = m_api;
    co_return co_await api.planejamentoControle().ConfirmarRecebimentoPlanejado(m_nf->id, idSubVao, quantidade);
}

} // namespace dromik

#include "moc_recebimento_planejado_model.cpp"
