// The shift dispatch list against a data source whose answers the tests release in any order: what each first
// answer and filter change asks for, overlapping reloads, failures and the retry, the table's cells and the
// dispatch labels in each language.
#include "despachos_turno_model.h"
#include "fonte_despacho_falsa.h"
#include "rotulos_despacho.h"
#include "support/captura_de_log.h"
#include "support/programa_de_testes.h"
#include "support/session_fixture.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The working day the fake server reports. It is fixed despite its name, so texts such as
// "15/12/2026" do not depend on when the tests run.
const QDate hoje(2026, 12, 15);

TurnoDespacho turno(qint64 id, const QString &nome, bool ativo)
{
    TurnoDespacho t;
    t.id = id;
    t.nome = nome;
    t.ativo = ativo;
    return t;
}

// Morning (1) and afternoon (3) active, night (2) not: the filter lists Manhã, Tarde, Sem turno.
TurnosDespacho turnos(std::optional<qint64> atual, bool comDia = true)
{
    TurnosDespacho t;
    t.turnos = {turno(1, u"Manhã"_s, true), turno(2, u"Noite"_s, false), turno(3, u"Tarde"_s, true)};
    // The current shift is not checked against the list above: turnos(2) names the inactive night
    // shift, and nullopt means the server names none.
    t.idturnoatual = atual;
    // Without this the answer carries no day, which is what primeiraRespostaSemDia() needs.
    if (comDia)
        t.diaturno = IsoDateTime::fromQDateTime(QDateTime(hoje, QTime(0, 0)));
    return t;
}

// In the vessel filter these follow the "all vessels" entry, so id 600 sits at position 1 and id
// 601 at position 2.
QList<EmbarqueOperacao> embarques()
{
    EmbarqueOperacao a;
    a.id = 600;
    a.nomenavio = u"MV Atlântico Sul"_s;
    a.numeroviagem = u"V-600/26"_s;
    EmbarqueOperacao b = a;
    b.id = 601;
    b.nomenavio = u"MV Costa Verde"_s;
    b.numeroviagem = u"V-601/26"_s;
    return {a, b};
}

// A list without lines. The total serves as a tag: by giving each answer another number, a test
// can tell which answer the model is showing.
ListaTurnoDespacho lista(qint64 totalDespachos)
{
    ListaTurnoDespacho l;
    l.totaldespachos = totalDespachos;
    return l;
}

// Changes the language of the process-wide settings for one scope. The destructor puts Portuguese
// back even when a failed QCOMPARE returns early; otherwise the language would leak into later
// tests, whose expected texts are Portuguese.
class Idioma
{
public:
    explicit Idioma(const QString &codigo) { configuracoesDoProcesso().changeLocale(codigo); }
    ~Idioma() { configuracoesDoProcesso().changeLocale(u"pt"_s); }
    Idioma(const Idioma &) = delete;
    Idioma &operator=(const Idioma &) = delete;
};

} // namespace

// The tests call the model, then release the source's waiting requests by hand and compare at
// once. There is no waiting on the event loop, so the model has to take in an answer before
// responder() or falhar() returns.
class TestDespachosTurno : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<FonteDespachoFalsa> m_fonte;
    std::unique_ptr<DespachosTurnoModel> m_model;

    // The first load answered; the list it asks for is left waiting.
    void abrir(std::optional<qint64> idEmbarque, const TurnosDespacho &primeira)
    {
        // Vessels and shifts are asked for together, so both requests are waiting before either is
        // answered. The list request follows only if the shifts' answer brought a day.
        m_model->iniciar(idEmbarque);
        QVERIFY(m_model->processando());
        m_fonte->responder("carregarEmbarques", embarques());
        m_fonte->responder("carregarTurnos", primeira);
    }

    // The arguments of the newest list request: day, vessel operation, shift (-1 for none), no-shift flag.
    [[nodiscard]] QVariantList ultimoPedido() const
    {
        // chamadas() counts the requests made, answered or not; pendentes() counts those still
        // waiting. The newest request can therefore be read after its answer.
        const auto chamadas = m_fonte->chamadas("carregarListaTurno");
        return chamadas.isEmpty() ? QVariantList{} : chamadas.last()->argumentos;
    }

