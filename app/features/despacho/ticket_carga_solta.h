#pragma once

#include "Interfaces/gerar_ticket.h"
#include "Interfaces/ticket_agendamento.h"
#include "environment/env_info.h"
#include "plataforma/impressora.h"
#include "utils/caixas_em_rolo.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// The texts of a loose-cargo weighing ticket and of its screen in one language.
struct RotulosTicketCargaSolta {
    QString titulo; // the screen's, which also names the print job
    QString cavalo;
    QString carreta;
    QString transportadora;
    QString motorista;
    QString documento;
    QString entrada;
    QString saida;
    QString data;
    QString hora;
    QString peso;
    QString pesoLiquido;
    QString notaFiscal;
    QString produto;
    QString semRegistro;
    QString nenhumTicket;
    QString gateIn;
    QString gateOut;

    // In the application's current language: Portuguese, Spanish, else English.
    [[nodiscard]] static RotulosTicketCargaSolta doIdioma();
};

// A date-time text as "dd/MM/yy", its fields as written (no zone conversion); `semRegistro` for an empty
// text and for one that is no date-time.
[[nodiscard]] QString ajustarStringData(const QString &texto, const QString &semRegistro);
// The same as "HH:mm:ss", hours 00-23.
[[nodiscard]] QString ajustarStringHora(const QString &texto, const QString &semRegistro);

// What the schedule list shows under a trip number: "Gate In: <date and time> Gate Out: <date and time>".
[[nodiscard]] QString subtituloAgendamento(const TicketAgendamento &agendamento,
                                           const RotulosTicketCargaSolta &rotulos);

// The boxes of the ticket: its eight rows, then one per invoice, 500 points wide in a column inset 2 points
// within the page's margins.
[[nodiscard]] QList<CaixaRolo> caixasTicketCargaSolta(const GerarTicketAgendamento &ticket,
                                                      const RotulosTicketCargaSolta &rotulos,
                                                      const EmitenteTicket &emitente);

// The ticket on one roll page 530 points wide, as tall as its rows; without a ticket, the page says so.
[[nodiscard]] DocumentoImpresso documentoTicketCargaSolta(const std::optional<GerarTicketAgendamento> &ticket,
                                                          const RotulosTicketCargaSolta &rotulos,
                                                          const EmitenteTicket &emitente);

} // namespace dromik
