#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/viagem.h"
#include "components/dropdown_de.h"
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
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    // One drop-down per sub-bay level: the bay's sub-bays first (shown while there are any), then one for
    // each sub-bay chosen that has sub-bays of its own, in the order they were opened. Notified only when the
    // levels change, since the view builds a list for each.
    Q_PROPERTY(QVariantList niveisSubBloco READ niveisSubBloco NOTIFY niveisChanged)
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool selecionarNota READ selecionarNota NOTIFY changed)
    // A trip is chosen and its invoices are in: the invoice list is offered.
    Q_PROPERTY(bool temViagem READ temViagem NOTIFY changed)

public:
    ~ArmazenagemNota() override;

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] QVariantList niveisSubBloco() const;
    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] bool loading() const { return m_envio->ocupada(); }
    [[nodiscard]] bool selecionarNota() const { return m_selecionarNota; }
    [[nodiscard]] bool temViagem() const { return m_viagem.has_value(); }

    [[nodiscard]] qint64 idBloco() const { return m_idBloco; }
    [[nodiscard]] qint64 idSubBloco() const { return m_idSubBloco; }
    [[nodiscard]] const QList<Bloco> &subvaos() const { return *m_niveis.front().blocos; }
    // The deeper levels opened so far: a sub-bay's id and its own sub-bays, in the order they were added.
    [[nodiscard]] QList<std::pair<qint64, QList<Bloco>>> subvaosFilhos() const;
    [[nodiscard]] const std::optional<Viagem> &viagem() const { return m_viagem; }
    [[nodiscard]] const std::optional<Nfxml> &nfxm() const { return m_nfxm; }

    // A bay chosen: the sub-bay and every level below are cleared, then the bay's sub-bays are loaded.
    void setBloco(qint64 id);
    [[nodiscard]] QCoro::Task<> getSubvaos();
    // A sub-bay chosen at the first level (which clears the deeper ones) or a deeper one; its own sub-bays
    // are asked for without waiting.
    void setSubBloco(qint64 id, bool isFirstSubBloco);
    [[nodiscard]] QCoro::Task<> getSubvaosByIdSubBloco(qint64 id);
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
    [[nodiscard]] QCoro::Task<> ArmazenarNota();

Q_SIGNALS:
    void changed();
    void niveisChanged();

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

    QPointer<Api> m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;

private:
    struct Nivel {
        qint64 idPai = 0; // the sub-bay whose sub-bays these are; 0 for the bay's
        std::shared_ptr<QList<Bloco>> blocos = std::make_shared<QList<Bloco>>();
        std::unique_ptr<DropdownDe<Bloco>> dropdown;
    };

    void criarNivel(qint64 idPai, QList<Bloco> blocos);
    void removerNiveisAbaixo(size_t primeiro);
    void limparNota();
    void relerViagem();
    [[nodiscard]] QCoro::Task<QList<Viagem>> carregarViagens();

    DropdownDe<Bloco> m_blocos;
    DropdownDe<Viagem> m_viagens;
    DropdownDe<Nfxml> m_nfs;
    std::vector<Nivel> m_niveis; // [0]: the bay's sub-bays, always there
    AcaoOcupada *m_confirmacao;
    AcaoOcupada *m_envio; // the invoice on its way to the server

    bool m_selecionarNota = false;
    qint64 m_idBloco = 0;
    qint64 m_idSubBloco = 0;
    std::optional<Viagem> m_viagem;
    std::optional<Nfxml> m_nfxm;

    // Answers for a bay, a first-level sub-bay or a trip the clerk has left are dropped.
    GeracaoEscolha m_escolhaBloco;
    GeracaoEscolha m_escolhaNivel;
    GeracaoEscolha m_escolhaViagem;
};

} // namespace dromik
