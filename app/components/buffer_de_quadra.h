#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/buffer_recebimento.h"
#include "components/dropdown_de.h"
#include "components/grade_buffer.h"
#include "components/variante_de_leitura.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The buffer of a bridge-crane block, as the screens that read units into it share it: the block's positions,
// the section, how many tiers and the side the clerk picks (each choice clearing those below it through
// their drop-downs), the side's grid of tier rows with the cursor and the carousel, the side counts, and
// finalizing the section into a lot, resetting it and clearing a side. What a read sends is the screen's; the
// policy and texts of a read into the buffer are given here: a server's refusal in the "Falha ao Coletar"
// dialog, not waited for, and no toast on acceptance.
class BufferDeQuadra : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the buffer screens' models")
    Q_PROPERTY(dromik::DropdownBusca *quadraDropdown READ quadraDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tiersDropdown READ tiersDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *ladoDropdown READ ladoDropdown CONSTANT)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    Q_PROPERTY(int selectedPos READ selectedPos NOTIFY changed)
    Q_PROPERTY(int selectedTier READ selectedTier NOTIFY changed)
    Q_PROPERTY(int quantidadeLadoA READ quantidadeLadoA NOTIFY changed)
    Q_PROPERTY(int quantidadeLadoB READ quantidadeLadoB NOTIFY changed)
    Q_PROPERTY(int verificarBufferFinalizar READ verificarBufferFinalizar NOTIFY changed)
    Q_PROPERTY(bool bufferFinalizado READ bufferFinalizado NOTIFY changed)
    // A section other than 0 is chosen (none counts as not 0, as the finalize button reads it).
    Q_PROPERTY(bool quadraNaoZero READ quadraNaoZero NOTIFY changed)
    // How the finalize button shows: 0 grey "Finalizar", 1 green "Finalizar", 2 amber "Desfinalizar",
    // 3 grey "Desfinalizar". Only 1 finalizes; every other one asks to reset.
    Q_PROPERTY(int botaoFinalizar READ botaoFinalizar NOTIFY changed)
    Q_PROPERTY(int numeroLinhas READ numeroLinhas NOTIFY changed)
    Q_PROPERTY(int numeroPosicoes READ numeroPosicoes NOTIFY changed)
    // Changes at every notification: the grid's cells, read through celula(), follow it.
    Q_PROPERTY(int revisao READ revisao NOTIFY changed)
    // The lots the finalize dialog offers, by their descriptions.
    Q_PROPERTY(QStringList lotesFinalizar READ lotesFinalizar NOTIFY changed)

public:
    [[nodiscard]] DropdownBusca *quadraDropdown() const { return m_quadras.controlador(); }
    [[nodiscard]] DropdownBusca *tiersDropdown() const { return m_tiers.controlador(); }
    [[nodiscard]] DropdownBusca *ladoDropdown() const { return m_lados.controlador(); }

    [[nodiscard]] bool processando() const { return m_processo->ocupada(); }
    [[nodiscard]] int selectedPos() const { return int(m_cursor.posicao); }
    [[nodiscard]] int selectedTier() const { return int(m_cursor.linha); }
    [[nodiscard]] int quantidadeLadoA() const;
    [[nodiscard]] int quantidadeLadoB() const;
    [[nodiscard]] int verificarBufferFinalizar() const;
    [[nodiscard]] bool bufferFinalizado() const { return m_bufferFinalizado; }
    [[nodiscard]] bool quadraNaoZero() const { return !m_quadra || *m_quadra != 0; }
    [[nodiscard]] int botaoFinalizar() const;
    [[nodiscard]] int numeroLinhas() const { return int(m_linhas.size()); }
    [[nodiscard]] int numeroPosicoes() const { return m_linhas.isEmpty() ? 0 : int(m_linhas.first().size()); }
    [[nodiscard]] int revisao() const { return m_revisao; }
    [[nodiscard]] QStringList lotesFinalizar() const { return m_lotesFinalizar; }
    // Cell (linha, posicao) of the grid as {nome, codigo, existe}; a tier without that position does not exist.
    Q_INVOKABLE [[nodiscard]] QVariantMap celula(int linha, int posicao) const;

    [[nodiscard]] const QList<qint64> &listaQuadras() const { return m_listaQuadras; }
    [[nodiscard]] const QList<qint64> &listaTiers() const { return m_listaTiers; }
    [[nodiscard]] const QStringList &listaLados() const { return m_listaLados; }
    [[nodiscard]] const std::optional<qint64> &selectedQuadra() const { return m_quadra; }
    [[nodiscard]] const std::optional<qint64> &selectedTiers() const { return m_numeroTiers; }
    [[nodiscard]] const std::optional<QString> &selectedLado() const { return m_lado; }
    // The code in cell (linha, posicao) of the grid; none outside it.
    [[nodiscard]] std::optional<QString> codigoNaCelula(qsizetype linha, qsizetype posicao) const;
    // The position's name in cell (linha, posicao); "" outside the grid.
    [[nodiscard]] QString nomeNaCelula(qsizetype linha, qsizetype posicao) const;

    // The choices below the block, each clearing those below it through their drop-downs.
    void setSelectedQuadra(const std::optional<qint64> &quadra);
    void setSelectedTiers(const std::optional<qint64> &tiers);
    void setSelectedLado(const std::optional<QString> &lado);
    [[nodiscard]] QCoro::Task<> escolherQuadra(std::optional<qint64> quadra);

    // A tap on a cell of row `linha`.
    Q_INVOKABLE void setSelectedTier(int linha);
    // The carousel settled on `item`: the cursor follows, unless a read or a choice runs.
    Q_INVOKABLE void carrosselParou(int item);
    void setSelectedPos(int posicao);

    // The finalize button, as its state decides: the finalize dialog, or the reset question.
    Q_INVOKABLE void pressionarFinalizar();
    [[nodiscard]] QCoro::Task<> finalizarBuffer();
    [[nodiscard]] QCoro::Task<> resetarBuffer();
    [[nodiscard]] QCoro::Task<> resetarBufferIn();
    // A long press on a cell: the question to clear the chosen side, unless the buffer is finalized.
    Q_INVOKABLE void pedirLimpeza();
    [[nodiscard]] QCoro::Task<> dropdownLimparBuffer();
    [[nodiscard]] QCoro::Task<> limparBuffer();

