// Scans on the dispatch screen in the clerk's 480x800 window, through the program's own view against the
// sandbox, a scanner's keys into whatever has the keyboard: right after a choice, a tap or a truck suggestion
// each code reaches the back end once, in order, or is refused aloud for what was true; a code still being
// checked holds CONFIRMAR and leaves with the truck. A program of its own: the units it dispatches stay
// dispatched on the back end, which a program's tests share.
#include "despacho_e2e.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const QString naoSelecionado = u"Leitura não recebida: o campo Unit não estava selecionado."_s;

// A code as a scanner sends it, into whatever has the keyboard: the clerk does not touch a field first.
void escanear(QQuickWindow *window, const QString &codigo)
{
    escanearTeclas(window, codigo);
}

// The codes the screen asked the back end to check, in order.
QStringList verificadas(const fake::FakeBackend &server)
{
    QStringList codigos;
    for (const fake::RecordedRequest &r : escritas(server, "GET", "/api/Despacho/ValidarUnit")) {
        const QString consulta = QString::fromStdString(r.query());
        codigos << consulta.section(u'&', 0, 0).section(u'=', 1);
    }
    return codigos;
}

QQuickItem *editor(QQuickWindow *window, const QString &nome)
{
    return campo(window, nome)->property("editor").value<QQuickItem *>();
}

// The truck typed and a suggestion taken with Enter, as the clerk does.
bool escolherCaminhao(QQuickWindow *window, const QString &digitado, const QString &sugerido)
{
    QQuickItem *caminhao = campo(window, u"numeroCaminhao"_s);
    trazerParaATela(caminhao);
    digitarNoCampo(window, caminhao, digitado);
    if (!mostra(window, sugerido))
        return false;
    fotografar(window, u"despacho-sugestoes-"_s + digitado);
    QTest::keyClick(window, Qt::Key_Return);
    return QTest::qWaitFor([&] { return texto(window, u"numeroCaminhao"_s) == sugerido; }, kEsperaMs);
}

} // namespace

class TestDespachoLeituraEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Each road to a scan on the dispatch: read (checked once, the unit listed) or refused with the alert's
    // toast and its reason, the truck number untouched.
    void umaLeituraChegaOuERecusada_data()
    {
        QTest::addColumn<QString>("estrada");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("recusa"); // empty: read
        QTest::newRow("right after the sequence, its line still on its way")
            << u"sequencia"_s << u"SBX0000701"_s << QString();
        QTest::newRow("right after tapping Ler Units") << u"lerUnits"_s << u"SBX0000702"_s << QString();
        QTest::newRow("right after a truck suggestion, reading units")
            << u"caminhaoLendo"_s << u"SBX0000703"_s << QString();
        QTest::newRow("right after a truck suggestion, by sub-bay")
            << u"caminhaoPorVao"_s << u"SBX0000704"_s << naoSelecionado;
    }
    void umaLeituraChegaOuERecusada()
    {
        QFETCH(QString, estrada);
        QFETCH(QString, codigo);
        QFETCH(QString, recusa);
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-despacho-vao"_s, u"Despacho"_s, {480, 800}));
        const QString sequencia = u"1 · Remessa REM-6201"_s;
        std::shared_ptr<fake::ReplyHold> linha;
        if (estrada == u"sequencia") {
            QVERIFY(escolherNaLista(window, u"naveDespacho"_s, u"MV Atlântico Sul - V-600/26"_s));
            QVERIFY(escolherNaLista(window, u"poraoDespacho"_s, u"1"_s));
            QVERIFY(escolherNaLista(window, u"tierDespacho"_s, u"1"_s));
            QVERIFY(tocar(window, u"modoLerUnits"_s));
            linha = m_sandbox->segurar({"/api/Despacho/LinhaSequencia"});
            QVERIFY(escolherNaLista(window, u"sequenciaDespacho"_s, sequencia));
        } else {
            QVERIFY(escolherSequencia(window, sequencia));
            QVERIFY(mostra(window, u"SubVão 40-A"_s));
            if (estrada != u"caminhaoPorVao")
                QVERIFY(tocar(window, u"modoLerUnits"_s));
            if (estrada.startsWith(u"caminhao"))
                QVERIFY(escolherCaminhao(window, u"ab"_s, u"ABC1D23"_s));
        }
        QVERIFY(QTest::qWaitFor([&] { return semPopups(window); }, kEsperaMs));
        m_sandbox->server.clearRequests();

        escanear(window, codigo);
        if (linha) {
            QVERIFY(verificadas(m_sandbox->server).isEmpty()); // it waits for the line
            linha->release();
            m_sandbox->semAtraso();
        }
        if (recusa.isEmpty()) {
            QVERIFY(mostra(window, u"L-600-1 ·\u00a0Vão 40 - Armazém 4 ›\u00a0SubVão 40-A"_s));
            QVERIFY(acharPorTexto(window->contentItem(), codigo));
            QCOMPARE(verificadas(m_sandbox->server), QStringList{codigo});
            QVERIFY(editor(window, u"codigoUnit"_s)->hasActiveFocus());
        } else {
            QVERIFY(mostra(window, recusa));
            QVERIFY(verificadas(m_sandbox->server).isEmpty());
        }
        if (estrada.startsWith(u"caminhao"))
            QCOMPARE(texto(window, u"numeroCaminhao"_s), u"ABC1D23"_s);
        fotografar(window, u"despacho-leitura-"_s + estrada);
    }

    // While the dispatch is out it holds the choices and the unit field, which keeps the keyboard (a code scanned
    // then is not read into a truck already gone); the truck field stays free. A code still being checked holds
    // CONFIRMAR until its answer, and then leaves with the truck.
    void oEnvioRetemSoOQueEleUsa()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"supervisor"_s, u"tela-despacho-vao"_s, u"Despacho"_s, {480, 800}));
        QVERIFY(escolherSequencia(window, u"1 · Entrega REM-6201"_s));
        QVERIFY(mostra(window, u"SubVão 40-A"_s));
        QVERIFY(tocar(window, u"modoLerUnits"_s));
        QVERIFY(QTest::qWaitFor([&] { return editor(window, u"codigoUnit"_s)->hasActiveFocus(); }, kEsperaMs));
        m_sandbox->server.clearRequests();
        escanear(window, u"SBX0000703"_s);
        QVERIFY(mostra(window, u"SBX0000703"_s));
        QVERIFY(escolherCaminhao(window, u"pt-0"_s, u"PT-01"_s));

        // The next code's check held: CONFIRMAR waits for it, a press sends nothing.
        std::shared_ptr<fake::ReplyHold> verificacao = m_sandbox->segurar({"/api/Despacho/ValidarUnit"});
        QVERIFY(QTest::qWaitFor([&] { return editor(window, u"codigoUnit"_s)->hasActiveFocus(); }, kEsperaMs));
        escanear(window, u"SBX0000704"_s);
        QTRY_COMPARE_WITH_TIMEOUT(verificadas(m_sandbox->server), (QStringList{u"SBX0000703"_s, u"SBX0000704"_s}),
                                  kEsperaMs);
        QQuickItem *confirmar = campo(window, u"confirmar"_s);
        trazerParaATela(confirmar);
        QVERIFY(esperarLayout(window));
        QVERIFY(!confirmar->isEnabled());
        clicar(window, confirmar);
        QVERIFY(escritas(m_sandbox->server, "POST", "/api/Despacho/Units").empty());
        fotografar(window, u"despacho-verificando-480x800"_s);

        std::shared_ptr<fake::ReplyHold> despacho = m_sandbox->segurar({"/api/Despacho/Units"});
        verificacao->release();
        QVERIFY(mostra(window, u"SBX0000704"_s));
        QVERIFY(tocar(window, u"confirmar"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "POST", "/api/Despacho/Units").size(), size_t(1),
                                  kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"naveDespacho"_s)->property("retido").toBool(), kEsperaMs);
        QVERIFY(campo(window, u"codigoUnit"_s)->property("retido").toBool());
        QVERIFY(!campo(window, u"numeroCaminhao"_s)->property("retido").toBool());
        QVERIFY(editor(window, u"codigoUnit"_s)->hasActiveFocus());
        escanear(window, u"SBX0000702"_s);
        QCOMPARE(texto(window, u"codigoUnit"_s), QString());
        fotografar(window, u"despacho-enviando-480x800"_s);

        despacho->release();
        m_sandbox->semAtraso();
        QVERIFY(esperarPagina(window, u"DespachoRegistradoTela"_s));
        const auto corpos = corposEnviados(m_sandbox->server, "POST", "/api/Despacho/Units");
        QCOMPARE(corpos.size(), size_t(1));
        QCOMPARE(corpos.at(0).dump(),
                 R"({"IDITEMEMBARQUE":610,"IDSEQUENCIADESPACHO":9101,"CODIGOBARRAUNITS":["SBX0000703","SBX0000704"],)"
                 R"("NUMEROCAMINHAO":"PT-01","USUARIO":"supervisor"})");
        QVERIFY(!verificadas(m_sandbox->server).contains(u"SBX0000702"_s));
    }
};

DROMIK_TEST_MAIN(TestDespachoLeituraEndToEnd)
#include "tst_despacho_leitura_e2e.moc"
