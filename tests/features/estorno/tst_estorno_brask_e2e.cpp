// The bridge-crane reversal through the program's own view against the sandbox: a clerk opens it from the
// menu, picks the bridge-crane block, a section, the tiers and a side, and scans a unit: the cell under the
// cursor turns green with the code and the cursor moves on. Then an ordinary block shows the plain form.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

bool noCursor(QQuickWindow *window, const QString &nome)
{
    QQuickItem *item = celulaDoBuffer(window, nome);
    return item && item->property("noCursor").toBool();
}

} // namespace

class TestEstornoBraskEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aScanFillsTheCellUnderTheCursor_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("quadra");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("tocar"); // the cell the clerk taps first; none: the cursor stays at row 0
        QTest::addColumn<QString>("preenchida");
        QTest::addColumn<QString>("seguinte");
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("fotos");

        // The top row of the first position: the cursor goes to the bottom of the next one.
        QTest::newRow("operador") << u"operador"_s << u"7 - Buffer In"_s << u"A"_s << u"7A01-2"_s << u"7A01-2"_s
                                  << u"7A02-1"_s << u"Lado A - 2"_s << u"sbx0000931"_s << u"estorno-brask-claro"_s;
        // Side B starts at its last position; the cursor climbs it.
        QTest::newRow("supervisor") << u"supervisor"_s << u"8 - Buffer Out"_s << u"B"_s << QString() << u"8B02-1"_s
                                    << u"8B02-2"_s << u"Lado B - 1"_s << u"sbx0000932"_s << u"estorno-brask-escuro"_s;
    }

    void aScanFillsTheCellUnderTheCursor()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, quadra);
        QFETCH(QString, lado);
        QFETCH(QString, tocar);
        QFETCH(QString, preenchida);
        QFETCH(QString, seguinte);
        QFETCH(QString, contagem);
        QFETCH(QString, codigo);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-estorno-automatico"_s, u"EstornoBrask"_s, {900, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(escolherNaLista(window, u"bloco"_s, u"Bloco Ponte Sul"_s, fotos + u"-blocos"_s));
        QVERIFY(escolherNaLista(window, u"quadra"_s, quadra, fotos + u"-quadras"_s));
        QVERIFY(escolherNaLista(window, u"tiers"_s, u"2"_s));
        QVERIFY(escolherNaLista(window, u"lado"_s, lado));
        QTRY_VERIFY(celulaDoBuffer(window, preenchida));
        if (!tocar.isEmpty())
            clicar(window, celulaDoBuffer(window, tocar));
        QTRY_VERIFY(noCursor(window, preenchida));
        fotografar(window, fotos + u"-grade"_s);

        m_sandbox->server.clearRequests();
        digitarUnit(window, codigo);
        QTRY_COMPARE(codigoNaCelula(window, preenchida), codigo.toUpper());
        QTRY_VERIFY(noCursor(window, seguinte));
        QVERIFY(!noCursor(window, preenchida));
        QCOMPARE(texto(window, u"lado"_s + lado), contagem);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit"_s)->hasActiveFocus(), kEsperaMs);
        const auto corpos = corposEnviados(m_sandbox->server, "PUT", "/ColetarUnitEstornoEmBuffer");
        QCOMPARE(corpos.size(), size_t(1));
        QCOMPARE(corpos.front().at("nomeposicao").get<std::string>(), preenchida.toStdString());
        QCOMPARE(corpos.front().at("codigobarraunit").get<std::string>(), codigo.toUpper().toStdString());
        fotografar(window, fotos + u"-lida"_s);

        // An ordinary block: the plain form, its unit field closed until a lot is chosen.
        QVERIFY(escolherNaLista(window, u"bloco"_s, u"Quadra Movimentação 71"_s));
        QTRY_VERIFY(campo(window, u"lote"_s));
        QVERIFY(!campo(window, u"grade"_s) && !campo(window, u"unit"_s));
        QVERIFY(!campo(window, u"unitSimples"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote M-01 Bobinas"_s));
        QVERIFY(campo(window, u"unitSimples"_s)->isEnabled());
        fotografar(window, fotos + u"-simples"_s);
    }
};

DROMIK_TEST_MAIN(TestEstornoBraskEndToEnd)
#include "tst_estorno_brask_e2e.moc"
