/*
 * Builds the loose cargo ticket as a list of positioned boxes and turns them into a printable
 * document. Rows are placed from top to bottom by a small layout helper whose running top also
 * yields the page height. Labels come in ready translated, and dates pass through one formatter
 * that puts the no-record text where no time can be read. The box list and the document share the
 * same layout function, so they agree on positions. Without a ticket the document is a single
 * notice.
 */
#include "ticket_carga_solta.h"

#include "localization/tr3.h"
#include "utils/iso_date_time.h"
#include "utils/texto_real.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The boxes side by side in a row must add up to this width, as in 180 + 120 + 70 + 130 = 500;
// nothing checks it.
constexpr qreal larguraLinha = 500;
constexpr qreal recuo = 2; // of the column, on every side
constexpr qreal altoLinha = 50;
constexpr qreal larguraConteudo = 530 - 2 * 10;

using Caixa = CaixaRolo;

TextoCaixa negrito(const QString &texto, qreal pontos)
{
    return {texto, fonteDoTicket(pontos, true)};
}

TextoCaixa normal(const QString &texto, qreal pontos)
{
    return {texto, fonteDoTicket(pontos)};
}

// Lays the rows out from the top of the column, each centred across the page.
class Linhas
{
public:
    // A box at `x` points from the row's left edge and `y` below the row's top.
    void caixa(qreal x, qreal y, qreal largura, qreal altura, int lados, QList<TextoCaixa> textos)
    {
        // The content is 510 wide and the row 500, so each row starts 5 points in.
        const qreal esquerda = (larguraConteudo - larguraLinha) / 2;
        m_caixas << CaixaRolo{QRectF(esquerda + x, m_topo + y, largura, altura), lados, std::move(textos)};
    }
    // Placing boxes does not move the top. Each row must end with this call and its full height,
    // or the next row is drawn over it.
    void proxima(qreal altura) { m_topo += altura; }

    // The top already includes the upper margin, so this adds the lower one: a single 50 point row
    // gives 2 + 50 + 2 = 54.
    [[nodiscard]] qreal altura() const { return m_topo + recuo; }
    [[nodiscard]] QList<CaixaRolo> caixas() const { return m_caixas; }

private:
    qreal m_topo = recuo;
    QList<CaixaRolo> m_caixas;
};

// A weighing row: its label over two lines, the headings then the values.
void linhaPesagem(Linhas &linhas, const RotulosTicketCargaSolta &r, const QString &rotulo, const QString &data,
                  const QString &hora, qint64 peso)
{
    // The label is as tall as the heading line and the value line together, which is why the row
    // advances by two lines at the end.
    linhas.caixa(0, 0, 180, 2 * altoLinha, Caixa::inteira, {negrito(rotulo, 20)});
    linhas.caixa(180, 0, 120, altoLinha, Caixa::abertaAEsquerda, {normal(r.data, 16)});
    linhas.caixa(300, 0, 70, altoLinha, Caixa::semMoldura, {normal(r.hora, 16)});
    linhas.caixa(370, 0, 130, altoLinha, Caixa::inteira, {normal(r.peso, 16)});
    linhas.caixa(180, altoLinha, 120, altoLinha, Caixa::abertaAEsquerda, {normal(data, 16)});
    linhas.caixa(300, altoLinha, 70, altoLinha, Caixa::horizontal, {normal(hora, 16)});
    linhas.caixa(370, altoLinha, 130, altoLinha, Caixa::inteira, {normal(QString::number(peso), 16)});
    linhas.proxima(2 * altoLinha);
}

// The gate time when there is one, else the weighing's own text.
QString momento(const std::optional<HoraPortaria> &portaria, const QString &pesagem)
{
    // The gate time is turned into ISO text so that both sources can go through the same parsing
    // in `formatar`.
    return portaria ? portaria->toIsoString() : pesagem;
}

// Empty text and text that does not parse both give `semRegistro`, so `formato` is called with a
// parsed time and needs no check of its own.
QString formatar(const QString &texto, const QString &semRegistro, const auto &formato)
{
    const std::optional<IsoDateTime> lido = texto.isEmpty() ? std::nullopt : IsoDateTime::parse(texto);
    return lido ? formato(*lido) : semRegistro;
}

QString doisDigitos(int valor)
{
    // Pads with zeros to two places: 7 gives "07" and 12 stays "12". The width is a minimum and
    // cuts nothing.
    return u"%1"_s.arg(valor, 2, 10, QChar(u'0'));
}

} // namespace