private Q_SLOTS:
    void init()
    {
        m_fonte = std::make_shared<FonteDespachoFalsa>();
        m_model = std::make_unique<DespachosTurnoModel>(m_fonte);
    }
    void cleanup()
    {
        // The model goes first, so the test's own hold on the source outlasts it.
        m_model.reset();
        m_fonte.reset();
    }

    void pedidoDaLista_data()
    {
        QTest::addColumn<qint64>("aberta"); // the vessel operation opened with; 0: from the menu
        QTest::addColumn<qint64>("turnoAtual"); // -1: the server names none
        QTest::addColumn<QStringList>("escolhas"); // "turno:<position>", "nave:<position>", "dia:<yyyy-MM-dd>"
        QTest::addColumn<QVariantList>("pedido");
        QTest::addColumn<int>("turnoMostrado");
        QTest::addColumn<int>("naveMostrada");

        const QDateTime dia(hoje, QTime(0, 0));
        // With no current shift the list opens on "Sem turno", the last position: the shift
        // argument is -1 and the no-shift flag is true.
        QTest::newRow("no current shift")
            << qint64(0) << qint64(-1) << QStringList{} << QVariantList{dia, qint64(-1), qint64(-1), true} << 2 << 0;
        // The inactive shift 2 is still the one asked for, but the filter does not offer it, so no
        // entry is chosen and the position is -1.
        QTest::newRow("inactive current shift")
            << qint64(0) << qint64(2) << QStringList{} << QVariantList{dia, qint64(-1), qint64(2), false} << -1 << 0;
        QTest::newRow("no shift after a shift") << qint64(0) << qint64(1) << QStringList{u"turno:2"_s}
                                                << QVariantList{dia, qint64(-1), qint64(-1), true} << 2 << 0;
        // Positions are not ids. Noite is left out of the filter, so position 1 is Tarde, whose id
        // is 3. The no-shift flag must also go back to false.
        QTest::newRow("a shift after no shift") << qint64(0) << qint64(1) << QStringList{u"turno:2"_s, u"turno:1"_s}
                                                << QVariantList{dia, qint64(-1), qint64(3), false} << 1 << 0;
        QTest::newRow("opened with a vessel")
            << qint64(601) << qint64(1) << QStringList{} << QVariantList{dia, qint64(601), qint64(1), false} << 0 << 2;
        QTest::newRow("all vessels") << qint64(601) << qint64(1) << QStringList{u"nave:0"_s}
                                     << QVariantList{dia, qint64(-1), qint64(1), false} << 0 << 0;
        // The filters add up: the day change that comes second keeps vessel 600 from the first
        // choice and the current shift 1.
        QTest::newRow("another vessel, another day")
            << qint64(0) << qint64(1) << QStringList{u"nave:1"_s, u"dia:2026-12-01"_s}
            << QVariantList{QDateTime(QDate(2026, 12, 1), QTime(0, 0)), qint64(600), qint64(1), false} << 0 << 1;
    }
    void pedidoDaLista()
    {
        QFETCH(qint64, aberta);
        QFETCH(qint64, turnoAtual);
        QFETCH(QStringList, escolhas);
        QFETCH(QVariantList, pedido);
        QFETCH(int, turnoMostrado);
        QFETCH(int, naveMostrada);

        abrir(aberta > 0 ? std::optional(aberta) : std::nullopt,
              turnos(turnoAtual >= 0 ? std::optional(turnoAtual) : std::nullopt));
        // One list request for the two first answers together, not one for each.
        QCOMPARE(m_fonte->chamadas("carregarListaTurno").size(), 1);
        m_fonte->responder("carregarListaTurno", lista(1));
        for (const QString &escolha : std::as_const(escolhas)) {
            // Everything after the first colon: "dia:2026-12-01" gives "2026-12-01" and "turno:2"
            // gives "2".
            const QString valor = escolha.section(u':', 1);
            if (escolha.startsWith(u"turno"))
                m_model->turnosLista()->escolher(valor.toInt());
            else if (escolha.startsWith(u"nave"))
                m_model->navesLista()->escolher(valor.toInt());
            else
                m_model->trocarDia(QDateTime(QDate::fromString(valor, Qt::ISODate), QTime(0, 0)));
            // Answered before the next choice, so requests do not overlap here;
            // respostasForaDeOrdem() covers overlapping ones.
            m_fonte->responder("carregarListaTurno", lista(1));
        }

        QCOMPARE(ultimoPedido(), pedido);
        // One request for the opening and one per choice: two choices make three. A choice that
        // asked twice, or not at all, would show up here.
        QCOMPARE(m_fonte->chamadas("carregarListaTurno").size(), escolhas.size() + 1);
        QCOMPARE(m_model->turnosLista()->textos(), (QStringList{u"Manhã"_s, u"Tarde"_s, u"Sem turno"_s}));
        QCOMPARE(m_model->turnosLista()->indiceEscolhido(), turnoMostrado);
        QCOMPARE(m_model->navesLista()->textos(),
                 (QStringList{u"Todos os navios"_s, u"MV Atlântico Sul - V-600/26"_s, u"MV Costa Verde - V-601/26"_s}));
        QCOMPARE(m_model->navesLista()->indiceEscolhido(), naveMostrada);
        QVERIFY(!m_model->processando());
    }

    // Two quick changes: whichever answers first, the second's list stays and the bar stays until it ends.
    void respostasForaDeOrdem_data()
    {
        QTest::addColumn<bool>("segundaPrimeiro");
        QTest::newRow("second answers first") << true;
        QTest::newRow("first answers first") << false;
    }
    void respostasForaDeOrdem()
    {
        QFETCH(bool, segundaPrimeiro);
        abrir(std::nullopt, turnos(1));
        m_fonte->responder("carregarListaTurno", lista(7));

        // Neither change waits for the other: the second request goes out while the first is
        // unanswered.
        m_model->trocarTurno(3, false);
        m_model->trocarTurno(std::nullopt, true);
        QCOMPARE(m_fonte->pendentes("carregarListaTurno").size(), 2);
        QCOMPARE(m_model->lista()->totaldespachos, 7); // kept under the bar
        if (segundaPrimeiro) {
            // The last argument is the position among the waiting requests, so 1 answers the
            // second change and leaves the first one waiting. The model is idle from then on,
            // although a request is still open.
            m_fonte->responder("carregarListaTurno", lista(2), 1);
            QVERIFY(!m_model->processando());
            // The outdated answer, tagged 1, arrives last and must not replace list 2.
            m_fonte->responder("carregarListaTurno", lista(1));
        } else {
            // An outdated request may also fail. Its failure is not shown, list 7 stays, and the
            // model remains busy for the second request.
            m_fonte->falhar("carregarListaTurno", FalhaApiDespacho(u"tarde demais"_s));
            QVERIFY(m_model->processando());
            QCOMPARE(m_model->lista()->totaldespachos, 7);
            QVERIFY(!m_model->falhou());
            m_fonte->responder("carregarListaTurno", lista(2));
        }
        QCOMPARE(m_model->lista()->totaldespachos, 2);
        QVERIFY(!m_model->processando());
        QVERIFY(!m_model->falhou());
    }

    void recargaFalha_data()
    {
        QTest::addColumn<bool>("doServidor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("log");
        QTest::newRow("server's text") << true << u"Turno fechado"_s
                                       << u"dromik.despachos_turno: Falha: dromik::FalhaApiDespacho"_s;
        // An error that is not the server's own shows the general sentence. Its text "boom" stays
        // out of the page, and the log entry names the type.
        QTest::newRow("any other error") << false << u"Não foi possível concluir. Tente de novo."_s
                                         << u"dromik.despachos_turno: Falha: std::runtime_error"_s;
    }
    void recargaFalha()
    {
        QFETCH(bool, doServidor);
        QFETCH(QString, texto);
        QFETCH(QString, log);
        abrir(std::nullopt, turnos(1));
        m_fonte->responder("carregarListaTurno", lista(3));
        QVERIFY(m_model->temLista());

        const CapturaDeLog captura;
        m_model->trocarNave(600);
        if (doServidor)
            m_fonte->falhar("carregarListaTurno", FalhaApiDespacho(u"Turno fechado"_s));
        else
            m_fonte->falhar("carregarListaTurno", std::runtime_error("boom"));
        // A failed reload drops the list shown before, unlike a reload still running, which keeps
        // it.
        QVERIFY(!m_model->temLista());
        QCOMPARE(m_model->linhas()->rowCount(), 0);
        QCOMPARE(m_model->textoFalha(), texto);
        QVERIFY(!m_model->processando());
        QVERIFY2(captura.linhas().contains(log), qPrintable(captura.linhas().join(u'\n')));

        // With a day known the retry reloads the same filters.
        m_model->tentarDeNovo();
        // The failure is cleared as soon as the retry starts, before its answer comes. Vessel 600,
        // chosen just before the failure, is still in the new request.
        QVERIFY(!m_model->falhou());
        QCOMPARE(ultimoPedido().at(1), QVariant(qint64(600)));
        m_fonte->responder("carregarListaTurno", lista(4));
        QCOMPARE(m_model->lista()->totaldespachos, 4);
    }

    // Without a day nothing can be listed: the generic failure, and the retry repeats the first load.
    void primeiraRespostaSemDia()
    {
        abrir(601, turnos(1, false));
        QVERIFY(m_model->falhou());
        // A failure without a message of its own is what makes textoFalha() fall back to the
        // general sentence.
        QVERIFY(!m_model->falha()->mensagem());
        QCOMPARE(m_model->textoFalha(), u"Não foi possível concluir. Tente de novo."_s);
        QVERIFY(!m_model->processando());
        QVERIFY(!m_model->temDia());
        QVERIFY(m_fonte->chamadas("carregarListaTurno").isEmpty());
        m_model->trocarTurno(3, false); // inert without a day
        QVERIFY(m_fonte->chamadas("carregarListaTurno").isEmpty());

        m_model->tentarDeNovo();
        QVERIFY(m_model->processando());
        m_model->tentarDeNovo(); // ignored while busy
        // Two in all: the first load and one retry. The second press added none.
        QCOMPARE(m_fonte->chamadas("carregarTurnos").size(), 2);
        m_fonte->responder("carregarEmbarques", embarques());
        m_fonte->responder("carregarTurnos", turnos(1));
        QCOMPARE(m_model->textoDia(), u"15/12/2026"_s);
        // The vessel operation given to iniciar() survives the failed first load and goes into the
        // first list request.
        QCOMPARE(ultimoPedido().at(1), QVariant(qint64(601)));
        m_fonte->responder("carregarListaTurno", lista(0));
        QVERIFY(!m_model->falhou());
        QVERIFY(!m_model->processando());
    }

    // Either first request failing fails the load; the other is still awaited.
    void primeiraCargaFalha()
    {
        // abrir() is not used because here the shifts have to fail before the vessels answer.
        m_model->iniciar(std::nullopt);
        m_fonte->falhar("carregarTurnos", FalhaApiDespacho(u"Sem turnos"_s));
        QVERIFY(m_model->processando());
        m_fonte->responder("carregarEmbarques", embarques());
        // The failure shows once the vessels' answer has ended the load. Those vessels did arrive,
        // yet they do not enter the filter.
        QCOMPARE(m_model->textoFalha(), u"Sem turnos"_s);
        QVERIFY(!m_model->processando());
        QVERIFY(m_model->navesLista()->textos().isEmpty());
    }

    // A line out of sequence, trucks of each kind, and an empty list that keeps its totals and trucks.
    void tabelas()
    {
        abrir(std::nullopt, turnos(1));
        LinhaTurnoDespacho fora;
        fora.iddespacho = 9001;
        fora.dtdespacho = IsoDateTime::fromQDateTime(QDateTime(hoje, QTime(7, 5, 30)));
        fora.porao = 2;
        fora.tier = 1;
        fora.sequencia = 14;
        fora.remessa = u"R-77"_s;
        fora.lote = u"L-7"_s;
        fora.qtdunit = 4;
        fora.bloco = u"B3"_s;
        fora.subbloco = u"31"_s;
        fora.numerocaminhao = u"ABC1D23"_s;
        fora.tipocaminhao = TipoCaminhao::portTruck;
        fora.forasequencia = true;
        fora.estado = EstadoDespacho::estornado;
        // Just a truck number, the rest left at its defaults: no time gives an empty cell, no type
        // leaves the number without a " · " suffix, and the default state reads "Em trânsito".
        LinhaTurnoDespacho semTipo;
        semTipo.numerocaminhao = u"XYZ9K88"_s;
        ListaTurnoDespacho l;
        l.linhas = {fora, semTipo};
        TotalCaminhaoTurno externo;
        externo.numerocaminhao = u"EXT1"_s;
        externo.tipo = TipoCaminhao::externo;
        externo.despachos = 3;
        externo.units = 12;
        // Truck totals and list totals come from the answer and are not worked out from the lines:
        // EXT1 is in neither line, and the total is 3 with two lines.
        l.caminhoes = {externo};
        l.totaldespachos = 3;
        l.totalunits = 12;
        // Attached before the answer, so the testers watch the tables being filled and, further
        // down, the lines being emptied. They report a break of the item model rules as a test
        // failure.
        const QAbstractItemModelTester testerLinhas(m_model->linhas());
        const QAbstractItemModelTester testerCaminhoes(m_model->caminhoes());
        m_fonte->responder("carregarListaTurno", l);

        const auto celulas = [](const LinhasTabela *t, int linha) {
            return t->data(t->index(linha), LinhasTabela::CelulasRole).toStringList();
        };
        // Hold, tier and sequence share one cell, "2/1/14", and 07:05:30 loses its seconds.
        QCOMPARE(celulas(m_model->linhas(), 0),
                 (QStringList{u"9001"_s, u"07:05"_s, u"2/1/14"_s, u"R-77"_s, u"L-7"_s, u"4"_s, u"B3 › 31"_s,
                              u"ABC1D23 · Port truck"_s, u"Estornado"_s}));
        QVERIFY(m_model->linhas()->data(m_model->linhas()->index(0), LinhasTabela::MarcadaRole).toBool());
        QCOMPARE(celulas(m_model->linhas(), 1).at(1), QString()); // no time
        QCOMPARE(celulas(m_model->linhas(), 1).at(7), u"XYZ9K88"_s);
        QCOMPARE(celulas(m_model->linhas(), 1).at(8), u"Em trânsito"_s);
        QVERIFY(!m_model->linhas()->data(m_model->linhas()->index(1), LinhasTabela::MarcadaRole).toBool());
        QCOMPARE(celulas(m_model->caminhoes(), 0), (QStringList{u"EXT1"_s, u"Externo"_s, u"3"_s, u"12"_s}));

        m_model->trocarTurno(std::nullopt, true);
        // Only the lines go; trucks and totals stay in the answer. listaVazia() must therefore go
        // by the lines, not by the total of 3.
        l.linhas.clear();
        m_fonte->responder("carregarListaTurno", l);
        QVERIFY(m_model->listaVazia());
        QCOMPARE(m_model->linhas()->rowCount(), 0);
        QCOMPARE(m_model->caminhoes()->rowCount(), 1);
        QCOMPARE(m_model->textoTotalDespachos(), u"Despachos: 3"_s);
        QCOMPARE(m_model->textoTotalUnits(), u"Units: 12"_s);
    }

    void rotulos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("tipos"); // portTruck, externo, semTipo
        QTest::addColumn<QStringList>("estados"); // enTransito, embarcado, estornado
        // A truck without a type has an empty label in all three languages, and "Port truck" is
        // left untranslated.
        QTest::newRow("pt") << u"pt"_s << QStringList{u"Port truck"_s, u"Externo"_s, QString()}
                            << QStringList{u"Em trânsito"_s, u"Embarcado"_s, u"Estornado"_s};
        QTest::newRow("es") << u"es"_s << QStringList{u"Port truck"_s, u"Externo"_s, QString()}
                            << QStringList{u"En tránsito"_s, u"Embarcado"_s, u"Reintegrado"_s};
        QTest::newRow("en") << u"en"_s << QStringList{u"Port truck"_s, u"External"_s, QString()}
                            << QStringList{u"In transit"_s, u"Shipped"_s, u"Reversed"_s};
    }
    void rotulos()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, tipos);
        QFETCH(QStringList, estados);
        // Must stay a named local: the language lasts as long as this object, and the labels below
        // are looked up while it lives.
        const Idioma em(idioma);
        QCOMPARE((QStringList{rotuloTipoCaminhao(TipoCaminhao::portTruck), rotuloTipoCaminhao(TipoCaminhao::externo),
                              rotuloTipoCaminhao(TipoCaminhao::semTipo)}),
                 tipos);
        QCOMPARE((QStringList{rotuloEstadoDespacho(EstadoDespacho::enTransito),
                              rotuloEstadoDespacho(EstadoDespacho::embarcado),
                              rotuloEstadoDespacho(EstadoDespacho::estornado)}),
                 estados);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestDespachosTurno)
#include "tst_despachos_turno.moc"
