// Where the keyboard goes when the clerk leaves a page or works in the side menu, in the program's own root view
// under its input policy: the back arrow never hands it, even for a moment, to a field of the page that leaves;
// a unit field that becomes usable takes it on the page shown only; and a tap in the open side menu keeps it in
// the menu, never on the page the menu covers.
#include "support/cena_de_tela.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/quick_helpers.h"
#include "utils/acao_ocupada.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A reading screen: a text field, and the unit field that has the keyboard. `corpo` is put in its page.
QByteArray tela(const QByteArray &titulo, const QByteArray &corpo)
{
    return "import QtQuick\n"
           "import QtQuick.Controls\n"
           "import QtQuick.Layouts\n"
           "import Dromik\n"
           "TelaFeature {\n"
           "    titulo: \""
        + titulo
        + "\"\n"
          "    property int saidasPedidas: 0\n"
          "    onSaidaPedida: saidasPedidas++\n"
          "    FormCard {\n"
          "        anchors.fill: parent\n"
          "        Input { objectName: \"placa\"; Layout.fillWidth: true; label: \"Placa\" }\n"
          "        UnitStandardInput { objectName: \"unit\"; Layout.fillWidth: true }\n"
        + corpo
        + "    }\n"
          "}\n";
}

// An item as a failure names it: the nearest name around it, and its type.
QString nomeDe(const QQuickItem *item)
{
    if (!item)
        return u"nothing"_s;
    QString nome;
    for (const QQuickItem *i = item; i && nome.isEmpty(); i = i->parentItem())
        nome = i->objectName();
    return QString::fromLatin1(item->metaObject()->className()) + u" in "_s + (nome.isEmpty() ? u"?"_s : nome);
}

bool dentroDe(const QQuickItem *item, const QQuickItem *area)
{
    for (; item; item = item->parentItem()) {
        if (item == area)
            return true;
    }
    return false;
}

// Every item of `area` that the keyboard reaches while this lives, even for a moment: the focus-in events of the
// whole application, which an item gets before anyone hears of the window's new focus (a fence that takes the
// keyboard straight back included).
class FocoQueEntra : public QObject
{
public:
    explicit FocoQueEntra(std::function<bool(const QQuickItem *)> criterio)
        : m_criterio(std::move(criterio))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FocoQueEntra() override { QCoreApplication::instance()->removeEventFilter(this); }

    QStringList itens;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        const auto *item = qobject_cast<const QQuickItem *>(alvo);
        if (evento->type() == QEvent::FocusIn && item && m_criterio(item))
            itens << nomeDe(item);
        return false;
    }

private:
    std::function<bool(const QQuickItem *)> m_criterio;
};

} // namespace

class TestTecladoEntreCamadas : public QObject
{
    Q_OBJECT

private:
    // A clerk logged in who may open two routes: the side menu lists them.
    std::unique_ptr<ProcessoDeTela> m_processo;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QTemporaryDir m_telas;
    QQuickWindow *m_janela = nullptr;
    QPointer<QQuickItem> m_navegador;

    [[nodiscard]] QQuickItem *paginaAtual() const { return m_navegador->property("currentItem").value<QQuickItem *>(); }

    // Opens the screen written to `arquivo` as the program opens one, and waits until it stands.
    [[nodiscard]] QQuickItem *empilhar(const QString &arquivo)
    {
        const int profundidade = m_navegador->property("depth").toInt();
        m_processo->env->ui().empilhar(QUrl::fromLocalFile(m_telas.filePath(arquivo)).toString(), {});
        if (!QTest::qWaitFor([&] {
                return m_navegador->property("depth").toInt() == profundidade + 1
                    && !m_navegador->property("busy").toBool();
            }))
            return nullptr;
        return paginaAtual();
    }

