// The dispatch ticket: its lines in the three languages, and the PDF itself read back with poppler's tools
// (one roll page 530 points wide however many lines, the job named after the title).
#include "localization/app_localizations.h"
#include "support/fake_impressora.h"
#include "support/leitura_de_pdf.h"
#include "support/programa_de_testes.h"
#include "ticket_despacho.h"
#include "utils/documento_em_rolo.h"

#include <QTemporaryDir>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Block and sub-block are fixed, so every group line built from this reads "A1 > 03" and only the
// batch, the quantity and the out of sequence mark differ. The sub-block is text, which keeps its
// leading zero.
GrupoDespacho grupo(const QString &lote, qint64 qtd, bool fora)
{
    GrupoDespacho g;
    g.lote = lote;
    g.bloco = u"A1"_s;
    g.subbloco = u"03"_s;
    g.qtdunit = qtd;
    g.forasequencia = fora;
    return g;
}

// A record with every field the ticket prints filled in. Tests that need something absent clear it
// on their own copy. The expected lists in linhas_data() and the height limits in pdfDeUmaPagina()
// are worked out from these values, so a change here has to be carried to both.
DespachoRegistrado registrado()
{
    DespachoRegistrado r;
    r.iddespacho = 7;
    // The 59 seconds check that the time is cut to the minute and not rounded: the expected line
    // says 21:05, not 21:06.
    r.dtdespacho = IsoDateTime::parse(u"2026-12-15T21:05:59Z");
    r.idturno = 2;
    r.nometurno = u"Noite"_s;
    r.porao = 3;
    r.tier = 12;
    r.sequencia = 40;
    r.remessa = u"RM-881"_s;
    r.numerocaminhao = u"ABC1D23"_s;
    r.usuario = u"clerk.maria"_s;
    // One group in sequence and one out of it, so both forms of the group line are covered. With
    // the nine fixed lines they make eleven.
    r.grupos = {grupo(u"L-1001"_s, 12, false), grupo(u"L-1002"_s, 4, true)};
    return r;
}

