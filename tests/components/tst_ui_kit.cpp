// The shared UI kit driven offscreen as a clerk would: toasts that replace or keep each other and stand
// clear of the window's edge, dialogs that close (or not) on a click outside, the result dialog that
// completes only on OK, captions as written, the filled button's icon, app bars clear of the flavor
// ribbon, the password eye, the digits-only field, the fields' label strips, and the stored theme.
#include "components/carga_e_envio/retencao_do_envio.h"
#include "components/porta/qml_ui_port.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "support/api_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "theme/app_theme.h"
#include "utils/acao_ocupada.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QPolygonF>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <optional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A visible button whose text is `text`, anywhere in the window (dialogs live in the overlay).
QQuickItem *button(QQuickWindow *window, const QString &text)
{
    return acharEntreTodos(window->contentItem(), [&](QQuickItem *item) {
        return item->inherits("QQuickAbstractButton") && item->isVisible() && item->property("text").toString() == text;
    });
}

// The texts of the toasts up under `host`, oldest first; those on their way out left aside.
QStringList toastsNaTela(QQuickItem *host)
{
    QStringList textos;
    for (QQuickItem *item : host->childItems()) {
        if (item->property("toastText").isValid() && !item->property("leaving").toBool())
            textos << item->property("toastText").toString();
    }
    return textos;
}

// The visible strips behind the fields' floating labels under `raiz`.
QList<QQuickItem *> faixasDeRotulo(QQuickItem *raiz)
{
    QList<QQuickItem *> faixas;
    acharEntreTodos(raiz, [&](QQuickItem *item) {
        if (item->objectName() == u"faixaRotulo"_s && item->isVisible())
            faixas.append(item);
        return false;
    });
    return faixas;
}

// The QML port with its sound heard here instead of played, so that a test sees what the clerk hears and in
// what order with the toasts.
class PortaQueOuve : public QmlUiPort
{
public:
    explicit PortaQueOuve(QStringList &ouvido)
        : QmlUiPort(nullptr)
        , m_ouvido(ouvido)
    {
        connect(this, &QmlUiPort::toastRequested, this,
                [this](const QColor &cor, const QString &texto, qreal, qreal, int duracaoMs, int posicao, bool manter,
                       bool janela) {
                    m_ouvido << u"toast %1 %2 posição %3%4%5: %6"_s.arg(cor.name())
                                    .arg(duracaoMs)
                                    .arg(posicao)
                                    .arg(manter ? u" mantém"_s : QString(), janela ? u" janela"_s : QString(), texto);
                });
    }

    void tocarSom(const QString &asset) override { m_ouvido << u"som "_s + asset; }

private:
    QStringList &m_ouvido;
};

// Where a caption is looked for: the first page, a dialog of the UI port, the profile page.
enum class Onde { Login, Mensagem, Pergunta, Perfil };

} // namespace

Q_DECLARE_METATYPE(Onde)

