#pragma once

#include "Interfaces/buffer_recebimento.h"
#include "components/terminal/grade_buffer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class AcaoOcupada;
class GuardaResposta;

// The positions of a buffer block as the clerk sees them: those of the chosen section, up to the tiers chosen,
// laid out as the chosen side's grid of tier rows; the cursor on it and the carousel's item, the side counts,
// and the codes read into the cells. While a read or a choice runs (the buffer's runner is busy) a tap or the
// carousel does not move the cursor.
class GradeDoBuffer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the buffer screens' models")
    Q_PROPERTY(int selectedPos READ selectedPos NOTIFY changed)
    Q_PROPERTY(int selectedTier READ selectedTier NOTIFY changed)
    Q_PROPERTY(int quantidadeLadoA READ quantidadeLadoA NOTIFY changed)
    Q_PROPERTY(int quantidadeLadoB READ quantidadeLadoB NOTIFY changed)
    Q_PROPERTY(int numeroLinhas READ numeroLinhas NOTIFY changed)
    Q_PROPERTY(int numeroPosicoes READ numeroPosicoes NOTIFY changed)
    // Changes at every notification: the grid's cells, read through celula(), follow it.
    Q_PROPERTY(int revisao READ revisao NOTIFY changed)

public:
    GradeDoBuffer(const AcaoOcupada &processo, QObject *parent);

    [[nodiscard]] int selectedPos() const { return int(m_cursor.posicao); }
    [[nodiscard]] int selectedTier() const { return int(m_cursor.linha); }
    [[nodiscard]] int quantidadeLadoA() const;
    [[nodiscard]] int quantidadeLadoB() const;
    [[nodiscard]] int numeroLinhas() const { return int(m_linhas.size()); }
    [[nodiscard]] int numeroPosicoes() const { return m_linhas.isEmpty() ? 0 : int(m_linhas.first().size()); }
    [[nodiscard]] int revisao() const { return m_revisao; }
    // Cell (linha, posicao) of the grid as {nome, codigo, existe}; a tier without that position does not exist.
    Q_INVOKABLE [[nodiscard]] QVariantMap celula(int linha, int posicao) const;

    // Every position of the block, in the server's order.
    [[nodiscard]] const QList<BufferRecebimento> &posicoes() const { return m_posicoes; }
    [[nodiscard]] const buffer::Linhas &linhas() const { return m_linhas; }
    // The cell under the cursor, as an index of the block's positions; none when the cursor is off the grid.
    [[nodiscard]] std::optional<qsizetype> celulaNoCursor() const { return buffer::celula(m_linhas, m_cursor); }
    // The code in cell (linha, posicao) of the grid; none outside it.
    [[nodiscard]] std::optional<QString> codigoNaCelula(qsizetype linha, qsizetype posicao) const;
    // The position's name in cell (linha, posicao); "" outside the grid.
    [[nodiscard]] QString nomeNaCelula(qsizetype linha, qsizetype posicao) const;

    // A tap on a cell of row `linha`.
    Q_INVOKABLE void setSelectedTier(int linha);
    // The carousel settled on `item`: the cursor follows, unless a read or a choice runs.
    Q_INVOKABLE void carrosselParou(int item);
    void setSelectedPos(int posicao);

    // No block: no positions, no grid.
    void esvaziar();
    // A block's positions, before any section is chosen.
    void setPosicoes(QList<BufferRecebimento> posicoes);
    // The section's positions; the grid waits for the tiers and the side.
    void filtrarQuadra(const std::optional<qint64> &quadra);
    // The section's positions up to that tier; the grid waits for the side.
    void filtrarTiers(const std::optional<qint64> &tiers);
    // The side's grid. Side B lists its positions the other way round: the carousel goes to the mirror item,
    // so the same physical position stays in view.
    void mostrarLado(const std::optional<QString> &lado);
    // The block's positions again, under the choices kept.
    void recarregar(QList<BufferRecebimento> posicoes, const std::optional<qint64> &quadra,
                    const std::optional<qint64> &tiers, const std::optional<QString> &lado);
    // An accepted read into the cell fixed when it was sent (an index of the block's positions): the code goes
    // in and the cursor advances; false when that cell is no longer in the grid.
    bool registrarColeta(qsizetype indice, const GuardaResposta &guardaBloco, const QString &codigo);
    // A side cleared on the server: the codes of these rows go.
    void limparCodigos(const buffer::Linhas &linhas);

Q_SIGNALS:
    void changed();
    // The carousel goes to this item, animated.
    void carrosselPara(int item);

private:
    void selecionarQuadra(const std::optional<qint64> &quadra);
    void selecionarTiers(const std::optional<qint64> &tiers);
    void montar(const std::optional<QString> &lado);

    const AcaoOcupada &m_processo;
    int m_revisao = 0;
    int m_itemCarrossel = 0;
    buffer::Cursor m_cursor;
    QList<BufferRecebimento> m_posicoes;
    QList<qsizetype> m_posicoesQuadra; // indices into m_posicoes
    QList<qsizetype> m_posicoesTiers;
    buffer::Linhas m_linhas;
};

} // namespace dromik
