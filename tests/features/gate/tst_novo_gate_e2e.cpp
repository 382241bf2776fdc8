// The road and rail gate through the program's own view against the sandbox: a clerk picks a modal (the sea
// modal written "MARITIMO" is not offered), a trip of it and a vehicle, and lets the vehicle in and out. A
// scheduled truck shows its slot and passes as a record of its schedule; a wagon has no schedule row at all
// and passes on its invoice.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Drives the gate view in a program window through clicks and list picks, then checks both what
// the view shows and what the sandbox server recorded. Each test opens its own window, picks
// modal, trip and vehicle in that order, and waits for the gate button to be ready before it
// passes. The recorded requests are cleared just before the passage under test, so the counts
// cover only what follows. Passage times come from the running clock, so they are matched by shape
// and not by value.
const QRegularExpression agoraIso(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(\\d{3})?$"_s);
// Matches text such as 05/03/26 07:30:00, day first. An empty field does not match, so a match
// also proves that the time was filled in.
const QRegularExpression horaMostrada(u"^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s);

QString consulta(const fake::RecordedRequest &r, const char *chave)
{
    // A missing parameter reads as an empty string, so the caller's comparison fails instead of an
    // empty optional being read.
    return QString::fromStdString(sandbox::queryValue(r.query(), chave).value_or(""));
}

// The titles of the open drop-down list.
QStringList titulosDaLista(QQuickWindow *window)
{
    QStringList titulos;
    QQuickItem *lista = acharPorNome(window->contentItem(), u"listaDropdown"_s);
    if (!lista)
        return titulos;
    // The predicate returns false for every item, so the search never stops early and serves as a
    // walk over the whole list. Entries of zero height are skipped.
    acharItem(lista, [&](QQuickItem *item) {
        if (item->property("titulo").isValid() && item->height() > 0)
            titulos << item->property("titulo").toString();
        return false;
    });
    // Sorting makes the result independent of the order on screen, so callers must expect sorted
    // titles. Capitals sort by letter here: FERROVIARIO, Maritimo, RODOVIARIO.
    titulos.sort();
    return titulos;
}

} // namespace

// Qt Test runs the private slots in the order declared; passar stays outside them so that it is
// not run as a test.
class TestNovoGateEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    static bool passar(QQuickWindow *window, const QString &botao, const QString &hora)
    {
        clicar(window, campo(window, botao));
        // Waits for a time to be displayed, not for a new one: if the field already held a time,
        // this would return at once. Callers must start with the field empty.
        return QTest::qWaitFor([&] { return horaMostrada.match(texto(window, hora)).hasMatch(); }, kEsperaMs);
    }

private Q_SLOTS:
    void theModalListLeavesOutOnlyMaritimo()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-gate-rodoviario-ferroviario"_s, u"NovoGate"_s, {800, 900}));
        // With no modal picked yet, both later pickers must be locked.
        QVERIFY(!campo(window, u"viagem"_s)->isEnabled());
        QVERIFY(!campo(window, u"veiculo"_s)->isEnabled());
        clicar(window, campo(window, u"modal"_s));
        // Retried because the list may still be opening or loading after the click; until then the
        // titles come back empty or partial.
        QTRY_COMPARE_WITH_TIMEOUT(titulosDaLista(window),
                                  (QStringList{u"FERROVIARIO"_s, u"Maritimo"_s, u"RODOVIARIO"_s}), kEsperaMs);
        QTest::keyClick(window, Qt::Key_Escape);
    }

    void aWagonGoesInAndOutOnItsInvoice()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"supervisor"_s, u"tela-gate-rodoviario-ferroviario"_s, u"NovoGate"_s, {800, 900}));
        fotografar(window, u"novo-gate-escuro-vazio"_s);
        // Found hidden too: the helpers find only what is shown.
        QPointer<QQuickItem> agendamento = acharEntreTodos(
            window->contentItem(), [](QQuickItem *item) { return item->objectName() == u"agendamento"; });
        // Seeing the row before the modal is picked makes its later disappearance a real change.
        QVERIFY(agendamento && agendamento->isVisible());

        QVERIFY(escolherNaLista(window, u"modal"_s, u"FERROVIARIO"_s));
        // The schedule row is gone: the gate times move up into its place.
        QTRY_VERIFY_WITH_TIMEOUT(!agendamento->isVisible(), kEsperaMs);
        const qreal topoVeiculo = campo(window, u"veiculo"_s)->mapToScene(QPointF(0, 0)).y();
        const qreal topoEntrada = campo(window, u"entrada"_s)->mapToScene(QPointF(0, 0)).y();
        // The tops must lie less than two field heights apart. With fields 60 high, a gap of 70
        // passes, while a row left between them would push it past 120 and fail.
        QVERIFY(topoEntrada - topoVeiculo < 2 * campo(window, u"veiculo"_s)->height());

        QVERIFY(escolherNoFormulario(window, u"viagem"_s, u"G-096"_s, u"novo-gate-escuro-viagens"_s));
        QVERIFY(escolherNoFormulario(window, u"veiculo"_s, u"GVG6101"_s, u"novo-gate-escuro-veiculos"_s));
        QVERIFY(semCarregando(window));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"gateIn"_s)->property("pronto").toBool(), kEsperaMs);
        fotografar(window, u"novo-gate-escuro-veiculo"_s);

        m_sandbox->server.clearRequests();
        QVERIFY(passar(window, u"gateIn"_s, u"entrada"_s));
        const auto envios = escritas(m_sandbox->server, "PUT", "/RegistrarDataEntradaPortariaNfxml");
        QCOMPARE(envios.size(), size_t(1));
        // The pattern is anchored and takes three or six fraction digits, as in
        // 2026-03-02T07:45:10.250; a zone suffix such as Z would fail.
        QVERIFY(agoraIso.match(consulta(envios.front(), "dataEntradaPortaria")).hasMatch());
        QCOMPARE(consulta(envios.front(), "placa"), u"GVG6101"_s);
        // The trip is picked by its label G-096, but the request must carry its id, 96.
        QCOMPARE(consulta(envios.front(), "idViagem"), u"96"_s);
        QVERIFY(campo(window, u"gateOut"_s)->property("pronto").toBool());

        QVERIFY(passar(window, u"gateOut"_s, u"saida"_s));
        fotografar(window, u"novo-gate-escuro-saiu"_s);
        QCOMPARE(escritas(m_sandbox->server, "PUT", "/RegistrarDataSaidaPortariaNfxml").size(), size_t(1));
        // Nothing was cleared since before the gate-in, so this covers both passages: the wagon
        // creates no gate record.
        QVERIFY(escritas(m_sandbox->server, "POST").empty());
    }

    void aScheduledTruckPassesOnItsSchedule()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-gate-rodoviario-ferroviario"_s, u"NovoGate"_s, {800, 900}));
        fotografar(window, u"novo-gate-claro-vazio"_s);
        QVERIFY(escolherNaLista(window, u"modal"_s, u"RODOVIARIO"_s, u"novo-gate-claro-modais"_s));
        QVERIFY(escolherNoFormulario(window, u"viagem"_s, u"G-097"_s, u"novo-gate-claro-viagens"_s));
        QVERIFY(escolherNoFormulario(window, u"veiculo"_s, u"GTE7A77"_s));
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"agendamento"_s), u"05/03/26 07:30:00"_s, kEsperaMs);
        QVERIFY(campo(window, u"gateIn"_s)->property("pronto").toBool());
        fotografar(window, u"novo-gate-claro-veiculo"_s);

        m_sandbox->server.clearRequests();
        QVERIFY(passar(window, u"gateIn"_s, u"entrada"_s));
        const auto corpos = corposEnviados(m_sandbox->server, "POST", "/entradaSaidaAdd");
        QCOMPARE(corpos.size(), size_t(1));
        // The body is an array holding the record; 703 is the id of this truck's schedule in the
        // sandbox data.
        QCOMPARE(corpos.front().at(0).at("idagendamento").get<int>(), 703);
        // No invoice write may accompany the posted record.
        QVERIFY(escritas(m_sandbox->server, "PUT").empty());

        // Picked again, the vehicle comes with its new record, which its gate-out closes.
        QVERIFY(escolherNoFormulario(window, u"viagem"_s, u"G-097"_s));
        // Picking the trip again drops the vehicle and its times. Without this wait, the next
        // check for a gate-in time could match the one left from the first passage.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"entrada"_s), QString(), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"veiculo"_s, u"GTE7A77"_s));
        QTRY_VERIFY_WITH_TIMEOUT(horaMostrada.match(texto(window, u"entrada"_s)).hasMatch(), kEsperaMs);
        QVERIFY(semCarregando(window));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"gateOut"_s)->property("pronto").toBool(), kEsperaMs);
        QVERIFY(passar(window, u"gateOut"_s, u"saida"_s));
        fotografar(window, u"novo-gate-claro-saiu"_s);
        const auto saidas = corposEnviados(m_sandbox->server, "PUT", "/entradaSaidaUpd");
        QCOMPARE(saidas.size(), size_t(1));
        QCOMPARE(saidas.front().at(0).at("idagendamento").get<int>(), 703);
        // A new record is posted with id 0, so a nonzero id shows that the update names the stored
        // record.
        QVERIFY(saidas.front().at(0).at("id").get<int>() != 0);
        QVERIFY(
            agoraIso.match(QString::fromStdString(saidas.front().at(0).at("horasaida").get<std::string>())).hasMatch());
    }

    // Straight after its gate-in, without picking it again, the truck's gate-out closes the record the gate-in
    // made.
    void aTruckGoesOutRightAfterItsGateIn()
    {
        // Reloads the seed so that this truck starts without the gate record that an earlier test
        // may have stored; otherwise its gate-in would not be ready.
        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-gate-rodoviario-ferroviario"_s, u"NovoGate"_s, {480, 800}));
        QVERIFY(escolherNaLista(window, u"modal"_s, u"RODOVIARIO"_s));
        QVERIFY(escolherNoFormulario(window, u"viagem"_s, u"G-097"_s));
        QVERIFY(escolherNoFormulario(window, u"veiculo"_s, u"GTE7A77"_s));
        QVERIFY(semCarregando(window));
        QVERIFY(passar(window, u"gateIn"_s, u"entrada"_s));
        // The displayed time does not prove that the new record has been read back, and gate-out
        // needs that record's id.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"gateOut"_s)->property("pronto").toBool(), kEsperaMs);

        m_sandbox->server.clearRequests();
        QVERIFY(passar(window, u"gateOut"_s, u"saida"_s));
        fotografar(window, u"novo-gate-claro-saiu-logo"_s);
        const auto saidas = corposEnviados(m_sandbox->server, "PUT", "/entradaSaidaUpd");
        QCOMPARE(saidas.size(), size_t(1));
        QCOMPARE(saidas.front().at(0).at("idagendamento").get<int>(), 703);
        QVERIFY(saidas.front().at(0).at("id").get<int>() != 0);
        // The update sends the whole record, so the gate-in time must travel along with the
        // gate-out time.
        QVERIFY(!saidas.front().at(0).at("horaentrada").is_null());
    }
};

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not a header.
DROMIK_TEST_MAIN(TestNovoGateEndToEnd)
#include "tst_novo_gate_e2e.moc"
