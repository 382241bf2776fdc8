import Dromik
import Dromik.Despacho

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "TicketCargaSolta"
    codigo: "tela-gerar-ticket-carga-solta"
}
