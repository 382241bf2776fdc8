#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/embarque_operacao_carga_solta.h"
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

// The break-bulk return: a quantity of a loading operation's cargo line (at most what was loaded for it)
// back into a bay and sub-bay that take its product. The choices form a chain (operation, cargo line, bay,
// sub-bay) where each choice clears what depends on it; one request carries the return.
class DevolucaoCargaSoltaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *usDropdown READ usDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *vaoDropdown READ vaoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subVaoDropdown READ subVaoDropdown CONSTANT)
    Q_PROPERTY(bool temCargas READ temCargas NOTIFY changed)
    Q_PROPERTY(bool temSubVaos READ temSubVaos NOTIFY changed)
    Q_PROPERTY(bool cargaEscolhida READ cargaEscolhida NOTIFY changed)
    Q_PROPERTY(QString produto READ produto NOTIFY changed)
    Q_PROPERTY(QString qtdUs READ qtdUs NOTIFY changed)
    Q_PROPERTY(QString quantidade READ quantidade WRITE setQuantidade NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // While the return is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    using Operacao = carga_solta::EmbarqueOperacaoCargaSolta;
    using Carga = carga_solta::Carga;

    explicit DevolucaoCargaSoltaModel(QObject *parent = nullptr);
    explicit DevolucaoCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *usDropdown() const { return m_cargas.controlador(); }
    [[nodiscard]] DropdownBusca *vaoDropdown() const { return m_vaos.controlador(); }
    [[nodiscard]] DropdownBusca *subVaoDropdown() const { return m_subVaosDropdown.controlador(); }
    [[nodiscard]] bool temCargas() const { return !m_cargasViagem.isEmpty(); }
    [[nodiscard]] bool temSubVaos() const { return !m_subVaos.isEmpty(); }
    [[nodiscard]] bool cargaEscolhida() const { return m_cargaSelecionada.has_value(); }
    [[nodiscard]] QString produto() const { return m_produto; }
    [[nodiscard]] QString qtdUs() const { return m_qtdUs; }
    [[nodiscard]] QString quantidade() const { return m_quantidade; }
    // Every edit of "Devolução": capped at "QTD US".
    Q_INVOKABLE void setQuantidade(const QString &quantidade);
    [[nodiscard]] bool loading() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_envio; }

    [[nodiscard]] qint64 idVao() const { return m_idVao; }
    [[nodiscard]] qint64 idViagem() const { return m_idViagem; }
    [[nodiscard]] const std::optional<Operacao> &viagemSelecionada() const { return m_viagemSelecionada; }
    [[nodiscard]] const std::optional<Carga> &cargaSelecionada() const { return m_cargaSelecionada; }
    [[nodiscard]] const std::optional<Bloco> &vaoSelecionado() const { return m_vaoSelecionado; }
    [[nodiscard]] const SubVaoModel &subVaoSelecionado() const { return m_subVaoSelecionado; }
    [[nodiscard]] const QList<SubVaoModel> &subVaos() const { return m_subVaos; }
    [[nodiscard]] const QList<Carga> &cargasViagem() const { return m_cargasViagem; }

    // The links of the chain, as the pickers call them.
    void setViagem(qint64 id, const Operacao &viagem);
    void resetValoresByViagem();
    void setUS(const Carga &carga);
    void resetValoresByUS();
    void setVao(qint64 id, const Bloco &vao);
    [[nodiscard]] QCoro::Task<> getSubvaos();
    void setSubVao(const SubVaoModel &subVao);

    void validarQuantidade();
    // No bay, no operation, no quantity (or "0"), a cargo line of no id, no sub-bay, or a quantity above the
    // loaded one, checked in that order.
    [[nodiscard]] bool isInvalid() const;
    void sucessfulClean();

    // The confirm button.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits: completes once the press was handled.
    [[nodiscard]] QCoro::Task<> confirmarEAguardar();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> DevolverCargaSolta();
    // A new list of sub-bays is on its way or none is: the chosen one and the list shown go.
    void esquecerSubVaos();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_envio;

    DropdownDe<Operacao> m_viagens;
    DropdownDe<Carga> m_cargas;
    DropdownDe<Bloco> m_vaos;
    DropdownDe<SubVaoModel> m_subVaosDropdown;

    QString m_qtdUs;
    QString m_quantidade;
    QString m_produto;
    std::optional<Bloco> m_vaoSelecionado;
    std::optional<Operacao> m_viagemSelecionada;
    std::optional<Carga> m_cargaSelecionada;
    QList<SubVaoModel> m_subVaos;
    QList<Carga> m_cargasViagem;
    qint64 m_idVao = 0;
    qint64 m_idViagem = 0;
    SubVaoModel m_subVaoSelecionado;
    GeracaoEscolha m_escolhaVao; // the bay and the line: the sub-bay lists
};

} // namespace dromik