class TestUiKit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testing::QmlEnvironment> m_env;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *load(const QByteArray &qml)
    {
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Dromik\n" + qml, QUrl(u"qrc:/test.qml"_s));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning() << component.errorString();
        else
            item->setParentItem(m_window->contentItem());
        return item;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<testing::QmlEnvironment>();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        m_engine->load(QUrl(u"qrc:/Dromik/MyApp.qml"_s));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->resize(800, 600);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // A toast replaces the one before it once that one could be read (a success followed at once by the next
    // read's refusal); the same toast again while it is up is that toast; a toast that keeps the others joins
    // them.
    void toastReplacesOthersUnlessKept()
    {
        QPointer<QQuickItem> host = acharEntreTodos(
            m_window->contentItem(), [](QQuickItem *item) { return item->property("visibleCount").isValid(); });
        QVERIFY(host);
        const QString sucesso = u"Unit Coletada com sucesso"_s;
        const QString falha = u"Unit inválida"_s;
        QElapsedTimer relogio;
        relogio.start();
        m_env->ui().toastSucesso(sucesso);
        m_env->ui().toastFalha(falha);
        m_env->ui().toastFalha(falha);
        QCOMPARE(toastsNaTela(host), QStringList{sucesso});
        QTRY_COMPARE_WITH_TIMEOUT(toastsNaTela(host), QStringList{falha}, 5000);
        QVERIFY2(relogio.elapsed() >= 1000, qPrintable(u"replaced after %1 ms"_s.arg(relogio.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(host->property("visibleCount").toInt(), 1, 2000);

        m_env->ui().mostrarToast(Toast{.cor = Qt::blue, .texto = u"mantido"_s, .manterOutros = true});
        QCOMPARE(host->property("visibleCount").toInt(), 2);
        QCOMPARE(toastsNaTela(host), (QStringList{falha, u"mantido"_s}));
        // A toast never takes the click: the page beneath gets it.
        QVERIFY(!host->isEnabled());
    }

    // A refusal in a toast is one call: the alert sounds first, then the failure toast at the bottom, for the
    // time asked or the usual three seconds.
    void aToastRefusalSoundsTheAlertThenShowsTheRedToast_data()
    {
        QTest::addColumn<int>("pedida"); // 0: the default
        QTest::addColumn<int>("mostrada");
        QTest::newRow("padrão") << 0 << 3000;
        QTest::newRow("pedida") << 4000 << 4000;
    }

    void aToastRefusalSoundsTheAlertThenShowsTheRedToast()
    {
        QFETCH(int, pedida);
        QFETCH(int, mostrada);
        QStringList ouvido;
        PortaQueOuve porta(ouvido);
        UiPort &ui = porta;
        if (pedida)
            ui.alertarComToastFalha(u"Unit Já Lida"_s, pedida);
        else
            ui.alertarComToastFalha(u"Unit Já Lida"_s);
        QCOMPARE(
            ouvido,
            QStringList({u"som "_s + UiPort::somAlerta,
                         u"toast %1 %2 posição 0: Unit Já Lida"_s.arg(AppTheme::failureColor().name()).arg(mostrada)}));
    }

    // The port's blocking spinner covers the window while anything keeps the port busy, and goes with the last.
    void theBlockingSpinnerShowsWhileThePortIsBusy()
    {
        const auto girando = [this] {
            return acharEntreTodos(m_window->contentItem(),
                                   [](QQuickItem *item) {
                                       QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(item);
                                       return item->inherits("QQuickBusyIndicator") && item->isVisible()
                                           && item->property("running").toBool() && acessivel
                                           && acessivel->text(QAccessible::Name) == u"Carregando"_s;
                                   })
                != nullptr;
        };
        QVERIFY(!girando());
        m_env->ui().abrirCarregando();
        m_env->ui().abrirCarregando();
        QTRY_VERIFY(girando());
        m_env->ui().fecharCarregando();
        QVERIFY(girando());
        m_env->ui().fecharCarregando();
        QTRY_VERIFY(!girando());
        m_env->ui().abrirCarregando();
        QTRY_VERIFY(girando());
        m_env->ui().fecharCarregando();
        QTRY_VERIFY(!girando());
    }

    // A bottom toast stands clear of the window's edge.
    void toastKeepsClearOfTheBottomEdge()
    {
        QPointer<QQuickItem> host = acharEntreTodos(
            m_window->contentItem(), [](QQuickItem *item) { return item->property("visibleCount").isValid(); });
        QVERIFY(host);
        m_env->ui().toastFalha(u"Unit fora da margem"_s);
        QPointer<QQuickItem> toast = nullptr;
        QTRY_VERIFY((toast = acharEntreTodos(host, [](QQuickItem *item) {
                         return item->property("toastText").toString() == u"Unit fora da margem"_s;
                     })));
        const qreal folga = host->height() - (toast->y() + toast->height());
        QVERIFY2(folga >= 16, qPrintable(u"%1 px between the toast and the window's bottom edge"_s.arg(folga)));
    }

    void resultCompletesOnlyOnOk()
    {
        bool done = false;
        auto running = [&]() -> QCoro::Task<> {
            co_await m_env->ui().resultado(u"Unit já recebida"_s, EstiloResultado::BotaoElevado);
            done = true;
        }();
        QTRY_VERIFY(button(m_window, u"OK"_s) && popupAberto(button(m_window, u"OK"_s)));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5)); // outside the dialog
        // A dismissal starts closing on the tap itself; a frame later the dialog would no longer be open.
        QVERIFY(esperarQuadro(m_window));
        QVERIFY(popupAberto(button(m_window, u"OK"_s)));
        QVERIFY(!done);
        QVERIFY(button(m_window, u"OK"_s));
        clicar(m_window, button(m_window, u"OK"_s));
        QTRY_VERIFY(done);
    }

    void questionClosedOutsideIsNo()
    {
        std::optional<bool> answer;
        auto running = [&]() -> QCoro::Task<> {
            answer = co_await m_env->ui().confirmar(u"Sair"_s, u"Deseja sair?"_s, u"Sim"_s, u"Não"_s);
        }();
        QTRY_VERIFY(button(m_window, u"Sim"_s));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(answer, std::optional<bool>(false));

        answer.reset();
        auto again = [&]() -> QCoro::Task<> {
            answer = co_await m_env->ui().confirmar(u"Sair"_s, u"Deseja sair?"_s, u"Sim"_s, u"Não"_s);
        }();
        QTRY_VERIFY(button(m_window, u"Sim"_s));
        clicar(m_window, button(m_window, u"Sim"_s));
        QTRY_COMPARE(answer, std::optional<bool>(true));
    }

    // A fixed message stays through a tap outside; its button closes it.
    void aFixedMessageIgnoresATapOutside()
    {
        bool fechada = false;
        auto running = [&]() -> QCoro::Task<> {
            co_await m_env->ui().mensagemFixa(u"Erro"_s, u"Selecione os Vagões"_s, u"Ok"_s);
            fechada = true;
        }();
        QTRY_VERIFY(button(m_window, u"Ok"_s) && popupAberto(button(m_window, u"Ok"_s)));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(esperarQuadro(m_window)); // as above: a dismissal would have begun closing on the tap
        QVERIFY(popupAberto(button(m_window, u"Ok"_s)));
        QVERIFY(!fechada);
        QVERIFY(button(m_window, u"Ok"_s));
        clicar(m_window, button(m_window, u"Ok"_s));
        QTRY_VERIFY(fechada);
    }

    // A question takes the keyboard while it is open, and no key reaches what it covers: Tab and Backtab go
    // round its own buttons, Space and Enter answer the one focused, nothing beneath is pressed. Once it is
    // answered the screen has its keys back, where they were.
    void aQuestionTakesTheKeyboard_data()
    {
        QTest::addColumn<QList<int>>("teclas"); // before the answer; Backtab as Shift+Tab
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("sim");
        // The keys go in while the question is still opening: a quick clerk does not wait for its animation.
        QTest::addColumn<bool>("abrindo");
        QTest::newRow("Space on the first button") << QList<int>{} << int(Qt::Key_Space) << false << false;
        QTest::newRow("Tab, then Enter") << QList<int>{Qt::Key_Tab} << int(Qt::Key_Return) << true << false;
        QTest::newRow("Tab round, Backtab, Space")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab} << int(Qt::Key_Space) << true << false;
        QTest::newRow("Escape answers no") << QList<int>{} << int(Qt::Key_Escape) << false << false;
        QTest::newRow("Tab while it opens, then Enter")
            << QList<int>{Qt::Key_Tab} << int(Qt::Key_Return) << true << true;
    }

    void aQuestionTakesTheKeyboard()
    {
        QFETCH(QList<int>, teclas);
        QFETCH(int, resposta);
        QFETCH(bool, sim);
        QFETCH(bool, abrindo);
        // The clerk's narrow window.
        const QSize tamanho = m_window->size();
        const auto deVolta = qScopeGuard([this, tamanho] { m_window->resize(tamanho); });
        m_window->resize(480, 800);
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        std::unique_ptr<QQuickItem> tela(load("Item {\n"
                                              "    anchors.fill: parent\n"
                                              "    property int cliques: 0\n"
                                              "    Button { objectName: \"primeiro\"; text: \"Primeiro\";"
                                              " onClicked: parent.cliques++ }\n"
                                              "    Button { y: 60; text: \"Segundo\"; onClicked: parent.cliques++ }\n"
                                              "}"));
        QVERIFY(tela);
        QPointer<QQuickItem> primeiro = acharPorNome(tela.get(), u"primeiro"_s);
        primeiro->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(primeiro->hasActiveFocus());

        std::optional<bool> answer;
        auto running = [&]() -> QCoro::Task<> {
            answer = co_await m_env->ui().confirmar(u"Sair"_s, u"Deseja sair?"_s, u"Sim"_s, u"Não"_s);
        }();
        QTRY_VERIFY(button(m_window, u"Sim"_s) && button(m_window, u"Não"_s)->hasActiveFocus());
        if (abrindo && popupAberto(button(m_window, u"Sim"_s)))
            QSKIP("the question had finished opening before the keys");
        if (!abrindo)
            QTRY_VERIFY(popupAberto(button(m_window, u"Sim"_s)));
        for (const int tecla : std::as_const(teclas)) {
            if (tecla == Qt::Key_Backtab)
                QTest::keyClick(m_window, Qt::Key_Tab, Qt::ShiftModifier);
            else
                QTest::keyClick(m_window, Qt::Key(tecla));
        }
        QTRY_VERIFY(popupAberto(button(m_window, u"Sim"_s)));
        QVERIFY(button(m_window, sim ? u"Sim"_s : u"Não"_s)->hasActiveFocus());
        // The button the keyboard is on is outlined, the other not: the flat button draws no focus of its own.
        QVERIFY(acharPorNome(button(m_window, sim ? u"Sim"_s : u"Não"_s), u"marcaDeFoco"_s));
        QVERIFY(!acharPorNome(button(m_window, sim ? u"Não"_s : u"Sim"_s), u"marcaDeFoco"_s));
        fotografar(m_window, u"pergunta-foco-"_s + (sim ? u"sim"_s : u"nao"_s));
        QVERIFY(!answer);
        QTest::keyClick(m_window, Qt::Key(resposta));
        QTRY_COMPARE(answer, std::optional<bool>(sim));
        QCOMPARE(tela->property("cliques").toInt(), 0);
        QTRY_VERIFY(!button(m_window, u"Sim"_s));
        QTRY_VERIFY(primeiro->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Space);
        QCOMPARE(tela->property("cliques").toInt(), 1);
    }

    // In a narrow window a boxed question is a third of it wide: its title wraps and shows whole.
    void aBoxedQuestionShowsItsWholeTitle()
    {
        m_window->resize(480, 800);
        const auto tamanho = qScopeGuard([this] { m_window->resize(800, 600); });
        std::optional<bool> answer;
        auto running = [&]() -> QCoro::Task<> {
            answer = co_await m_env->ui().confirmarEmCaixa(
                u"Confirmar Sequencia"_s, u"Deseja confirmar o carregamento dessa sequencia?"_s, u"Sim"_s, u"Não"_s);
        }();
        QPointer<QQuickItem> titulo = nullptr;
        QTRY_VERIFY((titulo = acharPorTexto(m_window->contentItem(), u"Confirmar Sequencia"_s)) && popupAberto(titulo));
        QVERIFY(!titulo->property("truncated").toBool());
        QVERIFY(titulo->property("paintedWidth").toReal() <= titulo->width());
        clicar(m_window, button(m_window, u"Não"_s));
        QTRY_COMPARE(answer, std::optional<bool>(false));
    }

    // At the clerk's window a boxed question shows its whole text, a list and a warning at its end included,
    // and its buttons inside the box; in a large window the box keeps its three tenths by a tenth.
    void aBoxedQuestionShowsItsWholeText_data()
    {
        QTest::addColumn<QSize>("janela");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("sim");
        const QString lista
            = u"Faltam fotos em 3 contêiner(es). Confirmar a remessa mesmo assim?\n"
              "MSKU5550011: faltam 2 foto(s)\nTGHU1234567: faltam 1 foto(s)\nABCU1112224: faltam 4 foto(s)"_s;
        const QString aviso = u"A sequência informada não possui DUE vinculada ou válida para embarque, deseja "
                              "continuar? Essa é uma ação irreversível!"_s;
        QTest::newRow("a list, 480x800") << QSize(480, 800) << lista << u"Confirmar mesmo assim"_s;
        QTest::newRow("a warning, 480x800") << QSize(480, 800) << aviso << u"Sim"_s;
        QTest::newRow("a warning, 1280x800") << QSize(1280, 800) << aviso << u"Sim"_s;
    }

    void aBoxedQuestionShowsItsWholeText()
    {
        QFETCH(QSize, janela);
        QFETCH(QString, texto);
        QFETCH(QString, sim);
        m_window->resize(janela);
        const auto tamanho = qScopeGuard([this] { m_window->resize(800, 600); });
        QTRY_COMPARE(m_window->contentItem()->size(), QSizeF(janela)); // a window system may take its time
        QVERIFY(esperarLayout(m_window));
        std::optional<bool> answer;
        auto running = [&]() -> QCoro::Task<> {
            answer = co_await m_env->ui().confirmarEmCaixa(u"Atenção"_s, texto, sim, u"Voltar"_s);
        }();
        // A failed check leaves no question open over the next test.
        const auto fechar = qScopeGuard([&] {
            if (QQuickItem *voltar = answer ? nullptr : button(m_window, u"Voltar"_s))
                QMetaObject::invokeMethod(voltar, "clicked");
        });
        QPointer<QQuickItem> mensagem = nullptr;
        QTRY_VERIFY((mensagem = acharPorTexto(m_window->contentItem(), texto)) && popupAberto(mensagem));
        QVERIFY(parado(m_window, mensagem));
        // The text's box (the scroll view around it) is as high as the text: nothing below its fold.
        QQuickItem *caixa = mensagem->parentItem();
        while (caixa && !caixa->inherits("QQuickScrollView"))
            caixa = caixa->parentItem();
        QVERIFY(caixa);
        QVERIFY2(caixa->height() >= mensagem->implicitHeight() - 0.5,
                 qPrintable(u"box %1 high, text %2"_s.arg(caixa->height()).arg(mensagem->implicitHeight())));
        QVERIFY(caixa->height() >= janela.height() * 0.1 - 0.5);
        if (janela.width() > 1000)
            QCOMPARE(caixa->width(), janela.width() * 0.3);
        // Both buttons lie inside the dialog, and inside the window.
        QQuickItem *popupItem = caixa->parentItem();
        while (popupItem && !popupItem->inherits("QQuickPopupItem"))
            popupItem = popupItem->parentItem();
        QVERIFY(popupItem);
        const QRectF dialogo = popupItem->mapRectToScene(QRectF(0, 0, popupItem->width(), popupItem->height()));
        for (const QString &rotulo : {sim, u"Voltar"_s}) {
            QQuickItem *botao = button(m_window, rotulo);
            QVERIFY2(botao, qPrintable(rotulo));
            const QRectF onde = botao->mapRectToScene(QRectF(0, 0, botao->width(), botao->height()));
            QVERIFY2(dialogo.contains(onde) && QRectF(QPointF(0, 0), QSizeF(janela)).contains(onde),
                     qPrintable(rotulo));
        }
        fotografar(m_window,
                   u"pergunta-em-caixa-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        clicar(m_window, button(m_window, u"Voltar"_s));
        QTRY_COMPARE(answer, std::optional<bool>(false));
    }

    // In a narrow window texts show whole: a long caption on a button a fifth of the window wide (the
    // buffer-in screen's), the lines of a tile in a half-width list (planned receiving's sub-bays).
    void narrowTextsShowWhole_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("texto");
        QTest::newRow("button caption") << QByteArray("RaisedButton { width: 192; font.pixelSize: 20;"
                                                      " text: \"Desfinalizar Buffer\" }")
                                        << u"Desfinalizar Buffer"_s;
        QTest::newRow("tile line") << QByteArray(
            "import Dromik.Recebimento\nTileSeloResponsivo { width: 190; titulo: \"4-A\";"
            " linhas: [\"Armazém 4 • Ocupação: 25/30\"] }")
                                   << u"Armazém 4 • Ocupação: 25/30"_s;
    }

    void narrowTextsShowWhole()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, texto);
        std::unique_ptr<QQuickItem> item(load(qml));
        QVERIFY(item);
        QPointer<QQuickItem> desenho = acharEntreTodos(item.get(), [&](QQuickItem *i) {
            return i->inherits("QQuickText") && i->property("text").toString() == texto;
        });
        QVERIFY(desenho);
        QVERIFY(!desenho->property("truncated").toBool());
        QVERIFY(desenho->property("paintedWidth").toReal() <= desenho->width());
    }

    // Captions show as the texts write them, whatever the style would make of them.
    void captionsShowAsWritten_data()
    {
        QTest::addColumn<Onde>("onde");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("login button") << Onde::Login << u"Entrar"_s;
        QTest::newRow("message dialog") << Onde::Mensagem << u"Ok"_s;
        QTest::newRow("question dialog") << Onde::Pergunta << u"Não"_s;
        QTest::newRow("profile, clear") << Onde::Perfil << u"Limpar"_s;
        QTest::newRow("profile, save") << Onde::Perfil << u"Salvar"_s;
    }

    void captionsShowAsWritten()
    {
        QFETCH(Onde, onde);
        QFETCH(QString, legenda);
        std::optional<QCoro::Task<>> mensagem;
        std::optional<QCoro::Task<bool>> pergunta;
        if (onde == Onde::Mensagem)
            mensagem = m_env->ui().mensagem(u"Falha no Login"_s, u"Informe usuário e senha!"_s, legenda);
        else if (onde == Onde::Pergunta)
            pergunta = m_env->ui().confirmar(u"Tem certeza?"_s, u"Você deseja sair do app?"_s, u"Sim"_s, legenda);
        else if (onde == Onde::Perfil)
            m_env->ui().empilhar(QUrl(u"qrc:/Dromik/Perfil/Perfil.qml"_s), {});
        // A dialog's button is pressed once the dialog has opened: until then it is still moving into place.
        QTRY_VERIFY(button(m_window, legenda)
                    && (onde == Onde::Login || onde == Onde::Perfil || popupAberto(button(m_window, legenda))));
        QPointer<QQuickItem> botao = button(m_window, legenda);
        // The text item that draws the caption, whatever the button's content is made of.
        QPointer<QQuickItem> desenho = acharEntreTodos(botao, [&](QQuickItem *item) {
            return item->inherits("QQuickText") && item->property("text").toString() == legenda;
        });
        QVERIFY(desenho);
        const QFont fonte = desenho->property("font").value<QFont>();
        if (onde == Onde::Perfil)
            m_env->ui().voltar();
        else if (onde != Onde::Login)
            clicar(m_window, botao);
        QCOMPARE(fonte.capitalization(), QFont::MixedCase);
        // Nothing is left open over the next case.
        if (onde != Onde::Login)
            QTRY_VERIFY(!button(m_window, legenda));
    }

    // The filled button draws the icon it is given before its caption.
    void raisedButtonShowsItsIcon()
    {
        std::unique_ptr<QQuickItem> botao(
            load("RaisedButton { y: 300; text: \"Entrar com LDAP\"; icon.name: \"key\" }"));
        QVERIFY(botao);
        QPointer<QQuickItem> icone = acharEntreTodos(botao.get(), [](QQuickItem *item) {
            return item->isVisible() && item->property("name").toString() == u"key"_s && item->inherits("QQuickText");
        });
        QPointer<QQuickItem> legenda = acharEntreTodos(botao.get(), [](QQuickItem *item) {
            return item->isVisible() && item->property("text").toString() == u"Entrar com LDAP"_s
                && item->inherits("QQuickText");
        });
        QVERIFY(icone);
        QVERIFY(legenda);
        QTRY_VERIFY(icone->width() > 0);
        QVERIFY(icone->mapToItem(botao.get(), QPointF(icone->width(), 0)).x()
                <= legenda->mapToItem(botao.get(), QPointF(0, 0)).x());
        QVERIFY(botao->width() >= icone->width() + legenda->implicitWidth());
    }

    // The load bar shows only while something loads; a screen that asks keeps its room while idle, so the
    // fields below stay put as loads come and go.
    void loadBarShowsWhileLoadingAndKeepsItsRoomWhenAsked_data()
    {
        QTest::addColumn<bool>("reservar");
        QTest::newRow("room kept") << true;
        QTest::newRow("room given back") << false;
    }

    void loadBarShowsWhileLoadingAndKeepsItsRoomWhenAsked()
    {
        QFETCH(bool, reservar);
        std::unique_ptr<QQuickItem> coluna(load(QByteArrayLiteral("import QtQuick.Layouts\n"
                                                                  "ColumnLayout { width: 300; spacing: 0\n"
                                                                  "  Carregamento { objectName: \"carga\"; "
                                                                  "Layout.fillWidth: true; reservarEspaco: ")
                                                + (reservar ? "true" : "false")
                                                + " }\n  Label { objectName: \"abaixo\"; text: \"Vagão\" }\n}"));
        QVERIFY(coluna);
        QPointer<QQuickItem> carga = acharPorNome(coluna.get(), u"carga"_s);
        QPointer<QQuickItem> barra = acharEntreTodos(
            coluna.get(), [](QQuickItem *item) { return item->objectName() == u"barraCarregando"_s; });
        QPointer<QQuickItem> abaixo = acharPorNome(coluna.get(), u"abaixo"_s);
        QVERIFY(carga && barra && abaixo);
        QTRY_VERIFY(abaixo->height() > 0);
        const qreal parado = abaixo->y();
        QVERIFY(!barra->isVisible());

        carga->setProperty("outrosCarregando", true);
        QTRY_VERIFY(barra->isVisible());
        QTRY_VERIFY(barra->height() > 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(barra)->text(QAccessible::Name), u"Carregando"_s);
        if (reservar)
            QCOMPARE(abaixo->y(), parado);
        else
            QTRY_VERIFY(abaixo->y() >= parado + barra->height());

        carga->setProperty("outrosCarregando", false);
        QTRY_VERIFY(!barra->isVisible());
        QTRY_COMPARE(abaixo->y(), parado);
    }

    // A card that is one button as a whole is read as a button with its title, whenever assistive technology
    // starts listening; a tap on it leaves the focus in the field the clerk scans into, Tab reaches it.
    void cardsAreButtonsThatLeaveTheFocusAlone_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("papel");
        QTest::newRow("menu") << QByteArray(
            "import Dromik.Menu\nMenuCard { text: \"Despacho\"; iconName: \"receipt\" }")
                              << u"Despacho"_s << int(QAccessible::Button);
        QTest::newRow("hub mode") << QByteArray("CartaoModo { titulo: \"Por Lote\"; descricao: \"Receber por lote\" }")
                                  << u"Por Lote"_s << int(QAccessible::Button);
        QTest::newRow("loading mode") << QByteArray(
            "import Dromik.Embarque\nCartaoModoEmbarque { titulo: \"Por Vão\" }")
                                      << u"Por Vão"_s << int(QAccessible::Button);
        QTest::newRow("dispatch mode") << QByteArray(
            "import Dromik.Despacho\nCartaoModoDespacho { titulo: \"Ler Units\"; selecionado: true }")
                                       << u"Ler Units"_s << int(QAccessible::CheckBox); // checkable
        QTest::newRow("tally hub") << QByteArray("import Dromik.Tally\nCartaoHubTally { text: \"Posicionamento\" }")
                                   << u"Posicionamento"_s << int(QAccessible::Button);
    }

    void cardsAreButtonsThatLeaveTheFocusAlone()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, nome);
        QFETCH(int, papel);
        const auto desligar = qScopeGuard([] { QAccessible::setActive(false); });
        for (const bool ouvindoAntes : {false, true}) {
            QAccessible::setActive(ouvindoAntes);
            std::unique_ptr<QQuickItem> campo(load("TextField { width: 200 }"));
            std::unique_ptr<QQuickItem> cartao(load(qml + "\n"));
            QVERIFY(campo && cartao);
            cartao->setPosition(QPointF(0, 100));
            cartao->setSize(QSizeF(200, 100));
            // Listening from now on, as a screen reader that starts after the screen was shown.
            QAccessible::setActive(true);
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(cartao.get());
            QVERIFY(acessivel);
            QCOMPARE(int(acessivel->role()), papel);
            QCOMPARE(acessivel->text(QAccessible::Name), nome);

            campo->forceActiveFocus();
            QTRY_VERIFY(campo->hasActiveFocus());
            QSignalSpy tocado(cartao.get(), SIGNAL(clicked()));
            clicar(m_window, cartao.get());
            QCOMPARE(tocado.count(), 1);
            QVERIFY(campo->hasActiveFocus());

            // The keyboard alone: Tab reaches the card, Enter and Space press it.
            QCOMPARE(campo->nextItemInFocusChain(true), cartao.get());
            QTest::keyClick(m_window, Qt::Key_Tab);
            QTRY_VERIFY(cartao->hasActiveFocus());
            QVERIFY(acessivel->state().focusable);
            QTest::keyClick(m_window, Qt::Key_Return);
            QCOMPARE(tocado.count(), 2);
            QTest::keyClick(m_window, Qt::Key_Space);
            QCOMPARE(tocado.count(), 3);
        }
    }

    // A control that is off is read as disabled, as it shows greyed, and does nothing when assistive technology
    // presses it; on again, it is read as enabled and acts. List entries are off while they cannot be chosen.
    void controlsThatAreOffAreReadDisabled_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QByteArray>("desligar"); // the property that turns it off
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("nome");
        QTest::newRow("raised button") << QByteArray("RaisedButton { text: \"INICIAR\" }") << QByteArray("enabled")
                                       << int(QAccessible::Button) << u"INICIAR"_s;
        QTest::newRow("confirm button") << QByteArray("BotaoConfirmar { carregando: true }") << QByteArray("enabled")
                                        << int(QAccessible::Button) << u"CONFIRMAR"_s;
        QTest::newRow("card") << QByteArray("CartaoModo { titulo: \"Por Lote\" }") << QByteArray("enabled")
                              << int(QAccessible::Button) << u"Por Lote"_s;
        QTest::newRow("drop-down") << QByteArray("SearchableDropdown { label: \"Lote\"; width: 300 }")
                                   << QByteArray("enabled") << int(QAccessible::ComboBox) << u"Lote"_s;
        QTest::newRow("multiple choice") << QByteArray("SelecaoMultipla { label: \"Motivos\"; width: 300 }")
                                         << QByteArray("enabled") << int(QAccessible::ComboBox) << u"Motivos"_s;
        QTest::newRow("switch") << QByteArray("import Dromik.Perfil\nThemeSwitch {}") << QByteArray("enabled")
                                << int(QAccessible::CheckBox) << u"Tema escuro"_s;
        QTest::newRow("sequence entry") << QByteArray("SequenciaEmbarqueDelegate { titulo: \"Normal - 3 BOB\" }")
                                        << QByteArray("habilitado") << int(QAccessible::ListItem)
                                        << u"Normal - 3 BOB"_s;
        QTest::newRow("vehicle entry") << QByteArray("VeiculoNaLista { titulo: \"ABC1D23\"; extras: ({}) }")
                                       << QByteArray("habilitado") << int(QAccessible::ListItem) << u"ABC1D23"_s;
    }

    void controlsThatAreOffAreReadDisabled()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QByteArray, desligar);
        QFETCH(int, papel);
        QFETCH(QString, nome);
        QAccessible::setActive(true);
        const auto desativar = qScopeGuard([] { QAccessible::setActive(false); });
        std::unique_ptr<QQuickItem> controle(load(qml + "\n"));
        QVERIFY(controle);
        controle->setProperty(desligar.constData(), false);
        QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(controle.get());
        QVERIFY(acessivel);
        QCOMPARE(int(acessivel->role()), papel);
        QCOMPARE(acessivel->text(QAccessible::Name), nome);
        QVERIFY(acessivel->state().disabled);
        QAccessibleActionInterface *acoes = acessivel->actionInterface();
        QVERIFY(acoes);
        const bool clicavel = controle->metaObject()->indexOfSignal("clicked()") >= 0;
        std::optional<QSignalSpy> cliques;
        if (clicavel)
            cliques.emplace(controle.get(), SIGNAL(clicked()));
        acoes->doAction(QAccessibleActionInterface::pressAction());
        if (clicavel)
            QCOMPARE(cliques->count(), 0);

        controle->setProperty(desligar.constData(), true);
        QVERIFY(!acessivel->state().disabled);
        QVERIFY(acoes->actionNames().contains(QAccessibleActionInterface::pressAction()));
        if (clicavel) {
            acoes->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(cliques->count(), 1);
        }
    }

    // Every control reads as Qt reads it, whenever assistive technology starts listening (role by its type,
    // name from its text, checkable and checked), with what it shows beside its name in its value or description,
    // busy while its spinner turns, and off while held.
    void controlsReadAsTheyShow_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("marcavel");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("mostrado"); // in its value or description
        QTest::addColumn<bool>("ocupado");
        QTest::addColumn<bool>("desligado");
        const int botao = QAccessible::Button;
        const int caixa = QAccessible::CheckBox;
        QTest::newRow("check box") << QByteArray("CheckBox { text: \"Mudar Posição\"; Accessible.name: text }") << caixa
                                   << u"Mudar Posição"_s << true << false << QString() << false << false;
        QTest::newRow("check box ticked, named by its text")
            << QByteArray("CheckBox { text: \"Mudar Posição\"; checked: true }") << caixa << u"Mudar Posição"_s << true
            << true << QString() << false << false;
        QTest::newRow("radio button") << QByteArray(
            "RadioButton { text: \"Busca por dia\"; checked: true; Accessible.name: text }")
                                      << int(QAccessible::RadioButton) << u"Busca por dia"_s << true << true
                                      << QString() << false << false;
        QTest::newRow("switch named apart")
            << QByteArray("Switch { checked: true; Accessible.name: \"¿Último atraque?\" }") << caixa
            << u"¿Último atraque?"_s << true << true << QString() << false << false;
        QTest::newRow("ticked row") << QByteArray("CheckDelegate { text: \"Vagão 12\"; checked: true }") << caixa
                                    << u"Vagão 12"_s << true << true << QString() << false << false;
        QTest::newRow("marked unit row") << QByteArray("LinhaUnitCopiavel { text: \"ABCU1234567\"; marcada: true }")
                                         << caixa << u"ABCU1234567"_s << true << true << QString() << false << false;
        QTest::newRow("unmarked unit row") << QByteArray("LinhaUnitCopiavel { text: \"ABCU1234567\" }") << caixa
                                           << u"ABCU1234567"_s << true << false << QString() << false << false;
        QTest::newRow("chosen mode card") << QByteArray(
            "import Dromik.Despacho\nCartaoModoDespacho { titulo: \"Ler Units\"; descricao: \"Ler as units\"; "
            "selecionado: true }") << caixa
                                          << u"Ler Units"_s << true << true << u"Ler as units"_s << false << false;
        // Qt writes its own role over an ItemDelegate's as it completes: a button is a button type (CartaoBotao).
        QTest::newRow("row named by its text")
            << QByteArray("ItemDelegate { text: \"Vagão 12\" }") << int(QAccessible::ListItem) << u"Vagão 12"_s << false
            << false << QString() << false << false;
        QTest::newRow("one row of an exclusive set")
            << QByteArray("ItemDelegate { text: \"Lote 7\"; checkable: true; autoExclusive: true; checked: true }")
            << int(QAccessible::RadioButton) << u"Lote 7"_s << true << true << QString() << false << false;
        QTest::newRow("figure with its count") << QByteArray(
            "Figura { label: \"Lido\"; text: \"3/10\"; enabled: true; width: 200; Accessible.role: Accessible.Button; "
            "Accessible.name: label }") << botao
                                               << u"Lido"_s << false << false << u"3/10"_s << false << false;
        QTest::newRow("plain drop-down") << QByteArray(
            "ComboBox { model: [\"Entrega\", \"Retirada Vazio\"]; currentIndex: 1; Accessible.name: \"Tipo\" }")
                                         << int(QAccessible::ComboBox) << u"Tipo"_s << false << false
                                         << u"Retirada Vazio"_s << false << false;
        QTest::newRow("busy button") << QByteArray(
            "RaisedButton { text: \"Entrar\"; BusyIndicator { running: true; anchors.centerIn: parent } }")
                                     << botao << u"Entrar"_s << false << false << QString() << true << false;
        QTest::newRow("held drop-down") << QByteArray(
            "FocusScope { readonly property bool retido: true; Accessible.role: Accessible.ComboBox; "
            "Accessible.name: \"Lote\" }")
                                        << int(QAccessible::ComboBox) << u"Lote"_s << false << false << QString()
                                        << false << true;
    }

    void controlsReadAsTheyShow()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, papel);
        QFETCH(QString, nome);
        QFETCH(bool, marcavel);
        QFETCH(bool, marcado);
        QFETCH(QString, mostrado);
        QFETCH(bool, ocupado);
        QFETCH(bool, desligado);
        const auto desligar = qScopeGuard([] { QAccessible::setActive(false); });
        for (const bool ouvindoAntes : {false, true}) {
            QAccessible::setActive(ouvindoAntes);
            std::unique_ptr<QQuickItem> controle(load(qml + "\n"));
            QVERIFY(controle);
            QAccessible::setActive(true);
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(controle.get());
            QVERIFY(acessivel);
            QCOMPARE(int(acessivel->role()), papel);
            QCOMPARE(acessivel->text(QAccessible::Name), nome);
            const QAccessible::State estado = acessivel->state();
            QCOMPARE(bool(estado.checkable), marcavel);
            QCOMPARE(bool(estado.checked), marcado);
            QCOMPARE(bool(estado.busy), ocupado);
            QCOMPARE(bool(estado.disabled), desligado);
            if (!mostrado.isEmpty()) {
                QVERIFY2(acessivel->text(QAccessible::Value).contains(mostrado)
                             || acessivel->text(QAccessible::Description).contains(mostrado),
                         qPrintable(acessivel->text(QAccessible::Value) + u" / "_s
                                    + acessivel->text(QAccessible::Description)));
            }
            if (marcavel) {
                // Ticked or unticked, it says so at once, and can be toggled.
                const bool antes = marcado;
                QAccessibleActionInterface *acoes = acessivel->actionInterface();
                QVERIFY(acoes && acoes->actionNames().contains(QAccessibleActionInterface::toggleAction()));
                controle->setProperty("checked", !antes);
                QCOMPARE(bool(acessivel->state().checked), !antes);
            }
        }
    }

    // A password field is named by its label, says it is one, and never gives away what was typed in it while
    // hidden, whenever assistive technology starts listening; shown with the eye, it reads as shown on screen.
    void aPasswordFieldIsNamedAndMasked()
    {
        const auto desativar = qScopeGuard([] { QAccessible::setActive(false); });
        for (const bool ouvindoAntes : {false, true}) {
            QAccessible::setActive(ouvindoAntes);
            std::unique_ptr<QQuickItem> input(load("Input { label: \"Senha\"; password: true; width: 300 }\n"));
            QVERIFY(input);
            input->setProperty("text", u"segredo"_s);
            QAccessible::setActive(true);
            auto *editor = input->property("editor").value<QQuickItem *>();
            QVERIFY(editor);
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(acessivel);
            QCOMPARE(acessivel->role(), QAccessible::EditableText);
            QCOMPARE(acessivel->text(QAccessible::Name), u"Senha"_s);
            QVERIFY(acessivel->state().passwordEdit);
            QVERIFY(acessivel->state().editable);
            QAccessibleTextInterface *texto = acessivel->textInterface();
            QVERIFY(texto);
            QCOMPARE(texto->characterCount(), 7);
            int inicio = 0;
            int fim = 0;
            QVERIFY(!acessivel->text(QAccessible::Description).contains(u"seg"_s));
            for (const QString &lido : {acessivel->text(QAccessible::Value), texto->text(0, texto->characterCount()),
                                        texto->textAtOffset(2, QAccessible::LineBoundary, &inicio, &fim)}) {
                QVERIFY2(!lido.contains(u"seg"_s), qPrintable(lido));
                QCOMPARE(lido, QString(lido.size(), u'•'));
            }

            input->setProperty("obscured", false);
            QCOMPARE(texto->text(0, texto->characterCount()), u"segredo"_s);
            QCOMPARE(acessivel->text(QAccessible::Name), u"Senha"_s);
            QVERIFY(!acessivel->state().passwordEdit);
        }
    }

    // The buttons of a page's app bar stand clear of the flavor ribbon across its corner.
    void appBarClearOfTheRibbon_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::newRow("profile") << u"qrc:/Dromik/Perfil/Perfil.qml"_s;
        QTest::newRow("feature screen") << u"qrc:/Dromik/Recebimento/Recebimento.qml"_s;
    }

    void appBarClearOfTheRibbon()
    {
        QFETCH(QString, pagina);
        QPointer<QQuickItem> navigator = acharEntreTodos(
            m_window->contentItem(), [](QQuickItem *item) { return item->objectName() == u"navigator"_s; });
        QVERIFY(navigator);
        const int depth = navigator->property("depth").toInt();
        m_env->ui().empilhar(QUrl(pagina), {});
        QTRY_COMPARE(navigator->property("depth").toInt(), depth + 1);
        QPointer<QQuickItem> page = navigator->property("currentItem").value<QQuickItem *>();
        QTRY_VERIFY(!navigator->property("busy").toBool());
        QQuickItem *canto
            = acharEntreTodos(page, [](QQuickItem *item) { return item->objectName() == u"flavorBannerCorner"_s; });
        QVERIFY(canto);
        QList<QPolygonF> faixas;
        const QList<QQuickItem *> partes = canto->childItems();
        for (QQuickItem *parte : partes) {
            faixas << QPolygonF({parte->mapToScene(QPointF(0, 0)), parte->mapToScene(QPointF(parte->width(), 0)),
                                 parte->mapToScene(QPointF(parte->width(), parte->height())),
                                 parte->mapToScene(QPointF(0, parte->height()))});
        }
        QVERIFY(!faixas.isEmpty());
        QStringList cobertos;
        acharEntreTodos(page, [&](QQuickItem *item) {
            if (item->inherits("QQuickAbstractButton") && item->isVisible()) {
                // What the button draws: an icon's glyph sits centred in its item.
                auto *conteudo = item->property("contentItem").value<QQuickItem *>();
                const qreal largura = conteudo->property("contentWidth").isValid()
                    ? conteudo->property("contentWidth").toReal()
                    : conteudo->width();
                const qreal altura = conteudo->property("contentHeight").isValid()
                    ? conteudo->property("contentHeight").toReal()
                    : conteudo->height();
                const QRectF area = conteudo->mapRectToScene(
                    QRectF((conteudo->width() - largura) / 2, (conteudo->height() - altura) / 2, largura, altura));
                for (const QPolygonF &faixa : std::as_const(faixas)) {
                    if (faixa.intersects(QPolygonF(area)))
                        cobertos << u"%1 at %2,%3 %4x%5"_s.arg(item->objectName())
                                        .arg(area.x())
                                        .arg(area.y())
                                        .arg(area.width())
                                        .arg(area.height());
                }
            }
            return false;
        });
        m_env->ui().voltar();
        QTRY_COMPARE(navigator->property("depth").toInt(), depth);
        QVERIFY2(cobertos.isEmpty(), qPrintable(cobertos.join(u'\n')));
    }

    void passwordEyeToggles()
    {
        std::unique_ptr<QQuickItem> input(load("Input { label: \"Senha\"; password: true; width: 300 }"));
        QVERIFY(input);
        QVERIFY(input->property("obscured").toBool());
        QPointer<QQuickItem> eye = acharEntreTodos(
            input.get(), [](QQuickItem *item) { return item->inherits("QQuickAbstractButton") && item->isVisible(); });
        QVERIFY(eye);
        QTRY_VERIFY(eye->width() > 0);
        clicar(m_window, eye);
        QVERIFY(!input->property("obscured").toBool());
        clicar(m_window, eye); // two clicks, not a double click: the test's events are stamped apart
        QVERIFY(input->property("obscured").toBool());
    }

    // Tab into a password field lands on its text, also after the keyboard last left the field from its eye
    // (the login's Tab order wrapped past "Senha").
    void tabIntoAPasswordLandsOnItsText()
    {
        std::unique_ptr<QQuickItem> usuario(load("Input { label: \"Usuário\"; width: 300 }"));
        std::unique_ptr<QQuickItem> senha(load("Input { label: \"Senha\"; password: true; y: 100; width: 300 }"));
        std::unique_ptr<QQuickItem> entrar(load("Button { text: \"Entrar\"; y: 200 }"));
        QVERIFY(usuario && senha && entrar);
        auto *texto = senha->property("editor").value<QQuickItem *>();
        texto->forceActiveFocus();
        QTRY_VERIFY(texto->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Tab); // to the eye
        QTRY_VERIFY(senha->hasActiveFocus() && !texto->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Tab); // on past the field
        QTRY_VERIFY(entrar->hasActiveFocus());
        usuario->property("editor").value<QQuickItem *>()->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTRY_VERIFY(texto->hasActiveFocus());
    }

    void readOnlyFieldIsTappedAsAWhole()
    {
        std::unique_ptr<QQuickItem> leitura(
            load("Input { label: \"Qtde Rec\"; text: \"3\"; readOnly: true; width: 300 }"));
        std::unique_ptr<QQuickItem> edicao(load("Input { label: \"Unit\"; y: 100; width: 300 }"));
        QVERIFY(leitura && edicao);
        QSignalSpy tocadoLeitura(leitura.get(), SIGNAL(tapped()));
        QSignalSpy tocadoEdicao(edicao.get(), SIGNAL(tapped()));
        // On the text itself, where the editor would take the press.
        clicar(m_window, leitura->property("editor").value<QQuickItem *>());
        QCOMPARE(tocadoLeitura.count(), 1);
        clicar(m_window, edicao->property("editor").value<QQuickItem *>());
        QCOMPARE(tocadoEdicao.count(), 0);
        QVERIFY(edicao->property("editor").value<QQuickItem *>()->hasActiveFocus()); // it edits instead

        // A read-only password keeps its eye.
        std::unique_ptr<QQuickItem> senha(
            load("Input { label: \"Senha\"; password: true; readOnly: true; y: 200; width: 300 }"));
        QPointer<QQuickItem> eye = acharEntreTodos(
            senha.get(), [](QQuickItem *item) { return item->inherits("QQuickAbstractButton") && item->isVisible(); });
        QTRY_VERIFY(eye && eye->width() > 0);
        clicar(m_window, eye);
        QVERIFY(!senha->property("obscured").toBool());
    }

    // The icons of a field that is off grey with its text, and come back with it.
    void iconsOfAFieldThatIsOffAreGreyed()
    {
        std::unique_ptr<QQuickItem> campo(
            load("Input { label: \"Inicio\"; readOnly: true; prefixIcon: \"keyboard\"; suffixIcon: \"calendar_today\"; "
                 "enabled: false; width: 300 }"));
        QVERIFY(campo);
        QList<QQuickItem *> icones;
        acharEntreTodos(campo.get(), [&](QQuickItem *item) {
            if (item->property("name").toString().endsWith(u"keyboard"_s)
                || item->property("name").toString() == u"calendar_today"_s)
                icones << item;
            return false;
        });
        QCOMPARE(icones.size(), 2);
        for (QQuickItem *icone : std::as_const(icones))
            QVERIFY2(icone->opacity() < 0.5, qPrintable(icone->property("name").toString()));
        campo->setProperty("enabled", true);
        for (QQuickItem *icone : std::as_const(icones))
            QCOMPARE(icone->opacity(), 1.0);
    }

    // A value longer than its read-only field shows its beginning, as it arrives and when it changes: the end of
    // "Bobina de aço laminado" would read "obina de aço laminado".
    void readOnlyFieldShowsTheStartOfALongValue()
    {
        std::unique_ptr<QQuickItem> campo(load("Input { label: \"Material\"; readOnly: true; width: 120 }"));
        QVERIFY(campo);
        QPointer<QQuickItem> editor = campo->property("editor").value<QQuickItem *>();
        QVERIFY(editor);
        for (const QString &valor : {u"Bobina de aço laminado a quente"_s, u"Celulose branqueada em fardos"_s}) {
            campo->setProperty("text", valor);
            QVERIFY(editor->property("contentWidth").toReal() > editor->width()); // it does not fit
            QRectF primeira;
            QVERIFY(QMetaObject::invokeMethod(editor, "positionToRectangle", Q_RETURN_ARG(QRectF, primeira),
                                              Q_ARG(int, 0)));
            QVERIFY2(primeira.x() >= 0, qPrintable(QString::number(primeira.x()))); // not scrolled past the start
        }
    }

    // A field bound to an owner's value that writes it back on edits: what the clerk types lands in order, and
    // the owner's later changes (a clearing, a value filled in) still show, in both forms and with the digit
    // filter.
    void boundTextFollowsTheOwnerAfterAnEdit_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QByteArray>("extra");
        QTest::newRow("line") << QByteArray("Input") << QByteArray();
        QTest::newRow("multiline") << QByteArray("Input") << QByteArray("multiline: true;");
        QTest::newRow("number") << QByteArray("InputNumber") << QByteArray();
    }

    void boundTextFollowsTheOwnerAfterAnEdit()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, extra);
        std::unique_ptr<QQuickItem> input(load(tipo + " { id: campo; width: 300; " + extra
                                               + " property QtObject dono: QtObject { property string valor: \"1\" }\n"
                                                 " text: dono.valor; onTextEdited: t => dono.valor = t }"));
        QVERIFY(input);
        auto *dono = input->property("dono").value<QObject *>();
        auto *editor = input->property("editor").value<QQuickItem *>();
        editor->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_End);
        // Keystroke after keystroke: each lands after the one before.
        QTest::keyClick(m_window, Qt::Key_2);
        QTest::keyClick(m_window, Qt::Key_3);
        QCOMPARE(dono->property("valor").toString(), u"123"_s);

        dono->setProperty("valor", QString());
        QCOMPARE(editor->property("text").toString(), QString());
        QCOMPARE(input->property("text").toString(), QString());
        dono->setProperty("valor", u"345"_s);
        QCOMPARE(editor->property("text").toString(), u"345"_s);
    }

    // What the field shows is what its owner holds, after every keystroke of every kind of edit: a key taken
    // back right after it was typed, all selected and typed over, a letter deleted in the middle, a paste, and
    // a letter the digit filter drops after a deletion. Each step is a key ("BS", "Del", "Home", "End",
    // "Right", "SelectAll", "Paste:<text>") or the text typed.
    void ownerHoldsWhatTheFieldShows_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("final");
        struct Caso {
            const char *nome;
            QString inicial;
            QStringList passos;
            QString final;
        };
        const QList<Caso> casos{
            {"two keys and BackSpace", QString(), {u"1"_s, u"2"_s, u"BS"_s}, u"1"_s},
            {"BackSpace twice, then a key", u"12"_s, {u"End"_s, u"BS"_s, u"BS"_s, u"3"_s}, u"3"_s},
            {"all selected and typed over", u"123"_s, {u"SelectAll"_s, u"9"_s}, u"9"_s},
            {"deleted in the middle", u"123"_s, {u"Home"_s, u"Right"_s, u"Del"_s}, u"13"_s},
            {"pasted after a deletion", u"12"_s, {u"End"_s, u"BS"_s, u"Paste:45"_s}, u"145"_s},
        };
        const QList<QPair<const char *, QByteArray>> formas{
            {"line", "Input"}, {"multiline", "Input { multiline: true }"}, {"number", "InputNumber"}};
        for (const auto &[forma, tipo] : formas) {
            for (const Caso &caso : casos)
                QTest::addRow("%s, %s", forma, caso.nome) << tipo << caso.inicial << caso.passos << caso.final;
        }
        QTest::newRow("number, a letter dropped after a deletion")
            << QByteArray("InputNumber") << u"12"_s << QStringList{u"End"_s, u"BS"_s, u"a"_s} << u"1"_s;
        QTest::newRow("line, a reason corrected")
            << QByteArray("Input") << u"Retorno x"_s << QStringList{u"End"_s, u"y"_s, u"BS"_s} << u"Retorno x"_s;
    }

    void ownerHoldsWhatTheFieldShows()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(QString, inicial);
        QFETCH(QStringList, passos);
        QFETCH(QString, final);
        // "Input { multiline: true }" is a type and its settings: they go inside the one object.
        QByteArray nome = tipo;
        QByteArray extra;
        if (const qsizetype chave = tipo.indexOf('{'); chave >= 0) {
            nome = tipo.left(chave).trimmed();
            extra = tipo.mid(chave + 1).chopped(1).trimmed() + ';';
        }
        std::unique_ptr<QQuickItem> input(load(nome + " { width: 300; " + extra
                                               + " property QtObject dono: QtObject { property string valor }\n"
                                                 " text: dono.valor; onTextEdited: t => dono.valor = t }"));
        QVERIFY(input);
        auto *dono = input->property("dono").value<QObject *>();
        dono->setProperty("valor", inicial);
        auto *editor = input->property("editor").value<QQuickItem *>();
        QVERIFY(editor);
        editor->forceActiveFocus();
        QTRY_VERIFY(editor->hasActiveFocus());
        for (const QString &passo : std::as_const(passos)) {
            if (passo == u"BS")
                QTest::keyClick(m_window, Qt::Key_Backspace);
            else if (passo == u"Del")
                QTest::keyClick(m_window, Qt::Key_Delete);
            else if (passo == u"Home")
                QTest::keyClick(m_window, Qt::Key_Home);
            else if (passo == u"End")
                QTest::keyClick(m_window, Qt::Key_End);
            else if (passo == u"Right")
                QTest::keyClick(m_window, Qt::Key_Right);
            else if (passo == u"SelectAll")
                QTest::keySequence(m_window, QKeySequence::SelectAll);
            else if (passo.startsWith(u"Paste:")) {
                QGuiApplication::clipboard()->setText(passo.mid(6));
                QTest::keySequence(m_window, QKeySequence::Paste);
            } else {
                for (const QChar letra : passo)
                    QTest::keyClick(m_window, letra.toLatin1());
            }
            QVERIFY2(dono->property("valor").toString() == editor->property("text").toString(),
                     qPrintable(u"after "_s + passo + u": shows \""_s + editor->property("text").toString()
                                + u"\", holds \""_s + dono->property("valor").toString() + u"\""_s));
        }
        QCOMPARE(editor->property("text").toString(), final);
        QCOMPARE(dono->property("valor").toString(), final);
    }

    // A field that is off, or held while its screen's send is out, is read as off and read-only to assistive
    // technology, as it shows greyed on screen and takes nothing typed; on again, or the send over, it is
    // editable again.
    void aFieldThatIsOffIsNotEditable_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("retido"); // held by a send, rather than off
        QTest::newRow("line") << QByteArray() << false;
        QTest::newRow("multiline") << QByteArray("multiline: true;") << false;
        QTest::newRow("line held") << QByteArray() << true;
        QTest::newRow("multiline held") << QByteArray("multiline: true;") << true;
    }

    void aFieldThatIsOffIsNotEditable()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, retido);
        std::unique_ptr<QQuickItem> input(load("Input { label: \"Unit\"; width: 300; " + extra + " }"));
        QVERIFY(input);
        AcaoOcupada envio;
        Portao fimDoEnvio;
        if (retido) {
            auto *retencao = qobject_cast<RetencaoDoEnvio *>(qmlAttachedPropertiesObject<RetencaoDoEnvio>(input.get()));
            QVERIFY(retencao);
            retencao->setAcao(&envio);
            const AcaoOcupada::Tarefa ateOPortao
                = [&fimDoEnvio]() -> QCoro::Task<> { co_await qCoro(&fimDoEnvio, &Portao::aberto); };
            QVERIFY(envio.executar(u"send"_s, ateOPortao));
            QVERIFY(input->property("retido").toBool());
        } else {
            input->setEnabled(false);
        }
        auto *editor = input->property("editor").value<QQuickItem *>();
        QVERIFY(editor);
        QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(editor);
        QVERIFY(acessivel);
        QCOMPARE(acessivel->role(), QAccessible::EditableText);
        QCOMPARE(acessivel->text(QAccessible::Name), u"Unit"_s);
        QVERIFY(!acessivel->state().editable);
        QVERIFY(acessivel->state().readOnly);
        QVERIFY(acessivel->state().disabled);

        if (retido)
            QVERIFY(passarPeloPortao(fimDoEnvio));
        else
            input->setEnabled(true);
        QVERIFY(!input->property("retido").toBool());
        QVERIFY(acessivel->state().editable);
        QVERIFY(!acessivel->state().readOnly);
        QVERIFY(!acessivel->state().disabled);
    }

    void numberFieldDropsPastedLetters()
    {
        std::unique_ptr<QQuickItem> input(load("InputNumber { label: \"Quantidade\"; width: 300 }"));
        QVERIFY(input);
        QSignalSpy edited(input.get(), SIGNAL(textEdited(QString)));
        auto *editor = input->property("editor").value<QQuickItem *>();
        QVERIFY(editor);
        editor->forceActiveFocus();
        QGuiApplication::clipboard()->setText(u"12a3"_s);
        QTest::keySequence(m_window, QKeySequence::Paste);
        QTRY_COMPARE(input->property("text").toString(), u"123"_s);
        QCOMPARE(editor->property("text").toString(), u"123"_s);
        QCOMPARE(edited.count(), 1);
        QTest::keyClick(m_window, Qt::Key_X);
        QCOMPARE(input->property("text").toString(), u"123"_s);
    }

    void pagesNavigateFromQml()
    {
        QPointer<QQuickItem> navigator = acharEntreTodos(
            m_window->contentItem(), [](QQuickItem *item) { return item->objectName() == u"navigator"_s; });
        QVERIFY(navigator);
        const int depth = navigator->property("depth").toInt();
        // As a page's own buttons call it.
        QQmlComponent caller(m_engine.get());
        caller.setData("import QtQuick\nimport Dromik\nQtObject {\n"
                       "  function open() { UiPort.empilhar(\"qrc:/Dromik/LeituraOffline/LeituraOffline.qml\", {}) }\n"
                       "  function back() { UiPort.voltar() }\n}",
                       QUrl(u"qrc:/caller.qml"_s));
        std::unique_ptr<QObject> object(caller.create());
        QVERIFY2(object, qPrintable(caller.errorString()));
        QVERIFY(QMetaObject::invokeMethod(object.get(), "open"));
        QTRY_COMPARE(navigator->property("depth").toInt(), depth + 1);
        QVERIFY(QMetaObject::invokeMethod(object.get(), "back"));
        QTRY_COMPARE(navigator->property("depth").toInt(), depth);
    }

    // A field's floating label sits over a strip of the surface behind it, in either theme: the form
    // card's colour, or the page's where the fields stand on the page itself.
    void labelStripTakesTheSurfaceBehind_data()
    {
        QTest::addColumn<bool>("escuro");
        QTest::addColumn<QString>("superficie");
        for (const bool escuro : {false, true}) {
            const char *tema = escuro ? "dark" : "light";
            QTest::addRow("%s, form card", tema) << escuro << u"cartao"_s;
            QTest::addRow("%s, login page", tema) << escuro << u"login"_s;
            QTest::addRow("%s, profile page", tema) << escuro << u"perfil"_s;
            QTest::addRow("%s, dialog", tema) << escuro << u"dialogo"_s;
        }
    }

    void labelStripTakesTheSurfaceBehind()
    {
        QFETCH(bool, escuro);
        QFETCH(QString, superficie);
        m_env->theme().applyAndStore(escuro);
        const auto claro = qScopeGuard([this] { m_env->theme().applyAndStore(false); });
        QColor esperado = m_env->theme().background();
        qsizetype campos = 2; // the login page's user and password
        std::unique_ptr<QQuickItem> cartao;
        QPointer<QQuickItem> raiz = m_window->contentItem();
        if (superficie == u"cartao"_s) {
            cartao.reset(load("FormCard { width: 400; height: 400\n"
                              "    Input { label: \"Unit\" }\n"
                              "    SearchableDropdown { label: \"Viagem\" }\n"
                              "    Selecao { label: \"Porão\" }\n"
                              "}"));
            QVERIFY(cartao);
            raiz = cartao.get();
            esperado = escuro ? AppTheme::cardDark() : QColor(Qt::white);
            campos = 3;
        } else if (superficie == u"perfil"_s) {
            m_env->ui().empilhar(QUrl(u"qrc:/Dromik/Perfil/Perfil.qml"_s), {});
            campos = 3; // the three passwords
        }
        QObject *dialogo = nullptr;
        if (superficie == u"dialogo"_s) {
            // The LDAP dialog over the login page: its surface is the dialog's own background.
            QTRY_VERIFY(button(m_window, u"Entrar com LDAP"_s));
            // The window is short: the button may lie below its edge.
            QVERIFY(QMetaObject::invokeMethod(button(m_window, u"Entrar com LDAP"_s), "clicked"));
            QPointer<QQuickItem> usuario = nullptr;
            QTRY_VERIFY((usuario = acharPorNome(m_window->contentItem(), u"usuarioLdap"_s)) && popupAberto(usuario));
            raiz = usuario;
            while (raiz && !raiz->inherits("QQuickPopupItem"))
                raiz = raiz->parentItem();
            QVERIFY(raiz);
            dialogo = raiz->parent();
            auto *fundo = dialogo->property("background").value<QQuickItem *>();
            QVERIFY(fundo && fundo->inherits("QQuickRectangle"));
            esperado = fundo->property("color").value<QColor>();
        }
        const auto volta = qScopeGuard([&] {
            if (superficie == u"perfil"_s)
                m_env->ui().voltar();
            if (dialogo)
                QMetaObject::invokeMethod(dialogo, "close");
        });
        QList<QQuickItem *> faixas;
        QTRY_COMPARE((faixas = faixasDeRotulo(raiz)).size(), campos);
        for (QQuickItem *faixa : std::as_const(faixas))
            QCOMPARE(faixa->property("color").value<QColor>(), esperado);
    }

    // A form card that scrolls draws its scroll bar beside its fields and buttons, never over their right edge.
    void formCardScrollBarLeavesTheFieldsClear()
    {
        std::unique_ptr<QQuickItem> cartao(
            load("import QtQuick.Layouts\nFormCard { width: 460; height: 300\n"
                 "    Input { objectName: \"a\"; label: \"Unit\"; Layout.fillWidth: true }\n"
                 "    Input { label: \"Lote\"; Layout.fillWidth: true }\n"
                 "    Input { label: \"Vão\"; Layout.fillWidth: true }\n"
                 "    Input { label: \"SubVão\"; Layout.fillWidth: true }\n"
                 "    RaisedButton { objectName: \"b\"; text: \"CONFIRMAR\"; Layout.fillWidth: true }\n"
                 "}"));
        QVERIFY(cartao);
        QVERIFY(esperarLayout(m_window));
        QPointer<QQuickItem> barra
            = acharEntreTodos(cartao.get(), [](QQuickItem *item) { return item->inherits("QQuickScrollBar"); });
        QVERIFY(barra);
        QTRY_VERIFY(barra->property("size").toReal() < 1.0); // the column is taller than the card: it scrolls
        const QRectF ondeBarra = barra->mapRectToScene(QRectF(0, 0, barra->width(), barra->height()));
        QVERIFY(ondeBarra.width() > 0 && ondeBarra.right() <= cartao->mapToScene({cartao->width(), 0}).x());
        for (const QString &nome : {u"a"_s, u"b"_s}) {
            QQuickItem *item = acharPorNome(cartao.get(), nome);
            QVERIFY(item);
            const QRectF onde = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            QVERIFY2(
                onde.right() <= ondeBarra.left(),
                qPrintable(u"%1 ends at %2, the bar starts at %3"_s.arg(nome).arg(onde.right()).arg(ondeBarra.left())));
        }
    }

    // The mouse wheel over the scroll bar, in the card's margin, scrolls the form as it does over the fields.
    void wheelOverTheScrollBarScrollsTheForm()
    {
        std::unique_ptr<QQuickItem> cartao(
            load("import QtQuick.Layouts\nFormCard { width: 460; height: 300\n"
                 "    Repeater { model: 6; Input { label: \"Campo\"; Layout.fillWidth: true } }\n"
                 "}"));
        QVERIFY(cartao);
        QVERIFY(esperarLayout(m_window));
        QPointer<QQuickItem> barra
            = acharEntreTodos(cartao.get(), [](QQuickItem *item) { return item->inherits("QQuickScrollBar"); });
        QPointer<QQuickItem> rolagem
            = acharEntreTodos(cartao.get(), [](QQuickItem *item) { return item->inherits("QQuickFlickable"); });
        QVERIFY(barra && rolagem);
        QTRY_VERIFY(barra->property("size").toReal() < 1.0);
        QCOMPARE(rolagem->property("contentY").toReal(), 0.0);
        QTRY_VERIFY(semPopups(m_window)); // a dialog of an earlier test, still closing, would take the wheel

        const QPointF sobreABarra = barra->mapToScene(QPointF(barra->width() / 2, barra->height() / 2));
        QWheelEvent roda(sobreABarra, m_window->mapToGlobal(sobreABarra), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_window, &roda);
        QTRY_VERIFY(rolagem->property("contentY").toReal() > 0);
    }

    void themeChoiceIsStoredForTheNextRun()
    {
        const QString file = QDir(m_env->dataDir()).filePath(u"other.ini"_s);
        {
            AppTheme first(std::make_unique<QSettings>(file, QSettings::IniFormat));
            QCOMPARE(first.mode(), AppTheme::Mode::System); // nothing stored yet
            first.applyAndStore(true);
            QCOMPARE(first.mode(), AppTheme::Mode::Dark);
        }
        AppTheme next(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(next.mode(), AppTheme::Mode::Dark);
        next.applyAndStore(false);
        AppTheme third(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(third.mode(), AppTheme::Mode::Light);
    }
};

DROMIK_TEST_MAIN(TestUiKit)
#include "tst_ui_kit.moc"
