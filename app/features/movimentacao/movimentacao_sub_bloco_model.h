#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/movimentacao.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/sub_bloco_destino.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "components/terminal/cadeia_sub_blocos.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Sub-block transfer: the units stored in a sub-bay (all of them, one by its code, or those of one invoice)
// moved to another bay and sub-bay. The origin is a bay and its nested sub-bays; the destination a bay and
// one level of its sub-bays (for an invoice, those the server offers for it).
class MovimentacaoSubBlocoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int movimentacaoModo READ movimentacaoModoQml NOTIFY changed)
    // The modes the user's cards offer, in order.
    Q_PROPERTY(QList<int> cartoes READ cartoes NOTIFY changed)
    Q_PROPERTY(dromik::CadeiaSubBlocos *origem READ origem CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subBlocoDropdown READ subBlocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subBlocoDestinoDropdown READ subBlocoDestinoDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool temSubvaos READ temSubvaos NOTIFY changed)
    Q_PROPERTY(bool temSubvaosDestino READ temSubvaosDestino NOTIFY changed)
    // The invoice list follows the origin levels once an origin sub-bay is chosen.
    Q_PROPERTY(bool ofereceNF READ ofereceNF NOTIFY changed)
    Q_PROPERTY(bool transferindo READ transferindo NOTIFY transferindoChanged)
    // From CONFIRMAR to the transfer's outcome: the form, the unit field included, is held meanwhile.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    enum MOVIMENTACAOMODOS { ESCOLHA, TRANSFERIR_NF, TRANSFERIR_UNIT, TRANSFERIR_UNITS };
    Q_ENUM(MOVIMENTACAOMODOS)

    static inline const QString recursoUnitario = QStringLiteral("func-movimentacao-unitario");
    static inline const QString recursoMassa = QStringLiteral("func-movimentacao-em-massa");

    explicit MovimentacaoSubBlocoModel(QObject *parent = nullptr);
    explicit MovimentacaoSubBlocoModel(const Servicos &servicos, QObject *parent = nullptr);
    ~MovimentacaoSubBlocoModel() override;

    [[nodiscard]] MOVIMENTACAOMODOS movimentacaoModo() const { return m_modo; }
    [[nodiscard]] int movimentacaoModoQml() const { return m_modo; }
    [[nodiscard]] QList<int> cartoes() const;
    [[nodiscard]] CadeiaSubBlocos *origem() const { return m_origem; }
    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *subBlocoDropdown() const { return m_subvaos.controlador(); }
    [[nodiscard]] DropdownBusca *subBlocoDestinoDropdown() const { return m_subvaosDestino.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] bool temSubvaos() const { return !m_listaSubvaos.isEmpty(); }
    [[nodiscard]] bool temSubvaosDestino() const { return !m_listaSubvaosDestino.isEmpty(); }
    [[nodiscard]] bool ofereceNF() const;
    [[nodiscard]] bool transferindo() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_confirmacao; }

    [[nodiscard]] qint64 idBloco() const { return m_idBloco; }
    [[nodiscard]] qint64 idSubBloco() const { return m_idSubBloco; }
    [[nodiscard]] qint64 idBlocoOrigem() const { return m_origem->idBloco(); }
    [[nodiscard]] qint64 idSubBlocoOrigem() const { return m_origem->idSubBloco(); }
    [[nodiscard]] const std::optional<Nfxml> &nfxml() const { return m_nfxml; }
    [[nodiscard]] const QList<Bloco> &subvaos() const { return m_listaSubvaos; }
    [[nodiscard]] const QList<SubBlocoDestino> &subvaosDestino() const { return m_listaSubvaosDestino; }

    // A card (or the back button, with ESCOLHA, which clears the form).
    Q_INVOKABLE void setMovimentacaoModo(int modo);
    void limparCampos();

    // The destination bay: its sub-bay and lists start over, answers for the bay before are dropped.
    void setBloco(qint64 id);
    [[nodiscard]] QCoro::Task<> getSubvaos();
    [[nodiscard]] QCoro::Task<> getSubvaosDestino();
    void setSubBloco(qint64 id);
    void setNfxm(const Nfxml &nf);

    [[nodiscard]] bool isInvalid() const;
    // What a transfer of the current form sends.
    [[nodiscard]] request::MovimentacaoSubBloco movimentacao() const;

    // "CONFIRMAR": the check, the question, the transfer of the mode. A tap while one runs sends nothing.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> confirmacao();
    // Sends the transfer built at CONFIRMAR, in the mode it was built for.
    [[nodiscard]] QCoro::Task<> Movimentar(request::MovimentacaoSubBloco registro, MOVIMENTACAOMODOS modo);

Q_SIGNALS:
    void changed();
    void transferindoChanged();
    void focoNaUnit();

private:
    void esquecerNF();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    CadeiaSubBlocos *m_origem;
    DropdownDe<Nfxml> m_nfs;
    DropdownDe<Bloco> m_blocos;
    DropdownDe<Bloco> m_subvaos;
    DropdownDe<SubBlocoDestino> m_subvaosDestino;
    CodigoDoFormulario m_codigo; // made before its screen, which reads its policy
    TelaDeLeitura *m_tela; // the unit field, its code kept for CONFIRMAR
    AcaoOcupada *m_confirmacao;
    AcaoOcupada *m_transferencia; // from the request's departure to its reply

    MOVIMENTACAOMODOS m_modo = ESCOLHA;
    qint64 m_idBloco = 0;
    qint64 m_idSubBloco = 0;
    std::optional<Nfxml> m_nfxml;
    QList<Bloco> m_listaSubvaos;
    QList<SubBlocoDestino> m_listaSubvaosDestino;
    GeracaoEscolha m_escolhaBloco; // destination lists asked for a bay since left are dropped
};

} // namespace dromik
