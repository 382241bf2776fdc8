// Loading interruptions through the program's own view against the sandbox: a clerk opens "Interrupções"
// from the menu, picks the trip and the hold whose stoppage is open, finishes it, finds a cause by a search
// without accents, picks level and crane, types a remark and starts a new stoppage, which the screen then
// shows open; a hold without period data shows the planner warning. A cause is chosen by the keyboard alone.
// A second clerk, in Spanish and the dark theme, starts and finishes one on a free hold.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The two POST paths by which the fake server's recorded requests are picked out. The first test
// clears the record before each click, so a count of one means that click sent exactly one
// request.
const char *const caminhoIniciar = "/planejador/api/CadastroFatos/IniciarParalisacaoFato";
const char *const caminhoFinalizar = "/planejador/api/CadastroFatos/FinalizarParalisacaoFato";

bool abrirTela(QQuickWindow *window, const QString &usuario)
{
    return abrirRota(window, usuario, u"tela-interrupcao-embarque"_s, u"InterrupcaoEmbarque"_s, {900, 1000});
}

// Scrolls the item into view before the click, because a click is a mouse event at a place in the
// window. The item must exist by now: the callers check or wait for it first.
void clicarEm(QQuickWindow *window, const QString &nome)
{
    QQuickItem *item = campo(window, nome);
    trazerParaATela(item);
    clicar(window, item);
}

void digitarEm(QQuickWindow *window, const QString &nome, const QString &texto)
{
    digitarNoCampo(window, campo(window, nome), texto);
}

// A missing item counts as disabled, so a negated check also passes while the field is absent.
// isEnabled() is the effective state: it is false too when a parent item is disabled.
bool habilitado(QQuickWindow *window, const QString &nome)
{
    QQuickItem *item = campo(window, nome);
    return item && item->isEnabled();
}

} // namespace

