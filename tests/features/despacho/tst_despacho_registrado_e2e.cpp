// The registered-dispatch page on the program's own window, pushed over the menu as the dispatch screen does:
// the dispatch in each language, the buttons with and without the shift list's right, "Novo despacho"
// answering true and the back arrow answering nothing, and the shift list opened and closed over it.
#include "components/porta/qml_ui_port.h"
#include "despacho_registrado_model.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QJSEngine>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

DespachoRegistrado despacho()
{
    DespachoRegistrado r;
    r.iddespacho = 5012;
    r.dtdespacho = IsoDateTime::parse(u"2026-12-15T14:32:00"_s);
    r.porao = 2;
    r.tier = 4;
    r.sequencia = 17;
    r.remessa = u"RM-2026-0441"_s;
    r.numerocaminhao = u"QRT4F21"_s;
    r.usuario = u"operador"_s;
    r.estado = EstadoDespacho::estornado;
    r.nometurno = u"Manhã"_s; // no shift id: not shown
    for (int i = 0; i < 3; ++i) {
        GrupoDespacho g;
        g.lote = u"L-600-%1"_s.arg(i + 1);
        g.bloco = u"B%1"_s.arg(i + 1);
        g.subbloco = u"0%1"_s.arg(i + 2);
        g.qtdunit = 12 - i * 5;
        g.forasequencia = i == 2;
        r.grupos << g;
    }
    return r;
}

// Receives the page's answers.
class Respostas : public QObject
{
    Q_OBJECT

public:
    QVariantList recebidas;
    Q_INVOKABLE void responder(const QVariant &resposta) { recebidas << resposta; }
};

// The page pushed over what the window shows, as the dispatch screen pushes it.
bool empilharPagina(QQuickWindow *window, QJSEngine *engine, Respostas *respostas, bool comDireito)
{
    QJSEngine::setObjectOwnership(respostas, QJSEngine::CppOwnership);
    const QJSValue aoResponder = engine->evaluate(u"(function(g) { return function(r) { g.responder(r) } })"_s)
                                     .call({engine->newQObject(respostas)});
    QmlUiPort::instance()->empilhar(QUrl(u"qrc:/Dromik/Despacho/DespachoRegistradoTela.qml"_s),
                                    {{u"registrado"_s, QVariant::fromValue(despacho())},
                                     {u"nave"_s, u"MV Costa Verde - V-601/26 com um nome bem comprido"_s},
                                     {u"idEmbarque"_s, 601},
                                     {u"mostrarDespachosDoTurno"_s, comDireito},
                                     {u"aoResponder"_s, QVariant::fromValue(aoResponder)}});
    return esperarPagina(window, u"DespachoRegistradoTela"_s);
}

} // namespace

class TestDespachoRegistradoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void mostraOResponde_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("comDireito");
        QTest::addColumn<QStringList>("textos"); // title, state, no shift, out of sequence
        QTest::addColumn<QString>("foto");
        QTest::newRow("pt, light, with the right")
            << u"operador"_s << true << QStringList{u"Despacho N° 5012"_s, u"Estornado"_s, u"Sem turno"_s, u"fora"_s}
            << u"despacho-registrado-claro"_s;
        QTest::newRow("es, dark, without the right")
            << u"supervisor"_s << false
            << QStringList{u"Despacho N° 5012"_s, u"Reintegrado"_s, u"Sin turno"_s, u"fuera"_s}
            << u"despacho-registrado-escuro"_s;
    }

    void mostraOResponde()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, comDireito);
        QFETCH(QStringList, textos);
        QFETCH(QString, foto);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(entrar(window, usuario, usuario));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        window->resize(1000, 800);
        Respostas respostas;
        QVERIFY(empilharPagina(window, &programa.engine, &respostas, comDireito));
        for (const QString &t : textos)
            QVERIFY2(mostra(window, t), qPrintable(t));
        QVERIFY(mostra(window, u"L-600-1 ·\u00a0B1 ›\u00a002"_s));
        QVERIFY(mostra(window, u"12 Un."_s));
        QVERIFY(campo(window, u"imprimirTicket"_s));
        QVERIFY(campo(window, u"novoDespacho"_s));
        QCOMPARE(campo(window, u"despachosDoTurno"_s) != nullptr, comDireito);
        QVERIFY(!campo(window, u"abrirMenu"_s));
        fotografar(window, foto);

        // The back arrow closes the page without an answer.
        clicar(window, campo(window, u"voltar"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        QTRY_VERIFY(!campo(window, u"DespachoRegistradoTela"_s));
        QVERIFY(respostas.recebidas.isEmpty());

        // "Novo despacho" closes it answering true.
        QVERIFY(empilharPagina(window, &programa.engine, &respostas, comDireito));
        clicar(window, campo(window, u"novoDespacho"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        QTRY_VERIFY(!campo(window, u"DespachoRegistradoTela"_s));
        QCOMPARE(respostas.recebidas, QVariantList{true});
    }

    // The shift list opens for the page's vessel operation; on return the page is as it was.
    void abreOsDespachosDoTurno()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(entrar(window, u"operador"_s, u"operador"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        window->resize(1000, 800);
        Respostas respostas;
        QVERIFY(empilharPagina(window, &programa.engine, &respostas, true));
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"despachosDoTurno"_s));
        QVERIFY(esperarPagina(window, u"DespachosTurno"_s));
        QVERIFY(mostra(window, u"Despachos: 1"_s)); // vessel operation 601 only
        clicar(window, campo(window, u"voltar"_s));
        QVERIFY(esperarPagina(window, u"DespachoRegistradoTela"_s));
        QTRY_VERIFY(!campo(window, u"DespachosTurno"_s));
        QVERIFY(mostra(window, u"Despacho N° 5012"_s));
        QVERIFY(respostas.recebidas.isEmpty());
    }
};

DROMIK_TEST_MAIN(TestDespachoRegistradoEndToEnd)
#include "tst_despacho_registrado_e2e.moc"
