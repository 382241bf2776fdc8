/*
 * Holds the chain of choices (block, section, number of tiers, side) and turns it into the grid of
 * rows on the screen. carregarBloco() fills m_posicoes; filtrarQuadra(), filtrarTiers() and
 * montarGrade() narrow it in that order, handing on indices into the list, so their results must
 * be redone or emptied when the list is replaced. A choice first clears the drop-down below it,
 * whose callback runs the next setter with none. Server answers are checked against a generation
 * counter, so one overtaken by a newer choice is not stored. The screen follows one signal,
 * changed().
 */
#include "buffer_de_quadra.h"

#include "api/api.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_automatico.h"
#include "class/sessao_usuario.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/lista_ou_vazia.h"
#include "utils/logging.h"
#include "utils/propriedade.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

// The buffer's choices, the grid of positions they give and what the screen reads of it.

namespace dromik {

namespace {

// Keeps the first of each value in the order met: 3, 1, 3, 2 gives 3, 1, 2. The search is linear,
// which suits the short lists of sections, sides and tiers.
template<class T> QList<T> distintos(QList<T> valores)
{
    QList<T> unicos;
    for (T &v : valores) {
        if (!unicos.contains(v))
            unicos.append(std::move(v));
    }
    return unicos;
}

// Wraps a list already in memory as the task a drop-down's loader must return. The list is taken
// by value, so a later change of the member it came from does not reach it.
template<class T> QCoro::Task<QList<T>> jaCarregada(QList<T> lista)
{
    co_return lista;
}

} // namespace

BufferDeQuadra::BufferDeQuadra(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_processo(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_quadras(this)
    , m_tiers(this)
    , m_lados(this)
{
    // processando() is read from m_processo but notifies through changed(), so the busy flag's own
    // signal is passed on.
    connect(m_processo, &AcaoOcupada::ocupadaChanged, this, &BufferDeQuadra::changed);

    // The first position found in a section decides its label: type 2 gives "7 - Buffer In" for
    // section 7, another type gives "7 - Buffer Out".
    m_quadras.setDescricao([this](const qint64 &quadra) {
        const auto primeira = std::find_if(m_posicoes.cbegin(), m_posicoes.cend(),
                                           [&](const BufferRecebimento &p) { return p.posicao.quadra == quadra; });
        const bool entrada = primeira != m_posicoes.cend() && primeira->idTipoPosicao == 2;
        EntradaDropdown e{.chave = QString::number(quadra),
                          .titulo = QString::number(quadra) + (entrada ? u" - Buffer In"_s : u" - Buffer Out"_s)};
        e.extras.insert(u"escolhido"_s, QString::number(quadra));
        return e;
    });
    // The loaders ignore the search text and the page. They read the member when called, so they
    // offer the lists of the block loaded last.
    m_quadras.setCarregador([this](QString, qsizetype) { return jaCarregada(m_listaQuadras); });
    m_quadras.setAoEscolher([this](const std::optional<qint64> &q) { setSelectedQuadra(q); });

    m_tiers.setCarregador([this](QString, qsizetype) { return jaCarregada(m_listaTiers); });
    m_tiers.setAoEscolher([this](const std::optional<qint64> &t) { setSelectedTiers(t); });

    m_lados.setDescricao(
        [](const QString &lado) { return EntradaDropdown{.chave = lado, .titulo = lado, .vazia = lado.isEmpty()}; });
    m_lados.setCarregador([this](QString, qsizetype) { return jaCarregada(QList<QString>(m_listaLados)); });
    m_lados.setAoEscolher([this](const std::optional<QString> &l) { setSelectedLado(l); });

    // Connected first, so the views' bindings see the new revision.
    connect(this, &BufferDeQuadra::changed, this, [this] { ++m_revisao; });
}

QString BufferDeQuadra::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

// Counts over m_posicoesQuadra, the whole section, so the number of tiers chosen does not change
// it.
int BufferDeQuadra::quantidadeLadoA() const
{
    return int(buffer::ocupadas(m_posicoes, m_posicoesQuadra, u"A"_s));
}

int BufferDeQuadra::quantidadeLadoB() const
{
    return int(buffer::ocupadas(m_posicoes, m_posicoesQuadra, u"B"_s));
}

int BufferDeQuadra::verificarBufferFinalizar() const
{
    return buffer::estado(m_bufferFinalizado, quantidadeLadoA(), quantidadeLadoB());
}

int BufferDeQuadra::botaoFinalizar() const
{
    // The section number matters in both branches: with section 0, state 2 gives 3 and state 1
    // gives 0; with section 5 they give 2 and 1.
    const int estado = verificarBufferFinalizar();
    if (estado == 2)
        return quadraNaoZero() ? 2 : 3;
    return quadraNaoZero() && estado == 1 ? 1 : 0;
}

QVariantMap BufferDeQuadra::celula(int linha, int posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    // The three keys are filled for a missing cell too, with empty texts, so a binding does not
    // read an undefined value.
    QVariantMap dados;
    dados.insert(u"existe"_s, i.has_value());
    dados.insert(u"nome"_s, i ? m_posicoes.at(*i).posicao.nomeposicao : QString());
    dados.insert(u"codigo"_s, i ? m_posicoes.at(*i).posicao.codigobarra : QString());
    return dados;
}

std::optional<QString> BufferDeQuadra::codigoNaCelula(qsizetype linha, qsizetype posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    // None means there is no such cell; a cell that exists without a code gives an empty string
    // instead.
    if (!i)
        return std::nullopt;
    return m_posicoes.at(*i).posicao.codigobarra;
}

QString BufferDeQuadra::nomeNaCelula(qsizetype linha, qsizetype posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    return i ? m_posicoes.at(*i).posicao.nomeposicao : QString();
}

QCoro::Task<> BufferDeQuadra::carregarBloco(std::optional<Bloco> bloco, bool carregar)
{
    const QPointer<BufferDeQuadra> self(this);
    const auto passo = m_processo->passo();
    // Advanced before anything else, so the answer of a load still under way no longer counts as
    // current.
    m_escolhaBloco.avancar();
    m_quadras.limparEscolha(); // runs setSelectedQuadra(none), which clears tiers and side
    m_bloco = bloco;
    // The lists below hold indices into m_posicoes, so they are emptied together with it; one left
    // over would point past the end.
    m_posicoes.clear();
    m_posicoesQuadra.clear();
    m_posicoesTiers.clear();
    m_linhas.clear();
    m_listaQuadras.clear();
    m_listaLados.clear();
    m_listaTiers.clear();
    Q_EMIT changed();
    if (!bloco || !carregar)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QCoro::Task<QList<BufferRecebimento>> busca
        = listaOuVaziaSeFalhar(m_api.recebimento().getBufferInBloco(bloco->id), "buffer positions");
    QList<BufferRecebimento> posicoes = co_await std::move(busca);
    // The object may be gone after the wait, so this test comes before the guard and the members
    // are used.
    if (!self)
        co_return;
    if (guarda.atual()) {
        m_posicoes = std::move(posicoes);
        QList<qint64> quadras;
        QList<QString> lados;
        QList<qint64> tiers;
        for (const BufferRecebimento &p : std::as_const(m_posicoes)) {
            quadras.append(p.posicao.quadra);
            lados.append(p.posicao.lado);
            tiers.append(p.posicao.tier);
        }
        // Sections are sorted by number; sides and tiers stay in the order in which the positions
        // first name them.
        m_listaQuadras = distintos(quadras);
        std::sort(m_listaQuadras.begin(), m_listaQuadras.end());
        m_listaLados = distintos(lados);
        m_listaTiers = distintos(tiers);
    }
    Q_EMIT changed();
}

void BufferDeQuadra::setSelectedQuadra(const std::optional<qint64> &quadra)
{
    lancarEmSegundoPlano(this, u"section choice"_s, [this, quadra] { return escolherQuadra(quadra); });
}

QCoro::Task<> BufferDeQuadra::escolherQuadra(std::optional<qint64> quadra)
{
    const QPointer<BufferDeQuadra> self(this);
    // Held until the coroutine ends, so processando() stays true during the wait for the server.
    const auto passo = m_processo->passo();
    m_escolhaQuadra.avancar();
    m_tiers.limparEscolha(); // runs setSelectedTiers(none), which clears the side
    m_quadra = quadra;
    // The positions are narrowed and announced before the server is asked, so the side counts do
    // not wait for the answer.
    filtrarQuadra();
    Q_EMIT changed();
    if (quadra && m_bloco) {
        const GuardaResposta guarda(this, &m_escolhaQuadra);
        QString resposta;
        try {
            resposta = co_await m_api.recebimentoAutomatico().getQuadraFinalizada(m_bloco->id, *quadra);
        } catch (const std::exception &e) {
            // A failed lookup is logged and leaves the answer empty, which then counts as not
            // finalized.
            qCWarning(lcRecebimento) << "finalized section lookup failed:" << e.what();
        }
        if (!self)
            co_return;
        if (guarda.atual())
            m_bufferFinalizado = resposta == u"FINALIZADO"_s;
    }
    Q_EMIT changed();
}

void BufferDeQuadra::filtrarQuadra()
{
    // Sections 1, 2, 1 with section 1 chosen give the indices 0 and 2; without a section the
    // result is empty.
    m_posicoesQuadra.clear();
    for (qsizetype i = 0; i < m_posicoes.size(); ++i) {
        if (m_quadra && m_posicoes.at(i).posicao.quadra == *m_quadra)
            m_posicoesQuadra.append(i);
    }
}

void BufferDeQuadra::setSelectedTiers(const std::optional<qint64> &tiers)
{
    const auto passo = m_processo->passo();
    m_lados.limparEscolha(); // runs setSelectedLado(none)
    m_numeroTiers = tiers;
    filtrarTiers();
    // Clearing the side has just run montarGrade() over the former tiers, so the rows are emptied
    // here and come back when a side is picked.
    m_linhas.clear();
    Q_EMIT changed();
}

void BufferDeQuadra::filtrarTiers()
{
    // The limit is inclusive: 3 keeps tiers up to and including 3. No choice counts as 0.
    const qint64 limite = m_numeroTiers.value_or(0);
    m_posicoesTiers.clear();
    for (const qsizetype i : std::as_const(m_posicoesQuadra)) {
        if (m_posicoes.at(i).posicao.tier <= limite)
            m_posicoesTiers.append(i);
    }
}

void BufferDeQuadra::setSelectedLado(const std::optional<QString> &lado)
{
    const auto passo = m_processo->passo();
    // Read before montarGrade() replaces the rows: without a grid on show there is no place to
    // keep.
    const bool carrosselNaTela = !m_linhas.isEmpty();
    m_lado = lado;
    montarGrade();
    Q_EMIT changed();
    // Side B lists its positions the other way round: the same physical position stays in view.
    if (carrosselNaTela && !m_linhas.isEmpty()) {
        // Mirrors the index: with 10 positions, item 2 becomes 10 - 1 - 2 = 7. If the new row is
        // shorter the result can fall below zero, hence the floor of 0 below.
        const int item = int(m_linhas.first().size()) - 1 - m_itemCarrossel;
        Q_EMIT carrosselPara(std::max(0, item));
    }
    Q_EMIT changed();
}

void BufferDeQuadra::montarGrade()
{
    m_linhas = buffer::montarLinhas(m_posicoes, m_posicoesTiers, m_lado);
}

void BufferDeQuadra::setSelectedTier(int linha)
{
    // A tap during a read or a choice is dropped, so the cursor's row does not move under it.
    if (processando())
        return;
    m_cursor.linha = linha;
    Q_EMIT changed();
}

void BufferDeQuadra::carrosselParou(int item)
{
    // Stored even while busy, because setSelectedLado() mirrors from where the carousel really
    // stands; the cursor waits for an idle moment.
    m_itemCarrossel = item;
    if (!processando())
        setSelectedPos(item);
}

void BufferDeQuadra::setSelectedPos(int posicao)
{
    definirPropriedade(this, m_cursor.posicao, posicao, &BufferDeQuadra::changed);
}

} // namespace dromik

#include "moc_buffer_de_quadra.cpp"
