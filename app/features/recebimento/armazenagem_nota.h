#pragma once

#include "Interfaces/nfxml.h"
#include "Interfaces/recebimento_sub_bloco.h"
#include "Interfaces/viagem.h"
#include "components/controles/dropdown_de.h"
#include "components/terminal/cadeia_sub_blocos.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// What the bay receiving hub and the break-bulk storage share: the bay and its nested sub-bays, a trip and
// one of its invoices, and the store of a whole invoice into the sub-bay chosen last ("CONFIRMAR", a yes/no
// question, then the server's "OK"). Each screen's model derives from it and says which invoices it offers,
// how an invoice's plate is shown, what a store sends as the unit and what a success says. A derived class
// names it with its namespace (dromik::ArmazenagemNota): Qt 6.4's QML type registrar finds a base class only
// by its full name.
class ArmazenagemNota : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the bay store models")
    // The bay and its nested sub-bays; the store goes to the sub-bay chosen last.
    Q_PROPERTY(dromik::CadeiaSubBlocos *cadeia READ cadeia CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool selecionarNota READ selecionarNota NOTIFY changed)
    // A trip is chosen and its invoices are in: the invoice list is offered.
    Q_PROPERTY(bool temViagem READ temViagem NOTIFY changed)
    // From CONFIRMAR to the store's answer: the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    ~ArmazenagemNota() override;

    [[nodiscard]] CadeiaSubBlocos *cadeia() const { return m_cadeia; }
    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] bool loading() const { return m_envio->ocupada(); }
    [[nodiscard]] AcaoOcupada *envio() const { return m_confirmacao; }
    [[nodiscard]] bool selecionarNota() const { return m_selecionarNota; }
    [[nodiscard]] bool temViagem() const { return m_viagem.has_value(); }

    [[nodiscard]] qint64 idBloco() const { return m_cadeia->idBloco(); }
    [[nodiscard]] qint64 idSubBloco() const { return m_cadeia->idSubBloco(); }
    [[nodiscard]] const std::optional<Viagem> &viagem() const { return m_viagem; }
    [[nodiscard]] const std::optional<Nfxml> &nfxm() const { return m_nfxm; }

    // The trip and its invoices as the server has them now.
    [[nodiscard]] QCoro::Task<> setViagem(Viagem viagem);
    void escolherNota(const Nfxml &nf);

    Q_INVOKABLE void setSelecionarNota();
    // The form's back arrow: back to the cards.
    Q_INVOKABLE void limparEscolha();
    // After a store: the "Selecionar Nota" form with no invoice, the trip's invoices read again.
    void limparNF();
    [[nodiscard]] bool isInvalid() const;
    // "CONFIRMAR": the checks, the question, the store. A tap while one runs does nothing.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> confirmacao();
    // Stores the invoice as it stood at CONFIRMAR.
    [[nodiscard]] QCoro::Task<> ArmazenarNota(RecebimentoSubBloco registro);

Q_SIGNALS:
    void changed();

protected:
    ArmazenagemNota(const Servicos &servicos, QObject *parent);

    // Which invoices of the trip the list offers.
    [[nodiscard]] virtual bool ofereceNota(const Nfxml &nf) const = 0;
    // The plate an invoice entry and the closed field show.
    [[nodiscard]] virtual QString placaDe(const Nfxml &nf) const = 0;
    [[nodiscard]] virtual QString textoSucesso() const = 0;
    // The unit a store sends; none for a whole invoice.
    [[nodiscard]] virtual std::optional<QString> codigoUnit() const { return std::nullopt; }
    // The unit text typed without an invoice chosen: a store needs it then.
    [[nodiscard]] virtual bool temUnit() const { return false; }
    // After an invoice was chosen from the list.
    virtual void aoEscolherNota(const Nfxml &) { }
    // Back to the cards or to the invoice form: the screen's own form state is left.
    virtual void aoLimpar() { }

    [[nodiscard]] EntradaDropdown entradaNF(const Nfxml &nf) const;
    void setModo(bool selecionarNota);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;

private:
    void limparNota();
    void relerViagem();
    [[nodiscard]] QCoro::Task<QList<Viagem>> carregarViagens();

    CadeiaSubBlocos *m_cadeia;
    DropdownDe<Viagem> m_viagens;
    DropdownDe<Nfxml> m_nfs;
    AcaoOcupada *m_confirmacao;
    AcaoOcupada *m_envio; // the invoice on its way to the server

    bool m_selecionarNota = false;
    std::optional<Viagem> m_viagem;
    std::optional<Nfxml> m_nfxm;

    // Answers for a trip the clerk has left are dropped.
    GeracaoEscolha m_escolhaViagem;
};

} // namespace dromik
