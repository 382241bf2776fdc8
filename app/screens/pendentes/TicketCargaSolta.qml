import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "TicketCargaSolta"
    codigo: "tela-gerar-ticket-carga-solta"
}
