/*
 * Fills a receiving form through three chained dropdowns, client, plate and invoice, then sends
 * the receipt of the chosen invoice to the server. Choosing one level clears the levels below it,
 * and their loaders read the current choice when they run, so a list belongs to what is selected
 * above it. An invoice with planning brings its own sub-bay; one without planning makes the
 * destination object offer bays and sub-bays. Confirming copies the form into an order first, asks
 * about an overcrowded sub-bay if needed, and then sends that copy.
 */
#include "recebimento_planejado_model.h"

#include "api/api.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "recebimento_planejado_regras.h"
#include "servicos.h"
#include "styles/colors.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/numero_digitado.h"

#include <QStringList>

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The colours of an invoice tile's planning mark, green with planning and red without; entradaNf
// turns them into text.
const QColor verdePlanejamento = darken(QColor::fromRgba(0xFF4CAF50), 10);
const QColor vermelhoPlanejamento = QColor::fromRgba(0xFFF44336);

QString erroGeral()
{
    return tr3(u"Erro ao confirmar recebimento planejado"_s, u"Error al confirmar la recepción planificada"_s,
               u"Error confirming planned receipt"_s);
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
    , m_destino(new DestinoSemPlanejamento(m_api, this))
    , m_confirmacao(new AcaoOcupada(this))
{
    // Both helpers' signals are passed on as changed, because podeConfirmar, selecaoSuperlotada
    // and enviando are computed from their state and not stored here.
    connect(m_destino, &DestinoSemPlanejamento::changed, this, &RecebimentoPlanejadoModel::changed);
    connect(m_confirmacao, &AcaoOcupada::faseChanged, this, &RecebimentoPlanejadoModel::changed);
    m_clientes.setCarregador(carregadorPaginadoDe(m_api, &Api::planejamentoControle,
                                                  &ApiPlanejamentoControle::CarregarClientesNotasPendentes,
                                                  tamanhoPagina),
                             tamanhoPagina);
    m_clientes.setAoEscolher([this](const std::optional<ClienteNotaPendente> &c) { setCliente(c); });

    m_placas.setCarregador(
        [this](QString busca, qsizetype inicio) -> QCoro::Task<QList<PlacaNotaPendente>> {
            // No client chosen gives an empty list without a server call. The outer lambda is not
            // a coroutine, so it returns the task of a small one, which captures nothing and
            // therefore needs nothing from its closure once that is gone.
            if (!m_cliente)
                return []() -> QCoro::Task<QList<PlacaNotaPendente>> { co_return {}; }();
            return soALista(
                m_api.planejamentoControle().CarregarPlacasNotasPendentes(m_cliente->id, busca, inicio, tamanhoPagina));
        },
        tamanhoPagina);
    m_placas.setAoEscolher([this](const std::optional<PlacaNotaPendente> &p) { setPlaca(p); });

    m_nfs.setDescricao(&RecebimentoPlanejadoModel::entradaNf);
    m_nfs.setCarregador(
        [this](QString busca, qsizetype inicio) -> QCoro::Task<QList<NfPlanejadaGateIn>> {
            // Both levels are needed, since the query dereferences both optionals.
            if (!m_cliente || !m_placa)
                return []() -> QCoro::Task<QList<NfPlanejadaGateIn>> { co_return {}; }();
            return soALista(m_api.planejamentoControle().CarregarNfPlanejadasGateIn(m_cliente->id, m_placa->placa,
                                                                                    busca, inicio, tamanhoPagina));
        },
        tamanhoPagina);
    m_nfs.setAoEscolher([this](const std::optional<NfPlanejadaGateIn> &nf) { setNfSelecionada(nf); });
}

bool RecebimentoPlanejadoModel::podeConfirmar() const
{
    // An invoice with planning is enough by itself; one without also needs a sub-bay. This is
    // looser than pedidoDoFormulario, which also checks the quantity and the sub-bay's id, so a
    // confirmation allowed here can still be refused there.
    return m_nf && (m_nf->comPlanejamento || m_destino->selectedSubVao());
}

bool RecebimentoPlanejadoModel::selecaoSuperlotada() const
{
    // Concerns just invoices without planning: the sub-bay of a planned one is not checked for
    // crowding here and raises no question.
    const std::optional<SugestaoSubVao> &subVao = m_destino->selectedSubVao();
    return m_nf && !m_nf->comPlanejamento && subVao && subVao->superlotado;
}

EntradaDropdown RecebimentoPlanejadoModel::entradaNf(const NfPlanejadaGateIn &nf)
{
    EntradaDropdown entrada;
    // The invoice id alone would not tell apart two rows of one invoice planned for different
    // sub-bays: invoice 7 in sub-bays 3 and 4 gives "7/3" and "7/4".
    entrada.chave = QString::number(nf.id) + u'/' + QString::number(nf.idsubvao);
    entrada.titulo = planejado::placaDaNota(nf);
    entrada.vazia = nf.id == 0;
    // These lines carry a bold tag, so the server's texts are escaped before they are joined to
    // it. The subtitle below has no markup and takes them raw.
    const QStringList linhas{nf.fabrica.toHtmlEscaped() + u" <b>"_s + nf.lote.toHtmlEscaped() + u"</b>"_s,
                             (nf.modal + u" - "_s + nf.viagem).toHtmlEscaped()};
    entrada.subtitulo = nf.fabrica + u' ' + nf.lote + u'\n' + nf.modal + u" - "_s + nf.viagem;
    entrada.extras.insert(u"linhas"_s, linhas);
    entrada.extras.insert(u"linhasEscolhidas"_s, linhas); // the chosen invoice shows its whole tile
    entrada.extras.insert(u"marca"_s,
                          nf.comPlanejamento
                              ? tr3(u"Com Planejamento"_s, u"Con Planificación"_s, u"With Planning"_s)
                              : tr3(u"Sem Planejamento"_s, u"Sin Planificación"_s, u"Without Planning"_s));
    // Passed on as text with the alpha first, for example "#fff44336" for the red.
    entrada.extras.insert(u"corMarca"_s,
                          (nf.comPlanejamento ? verdePlanejamento : vermelhoPlanejamento).name(QColor::HexArgb));
    return entrada;
}

void RecebimentoPlanejadoModel::setCliente(const std::optional<ClienteNotaPendente> &cliente)
{
    // Stored before the plate is cleared: the clearing runs down through setPlaca to
    // setNfSelecionada, and a list loaded from then on must already see the new client.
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
    // Without a generation this guard only tells whether the model still exists, which is checked
    // after emptying the destination and before any member is touched again.
    const GuardaResposta guarda(this, nullptr);
    // Advanced on clearing too, so that answers requested for the former invoice no longer count
    // as current.
    m_escolhaNf.avancar();
    m_destino->esvaziar();
    if (!guarda.vivo())
        return;

    // Id 0 counts as no invoice, matching the entry that entradaNf marks as empty.
    if (!nf || nf->id == 0) {
        m_nf.reset();
        m_destino->parar();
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
    // The bay and sub-bay come with the invoice, so no suggestions are loaded.
    if (nf->comPlanejamento) {
        m_destino->parar();
        Q_EMIT changed();
        return;
    }
    // The guard is made after the generation advanced, so it stands for this choice and goes stale
    // at the next one.
    m_destino->carregar(nf->id, nf->lote, GuardaResposta(this, &m_escolhaNf));
    Q_EMIT changed();
}

void RecebimentoPlanejadoModel::limparCampos()
{
    // Emits nothing; the caller signals once the whole state is consistent.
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
    // While the invoice is loading its data the tap is ignored, without a message.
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
    const EntregaAoDono entrega(this, lcRecebimento, u"planned receipt confirmation"_s);
    UiPort *ui = m_ui;
    // Without a port neither the question nor the result could be shown, so nothing is sent.
    if (!ui)
        co_return;
    // What is confirmed is the form at the tap, whatever the question's wait.
    const PedidoPlanejado pedido = pedidoDoFormulario();
    if (selecaoSuperlotada()) {
        // Named values, not temporaries, across the wait.
        const QString titulo = planejado::tituloSuperlotacao();
        const QString texto = tr3(u"A alocação ultrapassa a capacidade do vão. Deseja confirmar mesmo assim?"_s,
                                  u"La asignación supera la capacidad de la bodega. ¿Confirmar de todos modos?"_s,
                                  u"The allocation exceeds the bay capacity. Confirm anyway?"_s);
        const QString confirmar = tr3(u"Confirmar mesmo assim"_s, u"Confirmar de todos modos"_s, u"Confirm anyway"_s);
        const QString cancelar = tr3(u"Cancelar"_s, u"Cancelar"_s, u"Cancel"_s);
        m_confirmacao->passarA(AcaoOcupada::Fase::perguntando);
        const std::optional<bool> sim = co_await entrega(ui->confirmar(titulo, texto, confirmar, cancelar));
        // No delivered answer and a "no" end alike: nothing is sent and the form stays as it was.
        if (!sim || !*sim)
            co_return;
    }
    m_confirmacao->passarA(AcaoOcupada::Fase::enviando);
    const GuardaResposta guarda(this, &m_escolhaNf);
    // The call works from its arguments alone, with the order passed by value, so edits to the
    // form during the wait do not change what is sent.
    const std::optional<ConfirmacaoRecebimentoPlanejado> resposta
        = co_await entrega(confirmarRecebimento(&m_api, pedido));
    if (!resposta)
        co_return;
    m_confirmacao->passarA(AcaoOcupada::Fase::trabalhando);
    // Takes the server's refusals and those found in the form alike. The invoice stays selected,
    // so the clerk can correct it and confirm again.
    if (!resposta->confirmado) {
        ui->toastFalha(resposta->texto);
        co_return;
    }
    // The confirmed invoice leaves the screen; one chosen meanwhile stays.
    if (guarda.atual())
        m_nfs.limparEscolha();
    ui->toastSucesso(tr3(u"Recebimento confirmado com sucesso!"_s, u"Recepción confirmada con éxito!"_s,
                         u"Receipt confirmed successfully!"_s));
}

RecebimentoPlanejadoModel::PedidoPlanejado RecebimentoPlanejadoModel::pedidoDoFormulario() const
{
    // Yields either an order or a refusal text, never both; the first failed check decides which
    // text is shown.
    if (!m_nf)
        return {.recusa = tr3(u"Selecione a NFXML planejada"_s, u"Seleccione la GD planificada"_s,
                              u"Select the planned invoice XML"_s)};
    const std::optional<qint64> quantidade = quantidadeAMover(m_quantidade);
    if (!quantidade)
        return {.recusa = tr3(u"Quantidade planejada inválida"_s, u"Cantidad planificada inválida"_s,
                              u"Invalid planned quantity"_s)};
    // A planned invoice uses its own sub-bay, otherwise the selected one counts: selecting sub-bay
    // 42 gives 42, selecting none gives 0, which the next check refuses. A planned invoice whose
    // sub-bay id is 0 is refused there too.
    const qint64 idSubVao = m_nf->comPlanejamento
        ? m_nf->idsubvao
        : (m_destino->selectedSubVao() ? m_destino->selectedSubVao()->idSubVao : 0);
    if (idSubVao <= 0)
        return {.recusa = tr3(u"Selecione o Vão e o SubVão"_s, u"Seleccione la Bodega y el Vano"_s,
                              u"Select the Bay and Sub-Bay"_s)};
    return {.idNf = m_nf->id, .idSubVao = idSubVao, .quantidade = *quantidade};
}

QCoro::Task<ConfirmacaoRecebimentoPlanejado> RecebimentoPlanejadoModel::confirmarRecebimento(Api *api,
                                                                                             PedidoPlanejado pedido)
{
    // A refused order never reaches the server; it comes back as an unconfirmed result, so the
    // caller has one path for showing failures.
    if (!pedido.recusa.isEmpty())
        co_return ConfirmacaoRecebimentoPlanejado{false, pedido.recusa};
    co_return co_await api->planejamentoControle().ConfirmarRecebimentoPlanejado(pedido.idNf, pedido.idSubVao,
                                                                                 pedido.quantidade);
}

} // namespace dromik

#include "moc_recebimento_planejado_model.cpp"
