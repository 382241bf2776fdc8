// The sub-bay views on a window: the pair editor keeps each row with its pair through the mode by units and
// a removal, a pair removed before a resize is never read again, the sub-bay item's chip is announced as a
// whole, and the closed drop-down reads the chosen sub-bay's chip.
#include "components/controles/dropdown_busca.h"
#include "environment/flavor_config.h"
#include "pares_sub_vao.h"
#include "settings/settings_controller.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace dromik;
using namespace dromik::embarque;
using namespace Qt::StringLiterals;

namespace {

// The editor with a drop-down standing for each pair's lists, wired to its pairs as a screen would.
const char *const editor = R"(
import QtQuick
import QtQuick.Controls
import Dromik.Embarque

Window {
    id: janela
    width: 500
    height: 400
    property ParesSubVao pares: ParesSubVao {}
    property bool modoColeta: false

    property alias lista: lista
    ListaParesSubVao {
        id: lista
        width: 480
        pares: janela.pares
        modoColeta: janela.modoColeta
        construirPar: Component {
            ComboBox {
                property ParSubVao par
                objectName: "escolhaPar"
                model: ["S-01", "S-02", "S-03"]
                Accessible.name: "Subvão"
            }
        }
        onAdicionar: janela.pares.adicionar()
        onRemover: (indice) => janela.pares.remover(indice)
    }
}
)";

// On a window: only an item on screen has accessible parts to list.
const char *const item = R"(
import QtQuick
import Dromik.Embarque

Window {
    width: 320
    height: 80
    ItemSubVaoOcupacao {
        width: 300
        titulo: "S-07"
    }
}
)";

// The closed sub-bay drop-down of the occupancy-aware lists, its chosen value drawn as they draw it.
const char *const subVaoFechado = R"(
import QtQuick
import Dromik
import Dromik.Embarque

Window {
    width: 320
    height: 120
    SearchableDropdown {
        objectName: "subVao"
        width: 300
        label: "SubVão"
        delegateEscolhido: Component {
            EntradaSubVaoOcupacao {
                required titulo
                required subtitulo
                required habilitado
                required index
                required extras
                selecionado: false
            }
        }
    }
}
)";

QQuickItem *escolhaDe(QQuickItem *linha)
{
    return linha ? testing::acharEntreTodos(linha, [](QQuickItem *i) { return i->objectName() == "escolhaPar"_L1; })
                 : nullptr;
}

// The language the views read, as the program's settings hold it.
void idiomaDoPrograma(const QString &idioma)
{
    FlavorConfig::instance()->values.settingsController->changeLocale(idioma);
}

bool visivel(QQuickItem *raiz, const QString &nome)
{
    return testing::acharPorNome(raiz, nome) != nullptr;
}

} // namespace

