/*
 * Carries out what the clerk does with a chosen section: closing it into a lot, resetting it,
 * emptying one side, and storing an accepted read in its cell. The reset and clear questions start
 * a second task for the request once the answer is yes. A guard taken before a wait tells
 * afterwards whether the section or block is still the chosen one, and the shared positions and
 * flags are written after that check. Success is recognised by the exact text of the server's
 * answer. The screen rereads the state on changed().
 */
#include "Interfaces/limpar_buffer.h"
#include "Interfaces/lote.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_automatico.h"
#include "buffer_de_quadra.h"
#include "components/dialogo_de.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/lista_ou_vazia.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

// Finalizing, resetting and clearing the buffer, and a read accepted into it.

namespace dromik {

namespace {

const QUrl dialogoFinalizar(u"qrc:/Dromik/components/FinalizarBufferDialog.qml"_s);

} // namespace

// A derived model may replace these texts. The success text equals the server's answer, but
// finalizarBuffer() compares with its own literal, so changing it here does not affect what counts
// as accepted.
BufferDeQuadra::TextosFinalizar BufferDeQuadra::textosFinalizar() const
{
    return TextosFinalizar{
        .titulo = tr3(u"Finalizar Buffer"_s, u"Finalizar Buffer"_s, u"Finish Buffer"_s),
        .confirmar = tr3(u"Finalizar"_s, u"Finalizar"_s, u"Finish"_s),
        .falha = tr3(u"Falha ao Finalizar Buffer"_s, u"Fallo al Finalizar Buffer"_s, u"Failed to Finish Buffer"_s),
        .sucesso = u"Buffer liberado"_s};
}

void BufferDeQuadra::pressionarFinalizar()
{
    if (botaoFinalizar() == 1)
        lancarEmSegundoPlano(this, u"buffer finalization"_s, [this] { return finalizarBuffer(); });
    else
        lancarEmSegundoPlano(this, u"buffer reset question"_s, [this] { return resetarBuffer(); });
}

QCoro::Task<> BufferDeQuadra::finalizarBuffer()
{
    const QPointer<BufferDeQuadra> self(this);
    Api &api = m_api;
    UiPort *ui = m_ui;
    if (!ui || !m_bloco || !m_quadra)
        co_return;
    // Taken before the first wait, so choosing another section while the lots load or the dialog
    // is open cancels the request. A new block clears the section too, so this guard also covers
    // m_bloco.
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    // Copied now, because the request goes out after two waits and must name the section the clerk
    // started from.
    const qint64 idBloco = m_bloco->id;
    const qint64 quadra = *m_quadra;
    QCoro::Task<QList<Lote>> busca
        = listaOuVaziaSeFalhar(api.cadastro().getLoteByBlocoBufferInQuadra(idBloco, quadra), "lots");
    const QList<Lote> lotes = co_await std::move(busca);
    if (!self)
        co_return;
    qCInfo(lcRecebimento) << "finalizar buffer";
    m_lotesFinalizar.clear();
    for (const Lote &lote : lotes)
        m_lotesFinalizar << lote.descricao;
    // Sent before the dialog opens, so that it finds the new lots in the model it is given.
    Q_EMIT changed();
    const TextosFinalizar textos = textosFinalizar();
    QVariantMap propriedades;
    propriedades.insert(u"modelo"_s, QVariant::fromValue(this));
    propriedades.insert(u"title"_s, textos.titulo);
    propriedades.insert(u"textoFinalizar"_s, textos.confirmar);
    const std::optional<int> escolha = co_await abrirDialogoDe<int>(*ui, dialogoFinalizar, propriedades);
    if (!self || !guarda.atual() || !escolha)
        co_return;
    const qsizetype indice = *escolha;
    // An index outside the list sends lot 0: with two lots, 1 gives the second lot's id, while 2
    // or -1 gives 0.
    const qint64 idLote = indice >= 0 && indice < lotes.size() ? lotes.at(indice).id : 0;
    const QString quem = usuario();
    const QString resposta = co_await api.recebimentoAutomatico().finalizarBufferIn(idBloco, quadra, idLote, quem);
    if (!self)
        co_return;
    if (resposta == u"Buffer liberado"_s) {
        // The flags belong to the section on show, so they change if it is still the same one; the
        // toast appears either way, since the server did accept.
        if (guarda.atual()) {
            m_bloco->bufferinfinalizado = 1;
            m_bufferFinalizado = true;
        }
        ui->toastSucesso(textos.sucesso);
    } else {
        // The dialog is not awaited, so changed() below goes out without the clerk having to close
        // it.
        [[maybe_unused]] auto dialogo = ui->mensagem(textos.falha, resposta, u"Ok"_s);
    }
    Q_EMIT changed();
}

QCoro::Task<> BufferDeQuadra::resetarBuffer()
{
    const EntregaAoDono entrega(this, lcRecebimento, u"answer to the reset question"_s);
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    const QString titulo = tr3(u"Resetar Buffer"_s, u"Reiniciar Buffer"_s, u"Reset Buffer"_s);
    const std::optional<bool> resetar = co_await entrega(ui->confirmar(titulo, QString(), textoSim(), textoNao()));
    // No value means there is no answer to act on, and the coroutine leaves without using a
    // member. A "no" is a value: it skips the reset but still reaches changed().
    if (!resetar)
        co_return;
    if (*resetar)
        lancarEmSegundoPlano(this, u"buffer reset"_s, [this] { return resetarBufferIn(); });
    Q_EMIT changed();
}

QCoro::Task<> BufferDeQuadra::resetarBufferIn()
{
    Api &api = m_api;
    if (!m_bloco || !m_quadra)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    const QString quem = usuario();
    const QString resposta = co_await api.recebimentoAutomatico().resetarBuffer(m_bloco->id, *m_quadra, quem);
    // Checked before the members are used again: a section chosen during the wait must not receive
    // the former one's reset.
    if (!guarda.atual())
        co_return;
    if (resposta == u"OK"_s) {
        m_bloco->bufferinfinalizado = 0;
        m_bufferFinalizado = false;
    }
    Q_EMIT changed();
}

void BufferDeQuadra::pedirLimpeza()
{
    if (m_bufferFinalizado)
        return;
    lancarEmSegundoPlano(this, u"clear side question"_s, [this] { return dropdownLimparBuffer(); });
}

QCoro::Task<> BufferDeQuadra::dropdownLimparBuffer()
{
    const QPointer<BufferDeQuadra> self(this);
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    const QString titulo = tr3(u"Limpar Buffer"_s, u"Limpiar Buffer"_s, u"Clear Buffer"_s);
    // Reads "Lado: A" for side A. With no side chosen the name stays blank, and limparBuffer()
    // then returns without a request.
    const QString texto = tr3(u"Lado: "_s, u"Lado: "_s, u"Side: "_s) + m_lado.value_or(QString());
    const bool limpar = co_await ui->confirmar(titulo, texto, textoSim(), textoNao());
    if (!self)
        co_return;
    if (limpar)
        lancarEmSegundoPlano(this, u"clear side"_s, [this] { return limparBuffer(); });
    Q_EMIT changed();
}

QCoro::Task<> BufferDeQuadra::limparBuffer()
{
    Api &api = m_api;
    if (!m_bloco || !m_quadra || !m_lado)
        co_return;
    // This guard follows the section. A new tier count or side during the wait leaves it current,
    // which is why the rows are copied below.
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    const buffer::Linhas linhas = m_linhas; // the rows on show when the clerk said yes
    LimparBuffer limpeza{
        .idBloco = m_bloco->id, .sequenciaQuadra = *m_quadra, .lados = {*m_lado}, .usuario = usuario()};
    const QString resposta = co_await api.recebimentoAutomatico().putLimparBufferIn(std::move(limpeza));
    if (!guarda.atual())
        co_return;
    if (resposta == u"buffer limpado"_s) {
        for (const QList<qsizetype> &linha : linhas) {
            for (const qsizetype i : linha) {
                // recarregarPosicoes() may have put in a shorter list during the wait without a
                // new section choice: index 11 is skipped if 10 positions remain.
                if (i < m_posicoes.size())
                    m_posicoes[i].posicao.codigobarra.clear();
            }
        }
    }
    Q_EMIT changed();
}

bool BufferDeQuadra::registrarColeta(qsizetype indice, const GuardaResposta &guardaBloco, const QString &codigo)
{
    // Where the cell stands in the grid now.
    buffer::Cursor onde{-1, -1};
    // An index has meaning just for the block it was taken from. The cell is searched for by that
    // index, not by its old row and column, because a change of side or tiers may have moved or
    // removed it.
    if (guardaBloco.atual()) {
        for (qsizetype r = 0; r < m_linhas.size() && onde.linha < 0; ++r) {
            const qsizetype p = m_linhas.at(r).indexOf(indice);
            if (p >= 0)
                onde = {r, p};
        }
    }
    if (onde.linha < 0) {
        qCDebug(lcRecebimento) << "read" << codigo << "accepted for a cell no longer shown: reloading";
        return false;
    }
    // The index was found in the grid, so it is valid in m_posicoes, and the first row used next
    // exists.
    m_posicoes[indice].posicao.codigobarra = codigo;
    const buffer::Avanco avanco = buffer::avancar(onde, m_linhas.size(), m_linhas.first().size());
    m_cursor = avanco.cursor;
    if (avanco.carrossel) {
        // Set at once, without waiting for the carousel to settle, so a change of side in between
        // mirrors from the new place.
        m_itemCarrossel = int(avanco.cursor.posicao);
        Q_EMIT carrosselPara(m_itemCarrossel);
    }
    Q_EMIT changed();
    return true;
}

QCoro::Task<> BufferDeQuadra::recarregarPosicoes()
{
    Api &api = m_api;
    if (!m_bloco)
        co_return;
    // Reloading does not advance the block's generation, so reads already sent for this block
    // remain current; a new block chosen during the wait makes this answer be dropped.
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QCoro::Task<QList<BufferRecebimento>> busca
        = listaOuVaziaSeFalhar(api.recebimento().getBufferInBloco(m_bloco->id), "buffer positions");
    QList<BufferRecebimento> posicoes = co_await std::move(busca);
    if (!guarda.atual())
        co_return;
    m_posicoes = std::move(posicoes);
    // The old indices refer to the replaced list. filtrarTiers() reads the result of
    // filtrarQuadra(), so the order matters, and the grid is rebuilt last, if one was on show.
    filtrarQuadra();
    filtrarTiers();
    if (!m_linhas.isEmpty())
        montarGrade();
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
    // Held to the end of the coroutine, so this read still counts as busy while `fim` runs; when
    // the last step ends, the flag's own signal brings a further changed().
    const auto passo = m_processo->passo();
    Q_EMIT changed();
    std::function<void()> fim = [this] {
        Q_EMIT focoNaUnit();
        Q_EMIT changed();
    };
    // Named values handed over by move: this compiler destroys temporaries of a co_await's call twice.
    co_await executarAcao(this, std::move(nome), std::move(leitura), std::move(fim));
}

} // namespace dromik