RotulosTicketCargaSolta RotulosTicketCargaSolta::doIdioma()
{
    // The values fill the struct by position, so their order must match its fields. They are all
    // texts, and two swapped entries would still compile and print under the wrong heading.
    return {tr3(u"Ticket Carga Solta"_s, u"Ticket Carga Suelta"_s, u"Loose Cargo Ticket"_s),
            tr3(u"CAVALO"_s, u"TRACTOCAMIÓN"_s, u"TRACTOR UNIT"_s),
            tr3(u"CARRETA"_s, u"REMOLQUE"_s, u"SEMI-TRAILER"_s),
            tr3(u"TRANSPORTADORA"_s, u"TRANSPORTISTA"_s, u"CARRIER"_s),
            tr3(u"MOTORISTA"_s, u"CONDUCTOR"_s, u"DRIVER"_s),
            tr3(u"DOCUMENTO"_s, u"DOCUMENTO"_s, u"DOCUMENT"_s),
            tr3(u"ENTRADA"_s, u"ENTRADA"_s, u"ENTRY"_s),
            tr3(u"SAIDA"_s, u"SALIDA"_s, u"EXIT"_s),
            tr3(u"DATA"_s, u"FECHA"_s, u"DATE"_s),
            tr3(u"HORA"_s, u"HORA"_s, u"TIME"_s),
            tr3(u"PESO (Kg)"_s, u"PESO (Kg)"_s, u"WEIGHT (Kg)"_s),
            tr3(u"PESO LIQUIDO (Kg)"_s, u"PESO NETO (Kg)"_s, u"NET WEIGHT (Kg)"_s),
            tr3(u"NOTA FISCAL"_s, u"GUÍA"_s, u"INVOICE"_s),
            tr3(u"PRODUTO"_s, u"PRODUCTO"_s, u"PRODUCT"_s),
            tr3(u"Sem Registro"_s, u"Sin Registro"_s, u"No Record"_s),
            tr3(u"Nenhum ticket selecionado"_s, u"Ningún ticket seleccionado"_s, u"No ticket selected"_s),
            tr3(u"Gate In"_s, u"Entrada"_s, u"Gate In"_s),
            tr3(u"Gate Out"_s, u"Salida"_s, u"Gate Out"_s)};
}

QString ajustarStringData(const QString &texto, const QString &semRegistro)
{
    // The year has two digits: 5 March 2024 gives "05/03/24".
    return formatar(texto, semRegistro, [](const IsoDateTime &m) { return m.date().toString(u"dd/MM/yy"_s); });
}

QString ajustarStringHora(const QString &texto, const QString &semRegistro)
{
    return formatar(texto, semRegistro, [](const IsoDateTime &m) {
        return doisDigitos(m.hour()) + u':' + doisDigitos(m.minute()) + u':' + doisDigitos(m.second());
    });
}

QString subtituloAgendamento(const TicketAgendamento &agendamento, const RotulosTicketCargaSolta &rotulos)
{
    // Each of the two times falls back on its own, so a truck that has entered but not left shows
    // its entry time beside the no-record text.
    const auto dataHora = [&rotulos](const QString &texto) {
        return formatar(texto, rotulos.semRegistro, [](const IsoDateTime &m) {
            return m.date().toString(u"dd/MM/yy"_s) + u' ' + doisDigitos(m.hour()) + u':' + doisDigitos(m.minute())
                + u':' + doisDigitos(m.second());
        });
    };
    return rotulos.gateIn + u": "_s + dataHora(agendamento.dtentradaportaria) + u' ' + rotulos.gateOut + u": "_s
        + dataHora(agendamento.dtsaidaportaria);
}

