// The loose-cargo weighing ticket: its boxes (sizes, frames, type) and texts in the three languages, the
// entry and exit times, and the PDF read back with poppler's tools (one roll page 530 points wide, 624 tall
// without invoices and 50 more for each). With DROMIK_SHOTS_DIR set, the pages are also drawn to PNG.
#include "support/leitura_de_pdf.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "ticket_carga_solta.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const EmitenteTicket emitente{u"Terminal Portuário Exemplo S.A."_s, u"CNPJ: 00.000.000/0001-00"_s};

// The weight is a double and prints with a decimal even when whole: 12500 becomes "12500.0" and
// 12.5 stays "12.5" in the boxes.
NotaTicket nota(const QString &serie, const QString &produto, double peso)
{
    NotaTicket n;
    n.numSerie = serie;
    n.codigoProduto = produto;
    n.peso = peso;
    return n;
}

// The base ticket that the tests copy and then alter. Its gate times differ from its weighing
// times (entry 07:08:09 against 06:00:00), so the printed hour tells which source was used.
GerarTicketAgendamento ticketCompleto()
{
    GerarTicketAgendamento t;
    t.id = 7;
    t.placa = u"ABC1D23"_s;
    t.placaCarreta1 = u"XYZ9K88"_s;
    // The second trailer's plate must not reach the page; paginaDoTicket looks for this text and
    // fails if it finds it.
    t.placaCarreta2 = u"NAO-IMPRESSA"_s;
    t.transportadora = u"Transportes Litoral"_s;
    t.motorista.nome = u"João da Silva"_s;
    t.motorista.documento = u"123.456.789-00"_s;
    t.primeiraPesagem = 15200;
    t.dtPrimeiraPesagem = u"2024-03-05T06:00:00"_s;
    t.segundaPesagem = 42700;
    t.dtSegundaPesagem = u"2024-03-05T09:30:00"_s;
    // Agrees with the weighings, 42700 - 15200 = 27500, but is set by hand: a test that changes a
    // weighing leaves it as it is.
    t.pesoLiquido = 27500;
    t.dataEntradaPortaria = HoraPortaria(*IsoDateTime::parse(u"2024-03-05T07:08:09"));
    // The Z marks UTC, yet the hour is expected on the ticket as written, 10:11:12, whatever the
    // machine's time zone.
    t.dataSaidaPortaria = HoraPortaria(*IsoDateTime::parse(u"2024-03-05T10:11:12Z"));
    return t;
}

// The box holding exactly that text (the first of several), or none.
const CaixaRolo *caixaDe(const QList<CaixaRolo> &caixas, const QString &texto, qsizetype vez = 0)
{
    // The count goes down only on a match, because && stops before vez-- otherwise: vez = 1 skips
    // the first match and returns the second. The pointer leads into the caller's list, so that
    // list must be a named one that outlives it and stays unchanged.
    for (const CaixaRolo &caixa : caixas) {
        for (const TextoCaixa &t : caixa.textos) {
            if (t.texto == texto && vez-- == 0)
                return &caixa;
        }
    }
    return nullptr;
}

// The texts of the boxes whose top is there, left to right.
QStringList textosDaLinha(const QList<CaixaRolo> &caixas, qreal topo)
{
    // Nothing is sorted here: the texts come in the order the list holds its boxes, so the
    // comparisons also depend on that order. The fuzzy compare is relative and would be of no use
    // around zero; the tops asked for are all in the hundreds.
    QStringList textos;
    for (const CaixaRolo &caixa : caixas) {
        if (qFuzzyCompare(caixa.area.top(), topo)) {
            for (const TextoCaixa &t : caixa.textos)
                textos << t.texto;
        }
    }
    return textos;
}

} // namespace

class TestTicketCargaSolta : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb; // the process's settings, back in Portuguese after each test

    // The locale must be changed before the labels are read, because doIdioma() takes no argument
    // and follows the current setting. The change lasts until cleanup() drops the environment.
    [[nodiscard]] RotulosTicketCargaSolta rotulos(const QString &idioma)
    {
        m_amb->settings.changeLocale(idioma);
        return RotulosTicketCargaSolta::doIdioma();
    }

