#pragma once

#include "Interfaces/gerar_ticket.h"
#include "Interfaces/ticket_agendamento.h"
#include "components/controles/dropdown_de.h"
#include "environment/env_info.h"
#include "previa_de_documento.h"
#include "servicos.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class AcaoOcupada;

// The loose-cargo weighing ticket screen: the schedule chosen from the server's paged search, the weighing
// ticket of that schedule, its document for the preview, and its printing. Only reads from the server.
class TicketCargaSoltaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *agendamentos READ agendamentos CONSTANT)
    Q_PROPERTY(QString titulo READ titulo NOTIFY textosChanged)
    // The page of the current ticket (a DocumentoImpresso), or the page that says there is none.
    Q_PROPERTY(QVariant documento READ documentoComoVariante NOTIFY documentoChanged)
    Q_PROPERTY(bool temTicket READ temTicket NOTIFY documentoChanged)

public:
    static constexpr qsizetype tamanhoPagina = 10;

    explicit TicketCargaSoltaModel(QObject *parent = nullptr);
    TicketCargaSoltaModel(const Servicos &servicos, EmitenteTicket emitente, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *agendamentos() const { return m_agendamentos.controlador(); }
    [[nodiscard]] QString titulo() const;
    [[nodiscard]] const TicketAgendamento &selectedTicketAgendamento() const { return m_selecionado; }
    [[nodiscard]] const std::optional<GerarTicketAgendamento> &ticket() const { return m_ticket; }
    [[nodiscard]] bool temTicket() const { return m_ticket.has_value(); }

    // Stores the schedule at once and asks for its ticket; the answer replaces the ticket (none when the server
    // failed) unless another schedule was chosen meanwhile. Nothing for no schedule.
    void setSelectedTicketAgendamento(const std::optional<TicketAgendamento> &agendamento);

    // The weighing ticket's page for the current ticket, in the current language.
    [[nodiscard]] DocumentoImpresso Documento() const;
    [[nodiscard]] QVariant documentoComoVariante() const { return QVariant::fromValue(Documento()); }

    // Prints the current ticket as a job named "<title> - <ticket id>"; without a ticket only says so.
    Q_INVOKABLE void imprimirTicket();

Q_SIGNALS:
    void textosChanged();
    void documentoChanged();

private:
    [[nodiscard]] QCoro::Task<> carregarTicket(qint64 idagendamento);

    Servicos m_servicos;
    EmitenteTicket m_emitente;
    DropdownDe<TicketAgendamento> m_agendamentos;
    TicketAgendamento m_selecionado;
    std::optional<GerarTicketAgendamento> m_ticket;
    GeracaoEscolha m_escolha; // one per schedule chosen: a ticket asked for an earlier one is dropped
    AcaoOcupada *m_carga;
    AcaoOcupada *m_impressao;
};

} // namespace dromik
