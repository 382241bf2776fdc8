#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/movimentacao.h"
#include "Interfaces/sub_vao_model.h"
#include "components/controles/dropdown_de.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The break-bulk movement: a quantity of the cargo an origin sub-bay holds (at most its balance) into
// another sub-bay of the same product. The choices form a chain (origin bay, origin sub-bay, destination bay,
// destination sub-bay) where each choice clears what depends on it; one request carries the movement and
// answers one line per piece moved.
class MovimentacaoCargaSoltaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *vaoOrigemDropdown READ vaoOrigemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subVaoOrigemDropdown READ subVaoOrigemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *vaoDestinoDropdown READ vaoDestinoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subVaoDestinoDropdown READ subVaoDestinoDropdown CONSTANT)
    Q_PROPERTY(bool temSubVaos READ temSubVaos NOTIFY changed)
    Q_PROPERTY(bool temSubVaosDestino READ temSubVaosDestino NOTIFY changed)
    Q_PROPERTY(bool subVaoEscolhido READ subVaoEscolhido NOTIFY changed)
    Q_PROPERTY(QString produto READ produto NOTIFY changed)
    Q_PROPERTY(QString saldo READ saldo NOTIFY changed)
    Q_PROPERTY(QString quantidade READ quantidade WRITE setQuantidade NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // While the movement is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit MovimentacaoCargaSoltaModel(QObject *parent = nullptr);
    explicit MovimentacaoCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *vaoOrigemDropdown() const { return m_vaosOrigem.controlador(); }
    [[nodiscard]] DropdownBusca *subVaoOrigemDropdown() const { return m_subVaosOrigem.controlador(); }
    [[nodiscard]] DropdownBusca *vaoDestinoDropdown() const { return m_vaosDestino.controlador(); }
    [[nodiscard]] DropdownBusca *subVaoDestinoDropdown() const { return m_subVaosDestinoDropdown.controlador(); }
    [[nodiscard]] bool temSubVaos() const { return !m_subVaos.isEmpty(); }
    [[nodiscard]] bool temSubVaosDestino() const { return !m_subVaosDestino.isEmpty(); }
    [[nodiscard]] bool subVaoEscolhido() const { return m_subVao.id != 0; }
    [[nodiscard]] QString produto() const { return m_produto; }
    [[nodiscard]] QString saldo() const { return m_saldo; }
    [[nodiscard]] QString quantidade() const { return m_quantidade; }
    [[nodiscard]] AcaoOcupada *envio() const { return m_envio; }
    // Every edit of "Quantidade": capped at "Saldo".
    Q_INVOKABLE void setQuantidade(const QString &quantidade);
    [[nodiscard]] bool loading() const;

    [[nodiscard]] qint64 idVao() const { return m_idVao; }
    [[nodiscard]] qint64 idVaoDestino() const { return m_idVaoDestino; }
    [[nodiscard]] const std::optional<Bloco> &vaoOrigem() const { return m_vaoOrigem; }
    [[nodiscard]] const std::optional<Bloco> &vaoDestino() const { return m_vaoDestino; }
    [[nodiscard]] const SubVaoModel &subVao() const { return m_subVao; }
    [[nodiscard]] const SubVaoModel &subVaoDestino() const { return m_subVaoDestino; }
    [[nodiscard]] const QList<SubVaoModel> &subVaos() const { return m_subVaos; }
    [[nodiscard]] const QList<SubVaoModel> &subVaosDestino() const { return m_subVaosDestino; }

    // The links of the chain, as the pickers call them.
    void resetValoresByVaoOrigem();
    void setVao(qint64 id, const Bloco &vao);
    [[nodiscard]] QCoro::Task<> getSubvaos();
    void setSubVao(const SubVaoModel &subVao);
    void resetValorSubVaoDestino();
    void limparSubVaoDestino();
    void setVaoDestino(qint64 id, const Bloco &vao);
    [[nodiscard]] QCoro::Task<> getSubvaosDestino();
    void setSubVaoDestino(const SubVaoModel &subVao);

    void validarQuantidade();
    // Both bays and both sub-bays (each from the list now offered) and a quantity from 1 to the balance.
    [[nodiscard]] bool isInvalid() const;
    // The request as the form stands.
    [[nodiscard]] MovimentacaoCargaSoltaInterface movimentacao() const;
    void sucessfulClean();

    // The confirm button.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits: completes once the press was handled.
    [[nodiscard]] QCoro::Task<> confirmarEAguardar();

    // What the failure toast says of a reply that is not all "OK".
    [[nodiscard]] static QString textoFalha(const QList<RetornoMovimentacao> &resposta);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> MovimentarCargaSolta();
    void falhaDoEnvio(const QString &texto);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_envio;

    DropdownDe<Bloco> m_vaosOrigem;
    DropdownDe<SubVaoModel> m_subVaosOrigem;
    DropdownDe<Bloco> m_vaosDestino;
    DropdownDe<SubVaoModel> m_subVaosDestinoDropdown;

    QString m_saldo;
    QString m_produto;
    QString m_quantidade;
    std::optional<Bloco> m_vaoDestino;
    std::optional<Bloco> m_vaoOrigem;
    qint64 m_idVao = 0;
    qint64 m_idVaoDestino = 0;
    QList<SubVaoModel> m_subVaos;
    SubVaoModel m_subVao;
    QList<SubVaoModel> m_subVaosDestino;
    SubVaoModel m_subVaoDestino;
    GeracaoEscolha m_escolhaOrigem; // the origin bay: its sub-bay lists
    GeracaoEscolha m_escolhaDestino; // the origin sub-bay and the destination bay: the destination lists
};

} // namespace dromik
