// The registered-dispatch page's model: its rows and groups in the three languages, and the ticket's printing
// (the job, a failure while the page is open and one after it closed).
#include "despacho_registrado_model.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A reversed dispatch with a value behind every expected row. The reversed state suits the
// language test because its label differs in all three: Estornado, Reintegrado, Reversed.
DespachoRegistrado despachoEstornado()
{
    DespachoRegistrado r;
    r.iddespacho = 31;
    // Day, month and hour have one digit and the day differs from the month, so "05/03/2026 07:08"
    // shows the zero padding and the day-first order. The 09 seconds must not appear.
    r.dtdespacho = IsoDateTime::parse(u"2026-03-05T07:08:09"_s);
    r.idturno = 1;
    r.nometurno = u"Manhã"_s;
    r.porao = 2;
    r.tier = 5;
    r.sequencia = 9;
    r.remessa = u"RM-7"_s;
    r.numerocaminhao = u"XYZ9K88"_s;
    r.usuario = u"joao"_s;
    r.estado = EstadoDespacho::estornado;
    GrupoDespacho emOrdem;
    emOrdem.lote = u"L-1"_s;
    emOrdem.bloco = u"A1"_s;
    emOrdem.subbloco = u"03"_s;
    emOrdem.qtdunit = 12;
    // Copied from the first group, so both share block A1 and sub-block 03 and the expected lines
    // differ just in lot, quantity and the out-of-sequence mark.
    GrupoDespacho fora = emOrdem;
    fora.lote = u"L-2"_s;
    fora.qtdunit = 1;
    fora.forasequencia = true;
    r.grupos = {emOrdem, fora};
    return r;
}

// Joins label and value into one string per row, so a single comparison covers the labels, the
// values, their order and the number of rows.
QStringList textos(const QList<LinhaTicket> &linhas)
{
    QStringList t;
    for (const LinhaTicket &l : linhas)
        t << l.rotulo + u": "_s + l.valor;
    return t;
}

QStringList textos(const QList<GrupoDespachoVisto> &grupos)
{
    QStringList t;
    // A group in sequence has an empty last part, so its string ends in " | ". The expected lists
    // keep that trailing space.
    for (const GrupoDespachoVisto &g : grupos)
        t << g.local + u" | "_s + g.quantidade + u" | "_s + g.fora;
    return t;
}

// A toast in the form toastsPorCor() gives it: colour, number, colon, text.
const QString falhaPt = u"vermelho 3000: Não foi possível concluir. Tente de novo."_s;

} // namespace

