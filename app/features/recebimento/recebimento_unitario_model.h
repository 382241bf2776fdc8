#pragma once

#include "Interfaces/viagem.h"
#include "recebimento_unitario_base.h"

#include <QtQmlIntegration>

namespace dromik {

// Bay unit receiving: the clerk chooses a trip in operation, one of its invoices still inside the terminal,
// a bay and its sub-bay, then reads the invoice's units one by one into the sub-bay.
class RecebimentoUnitarioModel : public dromik::RecebimentoUnitarioBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    // The trip has invoices: the invoice list is enabled.
    Q_PROPERTY(bool temNotas READ temNotas NOTIFY changed)

public:
    explicit RecebimentoUnitarioModel(QObject *parent = nullptr);
    explicit RecebimentoUnitarioModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] bool temNotas() const { return !m_notasFiscais.isEmpty(); }
    [[nodiscard]] const QList<Nfxml> &notasFiscais() const { return m_notasFiscais; }

    // The trip's invoices as the server has them now; no invoice is chosen until the clerk picks one.
    [[nodiscard]] QCoro::Task<> setViagem(Viagem viagem);
    void escolherNF(const Nfxml &nf);
    // The chosen invoice's balance, then its units: a read waits for both.
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerUnitsNF() override;
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) override;

    // Its own: the send date in local time, and the plate searched.
    [[nodiscard]] static EntradaDropdown entradaNF(const Nfxml &nf);

protected:
    [[nodiscard]] QString textoSemSaldo() const override;

private:
    [[nodiscard]] QCoro::Task<QList<Viagem>> carregarViagens();

    DropdownDe<Viagem> m_viagens;
    DropdownDe<Nfxml> m_nfs;
    QList<Nfxml> m_notasFiscais;
    GeracaoEscolha m_escolhaViagem; // invoices of a trip left are dropped
    GeracaoEscolha m_escolhaNota; // the balance of an invoice left is dropped
};

} // namespace dromik
