#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/buffer_recebimento.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/variante_de_leitura.h"
#include "components/terminal/finalizacao_do_buffer.h"
#include "components/terminal/grade_do_buffer.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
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
// their drop-downs), and the reads into the buffer. Its parts: the grid of the chosen side with the cursor,
// the carousel and the side counts (grade), and the finalize button with finalizing the section into a lot,
// resetting it and clearing a side (finalizacao). What a read sends is the screen's; the policy and texts
// of a read into the buffer are given here: a server's refusal in the "Falha ao Coletar" dialog, not waited
// for, and no toast on acceptance.
class BufferDeQuadra : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the buffer screens' models")
    Q_PROPERTY(dromik::DropdownBusca *quadraDropdown READ quadraDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tiersDropdown READ tiersDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *ladoDropdown READ ladoDropdown CONSTANT)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // The chosen side's grid, the cursor and the side counts.
    Q_PROPERTY(dromik::GradeDoBuffer *grade READ grade CONSTANT)
    // The finalize button, finalizing, resetting and clearing a side.
    Q_PROPERTY(dromik::FinalizacaoDoBuffer *finalizacao READ finalizacao CONSTANT)

public:
    // The texts of the finalize dialog, of its failure and of its success, in the current language.
    struct TextosFinalizar {
        QString titulo;
        QString confirmar;
        QString falha;
        QString sucesso;
    };

    [[nodiscard]] DropdownBusca *quadraDropdown() const { return m_quadras.controlador(); }
    [[nodiscard]] DropdownBusca *tiersDropdown() const { return m_tiers.controlador(); }
    [[nodiscard]] DropdownBusca *ladoDropdown() const { return m_lados.controlador(); }

    [[nodiscard]] bool processando() const { return m_processo->ocupada(); }
    [[nodiscard]] GradeDoBuffer *grade() const { return m_grade; }
    [[nodiscard]] FinalizacaoDoBuffer *finalizacao() const { return m_finalizacao; }

    [[nodiscard]] const QList<qint64> &listaQuadras() const { return m_listaQuadras; }
    [[nodiscard]] const QList<qint64> &listaTiers() const { return m_listaTiers; }
    [[nodiscard]] const QStringList &listaLados() const { return m_listaLados; }
    [[nodiscard]] const std::optional<Bloco> &bloco() const { return m_bloco; }
    [[nodiscard]] const std::optional<qint64> &selectedQuadra() const { return m_quadra; }
    [[nodiscard]] const std::optional<qint64> &selectedTiers() const { return m_numeroTiers; }
    [[nodiscard]] const std::optional<QString> &selectedLado() const { return m_lado; }
    // A new generation at each section choice: what was asked for a section the clerk has left is dropped.
    [[nodiscard]] const GeracaoEscolha &escolhaQuadra() const { return m_escolhaQuadra; }
    // The logged-in user's username, as the buffer requests carry it.
    [[nodiscard]] QString usuario() const;
    [[nodiscard]] virtual TextosFinalizar textosFinalizar() const;
    // The block's record follows the server's answers to finalizing and resetting.
    void marcarBufferInFinalizado(qint64 finalizado);

    // The choices below the block, each clearing those below it through their drop-downs.
    void setSelectedQuadra(const std::optional<qint64> &quadra);
    void setSelectedTiers(const std::optional<qint64> &tiers);
    void setSelectedLado(const std::optional<QString> &lado);
    [[nodiscard]] QCoro::Task<> escolherQuadra(std::optional<qint64> quadra);

Q_SIGNALS:
    void changed();
    // The carousel goes to this item, animated.
    void carrosselPara(int item);
    void focoNaUnit();

protected:
    BufferDeQuadra(const Servicos &servicos, QObject *parent);

    // A new block: every choice below it, its lists and the grid are cleared, and, for a block given with
    // `carregar`, its positions are loaded and the sections, tiers and sides it has are offered.
    [[nodiscard]] QCoro::Task<> carregarBloco(std::optional<Bloco> bloco, bool carregar = true);
    // The block's positions again, the choices kept.
    [[nodiscard]] QCoro::Task<> recarregarPosicoes();
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    // One read under the busy flag; however it ends, the unit field takes the focus back.
    [[nodiscard]] QCoro::Task<> lerComProcesso(QString nome, std::function<QCoro::Task<>()> leitura);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_processo; // selections and reads may overlap: the flag clears when the last one ends
    GradeDoBuffer *m_grade;
    std::optional<Bloco> m_bloco;
    // A new generation at each block choice (its positions are replaced) and at each section choice.
    GeracaoEscolha m_escolhaBloco;
    GeracaoEscolha m_escolhaQuadra;

private:
    DropdownDe<qint64> m_quadras;
    DropdownDe<qint64> m_tiers;
    DropdownDe<QString> m_lados;
    FinalizacaoDoBuffer *m_finalizacao;

    QList<qint64> m_listaQuadras;
    QList<qint64> m_listaTiers;
    QStringList m_listaLados;
    std::optional<qint64> m_quadra;
    std::optional<qint64> m_numeroTiers;
    std::optional<QString> m_lado;
};

} // namespace dromik
