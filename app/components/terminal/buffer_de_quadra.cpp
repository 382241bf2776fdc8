/*
 * Keeps the chain of choices in a buffer, from block to section to number of tiers to side, and
 * passes each one on to the grid. A new block loads its positions, from which the offered
 * sections, tiers and sides are drawn; the drop-downs then serve those lists from memory. Choosing
 * or clearing in a drop-down calls the matching setter, which first clears the drop-down below it,
 * so a change runs down the chain. Answers from the server are checked against the choice they
 * were asked for, and late ones are not applied. Block loads, choices and reads each hold a step
 * of one shared busy counter.
 */
#include "buffer_de_quadra.h"

#include "api/api.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/lista_ou_vazia.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The buffer's block and the choices below it, and a read into the buffer.

namespace dromik {

namespace {

// Keeps the first of each value in the order met: 3, 1, 3, 2 becomes 3, 1, 2. The search is
// linear, which suits the few distinct values of a block.
template<class T> QList<T> distintos(QList<T> valores)
{
    QList<T> unicos;
    for (T &v : valores) {
        if (!unicos.contains(v))
            unicos.append(std::move(v));
    }
    return unicos;
}

// Wraps a list already in memory as the task a drop-down's loader returns. The parameter is a
// copy, so clearing the member list meanwhile does not disturb it.
template<class T> QCoro::Task<QList<T>> jaCarregada(QList<T> lista)
{
    co_return lista;
}

} // namespace

// Members are initialised in the order the header declares them: m_grade takes *m_processo, so
// m_processo must stay declared before it.
BufferDeQuadra::BufferDeQuadra(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_processo(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_grade(new GradeDoBuffer(*m_processo, this))
    , m_quadras(this)
    , m_tiers(this)
    , m_lados(this)
    , m_finalizacao(new FinalizacaoDoBuffer(m_api, m_ui, *this))
{
    // processando has no signal of its own; it is announced through changed.
    connect(m_processo, &AcaoOcupada::ocupadaChanged, this, &BufferDeQuadra::changed);
    connect(m_grade, &GradeDoBuffer::carrosselPara, this, &BufferDeQuadra::carrosselPara);
    // The finalize button reads the side counts and the section.
    connect(m_grade, &GradeDoBuffer::changed, m_finalizacao, &FinalizacaoDoBuffer::changed);
    connect(this, &BufferDeQuadra::changed, m_finalizacao, &FinalizacaoDoBuffer::changed);

    m_quadras.setDescricao([this](const qint64 &quadra) {
        const QList<BufferRecebimento> &posicoes = m_grade->posicoes();
        // The section's first position decides for the whole section: type 2 gives "7 - Buffer In"
        // for section 7, and another type, or no position found, gives "7 - Buffer Out".
        const auto primeira = std::find_if(posicoes.cbegin(), posicoes.cend(),
                                           [&](const BufferRecebimento &p) { return p.posicao.quadra == quadra; });
        const bool entrada = primeira != posicoes.cend() && primeira->idTipoPosicao == 2;
        EntradaDropdown e{.chave = QString::number(quadra),
                          .titulo = QString::number(quadra) + (entrada ? u" - Buffer In"_s : u" - Buffer Out"_s)};
        e.extras.insert(u"escolhido"_s, QString::number(quadra));
        return e;
    });
    // Both arguments are ignored: the whole list is given each time, as it stands at the moment of
    // the call.
    m_quadras.setCarregador([this](QString, qsizetype) { return jaCarregada(m_listaQuadras); });
    m_quadras.setAoEscolher([this](const std::optional<qint64> &q) { setSelectedQuadra(q); });

    m_tiers.setCarregador([this](QString, qsizetype) { return jaCarregada(m_listaTiers); });
    m_tiers.setAoEscolher([this](const std::optional<qint64> &t) { setSelectedTiers(t); });

    // A position may have an empty side; its entry is marked as such instead of being just a blank
    // title.
    m_lados.setDescricao(
        [](const QString &lado) { return EntradaDropdown{.chave = lado, .titulo = lado, .vazia = lado.isEmpty()}; });
    m_lados.setCarregador([this](QString, qsizetype) { return jaCarregada(QList<QString>(m_listaLados)); });
    m_lados.setAoEscolher([this](const std::optional<QString> &l) { setSelectedLado(l); });
}

QString BufferDeQuadra::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

BufferDeQuadra::TextosFinalizar BufferDeQuadra::textosFinalizar() const
{
    return TextosFinalizar{
        .titulo = tr3(u"Finalizar Buffer"_s, u"Finalizar Buffer"_s, u"Finish Buffer"_s),
        .confirmar = tr3(u"Finalizar"_s, u"Finalizar"_s, u"Finish"_s),
        .falha = tr3(u"Falha ao Finalizar Buffer"_s, u"Fallo al Finalizar Buffer"_s, u"Failed to Finish Buffer"_s),
        .sucesso = u"Buffer liberado"_s};
}

void BufferDeQuadra::marcarBufferInFinalizado(qint64 finalizado)
{
    // Changes this object's own copy of the block; without a block there is nothing to mark.
    if (m_bloco)
        m_bloco->bufferinfinalizado = finalizado;
}

QCoro::Task<> BufferDeQuadra::carregarBloco(std::optional<Bloco> bloco, bool carregar)
{
    const EntregaAoDono entrega(this, lcRecebimento, u"buffer positions"_s);
    // Lives in the coroutine's frame, so the busy flag stays set across the wait and on each early
    // return.
    const auto passo = m_processo->passo();
    // Comes before anything is cleared: from here on an answer for the previous block is out of
    // date.
    m_escolhaBloco.avancar();
    m_quadras.limparEscolha(); // runs setSelectedQuadra(none), which clears tiers and side
    m_bloco = bloco;
    m_grade->esvaziar();
    m_listaQuadras.clear();
    m_listaLados.clear();
    m_listaTiers.clear();
    Q_EMIT changed();
    // A block given without `carregar` is kept as the current one, with empty lists and an empty
    // grid.
    if (!bloco || !carregar)
        co_return;
    // Taken after avancar(), so it stands for this choice; taken earlier, it would count its own
    // answer as outdated.
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QCoro::Task<Carregado<QList<BufferRecebimento>>> busca
        = listaOuVaziaSeFalhar(m_api.recebimento().getBufferInBloco(bloco->id), "buffer positions");
    std::optional<QList<BufferRecebimento>> posicoes = co_await entrega(std::move(busca));
    // The model is gone: no member may be touched, and no signal sent.
    if (!posicoes)
        co_return;
    if (guarda.atual()) {
        QList<qint64> quadras;
        QList<QString> lados;
        QList<qint64> tiers;
        for (const BufferRecebimento &p : std::as_const(*posicoes)) {
            quadras.append(p.posicao.quadra);
            lados.append(p.posicao.lado);
            tiers.append(p.posicao.tier);
        }
        // Sections are offered in ascending order, while sides and tiers keep the order in which
        // the positions came.
        m_listaQuadras = distintos(quadras);
        std::sort(m_listaQuadras.begin(), m_listaQuadras.end());
        m_listaLados = distintos(lados);
        m_listaTiers = distintos(tiers);
        // Last, because the move empties the list the loop above reads.
        m_grade->setPosicoes(std::move(*posicoes));
    }
    Q_EMIT changed();
}

QCoro::Task<> BufferDeQuadra::recarregarPosicoes()
{
    Api &api = m_api;
    if (!m_bloco)
        co_return;
    // Does not advance the generation: a reload belongs to the block already chosen and is dropped
    // only when another block is picked. It takes no busy step of its own either.
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QCoro::Task<Carregado<QList<BufferRecebimento>>> busca
        = listaOuVaziaSeFalhar(api.recebimento().getBufferInBloco(m_bloco->id), "buffer positions");
    Carregado<QList<BufferRecebimento>> posicoes = co_await std::move(busca);
    // A reload that failed would empty the grid the reads are placed in: the grid shown stays.
    if (!guarda.atual() || posicoes.falhou())
        co_return;
    // The choices are read now, not when the request went out, so a tier count or side picked
    // during the wait is respected.
    m_grade->recarregar(std::move(posicoes), m_quadra, m_numeroTiers, m_lado);
    Q_EMIT changed();
}

void BufferDeQuadra::setSelectedQuadra(const std::optional<qint64> &quadra)
{
    lancarEmSegundoPlano(this, u"section choice"_s, [this, quadra] { return escolherQuadra(quadra); });
}

QCoro::Task<> BufferDeQuadra::escolherQuadra(std::optional<qint64> quadra)
{
    const EntregaAoDono entrega(this, lcRecebimento, u"finalized state of the section"_s);
    const auto passo = m_processo->passo();
    // Advances for a cleared section too, so the finalized state of the section just left cannot
    // arrive afterwards and be shown.
    m_escolhaQuadra.avancar();
    m_tiers.limparEscolha(); // runs setSelectedTiers(none), which clears the side
    m_quadra = quadra;
    m_grade->filtrarQuadra(quadra);
    // Shows the new section at once; the signal at the end follows the server's answer.
    Q_EMIT changed();
    // Only a real section of a known block is asked about; clearing the choice sends no request.
    if (quadra && m_bloco) {
        const GuardaResposta guarda(this, &m_escolhaQuadra);
        const std::optional<bool> finalizada
            = co_await entrega(m_finalizacao->consultarFinalizada(m_bloco->id, *quadra));
        if (!finalizada)
            co_return;
        // Another section may have been chosen during the wait, and its finalize button must not
        // take this answer.
        if (guarda.atual())
            m_finalizacao->setBufferFinalizado(*finalizada);
    }
    Q_EMIT changed();
}

void BufferDeQuadra::setSelectedTiers(const std::optional<qint64> &tiers)
{
    const auto passo = m_processo->passo();
    // Clears the side before the new count is set, so the grid never shows the old side with the
    // new number of tiers.
    m_lados.limparEscolha(); // runs setSelectedLado(none)
    m_numeroTiers = tiers;
    m_grade->filtrarTiers(tiers);
    Q_EMIT changed();
}

void BufferDeQuadra::setSelectedLado(const std::optional<QString> &lado)
{
    const auto passo = m_processo->passo();
    m_lado = lado;
    m_grade->mostrarLado(lado);
    Q_EMIT changed();
}

VarianteDeLeitura::Politica BufferDeQuadra::politicaDeLeitura() const
{
    return {.esperarRecusa = false, .avisarSucesso = false};
}

VarianteDeLeitura::Textos BufferDeQuadra::textosDaLeitura() const
{
    return {.tituloFalha = tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s)};
}

QCoro::Task<> BufferDeQuadra::lerComProcesso(QString nome, std::function<QCoro::Task<>()> leitura)
{
    // Held until the read has come back. The counter allows overlap: of two reads running
    // together, the first to end leaves the flag set.
    const auto passo = m_processo->passo();
    Q_EMIT changed();
    // Handed to executarAcao as the closing step, so the focus request does not depend on the read
    // succeeding.
    std::function<void()> fim = [this] {
        Q_EMIT focoNaUnit();
        Q_EMIT changed();
    };
    // Named values handed over by move: this compiler destroys temporaries of a co_await's call twice.
    co_await executarAcao(this, std::move(nome), std::move(leitura), std::move(fim));
}

} // namespace dromik

#include "moc_buffer_de_quadra.cpp"
