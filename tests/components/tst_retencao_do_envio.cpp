// A screen's fields and lists held while its send is out, in a window: the frame names its runner, and from
// the press to the outcome a field takes no key (a code typed or scanned into it sounds the alert once), a
// list closes and does not open, a field the send does not hold takes what is typed; once the send is over the
// unit field has the focus again.
#include "components/controles/dropdown_busca.h"
#include "components/entrada/politica_de_entrada.h"
#include "components/porta/qml_ui_port.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "utils/acao_ocupada.h"

#include <QCoroSignal>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray tela = "import QtQuick\n"
                        "import QtQuick.Controls\n"
                        "import QtQuick.Layouts\n"
                        "import Dromik\n"
                        "ApplicationWindow {\n"
                        "    width: 480; height: 800; visible: true\n"
                        "    TelaFeature {\n"
                        "        anchors.fill: parent\n"
                        "        titulo: \"ENVIO\"\n"
                        "        envio: acao\n"
                        "        FormCard {\n"
                        "            anchors.fill: parent\n"
                        "            Input { objectName: \"texto\"; Layout.fillWidth: true; label: \"Texto\" }\n"
                        "            Input { objectName: \"livre\"; Layout.fillWidth: true; label: \"Livre\";\n"
                        "                    livreNoEnvio: true }\n"
                        "            SearchableDropdown { objectName: \"lista\"; Layout.fillWidth: true;\n"
                        "                                 label: \"Lista\"; controller: dropdown }\n"
                        "            UnitStandardInput { objectName: \"unit\"; Layout.fillWidth: true }\n"
                        "        }\n"
                        "    }\n"
                        "}\n";

// The QML port with its sound heard here instead of played.
class PortaQueOuve : public QmlUiPort
{
public:
    PortaQueOuve()
        : QmlUiPort(nullptr)
    { }

    void tocarSom(const QString &asset) override { sons << asset; }

    QStringList sons;
};

} // namespace

