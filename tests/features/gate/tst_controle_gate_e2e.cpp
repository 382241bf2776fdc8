// The gate control screen through the program's own view against the sandbox: a clerk picks a scheduled road
// trip, lets it in through one geo-referenced gate and out through another, and the sandbox receives both gate
// events of its plate; a trip already in through an area-3 gate offers the gates of other areas last, dimmed
// and disabled.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrlQuery>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Local time as sent: milliseconds, and microseconds only when there are some.
const QRegularExpression agoraIso(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(\\d{3})?$"_s);
const QRegularExpression horaMostrada(u"^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s);

QString consulta(const fake::RecordedRequest &r, const QString &chave)
{
    return QUrlQuery(QString::fromStdString(r.query())).queryItemValue(chave, QUrl::FullyDecoded);
}

} // namespace

class TestControleGateEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    // Taps the button and waits until the field shows the time the gate recorded.
    static bool passar(QQuickWindow *window, const QString &botao, const QString &hora)
    {
        clicar(window, campo(window, botao));
        return QTest::qWaitFor([&] { return horaMostrada.match(texto(window, hora)).hasMatch(); }, kEsperaMs);
    }

private Q_SLOTS:
    // At the clerk's 480x800, with a trip and a gate chosen, GATE IN and GATE OUT show whole, under the form.
    void theGateButtonsShowWholeInTheClerksWindow()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-controle-gate"_s, u"ControleGate"_s, {480, 800}));
        QVERIFY(escolherNaLista(window, u"viagem"_s, u"G-097"_s));
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"notaFiscal"_s), u"000169701-1"_s, kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"gate"_s, u"Gate 6 - Portaria Leste"_s));
        // Wherever the card is scrolled: at its top, as the clerk first sees it, and at its end.
        QQuickItem *rolagem = campo(window, u"viagem"_s);
        while (rolagem && !rolagem->inherits("QQuickFlickable"))
            rolagem = rolagem->parentItem();
        QVERIFY(rolagem);
        const qreal fim = std::max(0.0, rolagem->property("contentHeight").toReal() - rolagem->height());
        for (const qreal y : {0.0, fim}) {
            rolagem->setProperty("contentY", y);
            QVERIFY(esperarLayout(window));
            fotografar(window, u"controle-gate-480x800-"_s + QString::number(int(y)));
            for (const QString &botao : {u"gateIn"_s, u"gateOut"_s})
                QVERIFY2(inteiroNaTela(window, campo(window, botao)),
                         qPrintable(botao + u" at "_s + QString::number(y)));
        }
    }

    void aRoadTripGoesInAndOutThroughItsGates()
    {
        const QString fotos = u"controle-gate-claro"_s;
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-controle-gate"_s, u"ControleGate"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(!visivel(window, u"placas"_s));

        QVERIFY(escolherNaLista(window, u"viagem"_s, u"G-097"_s, fotos + u"-viagens"_s));
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"notaFiscal"_s), u"000169701-1"_s, kEsperaMs);
        QCOMPARE(texto(window, u"motorista"_s), u"Renata Dias"_s);
        QCOMPARE(texto(window, u"placaCavalo"_s), u"GTE7A77"_s);
        QVERIFY(visivel(window, u"placas"_s));
        QVERIFY(horaMostrada.match(texto(window, u"fimOperacao"_s)).hasMatch());
        QCOMPARE(texto(window, u"entrada"_s), QString());

        QVERIFY(escolherNoFormulario(window, u"gate"_s, u"Gate 6 - Portaria Leste"_s, fotos + u"-gates"_s));
        fotografar(window, fotos + u"-viagem"_s);
        m_sandbox->server.clearRequests();
        // While the passage is out, neither picker takes another choice.
        m_sandbox->atrasar({"/GateInOutCargaSolta"}, std::chrono::milliseconds(600));
        clicar(window, campo(window, u"gateIn"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"viagem"_s)->property("retido").toBool(), kEsperaMs);
        QVERIFY(campo(window, u"gate"_s)->property("retido").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(horaMostrada.match(texto(window, u"entrada"_s)).hasMatch(), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"viagem"_s)->property("retido").toBool(), kEsperaMs);
        QVERIFY(!campo(window, u"gate"_s)->property("retido").toBool());
        auto eventos = escritas(m_sandbox->server, "PUT", "/GateInOutCargaSolta");
        QCOMPARE(eventos.size(), size_t(1));
        QCOMPARE(consulta(eventos.front(), u"placa"_s), u"GTE7A77"_s);
        QCOMPARE(consulta(eventos.front(), u"gateInOut"_s), u"0"_s);
        QCOMPARE(consulta(eventos.front(), u"idgeorreferenciamento"_s), u"6"_s);
        QVERIFY(agoraIso.match(consulta(eventos.front(), u"dataGateInOut"_s)).hasMatch());

        // The gate went with the gate-in: the way out is chosen anew.
        QVERIFY(escolherNoFormulario(window, u"gate"_s, u"Gate 7 - Saída Leste"_s));
        QVERIFY(passar(window, u"gateOut"_s, u"saida"_s));
        fotografar(window, fotos + u"-saiu"_s);
        eventos = escritas(m_sandbox->server, "PUT", "/GateInOutCargaSolta");
        QCOMPARE(eventos.size(), size_t(2));
        QCOMPARE(consulta(eventos.back(), u"gateInOut"_s), u"1"_s);
        QCOMPARE(consulta(eventos.back(), u"idgeorreferenciamento"_s), u"7"_s);
        QVERIFY(escritas(m_sandbox->server, "PUT", "/RegistrarDataSaidaPortariaNfxml").empty());

        // In through Gate 6 (area 3): the gates of areas 1, 2 and 5 come last, and cannot be chosen.
        QVERIFY(escolherNaLista(window, u"viagem"_s, u"G-098"_s));
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"entrada"_s), u"05/03/26 08:32:40"_s, kEsperaMs);
        QCOMPARE(texto(window, u"saida"_s), QString());
        clicar(window, campo(window, u"gate"_s));
        QPointer<QQuickItem> lista = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((lista = acharPorNome(window->contentItem(), u"listaDropdown"_s)) != nullptr
                                     && acharItem(lista,
                                                  [](QQuickItem *item) {
                                                      return item->property("titulo").toString()
                                                          == u"Gate 8 - Pátio Oeste"_s;
                                                  }),
                                 kEsperaMs);
        QPointer<QQuickItem> oeste = acharItem(
            lista, [](QQuickItem *item) { return item->property("titulo").toString() == u"Gate 8 - Pátio Oeste"_s; });
        QVERIFY(!oeste->property("habilitado").toBool());
        QCOMPARE(oeste->opacity(), 0.4);
        QCOMPARE(oeste->property("subtitulo").toString(), u"Gate não atende ao fluxo atual"_s);
        QPointer<QQuickItem> leste = acharItem(
            lista, [](QQuickItem *item) { return item->property("titulo").toString() == u"Gate 7 - Saída Leste"_s; });
        QVERIFY(leste->property("habilitado").toBool());
        QVERIFY(leste->mapToScene(QPointF(0, 0)).y() < oeste->mapToScene(QPointF(0, 0)).y());
        fotografar(window, fotos + u"-gates-saida"_s);
        QTest::keyClick(window, Qt::Key_Escape);
    }

    // Once GATE IN is through, the keyboard is on the gate picker, where the clerk goes on to choose the way
    // out: pressed from the keyboard or tapped.
    void theKeyboardGoesOnAfterGateIn_data()
    {
        QTest::addColumn<bool>("teclado");
        QTest::newRow("Space") << true;
        QTest::newRow("tap") << false;
    }

    void theKeyboardGoesOnAfterGateIn()
    {
        QFETCH(bool, teclado);
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-controle-gate"_s, u"ControleGate"_s, {480, 800}));
        QVERIFY(escolherNaLista(window, u"viagem"_s, u"G-097"_s));
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"notaFiscal"_s), u"000169701-1"_s, kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"gate"_s, u"Gate 6 - Portaria Leste"_s));
        QPointer<QQuickItem> gateIn = campo(window, u"gateIn"_s);
        if (teclado) {
            gateIn->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(gateIn->hasActiveFocus(), kEsperaMs);
            QTest::keyClick(window, Qt::Key_Space);
        } else {
            clicar(window, gateIn);
        }
        QTRY_VERIFY_WITH_TIMEOUT(horaMostrada.match(texto(window, u"entrada"_s)).hasMatch(), kEsperaMs);
        QPointer<QQuickItem> gate = campo(window, u"gate"_s);
        QTRY_VERIFY2_WITH_TIMEOUT(
            window->activeFocusItem()
                && (window->activeFocusItem() == gate || gate->isAncestorOf(window->activeFocusItem())),
            qPrintable(u"the keyboard is on "_s
                       + (window->activeFocusItem()
                              ? QString::fromLatin1(window->activeFocusItem()->metaObject()->className()) + u" "_s
                                  + window->activeFocusItem()->objectName()
                              : u"nothing"_s)),
            kEsperaMs);
    }

    // A trip without invoices is told; a train is let in wagon by wagon, and the one the sandbox refuses first
    // goes alone on the next tap.
    void aRailTripIsLetInInvoiceByInvoice()
    {
        const QString fotos = u"controle-gate-escuro"_s;
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"supervisor"_s, u"tela-controle-gate"_s, u"ControleGate"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);

        QVERIFY(escolherNaLista(window, u"viagem"_s, u"G-099"_s));
        QVERIFY(mostra(window, u"Este viaje no tiene guía asociada"_s));
        fotografar(window, fotos + u"-sem-notas"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!botaoVisivel(window, u"Ok"_s), kEsperaMs);

        QVERIFY(escolherNaLista(window, u"viagem"_s, u"G-100"_s));
        QVERIFY(semCarregando(window));
        QTRY_VERIFY_WITH_TIMEOUT(horaMostrada.match(texto(window, u"fimOperacao"_s)).hasMatch(), kEsperaMs);
        QVERIFY(!visivel(window, u"gate"_s));
        QVERIFY(!visivel(window, u"notaFiscal"_s));
        QCOMPARE(campo(window, u"motorista"_s)->opacity(), 0.0);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"gateIn"_s));
        QVERIFY(mostra(window, u"Vagão GVG7102 ainda na balança"_s));
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "PUT", "/RegistrarDataEntradaPortariaNfxml").size(),
                                  size_t(3), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"gateIn"_s)->property("text").toString().isEmpty(), kEsperaMs);
        QCOMPARE(texto(window, u"entrada"_s), QString());

        // The dialog gone, the next tap reaches the button.
        QTRY_VERIFY_WITH_TIMEOUT(!botaoVisivel(window, u"Ok"_s), kEsperaMs);
        m_sandbox->server.clearRequests();
        QVERIFY(passar(window, u"gateIn"_s, u"entrada"_s));
        const auto envios = escritas(m_sandbox->server, "PUT", "/RegistrarDataEntradaPortariaNfxml");
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(consulta(envios.front(), u"placa"_s), u"GVG7102"_s);
        QCOMPARE(consulta(envios.front(), u"idViagem"_s), u"100"_s);

        QVERIFY(passar(window, u"gateOut"_s, u"saida"_s));
        QCOMPARE(escritas(m_sandbox->server, "PUT", "/RegistrarDataSaidaPortariaNfxml").size(), size_t(3));
        fotografar(window, fotos + u"-saiu"_s);
    }
};

DROMIK_TEST_MAIN(TestControleGateEndToEnd)
#include "tst_controle_gate_e2e.moc"