class TestEmbarqueSubVaoVistas : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::QmlEnvironment> m_env;
    std::unique_ptr<QQmlEngine> m_engine;

    std::unique_ptr<QObject> criar(const char *qml)
    {
        QQmlComponent componente(m_engine.get());
        componente.setData(qml, QUrl(u"qrc:/teste.qml"_s));
        std::unique_ptr<QObject> objeto(componente.create());
        if (!objeto)
            qWarning().noquote() << componente.errorString();
        return objeto;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<testing::QmlEnvironment>();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
    }

    void cleanupTestCase() { m_engine.reset(); }

    void editorDePares()
    {
        auto objeto = criar(editor);
        QVERIFY(objeto);
        auto *janela = qobject_cast<QQuickWindow *>(objeto.get());
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        QPointer<QQuickItem> raiz = janela->contentItem();
        auto *pares = objeto->property("pares").value<ParesSubVao *>();
        QVERIFY(pares);

        // One pair by bay: add, no remove.
        QVERIFY(visivel(raiz, u"adicionarPar"_s));
        QVERIFY(!visivel(raiz, u"removerPar0"_s));
        testing::clicar(janela, testing::acharPorNome(raiz, u"adicionarPar"_s));
        QTRY_COMPARE(pares->quantidade(), 2);
        QTRY_VERIFY(visivel(raiz, u"removerPar0"_s));
        QVERIFY(visivel(raiz, u"removerPar1"_s));
        QVERIFY(!visivel(raiz, u"adicionarPar"_s));

        // The second pair's choice survives the mode by units.
        // Kept across the steps below: a removal of the wrong row destroys it, and the checks then fail on a null.
        const QPointer<QQuickItem> escolhaSegundo = escolhaDe(testing::acharPorNome(raiz, u"linhaPar1"_s));
        QVERIFY(escolhaSegundo);
        QCOMPARE(escolhaSegundo->property("par").value<ParSubVao *>(), pares->segundo());
        escolhaSegundo->setProperty("currentIndex", 2);
        objeto->setProperty("modoColeta", true);
        QTRY_VERIFY(!visivel(raiz, u"linhaPar1"_s));
        QVERIFY(visivel(raiz, u"linhaPar0"_s));
        QVERIFY(!visivel(raiz, u"removerPar0"_s));
        QVERIFY(!visivel(raiz, u"adicionarPar"_s));
        objeto->setProperty("modoColeta", false);
        QTRY_VERIFY(visivel(raiz, u"linhaPar1"_s));
        QCOMPARE(escolhaDe(testing::acharPorNome(raiz, u"linhaPar1"_s)), escolhaSegundo.get());
        QVERIFY(escolhaSegundo);
        QCOMPARE(escolhaSegundo->property("currentIndex").toInt(), 2);

        // Removing the first: the second's row, with its choice, becomes the only one.
        testing::clicar(janela, testing::acharPorNome(raiz, u"removerPar0"_s));
        QTRY_COMPARE(pares->quantidade(), 1);
        QTRY_VERIFY(!visivel(raiz, u"linhaPar1"_s));
        QVERIFY2(escolhaSegundo, "the second pair's row was removed in place of the first's");
        QCOMPARE(escolhaDe(testing::acharPorNome(raiz, u"linhaPar0"_s)), escolhaSegundo.get());
        QCOMPARE(escolhaSegundo->property("currentIndex").toInt(), 2);
        QVERIFY(visivel(raiz, u"adicionarPar"_s));
        QVERIFY(!visivel(raiz, u"removerPar0"_s));
    }

    // The clerk removes a pair and the window is resized before the next frame: the pair left is laid out at the
    // new width, and nothing reads the removed pair's row.
    void parQueSaiAntesDeUmNovoTamanho()
    {
        auto objeto = criar(editor);
        QVERIFY(objeto);
        auto *janela = qobject_cast<QQuickWindow *>(objeto.get());
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        auto *pares = objeto->property("pares").value<ParesSubVao *>();
        auto *lista = objeto->property("lista").value<QQuickItem *>();
        QVERIFY(pares && lista);
        pares->adicionar();
        QTRY_VERIFY(visivel(janela->contentItem(), u"linhaPar1"_s));
        QVERIFY(testing::esperarLayout(janela));

        pares->remover(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lista->setWidth(300);
        QVERIFY(testing::esperarLayout(janela));
        QQuickItem *linha = testing::acharPorNome(janela->contentItem(), u"linhaPar0"_s);
        QVERIFY(linha);
        QVERIFY(!visivel(janela->contentItem(), u"linhaPar1"_s));
        const QRectF onde = linha->mapRectToScene(QRectF(0, 0, linha->width(), linha->height()));
        QVERIFY2(onde.width() > 0 && onde.right() <= 300, qPrintable(u"%1 to %2"_s.arg(onde.left()).arg(onde.right())));
    }

    void anuncioDoChip_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<bool>("ocupado");
        QTest::addColumn<QString>("remessa");
        QTest::addColumn<QString>("anuncio");
        QTest::addColumn<QString>("textoVisivel");
        QTest::newRow("free") << u"pt"_s << false << u""_s << u"Livre"_s << u"Livre"_s;
        QTest::newRow("free, en") << u"en"_s << false << u"R-9"_s << u"Free"_s << u"Free"_s;
        QTest::newRow("occupied") << u"pt"_s << true << u"R-9"_s << u"Ocupado pela remessa R-9"_s << u"R-9"_s;
        QTest::newRow("occupied, es") << u"es"_s << true << u"R-9"_s << u"Ocupado por la entrega R-9"_s << u"R-9"_s;
        QTest::newRow("occupied, empty shipment") << u"pt"_s << true << u""_s << u"Ocupado pela remessa "_s << u""_s;
    }

    void anuncioDoChip()
    {
        QFETCH(QString, idioma);
        QFETCH(bool, ocupado);
        QFETCH(QString, remessa);
        QFETCH(QString, anuncio);
        QFETCH(QString, textoVisivel);
        idiomaDoPrograma(idioma);
        auto objeto = criar(item);
        QVERIFY(objeto);
        auto *janela = qobject_cast<QQuickWindow *>(objeto.get());
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        QPointer<QQuickItem> raiz = janela->contentItem();
        QPointer<QQuickItem> itemSubVao = testing::acharPorNome(raiz, u"itemSubVao"_s);
        QVERIFY(itemSubVao);
        itemSubVao->setProperty("ocupado", ocupado);
        itemSubVao->setProperty("remessa", remessa);
        QQuickItem *chip
            = testing::acharEntreTodos(raiz, [](QQuickItem *i) { return i->objectName() == "chipSubVao"_L1; });
        QVERIFY(chip);
        QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(chip);
        QVERIFY(acessivel);
        QCOMPARE(acessivel->text(QAccessible::Name), anuncio);
        QCOMPARE(chip->property("texto").toString(), textoVisivel);
        // Its parts are not announced on their own.
        const QList<QQuickItem *> partes = chip->childItems().constFirst()->childItems();
        QCOMPARE(partes.size(), 2);
        for (QQuickItem *parte : partes)
            QVERIFY(QQmlProperty::read(parte, u"Accessible.ignored"_s, qmlContext(parte)).toBool());
        idiomaDoPrograma(u"pt"_s);
    }

    // The closed drop-down reads its chosen sub-bay with the chip beside it, which decides the loading mode:
    // free, or the shipment that occupies it; a new choice reads anew.
    void oSubVaoEscolhidoLeSeuChip()
    {
        auto objeto = criar(subVaoFechado);
        QVERIFY(objeto);
        auto *janela = qobject_cast<QQuickWindow *>(objeto.get());
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        QPointer<QQuickItem> campo = testing::acharPorNome(janela->contentItem(), u"subVao"_s);
        QVERIFY(campo);
        DropdownBusca busca;
        campo->setProperty("controller", QVariant::fromValue(&busca));
        QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(campo);
        QVERIFY(acessivel);
        QCOMPARE(acessivel->role(), QAccessible::ComboBox);

        busca.escolher(EntradaDropdown{
            .chave = u"7"_s, .titulo = u"S-07"_s, .extras = {{u"ocupado"_s, true}, {u"remessa"_s, u"R-9"_s}}});
        QTRY_COMPARE(acessivel->text(QAccessible::Description), u"S-07, Ocupado pela remessa R-9"_s);
        busca.escolher(EntradaDropdown{.chave = u"8"_s, .titulo = u"S-08"_s, .extras = {{u"ocupado"_s, false}}});
        QTRY_COMPARE(acessivel->text(QAccessible::Description), u"S-08, Livre"_s);
        busca.limparEscolha();
        QTRY_COMPARE(acessivel->text(QAccessible::Description), QString());
    }
};

DROMIK_TEST_MAIN(TestEmbarqueSubVaoVistas)
#include "tst_embarque_sub_vao_vistas.moc"
