#pragma once

#include "Interfaces/bloco.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class UiPort;
struct Servicos;

// Where the break-bulk cargo is taken from: the yard blocks holding the cargo line's product, the chosen
// block's sub-blocks that still hold some (an answer for a block the clerk has left is dropped), and the
// chosen sub-block with its balance. The clerk's block choice is told to the screen's model, which clears
// the quantity with it.
class EmbarqueCargaSoltaOrigem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the break-bulk loading screen")
    Q_PROPERTY(dromik::DropdownBusca *quadraDropdown READ quadraDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subQuadraDropdown READ subQuadraDropdown CONSTANT)
    Q_PROPERTY(QString saldoSubQuadraController READ saldoSubQuadraController NOTIFY changed)

public:
    EmbarqueCargaSoltaOrigem(const Servicos &servicos, QObject *parent);

    [[nodiscard]] DropdownBusca *quadraDropdown() const { return m_quadras.controlador(); }
    [[nodiscard]] DropdownBusca *subQuadraDropdown() const { return m_subQuadrasDropdown.controlador(); }
    [[nodiscard]] QString saldoSubQuadraController() const { return m_saldoSubQuadra; }

    [[nodiscard]] const std::optional<Bloco> &selectedQuadra() const { return m_selectedQuadra; }
    [[nodiscard]] const QList<Bloco> &subQuadras() const { return m_subQuadras; }
    [[nodiscard]] const std::optional<Bloco> &selectedSubQuadra() const { return m_selectedSubQuadra; }
    [[nodiscard]] qint64 idbloco() const { return m_idbloco; }
    [[nodiscard]] qint64 idsubbloco() const { return m_idsubbloco; }
    [[nodiscard]] qint64 idproduto() const { return m_idproduto; }

    // The product of the chosen cargo line, whose blocks and sub-blocks are listed.
    void setProduto(qint64 idproduto);
    // The block goes, and its sub-blocks with it.
    void clearQuadraSubQuadraPlaca();
    void setSelectedQuadra(const Bloco &quadra);
    void setIdbloco(qint64 idbloco);
    // The block's sub-blocks that hold some; completes once they are in.
    [[nodiscard]] QCoro::Task<> getSubQuadras();
    // The block as the clerk chooses it: the balance goes until a sub-block is chosen; completes once the
    // block's sub-blocks are in.
    [[nodiscard]] QCoro::Task<> escolherQuadra(Bloco quadra);
    void setSubQuadra(qint64 idsubbloco);
    void setSelectedSubQuadra(const Bloco &subQuadra);
    // The sub-block as the clerk chooses it: its balance shows.
    void escolherSubQuadra(const Bloco &subQuadra);
    void setSaldoSubQuadra(const QString &saldo);

    // After a loading: the block and sub-block are to be chosen again; the balance stays on show.
    void esquecerQuadra();
    // Another voyage: the product, the block, the sub-block and the balance go.
    void esquecerProduto();

    // The chosen records as the drop-downs show them.
    void mostrarEscolhas();

Q_SIGNALS:
    void changed();
    // The clerk's choice of a block on its drop-down.
    void quadraEscolhida(const dromik::Bloco &quadra);

private:
    void ligarDropdowns();
    void notificar();

    Api &m_api;
    UiPort *m_ui;
    DropdownDe<Bloco> m_quadras;
    DropdownDe<Bloco> m_subQuadrasDropdown;
    bool m_mostrando = false; // the drop-downs are being told the choices: not a clerk's choice

    QString m_saldoSubQuadra;
    qint64 m_idbloco = 0;
    qint64 m_idsubbloco = 0;
    qint64 m_idproduto = 0;
    std::optional<Bloco> m_selectedQuadra;
    QList<Bloco> m_subQuadras;
    std::optional<Bloco> m_selectedSubQuadra;
    GeracaoEscolha m_escolhaQuadra; // the sub-blocks of a block the clerk has left are dropped
};

} // namespace dromik
