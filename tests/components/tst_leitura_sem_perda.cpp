// The window's input policy over keys: a scan is never lost and never joins what a clerk typed. After a choice
// in any of the kit's lists the keyboard is back in the screen's unit field, so the next code a scanner types is
// read; a scan that reaches no field of its own (a list, a button, a plate, a question) is refused with the
// alert, and its keys open, press, choose and change nothing. The keys carry their own timestamps, as a
// keyboard stamps them: the policy tells a scanner from a hand by them alone.
#include "components/controles/dropdown_busca.h"
#include "components/controles/lista_multipla.h"
#include "components/controles/lista_simples.h"
#include "components/entrada/politica_de_entrada.h"
#include "components/leitura/unit_input_controller.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "support/fake_ui_port.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "utils/medidor_leitura_unit.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A form as the screens have it: a list of each kind, a plain text field, a button, and the unit field last.
const QByteArray formulario
    = "import QtQuick\n"
      "import QtQuick.Controls\n"
      "import Dromik\n"
      "ApplicationWindow {\n"
      "    width: 480; height: 800; visible: true\n"
      "    property int cliques: 0\n"
      "    property bool carregando: false\n"
      "    property bool dica: false\n"
      "    Column {\n"
      "        x: 20; y: 20; spacing: 12; width: 400\n"
      "        SearchableDropdown { objectName: \"menu\"; width: 400; label: \"Menu\" }\n"
      "        SearchableDropdown { objectName: \"dialogo\"; width: 400; label: \"Dialogo\";"
      " formaDialogo: true }\n"
      "        Selecao { objectName: \"selecao\"; width: 400; label: \"Selecao\" }\n"
      "        SelecaoMultipla { objectName: \"multipla\"; width: 400; label: \"Multipla\" }\n"
      "        Input { objectName: \"placa\"; width: 400; label: \"Placa\" }\n"
      "        Input { objectName: \"lacre\"; width: 400; label: \"Lacre\"; recebeLeitura: true }\n"
      "        CheckBox { objectName: \"mudarPosicao\"; text: \"Mudar Posição\" }\n"
      "        Button { objectName: \"botao\"; text: \"Botao\"; onClicked: cliques++ }\n"
      "        RaisedButton { objectName: \"tentar\"; text: \"Tentar de novo\";\n"
      "                       onClicked: carregando = true }\n"
      "        Row {\n"
      "            spacing: 8\n"
      "            Button { objectName: \"cartao\"; text: \"Transferir Unit\"; onClicked: visible = false }\n"
      "            ToolButton { objectName: \"limpar\"; text: \"\u2715\"; ToolTip.text: \"Limpar\";\n"
      "                         ToolTip.delay: 0; ToolTip.visible: dica }\n"
      "        }\n"
      "        UnitStandardInput { objectName: \"unit\"; width: 400; enabled: !carregando }\n"
      "    }\n"
      "    property int respostas: 0\n"
      "    FocoNaTelaDialog { objectName: \"alerta\"; title: \"Alerta\"; y: 560;\n"
      "        aceitaEnter: true; onEnterPressionado: { respostas++; close() } }\n"
      "    property int sim: 0\n"
      "    property int nao: 0\n"
      "    FocoNaTelaDialog { id: pergunta; objectName: \"pergunta\"; title: \"Pergunta\"; y: 560;\n"
      "        tomaTeclado: true; closePolicy: Popup.NoAutoClose\n"
      "        footer: Row {\n"
      "            Button { objectName: \"nao\"; text: \"Não\"; focus: true; focusPolicy: Qt.TabFocus;\n"
      "                onClicked: { nao++; pergunta.close() } }\n"
      "            Button { objectName: \"sim\"; text: \"Sim\"; focusPolicy: Qt.TabFocus;\n"
      "                onClicked: { sim++; pergunta.close() } }\n"
      "        }\n"
      "    }\n"
      "}\n";

EntradaDropdown entrada(const QString &titulo)
{
    EntradaDropdown resultado;
    resultado.valor = titulo;
    resultado.chave = titulo;
    resultado.titulo = titulo;
    return resultado;
}

