#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/buffer_recebimento.h"
#include "Interfaces/coletar_unit_buffer.h"
#include "Interfaces/lote.h"
#include "components/dropdown_de.h"
#include "components/tela_de_leitura.h"
#include "components/unit_input_controller.h"
#include "grade_buffer.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Automatic (buffer-in) receiving: the clerk picks a block, a section, how many tiers to work and a side;
// the side shows as a grid of positions and tiers with a cursor. Each confirmed unit code is sent for the
// cell under the cursor; on acceptance it fills the cell and the cursor climbs the position, then moves to
// the next one. When both sides hold as many units the section's buffer can be finalized into a lot; a
// finalized buffer can be reset, and a side cleared.
class RecebimentoAutomaticoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *quadraDropdown READ quadraDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tiersDropdown READ tiersDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *ladoDropdown READ ladoDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool emProcesso READ emProcesso NOTIFY changed)
    Q_PROPERTY(bool editandoUnit READ editandoUnit NOTIFY changed)
    Q_PROPERTY(int selectedPos READ selectedPos NOTIFY changed)
    Q_PROPERTY(int selectedTier READ selectedTier NOTIFY changed)
    Q_PROPERTY(QString numeroNfController READ numeroNfController NOTIFY changed)
    Q_PROPERTY(QString saldoController READ saldoController NOTIFY changed)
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
    explicit RecebimentoAutomaticoModel(QObject *parent = nullptr);
    explicit RecebimentoAutomaticoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *quadraDropdown() const { return m_quadras.controlador(); }
    [[nodiscard]] DropdownBusca *tiersDropdown() const { return m_tiers.controlador(); }
    [[nodiscard]] DropdownBusca *ladoDropdown() const { return m_lados.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }

    [[nodiscard]] bool emProcesso() const { return m_processo->ocupada(); }
    [[nodiscard]] bool editandoUnit() const { return m_editandoUnit; }
    [[nodiscard]] int selectedPos() const { return int(m_cursor.posicao); }
    [[nodiscard]] int selectedTier() const { return int(m_cursor.linha); }
    [[nodiscard]] QString numeroNfController() const { return m_numeroNf; }
    [[nodiscard]] QString saldoController() const { return m_saldo; }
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

    // The choices, each clearing those below it through their drop-downs.
    [[nodiscard]] QCoro::Task<> setSelectedBloco(std::optional<Bloco> bloco);
    void setSelectedQuadra(const std::optional<qint64> &quadra);
    void setSelectedTiers(const std::optional<qint64> &tiers);
    void setSelectedLado(const std::optional<QString> &lado);
    [[nodiscard]] QCoro::Task<> escolherQuadra(std::optional<qint64> quadra);

    // A tap on a cell of row `linha`.
    Q_INVOKABLE void setSelectedTier(int linha);
    // The carousel settled on `item`: the cursor follows, unless a read or a choice runs.
    Q_INVOKABLE void carrosselParou(int item);
    void setSelectedPos(int posicao);

    // One read of a confirmed code; completes when its dialogs (the blocked-unit question) are answered.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);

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

private:
    void filtrarQuadra();
    void filtrarTiers();
    void montarGrade();
    [[nodiscard]] QString usuario() const;
    // The unit field's reads through the reading road: a cell to read into, the send, the blocked-unit
    // question and what an accepted read shows.
    void ligarLeitura();
    [[nodiscard]] QCoro::Task<QString> enviarColeta(ColetarUnitBuffer coleta);
    // The send of a read into the cell under the cursor.
    [[nodiscard]] LeituraUnits::Envio coletar(const QString &codigo);
    // A blocked unit: the clerk may force it, sent again (`forcada` tells the acceptance); none when not.
    [[nodiscard]] QCoro::Task<std::optional<QString>> forcarBloqueada(ColetarUnitBuffer coleta, QString resposta,
                                                                      std::shared_ptr<bool> forcada);
    // An accepted read: the unit in its cell and, unless forced, its invoice and balance.
    [[nodiscard]] QCoro::Task<> coletada(qsizetype indice, GuardaResposta guardaBloco, QString codigo,
                                         bool mostrarNota);
    // An accepted read into the cell fixed when it was sent; false when that cell is no longer in the grid.
    bool registrarColeta(qsizetype indice, const GuardaResposta &guardaBloco, const QString &codigo);
    [[nodiscard]] QCoro::Task<> recarregarPosicoes();

    QPointer<Api> m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    DropdownDe<Bloco> m_blocos;
    DropdownDe<qint64> m_quadras;
    DropdownDe<qint64> m_tiers;
    DropdownDe<QString> m_lados;
    TelaDeLeitura *m_tela; // the unit field and the reading road

    int m_revisao = 0;
    AcaoOcupada *m_processo; // selections and reads may overlap: the flag clears when the last one ends
    bool m_editandoUnit = false;
    buffer::Cursor m_cursor;
    int m_itemCarrossel = 0;
    QString m_numeroNf;
    QString m_saldo;

    std::optional<Bloco> m_bloco;
    QList<BufferRecebimento> m_posicoes; // every position of the chosen block, in the server's order
    QList<qsizetype> m_posicoesQuadra; // indices into m_posicoes
    QList<qsizetype> m_posicoesTiers;
    buffer::Linhas m_linhas;
    QList<qint64> m_listaQuadras;
    QList<qint64> m_listaTiers;
    QStringList m_listaLados;
    std::optional<qint64> m_quadra;
    std::optional<qint64> m_numeroTiers;
    std::optional<QString> m_lado;
    bool m_bufferFinalizado = false;
    QStringList m_lotesFinalizar;

    // A new generation at each block choice (its positions are replaced) and at each section choice.
    GeracaoEscolha m_escolhaBloco;
    GeracaoEscolha m_escolhaQuadra;
};

} // namespace dromik