class TestDespachoRegistrado : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before every data row as well as every plain test, so print jobs, queued
    // failures and toasts start from nothing each time. The models are locals of the tests and are
    // gone before cleanup() drops the services they use.
    void init() { m_ambiente = std::make_unique<AmbienteDeModelo>(); }
    void cleanup() { m_ambiente.reset(); }

    void linhasPorIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("dados");
        QTest::addColumn<QStringList>("grupos");
        QTest::newRow("pt") << u"pt"_s << u"Despacho N° 31"_s
                            << QStringList{u"Data e hora: 05/03/2026 07:08"_s,
                                           u"Turno: Manhã"_s,
                                           u"Navio: MV Aurora"_s,
                                           u"Porão: 2"_s,
                                           u"Tier: 5"_s,
                                           u"Sequência: 9"_s,
                                           u"Remessa: RM-7"_s,
                                           u"Caminhão: XYZ9K88"_s,
                                           u"Usuário: joao"_s,
                                           u"Estado: Estornado"_s}
                            << QStringList{u"L-1 ·\u00a0A1 ›\u00a003 | 12 Un. | "_s,
                                           u"L-2 ·\u00a0A1 ›\u00a003 | 1 Un. | fora"_s};
        // Labels, state and the out-of-sequence word change with the language. The shift's name,
        // the vessel and the codes are data and stay as they came, hence "Manhã" in the Spanish
        // and English rows too.
        QTest::newRow("es") << u"es"_s << u"Despacho N° 31"_s
                            << QStringList{u"Fecha y hora: 05/03/2026 07:08"_s,
                                           u"Turno: Manhã"_s,
                                           u"Nave: MV Aurora"_s,
                                           u"Bodega: 2"_s,
                                           u"Camada: 5"_s,
                                           u"Secuencia: 9"_s,
                                           u"Entrega: RM-7"_s,
                                           u"Camión: XYZ9K88"_s,
                                           u"Usuario: joao"_s,
                                           u"Estado: Reintegrado"_s}
                            << QStringList{u"L-1 ·\u00a0A1 ›\u00a003 | 12 Un. | "_s,
                                           u"L-2 ·\u00a0A1 ›\u00a003 | 1 Un. | fuera"_s};
        // The date stays day first in English: 05/03/2026 is still 5 March.
        QTest::newRow("en") << u"en"_s << u"Dispatch No. 31"_s
                            << QStringList{u"Date and time: 05/03/2026 07:08"_s,
                                           u"Shift: Manhã"_s,
                                           u"Vessel: MV Aurora"_s,
                                           u"Hold: 2"_s,
                                           u"Tier: 5"_s,
                                           u"Sequence: 9"_s,
                                           u"Shipment: RM-7"_s,
                                           u"Truck: XYZ9K88"_s,
                                           u"User: joao"_s,
                                           u"Status: Reversed"_s}
                            << QStringList{u"L-1 ·\u00a0A1 ›\u00a003 | 12 Un. | "_s,
                                           u"L-2 ·\u00a0A1 ›\u00a003 | 1 Un. | out"_s};
    }

    void linhasPorIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, titulo);
        QFETCH(QStringList, dados);
        QFETCH(QStringList, grupos);
        // The language is set before the model exists, so this covers texts made in that language,
        // not a change of language while the page is open.
        m_ambiente->settings.changeLocale(idioma);
        DespachoRegistradoModel model(m_ambiente->servicos());
        // Wrapped in a QVariant here; the printing tests below pass the record itself.
        model.setRegistrado(QVariant::fromValue(despachoEstornado()));
        // The vessel is no part of the dispatch record. It comes through its own setter and must
        // still land between the shift and the hold.
        model.setNave(u"MV Aurora"_s);
        QCOMPARE(model.titulo(), titulo);
        QCOMPARE(textos(model.dados()), dados);
        QCOMPARE(textos(model.grupos()), grupos);
    }

    // The job is the ticket of the dispatch shown, named its title; a second print may start while one runs.
    void imprimeOTicket()
    {
        Portao portao;
        // With the gate shut no job can finish, so the second imprimir() really comes while the
        // first job is running. The printer keeps a plain pointer to this local, so it must not
        // print after the function returns.
        m_ambiente->impressora.portao = &portao;
        DespachoRegistradoModel model(m_ambiente->servicos());
        model.setRegistrado(despachoEstornado());
        model.imprimir();
        model.imprimir();
        // Counted before the gate opens: both jobs have already reached the printer, so the second
        // was neither dropped nor held back behind the first.
        QCOMPARE(m_ambiente->impressora.trabalhos.size(), 2);
        QCOMPARE(m_ambiente->impressora.trabalhos.at(0).nome, u"Ticket de despacho N° 31"_s);
        portao.abrir();
        QVERIFY(m_ambiente->ui.toastsPorCor().isEmpty());
    }

    // A failure is logged under the dispatch's name; the red toast only while the page is still open.
    void falhaAoImprimir_data()
    {
        QTest::addColumn<bool>("fecharAntes");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("page open") << false << QStringList{falhaPt};
        // Closing the page takes away the toast alone; the log entries are demanded in both rows.
        QTest::newRow("page closed meanwhile") << true << QStringList{};
    }

    void falhaAoImprimir()
    {
        QFETCH(bool, fecharAntes);
        QFETCH(QStringList, toasts);
        CapturaDeLog log;
        Portao portao;
        m_ambiente->impressora.portao = &portao;
        // This text must reach neither the clerk nor the expected log entry: the toast carries the
        // general sentence and the entry names the exception's type.
        m_ambiente->impressora.falhas.push_back(u"no printer"_s);
        auto model = std::make_unique<DespachoRegistradoModel>(m_ambiente->servicos());
        model->setRegistrado(despachoEstornado());
        model->imprimir();
        // The model is destroyed while its print job still waits at the gate, so what runs after
        // abrir() has to log the failure without the model.
        if (fecharAntes)
            model.reset();
        portao.abrir();
        // The runner's own entry comes last, after the toast would have been shown.
        QTRY_VERIFY(!log.linhas().filter(u"failed"_s).isEmpty());
        // contains() wants an entry equal to the whole string, unlike the substring filter above,
        // so extra text after the type name would fail here.
        QVERIFY2(log.linhas().contains(u"dromik.despacho: Falha ao imprimir: dromik::FalhaDeImpressao"_s),
                 qPrintable(log.linhas().join(u'\n')));
        QCOMPARE(m_ambiente->ui.toastsPorCor(), toasts);
    }

private:
    std::unique_ptr<AmbienteDeModelo> m_ambiente;
};

DROMIK_TEST_MAIN(TestDespachoRegistrado)
#include "tst_despacho_registrado.moc"
