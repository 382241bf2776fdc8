// The pending actions box of the consolidation screens: each text has its bullet beside its first line, a
// text that wraps to several lines included.
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QQuickItem>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The long third text is the case that matters: the box is 300 wide, so a text of that length has
// to break over lines.
const QByteArray cena = R"(
import QtQuick
import Dromik.Consolidacao

Window {
    visible: true
    width: 420
    height: 400
    CaixaPendencias {
        width: 300
        textos: ["Insira um número de contêiner válido.", "Informe a tara do contêiner.",
                 "Informe o selo de exportação, que fecha o contêiner e segue com ele até o navio."]
    }
}
)";

// Items with different parents have coordinates that can't be compared, so both rectangles are
// taken to the scene first.
QRectF naCena(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// One QML environment serves the whole run; the scene itself is built inside the test and goes
// with it.
class TestCaixaPendencias : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<QmlEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    void eachBulletSitsBesideTheFirstLineOfItsText()
    {
        CenaQml tela(cena);
        QVERIFY2(tela.exposta(), qPrintable(tela.erro));
        QVERIFY(esperarLayout(tela.janela));
        QList<QQuickItem *> marcadores;
        // The callback answers false even for a match, so the search goes on through the whole
        // tree and the list gathers every bullet.
        acharEntreTodos(tela.janela->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"marcador"_s)
                marcadores << item;
            return false;
        });
        // Without this count the loop below would pass on an empty list.
        QCOMPARE(marcadores.size(), 3);
        for (QQuickItem *marcador : std::as_const(marcadores)) {
            QQuickItem *texto = nullptr;
            // A bullet and its text are siblings, so the text is found through the bullet's
            // parent, by its C++ class name.
            for (QQuickItem *irmao : marcador->parentItem()->childItems()) {
                if (irmao->inherits("QQuickText"))
                    texto = irmao;
            }
            QVERIFY(texto);
            const QRectF bolinha = naCena(marcador);
            const QRectF linhas = naCena(texto);
            // The height of one line is the average: a text 48 high on 3 lines gives 16. The max
            // keeps a line count of 0 from dividing.
            const qreal primeiraLinha
                = texto->property("contentHeight").toReal() / std::max(1, texto->property("lineCount").toInt());
            QVERIFY2(bolinha.width() >= 5 && bolinha.height() >= 5, "the bullet is drawn");
            QVERIFY(bolinha.right() <= linhas.left());
            // With those numbers the bullet's centre must lie 0 to 16 below the top; centred on
            // the whole text it would be at 24 and fail.
            QVERIFY2(bolinha.center().y() >= linhas.top() && bolinha.center().y() <= linhas.top() + primeiraLinha,
                     qPrintable(texto->property("text").toString()));
        }
    }
};

DROMIK_TEST_MAIN(TestCaixaPendencias)
#include "tst_caixa_pendencias.moc"