namespace {

// The fixed rows take 600 points and each invoice adds 50, so with the margins a ticket of two
// invoices is 704 points high.
Linhas disporTicket(const GerarTicketAgendamento &ticket, const RotulosTicketCargaSolta &r,
                    const EmitenteTicket &emitente)
{
    Linhas linhas;
    // The issuer's box spans two lines, with the tractor's plate and the trailer's plate stacked
    // to its right: 250 + 100 + 150 fills the row.
    linhas.caixa(0, 0, 250, 2 * altoLinha, Caixa::inteira,
                 {negrito(emitente.nome, 20), normal(emitente.documento, 16)});
    linhas.caixa(250, 0, 100, altoLinha, Caixa::horizontal, {negrito(r.cavalo, 16)});
    linhas.caixa(350, 0, 150, altoLinha, Caixa::inteira, {normal(ticket.placa, 16)});
    linhas.caixa(250, altoLinha, 100, altoLinha, Caixa::horizontal, {negrito(r.carreta, 16)});
    linhas.caixa(350, altoLinha, 150, altoLinha, Caixa::inteira, {normal(ticket.placaCarreta1, 16)});
    linhas.proxima(2 * altoLinha);

    linhas.caixa(0, 0, 250, 2 * altoLinha, Caixa::inteira, {negrito(r.transportadora, 20)});
    linhas.caixa(250, 0, 250, 2 * altoLinha, Caixa::abertaAEsquerda, {negrito(ticket.transportadora, 16)});
    linhas.proxima(2 * altoLinha);

    linhas.caixa(0, 0, 180, altoLinha, Caixa::inteira, {negrito(r.motorista, 20)});
    linhas.caixa(180, 0, 320, altoLinha, Caixa::abertaAEsquerda, {negrito(ticket.motorista.nome, 16)});
    linhas.proxima(altoLinha);
    linhas.caixa(0, 0, 180, altoLinha, Caixa::inteira, {negrito(r.documento, 20)});
    linhas.caixa(180, 0, 320, altoLinha, Caixa::abertaAEsquerda, {negrito(ticket.motorista.documento, 16)});
    linhas.proxima(altoLinha);

    // Entry falls back to the first weighing and exit to the second. The weights below are the
    // weighings' own either way, so the time printed beside a weight may be the gate's rather than
    // the scale's.
    const QString entrada = momento(ticket.dataEntradaPortaria, ticket.dtPrimeiraPesagem);
    const QString saida = momento(ticket.dataSaidaPortaria, ticket.dtSegundaPesagem);
    linhaPesagem(linhas, r, r.entrada, ajustarStringData(entrada, r.semRegistro),
                 ajustarStringHora(entrada, r.semRegistro), ticket.primeiraPesagem);
    linhaPesagem(linhas, r, r.saida, ajustarStringData(saida, r.semRegistro), ajustarStringHora(saida, r.semRegistro),
                 ticket.segundaPesagem);

    linhas.caixa(0, 0, 250, altoLinha, Caixa::inteira, {negrito(r.pesoLiquido, 20)});
    // Printed as the ticket gives it, not worked out from the two weighings above.
    linhas.caixa(250, 0, 250, altoLinha, Caixa::abertaAEsquerda, {normal(QString::number(ticket.pesoLiquido), 16)});
    linhas.proxima(altoLinha);

    linhas.caixa(0, 0, 250, altoLinha, Caixa::inteira, {negrito(r.notaFiscal, 20)});
    linhas.caixa(250, 0, 125, altoLinha, Caixa::abertaAEsquerda, {negrito(r.produto, 16)});
    linhas.caixa(375, 0, 125, altoLinha, Caixa::abertaAEsquerda, {negrito(r.peso, 16)});
    linhas.proxima(altoLinha);
    // One row per invoice, in the ticket's order. With none, the heading row closes the ticket.
    for (const NotaTicket &nota : ticket.notas) {
        linhas.caixa(0, 0, 250, altoLinha, Caixa::inteira, {normal(nota.numSerie, 20)});
        linhas.caixa(250, 0, 125, altoLinha, Caixa::abertaAEsquerda, {normal(nota.codigoProduto, 16)});
        linhas.caixa(375, 0, 125, altoLinha, Caixa::abertaAEsquerda, {normal(textoDoReal(nota.peso), 16)});
        linhas.proxima(altoLinha);
    }
    return linhas;
}

} // namespace

QList<CaixaRolo> caixasTicketCargaSolta(const GerarTicketAgendamento &ticket, const RotulosTicketCargaSolta &rotulos,
                                        const EmitenteTicket &emitente)
{
    // The layout helper is a temporary here, which works because `caixas` returns the list by
    // value.
    return disporTicket(ticket, rotulos, emitente).caixas();
}

DocumentoImpresso documentoTicketCargaSolta(const std::optional<GerarTicketAgendamento> &ticket,
                                            const RotulosTicketCargaSolta &rotulos, const EmitenteTicket &emitente)
{
    if (!ticket) {
        const TextoCaixa aviso = negrito(rotulos.nenhumTicket, 40);
        // The notice's height is measured at the same width as its box, and serves as the page
        // height too, so a text that wraps still fits.
        const qreal altura = alturaDoTexto(aviso, larguraConteudo);
        return documentoDeCaixas({CaixaRolo{QRectF(0, 0, larguraConteudo, altura), Caixa::semMoldura, {aviso}}},
                                 altura);
    }
    // Boxes and height are read from one layout, which keeps the page long enough for its last row
    // however many invoices there are.
    const Linhas linhas = disporTicket(*ticket, rotulos, emitente);
    return documentoDeCaixas(linhas.caixas(), linhas.altura());
}

} // namespace dromik