Q_SIGNALS:
    void changed();
    // The carousel goes to this item, animated.
    void carrosselPara(int item);
    void focoNaUnit();

protected:
    // The texts of the finalize dialog, of its failure and of its success, in the current language.
    struct TextosFinalizar {
        QString titulo;
        QString confirmar;
        QString falha;
        QString sucesso;
    };

    BufferDeQuadra(const Servicos &servicos, QObject *parent);

    [[nodiscard]] virtual TextosFinalizar textosFinalizar() const;

    // A new block: every choice below it, its lists and the grid are cleared, and, for a block given with
    // `carregar`, its positions are loaded and the sections, tiers and sides it has are offered.
    [[nodiscard]] QCoro::Task<> carregarBloco(std::optional<Bloco> bloco, bool carregar = true);
    // An accepted read into the cell fixed when it was sent (an index of the block's positions): the code goes
    // in and the cursor advances; false when that cell is no longer in the grid.
    bool registrarColeta(qsizetype indice, const GuardaResposta &guardaBloco, const QString &codigo);
    // The block's positions again, the choices kept.
    [[nodiscard]] QCoro::Task<> recarregarPosicoes();
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    // One read under the busy flag; however it ends, the unit field takes the focus back.
    [[nodiscard]] QCoro::Task<> lerComProcesso(QString nome, std::function<QCoro::Task<>()> leitura);
    // The logged-in user's username, as the buffer requests carry it.
    [[nodiscard]] QString usuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_processo; // selections and reads may overlap: the flag clears when the last one ends
    buffer::Cursor m_cursor;
    std::optional<Bloco> m_bloco;
    QList<BufferRecebimento> m_posicoes; // every position of the chosen block, in the server's order
    buffer::Linhas m_linhas;
    // A new generation at each block choice (its positions are replaced) and at each section choice.
    GeracaoEscolha m_escolhaBloco;
    GeracaoEscolha m_escolhaQuadra;

private:
    void filtrarQuadra();
    void filtrarTiers();
    void montarGrade();

    DropdownDe<qint64> m_quadras;
    DropdownDe<qint64> m_tiers;
    DropdownDe<QString> m_lados;

    int m_revisao = 0;
    int m_itemCarrossel = 0;
    QList<qsizetype> m_posicoesQuadra; // indices into m_posicoes
    QList<qsizetype> m_posicoesTiers;
    QList<qint64> m_listaQuadras;
    QList<qint64> m_listaTiers;
    QStringList m_listaLados;
    std::optional<qint64> m_quadra;
    std::optional<qint64> m_numeroTiers;
    std::optional<QString> m_lado;
    bool m_bufferFinalizado = false;
    QStringList m_lotesFinalizar;
};

} // namespace dromik
