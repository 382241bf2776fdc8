#pragma once

#include "embarque_carga_solta_caminhao.h"
#include "embarque_carga_solta_carga.h"
#include "embarque_carga_solta_origem.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Break-bulk loading: the clerk picks the voyage, its destination port and cargo line, the yard block and
// sub-block, and the truck by its plate; records the truck's gate-in at a gate, picks the gate-out gate and
// the quantity, and confirms. Each choice opens the next one; both balances on screen drop with every
// loading the server accepts. The model holds the chain of choices (what each clears below it, what it
// opens), the quantity and the loading; its parts hold the cargo line, the yard origin and the truck.
class EmbarqueCargaSoltaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The voyage, port and cargo line, with the line's product, total and balance.
    Q_PROPERTY(dromik::EmbarqueCargaSoltaCarga *carga READ carga CONSTANT)
    // The block and sub-block the cargo is taken from, with the sub-block's balance.
    Q_PROPERTY(dromik::EmbarqueCargaSoltaOrigem *origem READ origem CONSTANT)
    // The truck, its gates and its gate-in.
    Q_PROPERTY(dromik::EmbarqueCargaSoltaCaminhao *caminhao READ caminhao CONSTANT)
    Q_PROPERTY(QString quantidadeController READ quantidadeController NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // What the chain has opened so far.
    Q_PROPERTY(bool portoHabilitado READ portoHabilitado NOTIFY changed)
    Q_PROPERTY(bool usCargoHabilitado READ usCargoHabilitado NOTIFY changed)
    Q_PROPERTY(bool quadraHabilitada READ quadraHabilitada NOTIFY changed)
    Q_PROPERTY(bool quadraEscolhida READ quadraEscolhida NOTIFY changed)
    Q_PROPERTY(bool subQuadraEscolhida READ subQuadraEscolhida NOTIFY changed)
    Q_PROPERTY(bool gateInHabilitado READ gateInHabilitado NOTIFY changed)
    Q_PROPERTY(bool gateOutHabilitado READ gateOutHabilitado NOTIFY changed)
    // While the loading is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit EmbarqueCargaSoltaModel(QObject *parent = nullptr);
    explicit EmbarqueCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);
    [[nodiscard]] AcaoOcupada *envio() const { return m_envio; }

    [[nodiscard]] EmbarqueCargaSoltaCarga *carga() const { return m_carga; }
    [[nodiscard]] EmbarqueCargaSoltaOrigem *origem() const { return m_origem; }
    [[nodiscard]] EmbarqueCargaSoltaCaminhao *caminhao() const { return m_caminhao; }

    [[nodiscard]] QString quantidadeController() const { return m_quantidade; }
    [[nodiscard]] bool processando() const { return m_envio->ocupada(); }
    [[nodiscard]] bool portoHabilitado() const;
    [[nodiscard]] bool usCargoHabilitado() const;
    [[nodiscard]] bool quadraHabilitada() const;
    [[nodiscard]] bool quadraEscolhida() const;
    [[nodiscard]] bool subQuadraEscolhida() const;
    [[nodiscard]] bool gateInHabilitado() const;
    [[nodiscard]] bool gateOutHabilitado() const;

    // The clerk's choices, as the drop-downs make them: each one is the steps below it takes, in order.
    void escolherViagem(const EmbarqueOperacao &viagem);
    void escolherPorto(const QString &porto);
    void escolherUsCargo(const Carga &carga);
    // Completes once the block's sub-blocks are in.
    [[nodiscard]] QCoro::Task<> escolherQuadra(Bloco quadra);

    // The voyage: everything below it starts over (the gates chosen stay).
    void setSelectedViagem(const EmbarqueOperacao &viagem);

    // Every edit of the quantity field: digits only, capped at the sub-block's balance.
    Q_INVOKABLE void setQuantidade(const QString &quantidade);
    void validarQuantidade();
    [[nodiscard]] bool isInvalid() const;

    // CONFIRMAR: the checks, then the loading, one at a time.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> registraEmbarqueCargaSolta();
    // The balances and the quantity a loading is sent with, as the form shows them now.
    struct Saldos {
        QString carga;
        QString subQuadra;
        QString quantidade;
    };
    [[nodiscard]] Saldos saldosAtuais() const;
    void refreshSaldos(const Saldos &saldos);
    void clearEmbarqueCargaSolta();

Q_SIGNALS:
    void changed();

private:
    static constexpr int s_duracaoToast = 4000; // the toasts of this screen

    void ligarEscolhas();
    void limparTextos();
    [[nodiscard]] QString usuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    EmbarqueCargaSoltaCarga *m_carga;
    EmbarqueCargaSoltaOrigem *m_origem;
    EmbarqueCargaSoltaCaminhao *m_caminhao;
    AcaoOcupada *m_envio; // one loading sent at a time
    QString m_quantidade;
};

} // namespace dromik