// The form shown, its lists over the controllers below, the unit field's codes recorded, and the window under
// its input policy.
struct Formulario {
    Formulario()
        : cena(formulario)
        , politica(&ui, nullptr)
    {
        for (DropdownBusca *lista : {&menu, &dialogo}) {
            lista->setCarregador([](QString, qsizetype) -> QCoro::Task<DropdownBusca::Pagina> {
                co_return DropdownBusca::Pagina{entrada(u"A"_s), entrada(u"B"_s)};
            });
        }
        simples.mostrar({u"A"_s, u"B"_s}, -1);
        // The owner takes the pick and shows it, as ListaSimplesDe does.
        simples.setAoEscolher([this](qsizetype indice) { simples.mostrar(simples.textos(), indice); });
        multipla.mostrar({u"A"_s, u"B"_s});
        if (!cena.janela)
            return;
        politica.setJanela(cena.janela);
        item(u"menu"_s)->setProperty("controller", QVariant::fromValue(&menu));
        item(u"dialogo"_s)->setProperty("controller", QVariant::fromValue(&dialogo));
        item(u"selecao"_s)->setProperty("lista", QVariant::fromValue(&simples));
        item(u"multipla"_s)->setProperty("lista", QVariant::fromValue(&multipla));
        unit = item(u"unit"_s)->property("controller").value<UnitInputController *>();
        unit->setAoConfirmar([this](QString codigo) -> QCoro::Task<> {
            lidos << codigo;
            co_return;
        });
    }

    [[nodiscard]] bool pronto()
    {
        if (!cena.exposta())
            return false;
        cena.janela->requestActivate();
        return QTest::qWaitForWindowActive(cena.janela) && esperarLayout(cena.janela);
    }

    [[nodiscard]] QQuickItem *item(const QString &nome) const { return acharPorNome(cena.janela->contentItem(), nome); }
    [[nodiscard]] QQuickItem *editorDaUnit() const { return item(u"unit"_s)->property("editor").value<QQuickItem *>(); }
    [[nodiscard]] QQuickItem *texto(const QString &t) const { return acharPorTexto(cena.janela->contentItem(), t); }

    // Keys as a scanner sends them: all within the read-time limit, Enter last.
    void escanear(const QString &codigo) { escanearTeclas(cena.janela, codigo); }

    // Keys as a hand types them, well apart, Enter last.
    void digitarAMao(const QString &texto)
    {
        digitar(cena.janela, texto);
        teclar(cena.janela, Qt::Key_Return, u"\r"_s, 250);
    }

    CenaQml cena;
    FakeUiPort ui;
    PoliticaDeEntrada politica;
    DropdownBusca menu;
    DropdownBusca dialogo;
    ListaSimples simples;
    ListaMultipla multipla;
    UnitInputController *unit = nullptr;
    QStringList lidos;
};

} // namespace

