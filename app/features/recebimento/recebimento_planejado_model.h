#pragma once

#include "Interfaces/nfmanual.h"
#include "api/api_planejamento_controle.h"
#include "components/controles/dropdown_de.h"
#include "destino_sem_planejamento.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class UiPort;
struct Servicos;

// Planned receiving: the clerk picks a customer, one of its plates and a planned invoice that has passed
// the gate, and confirms it into a sub-bay. An invoice with planning names its sub-bay; for one without, the
// clerk picks a bay and one of the server's sub-bay suggestions, shown with occupancy, compatibility, the
// lots stored there and an overflow warning that asks for a second confirmation.
class RecebimentoPlanejadoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *clienteDropdown READ clienteDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    // Where an invoice without planning goes.
    Q_PROPERTY(dromik::DestinoSemPlanejamento *destino READ destino CONSTANT)
    Q_PROPERTY(QString viagemController READ viagemController NOTIFY changed)
    Q_PROPERTY(QString produtoController READ produtoController NOTIFY changed)
    Q_PROPERTY(QString loteController READ loteController NOTIFY changed)
    Q_PROPERTY(QString quantidadeController READ quantidadeController NOTIFY changed)
    Q_PROPERTY(QString modalController READ modalController NOTIFY changed)
    Q_PROPERTY(QString vaoController READ vaoController NOTIFY changed)
    Q_PROPERTY(QString subVaoController READ subVaoController NOTIFY changed)
    Q_PROPERTY(bool enviando READ enviando NOTIFY changed)
    Q_PROPERTY(bool carregandoNf READ carregandoNf NOTIFY changed)
    Q_PROPERTY(bool podeConfirmar READ podeConfirmar NOTIFY changed)
    Q_PROPERTY(bool temCliente READ temCliente NOTIFY changed)
    Q_PROPERTY(bool temPlaca READ temPlaca NOTIFY changed)
    // No invoice, or one with planning: the planned bay and sub-bay show read-only instead of the lists.
    Q_PROPERTY(bool mostrarVaoPlanejado READ mostrarVaoPlanejado NOTIFY changed)
    // From the tap to the outcome, the overflow question included: the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    static constexpr qsizetype tamanhoPagina = 20;

    explicit RecebimentoPlanejadoModel(QObject *parent = nullptr);
    explicit RecebimentoPlanejadoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *clienteDropdown() const { return m_clientes.controlador(); }
    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] DestinoSemPlanejamento *destino() const { return m_destino; }

    [[nodiscard]] QString viagemController() const { return m_viagem; }
    [[nodiscard]] QString produtoController() const { return m_produto; }
    [[nodiscard]] QString loteController() const { return m_lote; }
    [[nodiscard]] QString quantidadeController() const { return m_quantidade; }
    [[nodiscard]] QString modalController() const { return m_modal; }
    [[nodiscard]] QString vaoController() const { return m_vao; }
    [[nodiscard]] QString subVaoController() const { return m_subVao; }
    [[nodiscard]] bool enviando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_confirmacao; }
    [[nodiscard]] bool carregandoNf() const { return m_destino->carregando(); }
    [[nodiscard]] bool temCliente() const { return m_cliente.has_value(); }
    [[nodiscard]] bool temPlaca() const { return m_placa.has_value(); }
    [[nodiscard]] bool mostrarVaoPlanejado() const { return !m_nf || m_nf->comPlanejamento; }

    [[nodiscard]] bool podeConfirmar() const;
    [[nodiscard]] bool selecaoSuperlotada() const;

    [[nodiscard]] const std::optional<ClienteNotaPendente> &selectedCliente() const { return m_cliente; }
    [[nodiscard]] const std::optional<PlacaNotaPendente> &selectedPlaca() const { return m_placa; }
    [[nodiscard]] const std::optional<NfPlanejadaGateIn> &selectedNf() const { return m_nf; }

    // Each choice resets the choices below it, through their drop-downs, which then show none.
    void setCliente(const std::optional<ClienteNotaPendente> &cliente);
    void setPlaca(const std::optional<PlacaNotaPendente> &placa);
    void setNfSelecionada(const std::optional<NfPlanejadaGateIn> &nf);

    // The confirm button: the overflow question when it applies, then the confirmation and its toast.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits.
    [[nodiscard]] QCoro::Task<> confirmarComPergunta();
    // The confirmation as the form stands: what it sends, or why it sends nothing.
    struct PedidoPlanejado {
        qint64 idNf = 0;
        qint64 idSubVao = 0;
        qint64 quantidade = 0;
        QString recusa; // not empty: nothing is sent
    };
    [[nodiscard]] PedidoPlanejado pedidoDoFormulario() const;
    // Sends it, unless refused; `confirmado` only when the server took it.
    [[nodiscard]] static QCoro::Task<ConfirmacaoRecebimentoPlanejado> confirmarRecebimento(Api *api,
                                                                                           PedidoPlanejado pedido);
    [[nodiscard]] QCoro::Task<ConfirmacaoRecebimentoPlanejado> confirmarRecebimento()
    {
        return confirmarRecebimento(&m_api, pedidoDoFormulario());
    }

    // How the invoice list shows its entries.
    [[nodiscard]] static EntradaDropdown entradaNf(const NfPlanejadaGateIn &nf);

Q_SIGNALS:
    void changed();

private:
    void limparCampos();

    Api &m_api;
    UiPort *m_ui;
    DropdownDe<ClienteNotaPendente> m_clientes;
    DropdownDe<PlacaNotaPendente> m_placas;
    DropdownDe<NfPlanejadaGateIn> m_nfs;

    QString m_viagem;
    QString m_produto;
    QString m_lote;
    QString m_quantidade;
    QString m_modal;
    QString m_vao;
    QString m_subVao;
    DestinoSemPlanejamento *m_destino;
    AcaoOcupada *m_confirmacao; // from the tap to the end, the overflow question included
    std::optional<ClienteNotaPendente> m_cliente;
    std::optional<PlacaNotaPendente> m_placa;
    std::optional<NfPlanejadaGateIn> m_nf;

    // A new generation at each invoice choice: bays and suggestions asked for another invoice are dropped.
    GeracaoEscolha m_escolhaNf;
};

} // namespace dromik