class TestRetencaoDoEnvio : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QmlEnvironment> m_env;
    std::unique_ptr<PortaQueOuve> m_porta;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_raiz;
    std::unique_ptr<AcaoOcupada> m_acao;
    std::unique_ptr<DropdownBusca> m_dropdown;
    std::unique_ptr<Portao> m_fimDoEnvio;
    QQuickWindow *m_janela = nullptr;

    [[nodiscard]] QQuickItem *item(const QString &nome) const { return acharPorNome(m_janela->contentItem(), nome); }

    [[nodiscard]] QString texto(const QString &nome) const { return item(nome)->property("text").toString(); }

    // A send goes out and stays out until the gate opens.
    void enviar()
    {
        m_acao->executar(u"send"_s,
                         [portao = m_fimDoEnvio.get()]() -> QCoro::Task<> { co_await qCoro(portao, &Portao::aberto); });
    }

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<QmlEnvironment>(); }

    void init()
    {
        m_porta = std::make_unique<PortaQueOuve>();
        QmlUiPort::setInstance(m_porta.get());
        m_acao = std::make_unique<AcaoOcupada>();
        m_dropdown = std::make_unique<DropdownBusca>();
        m_fimDoEnvio = std::make_unique<Portao>();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        m_engine->rootContext()->setContextProperty(u"acao"_s, m_acao.get());
        m_engine->rootContext()->setContextProperty(u"dropdown"_s, m_dropdown.get());
        QQmlComponent componente(m_engine.get());
        componente.setData(tela, QUrl(u"qrc:/tst/Envio.qml"_s));
        m_raiz.reset(componente.create());
        QVERIFY2(m_raiz, qPrintable(componente.errorString()));
        m_janela = qobject_cast<QQuickWindow *>(m_raiz.get());
        QVERIFY(m_janela && QTest::qWaitForWindowExposed(m_janela));
        m_janela->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_janela));
    }

    void cleanup()
    {
        m_raiz.reset();
        m_engine.reset();
        QmlUiPort::setInstance(&m_env->ui());
    }

    // A held field keeps what it had and sounds the alert once for a whole code, while one the send does not
    // hold takes what is typed. Once the send is over the held field types again.
    void aHeldFieldRefusesAKeyWithTheAlert_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::newRow("a field") << u"texto"_s;
        QTest::newRow("the unit field") << u"unit"_s;
    }

    void aHeldFieldRefusesAKeyWithTheAlert()
    {
        QFETCH(QString, campo);
        const QStringList alerta{u"lib/assets/alert4.mp3"_s};
        digitarNoCampo(m_janela, item(campo), u"A"_s);
        QTRY_COMPARE(texto(campo), u"A"_s);

        enviar();
        QVERIFY(item(campo)->property("retido").toBool());
        digitar(m_janela, u"B12"_s);
        QVERIFY(esperarQuadro(m_janela));
        QCOMPARE(texto(campo), u"A"_s);
        QCOMPARE(m_porta->sons, alerta);
        QVERIFY(!item(u"livre"_s)->property("retido").toBool());
        digitarNoCampo(m_janela, item(u"livre"_s), u"L1"_s);
        QTRY_COMPARE(texto(u"livre"_s), u"L1"_s);
        QCOMPARE(m_porta->sons, alerta);

        QVERIFY(passarPeloPortao(*m_fimDoEnvio));
        QTRY_VERIFY(!m_acao->ocupada());
        digitarNoCampo(m_janela, item(campo), u"C"_s);
        QTRY_COMPARE(texto(campo), u"AC"_s);
        QCOMPARE(m_porta->sons, alerta);
    }

    // A scan during a held send is refused with the true reason ("wait for the send to end"), never as a scan
    // that reached no field ("the Unit field was not selected", which would not be true): into the held unit
    // field the field refuses it, elsewhere (a button, a list) the window's policy does.
    void aScanDuringAHeldSendSaysWhy_data()
    {
        QTest::addColumn<QString>("foco");
        QTest::newRow("into the held unit field") << u"unit"_s;
        QTest::newRow("on a list of the held screen") << u"lista"_s;
    }

    void aScanDuringAHeldSendSaysWhy()
    {
        QFETCH(QString, foco);
        PoliticaDeEntrada politica(m_porta.get(), nullptr);
        politica.setJanela(m_janela);
        const QSignalSpy toasts(m_porta.get(), &QmlUiPort::toastRequested);
        digitarNoCampo(m_janela, item(u"unit"_s), u"A"_s);
        QTRY_COMPARE(texto(u"unit"_s), u"A"_s);

        enviar();
        if (foco != u"unit")
            item(foco)->forceActiveFocus();
        escanearTeclas(m_janela, u"SBX1"_s);
        QVERIFY(esperarQuadro(m_janela));
        QCOMPARE(texto(u"unit"_s), u"A"_s);
        QCOMPARE(m_porta->sons, QStringList{u"lib/assets/alert4.mp3"_s});
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(1).toString(), u"Leitura não recebida: aguarde o fim do envio."_s);
        QVERIFY(passarPeloPortao(*m_fimDoEnvio));
        QTRY_VERIFY(!m_acao->ocupada());
    }

    // A held field refuses only what would change it: Tab still moves on, Escape still leaves as the back
    // arrow does, and BackSpace and Delete are refused with the alert like a character.
    void aHeldFieldLetsNavigationKeysAct_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("BackSpace") << int(Qt::Key_Backspace) << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << true;
    }

    void aHeldFieldLetsNavigationKeysAct()
    {
        QFETCH(int, tecla);
        QFETCH(bool, recusada);
        const QSignalSpy voltas(m_porta.get(), &QmlUiPort::popRequested);
        QQuickItem *editor = item(u"texto"_s)->property("editor").value<QQuickItem *>();
        digitarNoCampo(m_janela, item(u"texto"_s), u"AB"_s);
        QTRY_COMPARE(texto(u"texto"_s), u"AB"_s);
        QTest::keyClick(m_janela, Qt::Key_Left);
        QTRY_VERIFY(editor->hasActiveFocus());

        enviar();
        QTest::keyClick(m_janela, Qt::Key(tecla));
        QVERIFY(esperarQuadro(m_janela));
        QCOMPARE(texto(u"texto"_s), u"AB"_s);
        QCOMPARE(m_porta->sons.size(), recusada ? 1 : 0);
        QCOMPARE(editor->hasActiveFocus(), tecla != Qt::Key_Tab);
        QCOMPARE(voltas.count(), tecla == Qt::Key_Escape ? 1 : 0);
        QVERIFY(passarPeloPortao(*m_fimDoEnvio));
        QTRY_VERIFY(!m_acao->ocupada());
    }

    // An open list closes when the send goes out and does not open until it is over.
    void aHeldListClosesAndDoesNotOpen()
    {
        QQuickItem *lista = item(u"lista"_s);
        trazerParaATela(lista);
        clicar(m_janela, lista);
        QTRY_VERIFY(lista->property("aberto").toBool());

        enviar();
        QTRY_VERIFY(!lista->property("aberto").toBool());
        fotografar(m_janela, u"envio-retido"_s);
        clicar(m_janela, lista);
        QVERIFY(esperarQuadro(m_janela));
        QVERIFY(!lista->property("aberto").toBool());

        QVERIFY(passarPeloPortao(*m_fimDoEnvio));
        QTRY_VERIFY(!m_acao->ocupada());
        clicar(m_janela, lista);
        QTRY_VERIFY(lista->property("aberto").toBool());
    }

    // Whatever had the focus when the send went out (the confirm button, a list), the next code goes to the
    // unit field once it is over.
    void theUnitFieldHasTheFocusAfterTheSend()
    {
        digitarNoCampo(m_janela, item(u"texto"_s), u"X"_s);
        QTRY_VERIFY(item(u"texto"_s)->property("editor").value<QQuickItem *>()->hasActiveFocus());
        enviar();
        QVERIFY(passarPeloPortao(*m_fimDoEnvio));
        QTRY_VERIFY(item(u"unit"_s)->property("editor").value<QQuickItem *>()->hasActiveFocus());
        digitar(m_janela, u"SBX1"_s);
        QTRY_COMPARE(texto(u"unit"_s), u"SBX1"_s);
    }
};

DROMIK_TEST_MAIN(TestRetencaoDoEnvio)

#include "tst_retencao_do_envio.moc"