    // The screen opened, with the keyboard in its unit field.
    [[nodiscard]] QQuickItem *abrir(const QString &arquivo)
    {
        QQuickItem *pagina = empilhar(arquivo);
        QQuickItem *unit = pagina ? acharPorNome(pagina, u"unit"_s) : nullptr;
        if (!unit || !parado(m_janela, unit))
            return nullptr;
        clicar(m_janela, unit);
        if (!QTest::qWaitFor([&] { return dentroDe(m_janela->activeFocusItem(), unit); }))
            return nullptr;
        return pagina;
    }

    void voltarAoInicio()
    {
        while (m_navegador->property("depth").toInt() > 1) {
            const int profundidade = m_navegador->property("depth").toInt();
            m_processo->env->ui().voltar();
            QTRY_VERIFY(m_navegador->property("depth").toInt() < profundidade
                        && !m_navegador->property("busy").toBool());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_telas.isValid());
        const auto escrever = [this](const QString &nome, const QByteArray &texto) {
            QFile arquivo(m_telas.filePath(nome));
            return arquivo.open(QIODevice::WriteOnly) && arquivo.write(texto) == texto.size();
        };
        QVERIFY(escrever(u"Lista.qml"_s, tela("LISTA", "")));
        QVERIFY(escrever(u"Detalhe.qml"_s,
                         tela("DETALHE",
                              "        CustomBackButton { objectName: \"setaDaPagina\";"
                              " onClicked: UiPort.voltar() }\n")));
        // Asks before leaving: a choice in the side menu does not take the clerk away.
        QVERIFY(escrever(
            u"Pergunta.qml"_s,
            tela("PERGUNTA", "").replace("TelaFeature {\n", "TelaFeature {\n    perguntarAntesDeSair: true\n")));

        // Its unit field is off until its load is over.
        QVERIFY(escrever(u"Carregando.qml"_s,
                         tela("CARREGANDO", "")
                             .replace("TelaFeature {\n", "TelaFeature {\n    property bool carregado: false\n")
                             .replace("UnitStandardInput { objectName: \"unit\";",
                                      "UnitStandardInput { objectName: \"unit\"; enabled: carregado;")));
        // A page without a unit field: the keyboard is on no field there.
        QVERIFY(escrever(u"Aviso.qml"_s,
                         "import QtQuick\nimport Dromik\n"
                         "TelaFeature { titulo: \"AVISO\"; RaisedButton { objectName: \"ok\"; text: \"OK\" } }\n"));

        m_processo = std::make_unique<ProcessoDeTela>(QStringList{u"tela-gate"_s, u"tela-embarque"_s});
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        m_engine->load(QUrl(u"qrc:/Dromik/MyApp.qml"_s));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_janela = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_janela);
        m_janela->resize(480, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_janela));
        QVERIFY(QTest::qWaitForWindowActive(m_janela));
        m_navegador = acharEntreTodos(m_janela->contentItem(),
                                      [](QQuickItem *item) { return item->objectName() == u"navigator"_s; });
        QVERIFY(m_navegador);
    }

    void cleanup() { voltarAoInicio(); }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_processo.reset();
    }

    // The keyboard is in the detail page's unit field when the clerk goes back: while that page slides out it
    // is never in one of its items (a scan then would be read into a page that is gone), and it ends on the
    // page shown.
    void goingBackNeverHandsTheKeyboardToTheLeavingPage_data()
    {
        QTest::addColumn<QString>("seta");
        QTest::newRow("the app bar's arrow") << u"voltar"_s;
        QTest::newRow("the page's back button") << u"setaDaPagina"_s;
    }

    void goingBackNeverHandsTheKeyboardToTheLeavingPage()
    {
        QFETCH(QString, seta);
        QPointer<QQuickItem> lista = abrir(u"Lista.qml"_s);
        QVERIFY(lista);
        QPointer<QQuickItem> detalhe = abrir(u"Detalhe.qml"_s);
        QVERIFY(detalhe);
        QPointer<QQuickItem> botao = acharPorNome(detalhe, seta);
        QVERIFY(botao && parado(m_janela, botao));

        // The press itself may focus the arrow; from the release on, the page is on its way out.
        const QPoint ponto = botao->mapToScene(QPointF(botao->width() / 2, botao->height() / 2)).toPoint();
        QTest::mousePress(m_janela, Qt::LeftButton, {}, ponto);
        const FocoQueEntra naQueSai([&](const QQuickItem *item) { return detalhe && dentroDe(item, detalhe); });
        QTest::mouseRelease(m_janela, Qt::LeftButton, {}, ponto);

        QTRY_VERIFY(!detalhe || !detalhe->isVisible());
        QTRY_VERIFY(paginaAtual() == lista && !m_navegador->property("busy").toBool());
        // What the release set going (the policy's turn after a press) has run.
        QVERIFY(esperarQuadro(m_janela));
        QVERIFY2(naQueSai.itens.isEmpty(),
                 qPrintable(u"the keyboard went to the leaving page: "_s + naQueSai.itens.join(u", ")));
        QTRY_VERIFY(dentroDe(m_janela->activeFocusItem(), lista));
    }

    // A page's unit field that becomes usable (its load is over) takes the keyboard on the page shown; on a page
    // sliding out, or one the next page slides over, it takes nothing, not even for a moment.
    void aFieldThatBecomesUsableTakesTheKeyboardOnlyOnThePageShown_data()
    {
        QTest::addColumn<QString>("acaba"); // what makes the unit field usable again
        QTest::addColumn<QString>("enquanto"); // what the navigator does as it ends
        QTest::addColumn<bool>("toma");
        for (const QString &acaba : {u"load"_s, u"send"_s}) {
            QTest::addRow("%s ends, the page shown", qPrintable(acaba)) << acaba << QString() << true;
            QTest::addRow("%s ends, the page going back", qPrintable(acaba)) << acaba << u"voltar"_s << false;
            QTest::addRow("%s ends, the page the next one covers", qPrintable(acaba)) << acaba << u"cobrir"_s << false;
        }
    }

    void aFieldThatBecomesUsableTakesTheKeyboardOnlyOnThePageShown()
    {
        QFETCH(QString, acaba);
        QFETCH(QString, enquanto);
        QFETCH(bool, toma);
        // Beneath it, a page whose keyboard is on no field: going back, nothing there keeps it.
        QVERIFY(empilhar(u"Aviso.qml"_s));
        QPointer<QQuickItem> pagina = empilhar(u"Carregando.qml"_s);
        QVERIFY(pagina);
        QPointer<QQuickItem> unit = acharPorNome(pagina, u"unit"_s);
        QVERIFY(unit && !unit->isEnabled());
        // A send: the field is usable, and held while the send is out, the keyboard on the page but on no field.
        AcaoOcupada envio;
        Portao fimDoEnvio;
        const auto semEnvio = qScopeGuard([&] {
            if (pagina)
                pagina->setProperty("envio", QVariant::fromValue<AcaoOcupada *>(nullptr));
        });
        if (acaba == u"send") {
            pagina->setProperty("carregado", true);
            pagina->setProperty("envio", QVariant::fromValue(&envio));
            envio.executar(u"send"_s,
                           [portao = &fimDoEnvio]() -> QCoro::Task<> { co_await qCoro(portao, &Portao::aberto); });
            QTRY_VERIFY(unit->property("retido").toBool());
            pagina->forceActiveFocus();
        }
        QVERIFY(!dentroDe(m_janela->activeFocusItem(), pagina) || !dentroDe(m_janela->activeFocusItem(), unit));

        const FocoQueEntra naPagina([&](const QQuickItem *item) { return dentroDe(item, pagina); });
        if (enquanto == u"voltar")
            m_processo->env->ui().voltar();
        else if (enquanto == u"cobrir")
            m_processo->env->ui().empilhar(QUrl::fromLocalFile(m_telas.filePath(u"Aviso.qml"_s)).toString(), {});
        if (!enquanto.isEmpty())
            QVERIFY(m_navegador->property("busy").toBool());
        if (acaba == u"send") {
            QVERIFY(passarPeloPortao(fimDoEnvio));
            QTRY_VERIFY(!envio.ocupada());
            QVERIFY(!pagina || !unit->property("retido").toBool());
        } else {
            pagina->setProperty("carregado", true);
            QVERIFY(unit->isEnabled());
        }
        if (!enquanto.isEmpty())
            QVERIFY(m_navegador->property("busy").toBool());
        QTRY_VERIFY(!m_navegador->property("busy").toBool());
        QVERIFY(esperarQuadro(m_janela));

        if (toma) {
            QTRY_VERIFY(dentroDe(m_janela->activeFocusItem(), unit));
        } else {
            QVERIFY2(naPagina.itens.isEmpty(), qPrintable(u"the keyboard went to "_s + naPagina.itens.join(u", ")));
            QVERIFY(paginaAtual() != pagina);
        }
    }

    // The menu is open over a page whose unit field had the keyboard. A tap on one of its controls leaves the
    // keyboard on that control, or where it was in the menu: never on the page beneath, not even for the
    // fence to bring it back, and not on the menu's first control.
    void aTapInTheOpenSideMenuKeepsTheKeyboardThere_data()
    {
        QTest::addColumn<int>("tabs"); // Tabs the clerk pressed in the menu before the tap
        QTest::addColumn<QString>("alvo");
        QTest::newRow("logout, straight after opening") << 0 << u"logout"_s;
        QTest::newRow("a route, after a Tab to the one before it") << 1 << u"Gate In/Out"_s;
    }

    void aTapInTheOpenSideMenuKeepsTheKeyboardThere()
    {
        QFETCH(int, tabs);
        QFETCH(QString, alvo);
        QPointer<QQuickItem> pagina = abrir(u"Pergunta.qml"_s);
        QVERIFY(pagina);
        clicar(m_janela, acharPorNome(pagina, u"abrirMenu"_s));
        QPointer<QQuickItem> menu;
        QTRY_VERIFY((menu = acharPorNome(pagina, u"menuLateral"_s)) && dentroDe(m_janela->activeFocusItem(), menu));
        // The menu's routes are laid out once it has drawn.
        QPointer<QQuickItem> controle;
        QTRY_VERIFY((controle = acharItem(menu, [&](QQuickItem *item) {
                         return item->objectName() == alvo
                             || (item->inherits("QQuickItemDelegate") && item->property("text") == alvo);
                     })));
        QVERIFY(parado(m_janela, controle));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(m_janela, Qt::Key_Tab);
        QVERIFY(dentroDe(m_janela->activeFocusItem(), menu));
        const QPointer<QQuickItem> antes = m_janela->activeFocusItem();

        const FocoQueEntra foraDoMenu(
            [&](const QQuickItem *item) { return dentroDe(item, pagina) && !dentroDe(item, menu); });
        const QPoint ponto = controle->mapToScene(QPointF(controle->width() / 2, controle->height() / 2)).toPoint();
        QTest::mouseClick(m_janela, Qt::LeftButton, {}, ponto);
        // The tap did what it does (the screen asks before the logout), and the policy's turn after it is over.
        QTRY_COMPARE(pagina->property("saidasPedidas").toInt(), 1);
        QVERIFY(esperarQuadro(m_janela));

        QVERIFY2(foraDoMenu.itens.isEmpty(),
                 qPrintable(u"the keyboard left the menu: "_s + foraDoMenu.itens.join(u", ")));
        // A control a press focuses has it; any other leaves it where it was.
        const bool tomaOFoco = controle->property("focusPolicy").toInt() & Qt::ClickFocus;
        QQuickItem *foco = m_janela->activeFocusItem();
        QVERIFY2(foco == (tomaOFoco ? controle : antes), qPrintable(u"the keyboard is on "_s + nomeDe(foco)));
        QVERIFY(menu->property("opened").toBool());
    }
};

DROMIK_TEST_MAIN(TestTecladoEntreCamadas)
#include "tst_teclado_entre_camadas.moc"