private Q_SLOTS:
    // QtTest runs init and cleanup around each data row, not just each function, so a row that
    // switched to Spanish leaves nothing behind for the next one.
    void init() { m_amb = std::make_unique<AmbienteDeModelo>(); }
    void cleanup() { m_amb.reset(); }

    // The ticket's box sizes, frames and type, the labels in each language.
    void caixas_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QSizeF>("tamanho");
        QTest::addColumn<int>("lados");
        QTest::addColumn<int>("pontos");
        QTest::addColumn<bool>("negrito");
        // The "lados" column is an int and QtTest checks the type of each value streamed into a
        // row, so the side constants are copied into ints first.
        const int inteira = CaixaRolo::inteira;
        const int aberta = CaixaRolo::abertaAEsquerda;
        const int horizontal = CaixaRolo::horizontal;
        QTest::newRow("emitente") << u"pt"_s << emitente.nome << QSizeF(250, 100) << inteira << 20 << true;
        QTest::newRow("cnpj") << u"pt"_s << emitente.documento << QSizeF(250, 100) << inteira << 16 << false;
        QTest::newRow("cavalo") << u"pt"_s << u"CAVALO"_s << QSizeF(100, 50) << horizontal << 16 << true;
        QTest::newRow("tractocamion") << u"es"_s << u"TRACTOCAMIÓN"_s << QSizeF(100, 50) << horizontal << 16 << true;
        QTest::newRow("placa") << u"pt"_s << u"ABC1D23"_s << QSizeF(150, 50) << inteira << 16 << false;
        QTest::newRow("semi-trailer") << u"en"_s << u"SEMI-TRAILER"_s << QSizeF(100, 50) << horizontal << 16 << true;
        QTest::newRow("carreta") << u"pt"_s << u"XYZ9K88"_s << QSizeF(150, 50) << inteira << 16 << false;
        QTest::newRow("transportista") << u"es"_s << u"TRANSPORTISTA"_s << QSizeF(250, 100) << inteira << 20 << true;
        QTest::newRow("transportadora") << u"pt"_s << u"Transportes Litoral"_s << QSizeF(250, 100) << aberta << 16
                                        << true;
        QTest::newRow("driver") << u"en"_s << u"DRIVER"_s << QSizeF(180, 50) << inteira << 20 << true;
        QTest::newRow("motorista") << u"pt"_s << u"João da Silva"_s << QSizeF(320, 50) << aberta << 16 << true;
        QTest::newRow("document") << u"en"_s << u"DOCUMENT"_s << QSizeF(180, 50) << inteira << 20 << true;
        QTest::newRow("entry") << u"en"_s << u"ENTRY"_s << QSizeF(180, 100) << inteira << 20 << true;
        QTest::newRow("fecha") << u"es"_s << u"FECHA"_s << QSizeF(120, 50) << aberta << 16 << false;
        // Zero sides: the hour's heading is drawn without a frame, while the hour's value in the
        // next row has its horizontal lines.
        QTest::newRow("hora sem moldura") << u"pt"_s << u"HORA"_s << QSizeF(70, 50) << 0 << 16 << false;
        QTest::newRow("hora da entrada") << u"pt"_s << u"07:08:09"_s << QSizeF(70, 50) << horizontal << 16 << false;
        QTest::newRow("peso") << u"pt"_s << u"PESO (Kg)"_s << QSizeF(130, 50) << inteira << 16 << false;
        QTest::newRow("primeira pesagem") << u"pt"_s << u"15200"_s << QSizeF(130, 50) << inteira << 16 << false;
        // This date stands on the ticket for the entry and for the exit; the search returns the
        // first box that holds it.
        QTest::newRow("data da entrada") << u"pt"_s << u"05/03/24"_s << QSizeF(120, 50) << aberta << 16 << false;
        QTest::newRow("peso neto") << u"es"_s << u"PESO NETO (Kg)"_s << QSizeF(250, 50) << inteira << 20 << true;
        QTest::newRow("liquido") << u"pt"_s << u"27500"_s << QSizeF(250, 50) << aberta << 16 << false;
        QTest::newRow("guia") << u"es"_s << u"GUÍA"_s << QSizeF(250, 50) << inteira << 20 << true;
        QTest::newRow("product") << u"en"_s << u"PRODUCT"_s << QSizeF(125, 50) << aberta << 16 << true;
        QTest::newRow("serie") << u"pt"_s << u"000123-1"_s << QSizeF(250, 50) << inteira << 20 << false;
        QTest::newRow("produto") << u"pt"_s << u"P-341"_s << QSizeF(125, 50) << aberta << 16 << false;
        QTest::newRow("peso da nota") << u"pt"_s << u"12500.0"_s << QSizeF(125, 50) << aberta << 16 << false;
        QTest::newRow("peso fracionado") << u"pt"_s << u"12.5"_s << QSizeF(125, 50) << aberta << 16 << false;
    }

    // Finds the box by its exact text, then checks the box's size and sides and the font of that
    // very text. Two invoices are put in so that the whole and the fractional weight can both be
    // looked up.
    void caixas()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        QFETCH(QSizeF, tamanho);
        QFETCH(int, lados);
        QFETCH(int, pontos);
        QFETCH(bool, negrito);
        GerarTicketAgendamento t = ticketCompleto();
        t.notas = {nota(u"000123-1"_s, u"P-341"_s, 12500), nota(u"000124-1"_s, u"P-342"_s, 12.5)};
        const QList<CaixaRolo> caixas = caixasTicketCargaSolta(t, rotulos(idioma), emitente);
        const CaixaRolo *caixa = caixaDe(caixas, texto);
        // Returns when no box has the text, so the lines below can dereference the pointer.
        QVERIFY2(caixa, qPrintable(texto));
        QCOMPARE(caixa->area.size(), tamanho);
        QCOMPARE(caixa->lados, lados);
        // A box can hold several texts with fonts of their own, so the one asked for is picked out
        // again. It cannot be missing: caixaDe chose this box for that same text.
        const auto t2 = std::find_if(caixa->textos.begin(), caixa->textos.end(),
                                     [&](const TextoCaixa &x) { return x.texto == texto; });
        // pixelSize() gives -1 for a font set by point size, so this also holds the ticket's fonts
        // to being set in pixels.
        QCOMPARE(t2->fonte.pixelSize(), pontos);
        QCOMPARE(t2->fonte.bold(), negrito);
    }

    // A box's text breaks between words only: a label alone too wide for its box ("TRACTOCAMIÓN" in 100
    // points) takes one line (in a smaller font), and a name of two words two lines.
    void aLabelBreaksBetweenWordsOnly_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qreal>("largura");
        QTest::addColumn<int>("linhas");

        QTest::newRow("TRACTOCAMIÓN") << u"TRACTOCAMIÓN"_s << 100.0 << 1;
        QTest::newRow("SEMI-TRAILER") << u"SEMI-TRAILER"_s << 100.0 << 1;
        QTest::newRow("CAVALO") << u"CAVALO"_s << 100.0 << 1;
        QTest::newRow("two words") << u"TRANSPORTES LITORAL"_s << 130.0 << 2;
    }

    // Measures the height a text takes in its box and compares it with that of one plain line,
    // which tells how many lines it was broken into.
    void aLabelBreaksBetweenWordsOnly()
    {
        QFETCH(QString, texto);
        QFETCH(qreal, largura);
        QFETCH(int, linhas);

        const QFont fonte = fonteDoTicket(16, true);
        // The fixture holds only where the text as given is wider than its box, or is one short word.
        QVERIFY(QFontMetricsF(fonte).horizontalAdvance(texto) > largura || texto == u"CAVALO");
        // A single letter in a width of 1000 cannot wrap, so this is the height of one line at
        // full size.
        const qreal linha = alturaDoTexto(TextoCaixa{u"X"_s, fonte}, 1000);
        const qreal altura = alturaDoTexto(TextoCaixa{texto, fonte}, largura);
        // The height is held to a range because a label shrunk to fit is lower than a full line.
        // For one line it must lie above 0 and up to one line's height; for two, above one and up
        // to two.
        QVERIFY2(altura <= linha * linhas && altura > linha * (linhas - 1), qPrintable(QString::number(altura)));
    }

    // Rows of 500 centred in the column: 5 points from the margin, 2 below it, one under the other.
    void linhasNaColuna()
    {
        // Takes the outer bounds of all the boxes together. The fixed rows make 600 and each
        // invoice adds a row of 50.
        GerarTicketAgendamento t = ticketCompleto();
        t.notas = {nota(u"A"_s, u"P"_s, 1), nota(u"B"_s, u"P"_s, 2)};
        const QList<CaixaRolo> caixas = caixasTicketCargaSolta(t, rotulos(u"pt"_s), emitente);
        // The bounds start at opposite extremes, so the first box replaces all four, and an empty
        // list would fail the comparisons below.
        qreal esquerda = 1e9;
        qreal direita = -1e9;
        qreal topo = 1e9;
        qreal base = -1e9;
        for (const CaixaRolo &c : caixas) {
            esquerda = std::min(esquerda, c.area.left());
            direita = std::max(direita, c.area.right());
            topo = std::min(topo, c.area.top());
            base = std::max(base, c.area.bottom());
        }
        QCOMPARE(esquerda, 5.0);
        QCOMPARE(direita, 505.0);
        QCOMPARE(topo, 2.0);
        // The top gap of 2, the fixed 600 and two invoices of 50 give 702.
        QCOMPARE(base, 2.0 + 600 + 2 * 50);
        // The first invoice's row starts right after the fixed rows, at 2 + 600 = 602; the second
        // would be at 652.
        QCOMPARE(textosDaLinha(caixas, 602), (QStringList{u"A"_s, u"P"_s, u"1.0"_s}));
    }

    // The gate time first, else the weighing's; an empty or unreadable one prints "Sem Registro" in both
    // boxes, while the weight box keeps its number.
    void entradaESaida_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<bool>("comPortaria");
        QTest::addColumn<QString>("dtPesagem");
        QTest::addColumn<QStringList>("entrada"); // the value row of the entry: date, time, weight
        QTest::addColumn<QStringList>("saida");
        // The gate's hour wins over the weighing's 06:00:00. The second weighing is set to zero,
        // and its box prints "0" rather than the notice.
        QTest::newRow("portaria") << u"pt"_s << true << u"2024-03-05T06:00:00"_s
                                  << QStringList{u"05/03/24"_s, u"07:08:09"_s, u"15200"_s}
                                  << QStringList{u"05/03/24"_s, u"10:11:12"_s, u"0"_s};
        // Without gate times the entry falls back to the first weighing's date, while the exit,
        // whose weighing date is cleared, has nothing to fall back on.
        QTest::newRow("pesagem") << u"pt"_s << false << u"2024-03-05T06:00:00"_s
                                 << QStringList{u"05/03/24"_s, u"06:00:00"_s, u"15200"_s}
                                 << QStringList{u"Sem Registro"_s, u"Sem Registro"_s, u"0"_s};
        QTest::newRow("es sem registro") << u"es"_s << false << u""_s
                                         << QStringList{u"Sin Registro"_s, u"Sin Registro"_s, u"15200"_s}
                                         << QStringList{u"Sin Registro"_s, u"Sin Registro"_s, u"0"_s};
        // A text that is not a date is treated like an empty one, with the notice in that row's
        // language.
        QTest::newRow("en ilegivel") << u"en"_s << false << u"ontem"_s
                                     << QStringList{u"No Record"_s, u"No Record"_s, u"15200"_s}
                                     << QStringList{u"No Record"_s, u"No Record"_s, u"0"_s};
    }

    // Only the entry's weighing date varies by row. The second weighing is emptied in all of them,
    // so the exit can only be filled from the gate.
    void entradaESaida()
    {
        QFETCH(QString, idioma);
        QFETCH(bool, comPortaria);
        QFETCH(QString, dtPesagem);
        QFETCH(QStringList, entrada);
        QFETCH(QStringList, saida);
        GerarTicketAgendamento t = ticketCompleto();
        t.dtPrimeiraPesagem = dtPesagem;
        t.segundaPesagem = 0;
        t.dtSegundaPesagem.clear();
        if (!comPortaria) {
            t.dataEntradaPortaria.reset();
            t.dataSaidaPortaria.reset();
        }
        const QList<CaixaRolo> caixas = caixasTicketCargaSolta(t, rotulos(idioma), emitente);
        // Row 5 starts 2 + 100 + 100 + 50 + 50 down, its values 50 further; row 6 100 below.
        QCOMPARE(textosDaLinha(caixas, 352), entrada);
        QCOMPARE(textosDaLinha(caixas, 452), saida);
    }

    void formatosDeData_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("hora");
        QTest::newRow("local") << u"2024-03-05T07:08:09"_s << u"05/03/24"_s << u"07:08:09"_s;
        // The time is printed as written, neither moved to the local zone nor rounded: .999 is cut
        // off and leaves 23:59:59. So near midnight, a shift to a zone ahead of UTC would change
        // the date as well.
        QTest::newRow("utc como veio") << u"2024-03-05T23:59:59.999Z"_s << u"05/03/24"_s << u"23:59:59"_s;
        QTest::newRow("vazia") << u""_s << u"Sem Registro"_s << u"Sem Registro"_s;
        // The day/month/year form is not accepted as input, though it resembles the printed one;
        // both functions then return the fallback text they were given.
        QTest::newRow("nao e data") << u"05/03/2024"_s << u"Sem Registro"_s << u"Sem Registro"_s;
    }

    void formatosDeData()
    {
        QFETCH(QString, texto);
        QFETCH(QString, data);
        QFETCH(QString, hora);
        QCOMPARE(ajustarStringData(texto, u"Sem Registro"_s), data);
        QCOMPARE(ajustarStringHora(texto, u"Sem Registro"_s), hora);
    }

    // One roll page: 624 points without invoices, 50 more for each; never a second page.
    void paginaDoTicket_data()
    {
        // The heights follow 624 + 50 for each invoice: 624 + 30 * 50 = 2124. The row of thirty
        // shows that the page grows instead of breaking in two.
        QTest::addColumn<int>("notas");
        QTest::addColumn<double>("altura");
        QTest::newRow("sem notas") << 0 << 624.0;
        QTest::newRow("uma") << 1 << 674.0;
        QTest::newRow("trinta") << 30 << 2124.0;
    }

    void paginaDoTicket()
    {
        QFETCH(int, notas);
        QFETCH(double, altura);
        GerarTicketAgendamento t = ticketCompleto();
        // Numbers the invoices from NF-1, so the last is NF-30 in the longest row; finding that
        // one at the end shows that the list was not cut off.
        for (int i = 0; i < notas; ++i)
            t.notas << nota(u"NF-%1"_s.arg(i + 1), u"P-341"_s, 1000 + i);
        // The folder and the PDF in it are removed when the test returns; by then the file has
        // been read into "lido".
        QTemporaryDir pasta;
        const PdfLido lido
            = lerPdf(documentoTicketCargaSolta(t, rotulos(u"pt"_s), emitente), pasta.filePath(u"t.pdf"_s));
        QCOMPARE(lido.paginas, 1);
        QCOMPARE(lido.tamanho, QSizeF(530, altura));
        // simplified() turns runs of spaces and line breaks into one space, so a name that the
        // extraction splits over two lines is still found.
        for (const QString &texto : {u"CAVALO"_s, u"ABC1D23"_s, u"João da Silva"_s, u"PESO LIQUIDO (Kg)"_s, u"27500"_s,
                                     emitente.nome, emitente.documento})
            QVERIFY2(lido.texto.simplified().contains(texto), qPrintable(texto + u" in:\n"_s + lido.texto));
        QVERIFY(!lido.texto.contains(u"NAO-IMPRESSA"_s));
        if (notas > 0)
            QVERIFY(lido.texto.contains(u"NF-%1"_s.arg(notas)));
    }

    // Without a ticket the page holds the notice alone, in 40-point bold, centred.
    void semTicket_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("pt") << u"pt"_s << u"Nenhum ticket selecionado"_s;
        QTest::newRow("es") << u"es"_s << u"Ningún ticket seleccionado"_s;
        QTest::newRow("en") << u"en"_s << u"No ticket selected"_s;
    }

    // With nullopt in place of a ticket, the page's whole text must equal the notice, so any label
    // or frame text left on it would fail. The width stays 530 while the height follows the
    // notice.
    void semTicket()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, aviso);
        QTemporaryDir pasta;
        const PdfLido lido
            = lerPdf(documentoTicketCargaSolta(std::nullopt, rotulos(idioma), emitente), pasta.filePath(u"v.pdf"_s));
        QCOMPARE(lido.paginas, 1);
        QCOMPARE(lido.tamanho.width(), 530.0);
        QCOMPARE(lido.texto.simplified(), aviso);
        // A line or two of 40-point type between the margins.
        QVERIFY2(lido.tamanho.height() > 20 + 40 && lido.tamanho.height() < 20 + 3 * 48,
                 qPrintable(QString::number(lido.tamanho.height())));
    }

    // A text wider than its box wraps within it: the carrier's long name keeps every word.
    void textoLongoQuebraNaCaixa()
    {
        GerarTicketAgendamento t = ticketCompleto();
        t.transportadora = u"Expresso Vale do Rio Doce Transportes e Logística Integrada"_s;
        // A check on the fixture itself: the name must need more than two lines' worth of 16 in a
        // width of 250, or the test would pass without any wrapping.
        QVERIFY(alturaDoTexto({t.transportadora, fonteDoTicket(16, true)}, 250) > 16 * 2);
        QTemporaryDir pasta;
        const PdfLido lido
            = lerPdf(documentoTicketCargaSolta(t, rotulos(u"pt"_s), emitente), pasta.filePath(u"l.pdf"_s));
        // The same size as any ticket without invoices: the wrapped name has to fit in its box and
        // must not push the rows or the page down.
        QCOMPARE(lido.tamanho, QSizeF(530, 624));
        QVERIFY2(lido.texto.simplified().contains(u"Expresso Vale do Rio Doce Transportes e Logística Integrada"_s),
                 qPrintable(lido.texto));
    }

    // For a look: the pages in the three languages and the notice, drawn by pdftoppm.
    void desenhosParaVer()
    {
        // Checks nothing about the pages; without a folder for the pictures the test is skipped.
        const QString pasta = pastaDeFotos();
        if (pasta.isEmpty())
            QSKIP("DROMIK_SHOTS_DIR is not set");
        GerarTicketAgendamento t = ticketCompleto();
        // With the exit's gate time and weighing date gone, the pictures also show the "Sem
        // Registro" boxes, next to a carrier's name that wraps.
        t.dataSaidaPortaria.reset();
        t.dtSegundaPesagem.clear();
        t.transportadora = u"Expresso Vale do Rio Doce Transportes e Logística Integrada"_s;
        t.notas = {nota(u"000123-1"_s, u"P-341"_s, 12500), nota(u"000124-1"_s, u"P-342"_s, 12.5)};
        // The labels are read anew in each turn, since rotulos() switches the process's language
        // before the document is made.
        for (const QString &idioma : {u"pt"_s, u"es"_s, u"en"_s})
            desenharPdf(documentoTicketCargaSolta(t, rotulos(idioma), emitente), pasta,
                        u"ticket-carga-solta-"_s + idioma);
        desenharPdf(documentoTicketCargaSolta(std::nullopt, rotulos(u"pt"_s), emitente), pasta,
                    u"ticket-carga-solta-vazio"_s);
    }
};

// Font metrics need a GUI application, so this test cannot use the guiless main.
DROMIK_TEST_MAIN(TestTicketCargaSolta)
#include "tst_ticket_carga_solta.moc"
