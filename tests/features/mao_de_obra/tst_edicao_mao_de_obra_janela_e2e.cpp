// A worker's edit page in the clerk's 480x800 window, through the program's own view against the sandbox: its
// back, CONFIRMAR and DELETAR buttons all show whole inside the card.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QFontMetricsF>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Walks one path from the clerk's login through the list of workers to the edit page, then
// compares item rectangles. The geometry counts only once the page is filled and laid out, so the
// waits must stay ahead of the measuring.
class TestEdicaoMaoDeObraJanelaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void theEditPageFitsTheClerksWindow()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {480, 800}));
        clicar(window, campo(window, u"cartao-colaboradores"_s));
        QVERIFY(mostra(window, u"Nome: ANA COSTA"_s));
        QVERIFY(semCarregando(window));
        trazerParaATela(campo(window, u"editar-300145"_s));
        clicar(window, campo(window, u"editar-300145"_s));
        QVERIFY(esperarPagina(window, u"MaoDeObraEditar"_s));
        // Waits for the worker's R.E to reach the field, so that a page still empty is not
        // measured.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"reEditado"_s), u"300145"_s, kEsperaMs);
        QVERIFY(esperarLayout(window));
        fotografar(window, u"mao-de-obra-editar-480x800"_s);

        QQuickItem *pagina = campo(window, u"MaoDeObraEditar"_s);
        QQuickItem *cartao = campo(window, u"reEditado"_s);
        // Climbs from the R.E field to the nearest Pane or type derived from it, which is taken as
        // the card; without one the pointer ends null and the check below fails.
        while (cartao && !cartao->inherits("QQuickPane"))
            cartao = cartao->parentItem();
        QVERIFY(pagina && cartao);
        // Scene coordinates let the card and the buttons be compared though their parents differ.
        const QRectF dentro = cartao->mapRectToScene(QRectF(0, 0, cartao->width(), cartao->height()));
        for (const QString &nome : {u"voltarDaEdicao"_s, u"confirmar"_s, u"deletar"_s}) {
            QQuickItem *botao = acharPorNome(pagina, nome);
            QVERIFY2(botao, qPrintable(nome));
            const QRectF onde = botao->mapRectToScene(QRectF(0, 0, botao->width(), botao->height()));
            // A button flush with the card's edge still counts as contained.
            QVERIFY2(dentro.contains(onde) && inteiroNaTela(window, botao), qPrintable(nome));
            // A button can fit while its label does not: a 90 wide text in an availableWidth of
            // 80, which leaves out the padding, fails here.
            if (nome != u"voltarDaEdicao") {
                const QString rotulo = botao->property("text").toString();
                const qreal texto = QFontMetricsF(botao->property("font").value<QFont>()).horizontalAdvance(rotulo);
                QVERIFY2(botao->property("availableWidth").toReal() >= texto, qPrintable(nome + u" is cut"_s));
            }
        }
    }
};

DROMIK_TEST_MAIN(TestEdicaoMaoDeObraJanelaEndToEnd)
#include "tst_edicao_mao_de_obra_janela_e2e.moc"
