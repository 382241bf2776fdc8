// The shift dispatch list through the program's own view against the sandbox: a clerk opens it from the menu
// on the current shift's day and narrows it by vessel, by no shift and by day, down to an empty list and to a
// day whose list the server refuses; the filters stand one under the other in a narrow window.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The queries of the list requests, in order.
QStringList pedidosDaLista(const fake::FakeBackend &server)
{
    QStringList queries;
    for (const fake::RecordedRequest &r : escritas(server, "GET", "/api/Despacho/Turno"))
        queries << QString::fromStdString(r.query());
    return queries;
}

// The day tapped on the open calendar, then OK.
bool escolherDia(QQuickWindow *window, int dia)
{
    clicar(window, campo(window, u"campoDia"_s));
    QQuickItem *botao = nullptr;
    const auto noCalendario = [&](const QString &texto) {
        return QTest::qWaitFor(
            [&] {
                botao = acharItem(window->contentItem(), [&](QQuickItem *i) {
                    return i->inherits("QQuickAbstractButton") && i->isVisible() && i->isEnabled()
                        && i->property("text").toString() == texto && popupAberto(i);
                });
                return botao != nullptr;
            },
            kEsperaMs);
    };
    if (!noCalendario(QString::number(dia)))
        return false;
    clicar(window, botao);
    if (!noCalendario(u"OK"_s))
        return false;
    clicar(window, botao);
    return true;
}

// The texts of the per-truck table's cells that come within 8 of the table's sides: the dispatch table keeps
// its cells that far inside.
QStringList celulasRentes(QQuickItem *tabela)
{
    QStringList rentes;
    for (QQuickItem *linha : tabela->childItems()) {
        if (!linha->property("celulas").isValid())
            continue;
        for (QQuickItem *celula : linha->childItems()) {
            if (!celula->inherits("QQuickText"))
                continue;
            const qreal largura = std::min(celula->property("contentWidth").toReal(),
                                           celula->width() - celula->property("leftPadding").toReal()
                                               - celula->property("rightPadding").toReal());
            const bool aDireita = celula->property("horizontalAlignment").toInt() == Qt::AlignRight;
            const qreal inicio = aDireita ? celula->width() - celula->property("rightPadding").toReal() - largura
                                          : celula->property("leftPadding").toReal();
            const qreal esquerda = celula->mapToItem(tabela, QPointF(inicio, 0)).x();
            if (esquerda < 7.5 || esquerda + largura > tabela->width() - 7.5)
                rentes << celula->property("text").toString();
        }
    }
    return rentes;
}

} // namespace

class TestDespachosTurnoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void filtraOsDespachosDoTurno_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("textos"); // totals, "Sem turno", empty list, out-of-sequence mark
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s
                                  << QStringList{u"Despachos: 3"_s, u"Despachos: 1"_s, u"Sem turno"_s,
                                                 u"Nenhum despacho neste filtro"_s, u"fora"_s}
                                  << u"despachos-turno-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s
                                    << QStringList{u"Despachos: 3"_s, u"Despachos: 1"_s, u"Sin turno"_s,
                                                   u"No hay despachos para este filtro"_s, u"fuera"_s}
                                    << u"despachos-turno-escuro"_s;
    }

    void filtraOsDespachosDoTurno()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        m_sandbox->server.clearRequests();
        QVERIFY(abrirRota(window, usuario, u"tela-despachos-turno"_s, u"DespachosTurno"_s, {1000, 900}));
        QVERIFY(mostra(window, textos.at(0)));
        QVERIFY(mostra(window, u"Units: 14"_s));
        QVERIFY(mostra(window, u"L-600-3"_s));
        QVERIFY(mostra(window, textos.at(4)));
        QVERIFY(mostra(window, u"Manhã"_s)); // the current shift chosen
        QVERIFY(mostra(window, u"15/12/2026"_s));
        // The per-truck table's cells, its last column's too, keep the dispatch table's inner margin.
        QVERIFY(mostra(window, u"PT-01"_s));
        QVERIFY(esperarLayout(window));
        const QStringList rentes = celulasRentes(campo(window, u"tabelaPorCaminhao"_s));
        QVERIFY2(rentes.isEmpty(), qPrintable(rentes.join(u", "_s)));
        // Side by side from 600 wide.
        QCOMPARE(campo(window, u"filtroNave"_s)->mapToScene({0, 0}).y(),
                 campo(window, u"filtroTurno"_s)->mapToScene({0, 0}).y());
        fotografar(window, fotos + u"-lista"_s);

        QVERIFY(escolherNaSelecao(window, u"filtroNave"_s, u"MV Costa Verde - V-601/26"_s));
        QVERIFY(mostra(window, textos.at(1)));
        QVERIFY(escolherNaSelecao(window, u"filtroTurno"_s, textos.at(2)));
        QVERIFY(mostra(window, textos.at(3)));
        fotografar(window, fotos + u"-vazio"_s);

        QVERIFY(escolherDia(window, 13));
        QVERIFY(mostra(window, u"Turno em fechamento: tente mais tarde"_s));
        // The failed list takes the totals with it (hidden items are not found).
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"totaisDespachosTurno"_s) == nullptr, kEsperaMs);
        fotografar(window, fotos + u"-falha"_s);

        QCOMPARE(pedidosDaLista(m_sandbox->server),
                 (QStringList{u"dia=2026-12-15&idTurno=1"_s, u"dia=2026-12-15&idTurno=1&idEmbarque=601"_s,
                              u"dia=2026-12-15&semTurno=true&idEmbarque=601"_s,
                              u"dia=2026-12-13&semTurno=true&idEmbarque=601"_s}));

        // Below 600 the filters stand one under the other.
        window->resize(560, 900);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"filtroNave"_s)->mapToScene({0, 0}).y()
                                     > campo(window, u"filtroTurno"_s)->mapToScene({0, 0}).y(),
                                 kEsperaMs);
        fotografar(window, fotos + u"-estreita"_s);
    }
};

DROMIK_TEST_MAIN(TestDespachosTurnoEndToEnd)
#include "tst_despachos_turno_e2e.moc"