class TestLeituraSemPerda : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QmlEnvironment> m_env;

    // Opens the list named `nome` and picks "B" in it, as the clerk taps.
    static void escolherB(Formulario &f, const QString &nome)
    {
        QQuickItem *campo = f.item(nome);
        clicar(f.cena.janela, campo);
        QPointer<QQuickItem> b;
        QTRY_VERIFY((b = acharItem(f.cena.janela->contentItem(),
                                   [](QQuickItem *i) {
                                       return i->property("text").toString() == u"B"
                                           || i->property("titulo").toString() == u"B";
                                   }))
                    && popupAberto(b));
        clicar(f.cena.janela, b);
        if (nome == u"multipla") {
            QPointer<QQuickItem> ok = f.item(u"confirmarSelecaoMultipla"_s);
            QVERIFY(ok);
            clicar(f.cena.janela, ok);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<QmlEnvironment>();
        FlavorConfig::instance()->values.settingsController->changeLocale(u"pt"_s);
    }

    // Each list kind: the clerk picks in it, then scans without touching the unit field. The code is read, and
    // nothing sounds. Every list hands the keyboard over at the choice, so a scan that comes while the
    // list still fades out is read too, and the keyboard stays in the unit field once it has closed.
    void aScanAfterAChoiceIsRead_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("escolhido"); // how the field tells its choice
        QTest::addColumn<bool>("aoFechar"); // scanned at once, while the list closes
        QTest::newRow("drop-down as a menu") << u"menu"_s << u"B"_s << false;
        QTest::newRow("drop-down as a menu, while it closes") << u"menu"_s << u"B"_s << true;
        QTest::newRow("drop-down as a dialog") << u"dialogo"_s << u"B"_s << false;
        QTest::newRow("drop-down as a dialog, while it closes") << u"dialogo"_s << u"B"_s << true;
        QTest::newRow("plain list") << u"selecao"_s << u"B"_s << false;
        QTest::newRow("plain list, while it closes") << u"selecao"_s << u"B"_s << true;
        QTest::newRow("ticked list") << u"multipla"_s << u"B"_s << false;
        QTest::newRow("ticked list, while it closes") << u"multipla"_s << u"B"_s << true;
    }

    void aScanAfterAChoiceIsRead()
    {
        QFETCH(QString, lista);
        QFETCH(QString, escolhido);
        QFETCH(bool, aoFechar);
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));

        escolherB(f, lista);
        if (aoFechar) {
            // The ticked list says "aberta" (a list, in the clerk's words), the others "aberto".
            const auto aberto = [&] {
                QQuickItem *campo = f.item(lista);
                return campo->property("aberto").toBool() || campo->property("aberta").toBool();
            };
            QVERIFY(aberto());
            f.escanear(u"SBX0000601"_s);
            QCOMPARE(f.lidos, QStringList{u"SBX0000601"_s});
            QTRY_VERIFY(!aberto());
            QVERIFY(esperarQuadro(f.cena.janela));
            QVERIFY(f.editorDaUnit()->hasActiveFocus());
            QVERIFY(f.ui.sons.isEmpty());
            return;
        }
        QTRY_VERIFY(f.editorDaUnit()->hasActiveFocus());
        if (lista == u"menu")
            QCOMPARE(f.menu.tituloEscolhido(), escolhido);
        else if (lista == u"dialogo")
            QCOMPARE(f.dialogo.tituloEscolhido(), escolhido);
        else if (lista == u"selecao")
            QCOMPARE(f.simples.textoEscolhido(), escolhido);
        else
            QCOMPARE(f.multipla.textoEscolhido(), escolhido);

        f.escanear(u"SBX0000601"_s);
        QCOMPARE(f.lidos, QStringList{u"SBX0000601"_s});
        QVERIFY(f.ui.sons.isEmpty());
    }

    // A scan whose keys reach a list or a button: the alert sounds once with its toast in the clerk's language,
    // the keys open, press and choose nothing, and the unit field reads nothing. The same keys typed by hand
    // stay the keyboard's (Enter opens the list). With the unit field off a choice leaves the keyboard on its
    // list, where a scan is refused the same way.
    void aScanThatReachesNoTextFieldSoundsTheAlert_data()
    {
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<bool>("unitLigada");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        const QString pt = u"Leitura não recebida: o campo Unit não estava selecionado."_s;
        QTest::newRow("a drop-down, the unit field on") << u"menu"_s << true << u"pt"_s << pt;
        QTest::newRow("a drop-down after a choice, the unit field off")
            << u"menu"_s << false << u"es"_s << u"Lectura no recibida: el campo Unit no estaba seleccionado."_s;
        QTest::newRow("a drop-down's dialog closing after a choice, the unit field off")
            << u"dialogo"_s << false << u"pt"_s << pt;
        QTest::newRow("a plain list") << u"selecao"_s << true << u"en"_s
                                      << u"Scan not taken: the Unit field was not selected."_s;
        QTest::newRow("a button") << u"botao"_s << true << u"pt"_s << pt;
    }

    void aScanThatReachesNoTextFieldSoundsTheAlert()
    {
        QFETCH(QString, alvo);
        QFETCH(bool, unitLigada);
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        SettingsController *settings = FlavorConfig::instance()->values.settingsController;
        settings->changeLocale(idioma);
        const auto voltaAoPortugues = qScopeGuard([settings] { settings->changeLocale(u"pt"_s); });
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));
        f.item(u"unit"_s)->setEnabled(unitLigada);
        // Items a plain list's search would find from the scan's first letter.
        f.simples.mostrar({u"SBX A"_s, u"SBX B"_s}, 0);
        QQuickItem *foco = f.item(alvo);
        if (unitLigada) {
            foco->forceActiveFocus();
            QTRY_VERIFY(foco->hasActiveFocus());
        } else {
            // The scan comes while the list still fades out: the keyboard left it at the choice.
            escolherB(f, alvo);
            QVERIFY(foco->property("aberto").toBool());
            QVERIFY(foco->hasActiveFocus());
        }

        f.escanear(u"SBX0000601"_s);
        QCOMPARE(f.ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(f.ui.toasts.size(), 1);
        QCOMPARE(f.ui.toasts.at(0).texto, texto);
        QTRY_VERIFY(!foco->property("aberto").toBool());
        QVERIFY(esperarQuadro(f.cena.janela)); // a list opened by the Enter would show by now
        QVERIFY(!acharItem(f.cena.janela->contentItem(), [](QQuickItem *i) { return i->inherits("QQuickPopupItem"); }));
        QCOMPARE(f.simples.indiceEscolhido(), 0);
        QCOMPARE(f.cena.raiz->property("cliques").toInt(), 0);
        QVERIFY(f.lidos.isEmpty());
        QVERIFY(foco->hasActiveFocus());

        if (alvo == u"menu") {
            f.digitarAMao(u"ab"_s);
            QPointer<QQuickItem> lista;
            QTRY_VERIFY((lista = f.item(u"listaDropdown"_s)) && popupAberto(lista));
            QCOMPARE(f.ui.sons.size(), 1);
            QTest::keyClick(f.cena.janela, Qt::Key_Escape);
            QTRY_VERIFY(!foco->property("aberto").toBool());
        }
    }

    // A press that leaves the clerk reading (a button, a retry whose load turns the unit field off until it
    // ends) gives the keyboard back to the unit field, from a list that had it: the next scan is read.
    void aScanAfterAPressIsRead_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("a button") << u"botao"_s;
        QTest::newRow("a retry that loads") << u"tentar"_s;
        // Its tooltip shows, and is no popup that keeps the keyboard.
        QTest::newRow("a clear button with its tooltip") << u"limpar"_s;
        // A card that gives way to its form as it is pressed.
        QTest::newRow("a card that goes") << u"cartao"_s;
    }

    void aScanAfterAPressIsRead()
    {
        QFETCH(QString, botao);
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));
        f.item(u"menu"_s)->forceActiveFocus();
        if (botao == u"limpar") {
            f.cena.raiz->setProperty("dica", true);
            QTRY_VERIFY(f.texto(u"Limpar"_s) && f.texto(u"Limpar"_s)->isVisible());
        }
        const QPointer<QQuickItem> pressionado = f.item(botao);
        QVERIFY(pressionado);
        clicar(f.cena.janela, pressionado);
        if (botao == u"limpar")
            QVERIFY(f.texto(u"Limpar"_s) && f.texto(u"Limpar"_s)->isVisible());
        if (botao == u"cartao")
            QTRY_VERIFY(!pressionado->isVisible());
        if (botao == u"tentar") {
            QTRY_VERIFY(f.cena.raiz->property("carregando").toBool());
            QVERIFY(esperarQuadro(f.cena.janela));
            QVERIFY(!f.editorDaUnit()->hasActiveFocus());
            f.cena.raiz->setProperty("carregando", false);
        }
        QTRY_VERIFY(f.editorDaUnit()->hasActiveFocus());

        f.escanear(u"SBX0000601"_s);
        QCOMPARE(f.lidos, QStringList{u"SBX0000601"_s});
        QVERIFY(f.ui.sons.isEmpty());
    }

    // A tap into another field is the clerk's: neither the press nor the unit field coming back on takes the
    // keyboard from it.
    void aTapIntoAFieldIsNeverTakenBack()
    {
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));
        f.cena.raiz->setProperty("carregando", true);
        QQuickItem *placa = f.item(u"placa"_s)->property("editor").value<QQuickItem *>();
        clicar(f.cena.janela, placa);
        QTRY_VERIFY(placa->hasActiveFocus());
        f.cena.raiz->setProperty("carregando", false);
        QVERIFY(esperarQuadro(f.cena.janela));
        QVERIFY(placa->hasActiveFocus());
        digitar(f.cena.janela, u"RIO2A18"_s);
        QCOMPARE(f.item(u"placa"_s)->property("text").toString(), u"RIO2A18"_s);
        QVERIFY(f.lidos.isEmpty());
    }

    // One scan where the keyboard is: read where a field takes codes (the unit field, a field of its own such
    // as a seal), refused aloud with the true reason anywhere else, and what the clerk typed before stays.
    void aScanMeetsThePolicy_data()
    {
        QTest::addColumn<QString>("onde"); // the item with the keyboard, or the dialog open over a button
        QTest::addColumn<QString>("antes"); // typed by hand into it first
        QTest::addColumn<QStringList>("lidos");
        QTest::addColumn<QString>("fica"); // the field's text after the scan
        QTest::addColumn<bool>("recusada");
        const QStringList nada;
        QTest::newRow("into the unit field")
            << u"unit"_s << QString() << QStringList{u"SBX0000703"_s} << QString() << false;
        QTest::newRow("into a plate typed by hand") << u"placa"_s << u"rst9k11"_s << nada << u"rst9k11"_s << true;
        QTest::newRow("into an empty plate") << u"placa"_s << QString() << nada << QString() << true;
        QTest::newRow("into a seal, a field of its own") << u"lacre"_s << QString() << nada << u"SBX0000703"_s << false;
        QTest::newRow("under an alert") << u"alerta"_s << QString() << nada << QString() << true;
        QTest::newRow("under a question") << u"pergunta"_s << QString() << nada << QString() << true;
    }

    void aScanMeetsThePolicy()
    {
        QFETCH(QString, onde);
        QFETCH(QString, antes);
        QFETCH(QStringList, lidos);
        QFETCH(QString, fica);
        QFETCH(bool, recusada);
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));
        QObject *dialogo = f.cena.raiz->findChild<QObject *>(onde);
        if (dialogo && !dialogo->inherits("QQuickPopup"))
            dialogo = nullptr;
        QQuickItem *campo = dialogo ? nullptr : f.item(onde);
        if (dialogo) {
            f.item(u"botao"_s)->forceActiveFocus();
            QMetaObject::invokeMethod(dialogo, "open");
            QTRY_VERIFY(dialogo->property("opened").toBool());
        } else {
            QVERIFY(campo);
            campo->property("editor").value<QQuickItem *>()->forceActiveFocus();
            digitar(f.cena.janela, antes);
        }

        f.escanear(u"SBX0000703"_s);
        QVERIFY(esperarQuadro(f.cena.janela));
        QCOMPARE(f.lidos, lidos);
        if (campo)
            QCOMPARE(campo->property("text").toString(), fica);
        QCOMPARE(f.ui.sons, recusada ? QStringList{UiPort::somAlerta} : QStringList());
        QCOMPARE(f.ui.toasts.size(), recusada ? 1 : 0);
        if (recusada)
            QCOMPARE(f.ui.toasts.at(0).texto, PoliticaDeEntrada::textoLeituraSemCampo());
        if (dialogo) {
            // The dialog stays, unanswered, and still answers the clerk's own key.
            QVERIFY(dialogo->property("visible").toBool());
            QCOMPARE(f.cena.raiz->property("respostas").toInt() + f.cena.raiz->property("sim").toInt()
                         + f.cena.raiz->property("nao").toInt(),
                     0);
            f.digitarAMao(QString());
            QTRY_VERIFY(!dialogo->property("visible").toBool());
            QCOMPARE(f.ui.sons.size(), 1);
        }
        if (onde == u"placa") {
            // The plate goes on from where the clerk left it.
            f.digitarAMao(u"x"_s);
            QCOMPARE(campo->property("text").toString(), fica + u"x"_s);
        }
    }

    // A question takes the keyboard while it is open: Tab goes round its own buttons, Enter and Space answer
    // the one focused, and the keyboard goes back where it was once it closes.
    void aQuestionTakesTheKeyboard_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("respondido");
        QTest::newRow("Enter on the first button") << 0 << int(Qt::Key_Return) << u"nao"_s;
        QTest::newRow("Tab, then Space") << 1 << int(Qt::Key_Space) << u"sim"_s;
        QTest::newRow("Tab round, then Enter") << 2 << int(Qt::Key_Return) << u"nao"_s;
    }

    void aQuestionTakesTheKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(int, tecla);
        QFETCH(QString, respondido);
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));
        f.editorDaUnit()->forceActiveFocus();
        auto *pergunta = f.cena.raiz->findChild<QObject *>(u"pergunta"_s);
        QMetaObject::invokeMethod(pergunta, "open");
        QTRY_VERIFY(pergunta->property("opened").toBool());
        QTRY_VERIFY(f.item(u"nao"_s)->hasActiveFocus());
        for (int i = 0; i < tabs; ++i)
            teclar(f.cena.janela, Qt::Key_Tab);
        teclar(f.cena.janela, tecla, tecla == Qt::Key_Space ? u" "_s : u"\r"_s);
        QTRY_VERIFY(!pergunta->property("visible").toBool());
        QCOMPARE(f.cena.raiz->property(qPrintable(respondido)).toInt(), 1);
        QCOMPARE(f.cena.raiz->property("sim").toInt() + f.cena.raiz->property("nao").toInt(), 1);
        QTRY_VERIFY(f.editorDaUnit()->hasActiveFocus());
        QVERIFY(f.ui.sons.isEmpty());
    }

    // A tick beside the field the clerk is typing in (a check box) leaves the keyboard there; a button that
    // acts, or a tick while nobody types, gives it to the unit field.
    void aTapWhileTypingLeavesTheKeyboardInTheField()
    {
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));
        QQuickItem *placa = f.item(u"placa"_s)->property("editor").value<QQuickItem *>();
        placa->forceActiveFocus();
        digitar(f.cena.janela, u"ab"_s);
        QQuickItem *caixa = f.item(u"mudarPosicao"_s);
        clicar(f.cena.janela, caixa);
        QTRY_VERIFY(caixa->property("checked").toBool());
        QVERIFY(esperarQuadro(f.cena.janela));
        QTRY_VERIFY(placa->hasActiveFocus());
        digitar(f.cena.janela, u"c"_s);
        QCOMPARE(f.item(u"placa"_s)->property("text").toString(), u"abc"_s);

        // A button that acts leaves the clerk reading: the keyboard goes to the unit field, as it does after a
        // tick while nobody types.
        clicar(f.cena.janela, f.item(u"botao"_s));
        QTRY_VERIFY(f.editorDaUnit()->hasActiveFocus());
        f.item(u"menu"_s)->forceActiveFocus();
        clicar(f.cena.janela, caixa);
        QTRY_VERIFY(f.editorDaUnit()->hasActiveFocus());
    }
    // The read-time meter times a code by its keys' own stamps, not by when the program got round to them: a
    // scanner's keys that a busy program delivers late still read as scanned, and a hand's keys delivered at
    // once as typed.
    void theMeterTimesACodeByItsKeys_data()
    {
        QTest::addColumn<bool>("scanner");
        QTest::addColumn<qint64>("atrasoMs"); // of the program's clock at each change it gets round to
        QTest::addColumn<bool>("digitada");
        QTest::newRow("scanner keys 5 ms apart, delivered late") << true << qint64(200) << false;
        QTest::newRow("scanner keys 5 ms apart, at once") << true << qint64(1) << false;
        QTest::newRow("a hand's keys, delivered at once") << false << qint64(1) << true;
    }

    void theMeterTimesACodeByItsKeys()
    {
        QFETCH(bool, scanner);
        QFETCH(qint64, atrasoMs);
        QFETCH(bool, digitada);
        Formulario f;
        QVERIFY2(f.pronto(), qPrintable(f.cena.erro));
        qint64 agora = 0;
        MedidorLeituraUnit medidor([&agora, atrasoMs] { return agora += atrasoMs; });
        connect(f.unit, &UnitInputController::textChanged, f.unit, [&medidor](const QString &texto) {
            medidor.registrarTexto(texto, PoliticaDeEntrada::momentoDaTecla());
        });
        f.editorDaUnit()->forceActiveFocus();
        if (scanner)
            f.escanear(u"SBX0000703"_s);
        else
            f.digitarAMao(u"SBX0000703"_s);
        QCOMPARE(f.lidos, QStringList{u"SBX0000703"_s});
        QCOMPARE(medidor.foiDigitada(u"SBX0000703"_s), digitada);
    }
};

DROMIK_TEST_MAIN(TestLeituraSemPerda)
#include "tst_leitura_sem_perda.moc"