// Joins label and value as "label: value" so that a ticket compares as plain text. An empty value
// still leaves the colon and the space, as in "Turno: ".
QStringList textos(const QList<LinhaTicket> &linhas)
{
    QStringList t;
    for (const LinhaTicket &l : linhas)
        t << l.rotulo + u": "_s + l.valor;
    return t;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so such a pair has to be renamed together. The tests share no state: each one
// builds its own record, labels and printer.
class TestTicketDespacho : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lines are listed in printed order. The shift and vessel names are data and stay the same
    // in all three rows; only the labels, the title and the out of sequence mark follow the
    // language.
    void linhas_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("pt") << u"pt"_s << u"Ticket de despacho N° 7"_s
                            << QStringList{u"Data e hora: 15/12/2026 21:05"_s,
                                           u"Turno: Noite"_s,
                                           u"Navio: MV Aurora"_s,
                                           u"Porão: 3"_s,
                                           u"Tier: 12"_s,
                                           u"Sequência: 40"_s,
                                           u"Remessa: RM-881"_s,
                                           u"Caminhão: ABC1D23"_s,
                                           u"Usuário: clerk.maria"_s,
                                           u"Lote L-1001: A1 > 03 · 12 Un."_s,
                                           u"Lote L-1002: A1 > 03 · 4 Un. · fora"_s};
        QTest::newRow("es") << u"es"_s << u"Ticket de despacho N° 7"_s
                            << QStringList{u"Fecha y hora: 15/12/2026 21:05"_s,
                                           u"Turno: Noite"_s,
                                           u"Nave: MV Aurora"_s,
                                           u"Bodega: 3"_s,
                                           u"Camada: 12"_s,
                                           u"Secuencia: 40"_s,
                                           u"Entrega: RM-881"_s,
                                           u"Camión: ABC1D23"_s,
                                           u"Usuario: clerk.maria"_s,
                                           u"Lote L-1001: A1 > 03 · 12 Un."_s,
                                           u"Lote L-1002: A1 > 03 · 4 Un. · fuera"_s};
        QTest::newRow("en") << u"en"_s << u"Dispatch ticket No. 7"_s
                            << QStringList{u"Date and time: 15/12/2026 21:05"_s,
                                           u"Shift: Noite"_s,
                                           u"Vessel: MV Aurora"_s,
                                           u"Hold: 3"_s,
                                           u"Tier: 12"_s,
                                           u"Sequence: 40"_s,
                                           u"Shipment: RM-881"_s,
                                           u"Truck: ABC1D23"_s,
                                           u"User: clerk.maria"_s,
                                           u"Batch L-1001: A1 > 03 · 12 Un."_s,
                                           u"Batch L-1002: A1 > 03 · 4 Un. · out"_s};
    }

    // The nine lines then the groups; the date as sent (a UTC time stays 21:05), the mark only out of sequence.
    void linhas()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, titulo);
        QFETCH(QStringList, esperado);
        // The number in the title comes from the 7 given here, not from the record, so the caller
        // has to pass the id of the dispatch being printed.
        const RotulosTicketDespacho rotulos = RotulosTicketDespacho::de(lookupAppLocalizations(idioma), 7);
        QCOMPARE(rotulos.titulo, titulo);
        // Whole lists are compared, so a missing, extra or reordered line fails as well as a wrong
        // text.
        QCOMPARE(textos(linhasTicketDespacho(registrado(), rotulos, u"MV Aurora"_s)), esperado);
    }

    void semTurnoSemDataSemGrupos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("turno");
        QTest::newRow("pt") << u"pt"_s << u"Data e hora: "_s << u"Turno: Sem turno"_s;
        QTest::newRow("es") << u"es"_s << u"Fecha y hora: "_s << u"Turno: Sin turno"_s;
        QTest::newRow("en") << u"en"_s << u"Date and time: "_s << u"Shift: No shift"_s;
    }

    // Without a shift id the shift's name is not printed; without a date the line keeps its label.
    void semTurnoSemDataSemGrupos()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, data);
        QFETCH(QString, turno);
        DespachoRegistrado r = registrado();
        // Only the id is cleared; the name "Noite" stays in the record, which shows that the id
        // alone decides whether the shift is printed.
        r.idturno.reset();
        r.dtdespacho.reset();
        r.grupos.clear();
        const QStringList linhas
            = textos(linhasTicketDespacho(r, RotulosTicketDespacho::de(lookupAppLocalizations(idioma), 7), {}));
        // Eleven lines less the two groups. The vessel was passed empty, and its line is still
        // counted among the nine.
        QCOMPARE(linhas.size(), 9);
        QCOMPARE(linhas.at(0), data);
        QCOMPARE(linhas.at(1), turno);
    }

    // One roll page 530 wide whatever the number of groups; more groups make it taller, never a second page.
    void pdfDeUmaPagina()
    {
        // The folder and its PDFs are deleted when the test ends. Each document gets its own file
        // name, so neither takes the other's place.
        QTemporaryDir pasta;
        const RotulosTicketDespacho rotulos = RotulosTicketDespacho::de(lookupAppLocalizations(u"pt"_s), 7);
        DespachoRegistrado poucos = registrado();
        DespachoRegistrado muitos = registrado();
        // These sixty follow the two groups already in the record. The number is padded to three
        // digits, so i = 59 gives batch L-2059 with 60 units, and no mark because 59 % 3 is 2.
        for (int i = 0; i < 60; ++i)
            muitos.grupos << grupo(u"L-2%1"_s.arg(i, 3, 10, QChar(u'0')), i + 1, i % 3 == 0);

        const PdfLido curto
            = lerPdf(documentoTicketDespacho(poucos, rotulos, u"MV Aurora"_s), pasta.filePath(u"a.pdf"_s));
        const PdfLido longo
            = lerPdf(documentoTicketDespacho(muitos, rotulos, u"MV Aurora"_s), pasta.filePath(u"b.pdf"_s));

        QCOMPARE(curto.paginas, 1);
        QCOMPARE(longo.paginas, 1);
        QCOMPARE(curto.tamanho.width(), 530.0);
        QCOMPARE(longo.tamanho.width(), 530.0);
        // Title, gap, eleven 22-point lines and the margins: no room left over, none missing.
        QVERIFY2(curto.tamanho.height() > 26 + 12 + 11 * 22 + 20 && curto.tamanho.height() < 26 + 12 + 11 * 30 + 40,
                 qPrintable(QString::number(curto.tamanho.height())));
        // The limits above put the short ticket between 300 and 408 points. Sixty more groups must
        // add over 60 * 22 = 1320 points.
        QVERIFY(longo.tamanho.height() > curto.tamanho.height() + 60 * 22);
        QVERIFY2(curto.texto.contains(u"Ticket de despacho N° 7"_s), qPrintable(curto.texto));
        QVERIFY2(curto.texto.contains(u"Lote L-1002: A1 > 03 · 4 Un. · fora"_s), qPrintable(curto.texto));
        QVERIFY2(longo.texto.contains(u"Lote L-2059: A1 > 03 · 60 Un."_s), qPrintable(longo.texto));
    }

    // A long value wraps within the page: the page grows, the width stays and no text is lost.
    void linhaLongaQuebra()
    {
        QTemporaryDir pasta;
        const RotulosTicketDespacho rotulos = RotulosTicketDespacho::de(lookupAppLocalizations(u"en"_s), 7);
        const QString nave = u"NORTHERN STAR LONG NAMED BULK CARRIER OF THE ATLANTIC ROUTE"_s;
        const PdfLido curto
            = lerPdf(documentoTicketDespacho(registrado(), rotulos, u"MV Aurora"_s), pasta.filePath(u"a.pdf"_s));
        const PdfLido longo = lerPdf(documentoTicketDespacho(registrado(), rotulos, nave), pasta.filePath(u"b.pdf"_s));
        QCOMPARE(longo.tamanho.width(), 530.0);
        QCOMPARE(longo.paginas, 1);
        // Wrapping has to add at least one more 22-point line.
        QVERIFY(longo.tamanho.height() >= curto.tamanho.height() + 22);
        // simplified() turns the line break left by the wrapping into a single space, so the whole
        // name can be found as one string.
        QVERIFY2(longo.texto.simplified().contains(u"Vessel: "_s + nave), qPrintable(longo.texto));
    }

    // The job is named the title and carries the ticket on its roll page.
    void imprimeComONomeDoTitulo()
    {
        FakeImpressora impressora;
        const RotulosTicketDespacho rotulos = RotulosTicketDespacho::de(lookupAppLocalizations(u"es"_s), 7);
        bool terminou = false;
        // A QCoro task starts running as soon as it is called, and no event loop turns before the
        // check below, so the print has to complete without waiting. The closure lasts only for
        // this statement, another reason the body must finish within it.
        [[maybe_unused]] auto tarefa = [&]() -> QCoro::Task<> {
            co_await imprimirTicketDespacho(impressora, registrado(), rotulos, u"MV Aurora"_s);
            terminou = true;
        }();
        QVERIFY(terminou);
        QCOMPARE(impressora.trabalhos.size(), 1);
        QCOMPARE(impressora.trabalhos.at(0).nome, u"Ticket de despacho N° 7"_s);
        const DocumentoImpresso &documento = impressora.trabalhos.at(0).documento;
        QCOMPARE(documento.pagina.fullRect(QPageLayout::Point).width(), 530.0);
        // With 10 points on each side, 510 of the 530 are left for the text.
        QCOMPARE(documento.pagina.margins(QPageLayout::Point), QMarginsF(10, 10, 10, 10));
        QTemporaryDir pasta;
        // "Camada" is the Spanish label for the tier, so finding it shows that the job's content,
        // and not just its name, uses the labels passed in.
        const PdfLido lido = lerPdf(documento, pasta.filePath(u"job.pdf"_s));
        QVERIFY2(lido.texto.contains(u"Camada: 12"_s), qPrintable(lido.texto));
    }

    // A printer that cannot take the job: the failure reaches the caller.
    void falhaChegaAoChamador()
    {
        FakeImpressora impressora;
        impressora.falhas.push_back(u"no printer"_s);
        bool falhou = false;
        // The exception is caught inside the coroutine, around the co_await. Left to escape, it
        // would be kept in the task, which nobody awaits, and the test would not see it. Only
        // FalhaDeImpressao sets the flag; another type leaves it false and the check fails.
        [[maybe_unused]] auto tarefa = [&]() -> QCoro::Task<> {
            try {
                co_await imprimirTicketDespacho(impressora, registrado(),
                                                RotulosTicketDespacho::de(lookupAppLocalizations(u"pt"_s), 7), {});
            } catch (const FalhaDeImpressao &) {
                falhou = true;
            }
        }();
        QVERIFY(falhou);
    }
};

// The .moc included after this holds the meta-object code of the Q_OBJECT class declared in this
// source file; without it the test does not link.
DROMIK_TEST_MAIN(TestTicketDespacho)
#include "tst_ticket_despacho.moc"