// The tests share one kind of fixture but not their holds: the first works on holds 2 and 4 of
// trip 95, the keyboard rows on hold 1 and the Spanish clerk on another trip. The keyboard test
// stops before INICIAR is clicked, so both of its rows can use the same hold.
class TestInterrupcaoEmbarqueEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aClerkFinishesAStoppageAndStartsAnother()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, u"operador"_s));
        QVERIFY(!habilitado(window, u"iniciar"_s));
        QVERIFY(!habilitado(window, u"finalizar"_s));
        fotografar(window, u"interrupcao-claro-vazio"_s);

        QVERIFY(escolherNaLista(window, u"viagem"_s, u"MV Aurora Austral - 095/26"_s, u"interrupcao-claro-viagens"_s));
        QVERIFY(escolherNaSelecao(window, u"porao"_s, u"Porão 2"_s));

        // The stoppage open on hold 2: its card, its remark read-only, the end time, only FINALIZAR.
        QTRY_VERIFY(campo(window, u"fatoAberto"_s));
        QVERIFY(acharPorTexto(window->contentItem(), u"Aberta desde 14/12 22:30"_s));
        QVERIFY(acharPorTexto(window->contentItem(), u"Chuva"_s));
        QVERIFY(acharPorTexto(window->contentItem(), u"Término"_s));
        // This remark comes from the open stoppage, not from typing. The same text must appear in
        // the finish request below.
        QCOMPARE(campo(window, u"observacao"_s)->property("text").toString(), u"Chuva forte na proa"_s);
        QVERIFY(!habilitado(window, u"observacao"_s));
        QVERIFY(!habilitado(window, u"buscaCausa"_s));
        QVERIFY(!habilitado(window, u"iniciar"_s));
        QVERIFY(habilitado(window, u"finalizar"_s));
        fotografar(window, u"interrupcao-claro-aberta"_s);

        // Drops what opening the screen and choosing the hold have sent, so that the size check
        // below counts the finish alone.
        m_sandbox->server.clearRequests();
        clicarEm(window, u"finalizar"_s);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Interrupção finalizada."_s));
        // The card goes away some time after the click, hence the second wait. Checking at once
        // could still find the old stoppage.
        QTRY_VERIFY(!campo(window, u"fatoAberto"_s));
        const std::vector<nlohmann::ordered_json> fins = corposEnviados(m_sandbox->server, "POST", caminhoFinalizar);
        QCOMPARE(fins.size(), size_t(1));
        // 721 is the stoppage and 712 the loading record it belongs to. The start further down
        // must carry 712 again, since the hold and its record have not changed.
        QCOMPARE(fins[0]["ID"], 721);
        QCOMPARE(fins[0]["IDAPONTAMENTO"], 712);
        QCOMPARE(fins[0]["OBSERVACAO"], "Chuva forte na proa");
        QCOMPARE(fins[0]["USUARIO"], "operador");

        // Free now: search without the accent, pick the cause, the deck and crane 2, a remark.
        QTRY_VERIFY(habilitado(window, u"buscaCausa"_s));
        // The field showed the finished stoppage's remark a moment ago. It must be empty now, or
        // that text would go out with the next stoppage.
        QCOMPARE(campo(window, u"observacao"_s)->property("text").toString(), QString());
        QVERIFY(!habilitado(window, u"iniciar"_s));
        // Without accents and case, "agua" is found in both "AGUARDANDO CARGA" and "Água no
        // porão", while "Chuva" has to leave the list. Waiting for both changes makes sure the
        // filtered rows are there before one is clicked.
        digitarEm(window, u"buscaCausa"_s, u"agua"_s);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"AGUARDANDO CARGA"_s));
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), u"Chuva"_s));
        // A list may destroy its row items when its content changes. QPointer turns null in that
        // case instead of dangling.
        QPointer<QQuickItem> agua = acharPorTexto(window->contentItem(), u"Água no porão"_s);
        QVERIFY(agua);
        clicar(window, agua);
        QTRY_VERIFY(habilitado(window, u"iniciar"_s));
        QVERIFY(escolherNaSelecao(window, u"nivel"_s, u"Convés"_s));
        QVERIFY(escolherNaSelecao(window, u"grua"_s, u"Guindaste 2"_s));
        digitarEm(window, u"observacao"_s, u"Bomba de esgoto ligada"_s);
        trazerParaATela(campo(window, u"iniciar"_s));
        fotografar(window, u"interrupcao-claro-pronta"_s);

        m_sandbox->server.clearRequests();
        clicarEm(window, u"iniciar"_s);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Interrupção iniciada no porão 2."_s));
        QTRY_VERIFY(campo(window, u"fatoAberto"_s));
        QVERIFY(acharPorTexto(window->contentItem(), u"Água no porão"_s));
        QCOMPARE(campo(window, u"observacao"_s)->property("text").toString(), u"Bomba de esgoto ligada"_s);
        const std::vector<nlohmann::ordered_json> inicios = corposEnviados(m_sandbox->server, "POST", caminhoIniciar);
        QCOMPARE(inicios.size(), size_t(1));
        // DE comes from the running clock, so its form alone is checked: date, "T" and time to the
        // second, with no milliseconds and no zone, as the pattern is anchored at both ends.
        QVERIFY(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"_s)
                    .match(QString::fromStdString(inicios[0]["DE"].get<std::string>()))
                    .hasMatch());
        // With DE taken out, the rest can be compared exactly. ordered_json keeps the order of
        // insertion, so comparing the dumps also fixes the order of the keys and their types.
        nlohmann::ordered_json resto = inicios[0];
        resto.erase("DE");
        const nlohmann::ordered_json esperado{{"IDAPONTAMENTO", 712},
                                              {"IDVIAGEM", 95},
                                              {"IDPORAO", 702},
                                              {"IDTIPOEVENTO", 754},
                                              {"NIVEL", "CUBIERTA"},
                                              {"CRANE", 2},
                                              {"OBSERVACAO", "Bomba de esgoto ligada"},
                                              {"USUARIO", "operador"}};
        QCOMPARE(resto.dump(), esperado.dump());
        // Level and crane stay for the next one.
        QCOMPARE(acharEntreTodos(campo(window, u"grua"_s), [](QQuickItem *i) { return i->inherits("QQuickComboBox"); })
                     ->property("displayText")
                     .toString(),
                 u"Guindaste 2"_s);
        fotografar(window, u"interrupcao-claro-iniciada"_s);

        // Hold 4 has no period data in the planner.
        QVERIFY(escolherNaSelecao(window, u"porao"_s, u"Porão 4"_s));
        // The warning arrives with the answer for the hold, so it is waited for. After it, the
        // search and both actions must be shut.
        QTRY_VERIFY(campo(window, u"semPeriodo"_s));
        QVERIFY(!habilitado(window, u"buscaCausa"_s));
        QVERIFY(!habilitado(window, u"iniciar"_s));
        QVERIFY(!habilitado(window, u"finalizar"_s));
        trazerParaATela(campo(window, u"semPeriodo"_s));
        fotografar(window, u"interrupcao-claro-sem-periodo"_s);
    }

    // The keyboard alone chooses a cause: Tab from the search reaches the first cause (the group headers take
    // none), Enter or Space chooses the row that has the keyboard, and INICIAR lights.
    void aCauseIsChosenByTheKeyboard_data()
    {
        // Each key goes with the text a real keyboard event would carry, as a control may react to
        // either.
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Enter") << int(Qt::Key_Return) << u"\r"_s;
        QTest::newRow("Space") << int(Qt::Key_Space) << u" "_s;
    }

    void aCauseIsChosenByTheKeyboard()
    {
        QFETCH(int, tecla);
        QFETCH(QString, texto);
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, u"operador"_s));
        QVERIFY(escolherNaLista(window, u"viagem"_s, u"MV Aurora Austral - 095/26"_s));
        QVERIFY(escolherNaSelecao(window, u"porao"_s, u"Porão 1"_s));
        QTRY_VERIFY(habilitado(window, u"buscaCausa"_s));
        QVERIFY(!habilitado(window, u"iniciar"_s));

        // The named field wraps the real text input. The focus has to go to that inner item, or
        // Tab would not start from where the clerk types.
        auto *busca = campo(window, u"buscaCausa"_s)->property("editor").value<QQuickItem *>();
        busca->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(busca->hasActiveFocus());
        QPointer<QQuickItem> causa;
        // Other controls may take the focus between the search and the list, so up to three Tabs
        // are allowed. The loop ends at the first item named "causa".
        for (int i = 0; i < 3 && !causa; ++i) {
            teclar(window, Qt::Key_Tab);
            QQuickItem *focado = window->activeFocusItem();
            if (focado && focado->objectName() == u"causa"_s)
                causa = focado;
        }
        QVERIFY2(causa, "Tab from the search reaches no cause");
        // Having the keyboard focus must not choose the row yet; otherwise the key press below
        // would prove nothing.
        QVERIFY(!causa->property("highlighted").toBool());
        const QString escolhida = causa->property("text").toString();

        teclar(window, tecla, texto);
        QTRY_VERIFY(habilitado(window, u"iniciar"_s));
        QTRY_VERIFY(causa->property("highlighted").toBool());
        // The same item must still show the same cause, which rules out that the list reused it
        // for another row.
        QCOMPARE(causa->property("text").toString(), escolhida);
    }

    void aSpanishClerkStartsAndFinishesOnAFreeHold()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, u"supervisor"_s));
        QVERIFY(escolherNaLista(window, u"viagem"_s, u"MV Bahia Serena - 096/26"_s));
        // A vessel without cranes offers only "no crane".
        QQuickItem *gruas
            = acharEntreTodos(campo(window, u"grua"_s), [](QQuickItem *i) { return i->inherits("QQuickComboBox"); });
        // The count settles once the vessel's answer is in, hence the retry. One entry means that
        // no crane number is offered.
        QTRY_COMPARE(gruas->property("count").toInt(), 1);
        QVERIFY(escolherNaSelecao(window, u"porao"_s, u"Bodega 1"_s));
        QTRY_VERIFY(habilitado(window, u"buscaCausa"_s));
        // The causes without a group close the list.
        QMetaObject::invokeMethod(campo(window, u"listaCausas"_s), "positionViewAtEnd");
        // A list view creates items just for the rows near its visible part, so this header can be
        // found only after scrolling to the end. The scroll back to the beginning below is needed
        // for "Niebla" for the same reason.
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"SIN GRUPO"_s));
        QMetaObject::invokeMethod(campo(window, u"listaCausas"_s), "positionViewAtBeginning");
        QPointer<QQuickItem> niebla = nullptr;
        // The assignment stands inside the macro so that each retry looks the row up again. A
        // single lookup could run before the list has rebuilt its first rows.
        QTRY_VERIFY((niebla = acharPorTexto(window->contentItem(), u"Niebla"_s)) != nullptr);
        clicar(window, niebla);
        QTRY_VERIFY(habilitado(window, u"iniciar"_s));
        fotografar(window, u"interrupcao-escuro-pronta"_s);

        clicarEm(window, u"iniciar"_s);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Interrupción iniciada en la bodega 1."_s));
        QTRY_VERIFY(campo(window, u"fatoAberto"_s));
        // While a stoppage is open the time field is labelled as an end. Once it is finished, the
        // last check of the test waits for "Inicio" to return.
        QVERIFY(acharPorTexto(window->contentItem(), u"Término"_s));
        trazerParaATela(campo(window, u"fatoAberto"_s));
        fotografar(window, u"interrupcao-escuro-aberta"_s);

        clicarEm(window, u"finalizar"_s);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Interrupción finalizada."_s));
        QTRY_VERIFY(!campo(window, u"fatoAberto"_s));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Inicio"_s));
    }
};

DROMIK_TEST_MAIN(TestInterrupcaoEmbarqueEndToEnd)
#include "tst_interrupcao_embarque_e2e.moc"
