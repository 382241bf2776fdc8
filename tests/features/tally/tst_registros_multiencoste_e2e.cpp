// The multi-berth stoppages and occurrences through the program's own view against the sandbox: from the
// multi-berth hub a clerk opens the stoppage page for a started, positioned trip, chooses the reason whose
// stoppage is open (its start and observation come in), picks the end and completes it; then opens the
// occurrence page, chooses a type found by a piece of its name, the moment, and registers it.
#include "ocorrencia_multiencoste_tela.h"
#include "paralisacao_multiencoste_tela.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Reads the page's "model" property as the wanted type. The result is null both when the page is
// not in the window and when the property holds an object of another class, since qobject_cast
// checks the real type; callers therefore verify the pointer before using it.
template<class Tela> Tela *tela(QQuickWindow *window, const QString &pagina)
{
    QQuickItem *item = campo(window, pagina);
    return item ? qobject_cast<Tela *>(item->property("model").value<QObject *>()) : nullptr;
}

// The picker's timer button: "now".
QQuickItem *botaoAgora(QQuickWindow *window, const QString &picker)
{
    QQuickItem *item = campo(window, picker);
    // The button is found by the start of its class name, because QML adds a generated suffix such
    // as _QMLTYPE_12 to the types it defines, and an exact match would depend on that number.
    // Hidden buttons are passed over.
    return item ? acharEntreTodos(item,
                                  [](QQuickItem *i) {
                                      return i->isVisible()
                                          && QByteArray(i->metaObject()->className()).startsWith("TimerButton");
                                  })
                : nullptr;
}

// True means only that the button was found and clicked. The date reaches the model afterwards, so
// callers wait for it to become valid before going on.
bool agora(QQuickWindow *window, const QString &picker)
{
    QQuickItem *botao = botaoAgora(window, picker);
    if (!botao)
        return false;
    trazerParaATela(botao);
    clicar(window, botao);
    return true;
}

// REGISTRAR pressed, and the success dialog with `sucesso` come in: only an open one answers Enter.
bool registrarComSucesso(QQuickWindow *window, const QString &sucesso, const QString &fotos)
{
    QQuickItem *registrar = campo(window, u"registrar"_s);
    if (!registrar)
        return false;
    // The form may be taller than the window, so the button is brought into view before the click.
    trazerParaATela(registrar);
    clicar(window, registrar);
    if (!dialogoDiz(window, sucesso))
        return false;
    // The dialog is left open: closing it is up to the caller, which may want to test how it
    // closes.
    fotografar(window, fotos + u"-sucesso"_s);
    return true;
}

} // namespace

// Each row opens its own program window, goes through the hub to a page, fills the form and
// registers, then reads the bodies the sandbox server logged. Waits are made on the page's model
// and not on the pictures, so a value is compared only once the model has settled.
class TestRegistrosMultiencosteEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    bool abrirHub(QQuickWindow *window, const QString &usuario, const QString &fotos)
    {
        if (!abrirRota(window, usuario, u"tela-tally-multiencoste"_s, u"TallyMultiencoste"_s, {800, 900}))
            return false;
        // The type goes before the trip, since the trips listed are those of the chosen type.
        if (!escolherNaLista(window, u"tipoViagem"_s, u"FERROVIARIO"_s))
            return false;
        if (!escolherNaLista(window, u"viagem"_s, u"TREM-613"_s))
            return false;
        fotografar(window, fotos + u"-hub"_s);
        // The log is emptied once the hub is ready, so the later counts cover this row alone. The
        // sandbox outlives a row: without this, the second occurrence row would find two POSTs
        // where it expects one.
        m_sandbox->server.clearRequests();
        return true;
    }

private Q_SLOTS:
    // The sandbox lives across the rows: the first completes CHUVA's open stoppage, the second starts a new one
    // of another reason.
    void aStoppageIsCompletedOrRegistered_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("viagem");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<int>("idMotivo");
        QTest::addColumn<QString>("sucesso");

        // The supervisor's row expects the Spanish texts, the operator's the Portuguese ones. The
        // order of the rows matters: CHUVA's stoppage is open only until the first row completes
        // it.
        QTest::newRow("operador completes")
            << u"operador"_s << u"paralisacao-multiencoste-claro"_s << u"Viagem TREM-613"_s << u"CHUVA"_s << 5
            << u"Paralisação atualizada com sucesso"_s;
        QTest::newRow("supervisor registers")
            << u"supervisor"_s << u"paralisacao-multiencoste-escuro"_s << u"Viaje TREM-613"_s << u"ABERTURA DE VAGAO"_s
            << 2 << u"Interrupción registrada con éxito"_s;
    }

    void aStoppageIsCompletedOrRegistered()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, fotos);
        QFETCH(QString, viagem);
        QFETCH(QString, motivo);
        QFETCH(int, idMotivo);
        QFETCH(QString, sucesso);
        // The reason's id selects the branch: 5 (CHUVA) expects an open stoppage and an update, 2
        // a new record. Another row with id 5 would take the update branch too, though the
        // stoppage was already completed.
        const bool aberta = idMotivo == 5;

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirHub(window, usuario, fotos));
        clicar(window, campo(window, u"menu1"_s));
        QVERIFY(esperarPagina(window, u"ParalisacaoMultiencoste"_s));
        auto *model = tela<ParalisacaoMultiencosteTela>(window, u"ParalisacaoMultiencoste"_s);
        QVERIFY(model);
        // The reasons must have arrived before one can be chosen from the list.
        QTRY_VERIFY_WITH_TIMEOUT(!model->motivos().isEmpty() && !model->processando(), kEsperaMs);
        QVERIFY(mostra(window, viagem));
        fotografar(window, fotos + u"-aberta"_s);

        QVERIFY(escolherNoFormulario(window, u"motivo"_s, motivo, fotos + u"-motivos"_s));
        // Both conditions are awaited because the open stoppage, its observation and its start are
        // compared right after, with no wait of their own.
        QTRY_VERIFY_WITH_TIMEOUT(model->motivo() && !model->processando(), kEsperaMs);
        QCOMPARE(model->aberta().has_value(), aberta);
        if (aberta) {
            QCOMPARE(model->observacao(), u"Chuva forte sobre o pátio"_s);
            QCOMPARE(model->inicio(), QDateTime(QDate(2026, 3, 6), QTime(6, 10)));
        } else {
            // With no open stoppage nothing fills the start, so the clerk sets it with the timer
            // button.
            QVERIFY(agora(window, u"inicio"_s));
            QTRY_VERIFY_WITH_TIMEOUT(model->inicio().isValid(), kEsperaMs);
        }
        QVERIFY(agora(window, u"fim"_s));
        QTRY_VERIFY_WITH_TIMEOUT(model->fim().isValid(), kEsperaMs);
        fotografar(window, fotos + u"-preenchida"_s);

        QVERIFY(registrarComSucesso(window, sucesso, fotos));
        // Success empties the form: the reason and the end are gone although the dialog is still
        // open.
        QVERIFY(!model->motivo());
        QVERIFY(!model->fim().isValid());

        // Completing an open stoppage is a PUT that carries its id; a new one is a POST without an
        // id.
        const auto enviados
            = corposEnviados(m_sandbox->server, aberta ? "PUT" : "POST", "/TallyMultiencoste/Paralisacao");
        QCOMPARE(enviados.size(), size_t(1));
        const nlohmann::ordered_json &corpo = enviados.front();
        QCOMPARE(corpo.contains("id"), aberta);
        QCOMPARE(corpo.at("idviagem"), 613);
        QCOMPARE(corpo.at("idmotivoparalisacao"), idMotivo);
        // Only the taken-over start has a known value, 06:10 on 6 March 2026, and it must go back
        // unchanged. A new stoppage's start comes from the clock.
        if (aberta)
            QCOMPARE(corpo.at("dtinicio"), "2026-03-06T06:10:00.000");
        QCOMPARE(corpo.at("usuario"), usuario.toStdString());
    }

    void anOccurrenceIsRegistered_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("sucesso");
        // How the clerk closes the success dialog: its "Ok", Enter or Escape.
        QTest::addColumn<int>("fechar");

        // 0 stands for touching "Ok"; the other rows hold a Qt key code, which is never 0.
        QTest::newRow("operador, Ok") << u"operador"_s << u"ocorrencia-multiencoste-claro"_s
                                      << u"Ocorrência registrada com sucesso"_s << 0;
        QTest::newRow("supervisor, Enter") << u"supervisor"_s << u"ocorrencia-multiencoste-escuro"_s
                                           << u"Ocurrencia registrada con éxito"_s << int(Qt::Key_Return);
        QTest::newRow("operador, Escape") << u"operador"_s << u"ocorrencia-multiencoste-escape"_s
                                          << u"Ocorrência registrada com sucesso"_s << int(Qt::Key_Escape);
    }

    void anOccurrenceIsRegistered()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, fotos);
        QFETCH(QString, sucesso);
        QFETCH(int, fechar);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirHub(window, usuario, fotos));
        clicar(window, campo(window, u"menu3"_s));
        QVERIFY(esperarPagina(window, u"OcorrenciaMultiencoste"_s));
        auto *model = tela<OcorrenciaMultiencosteTela>(window, u"OcorrenciaMultiencoste"_s);
        QVERIFY(model);
        QTRY_VERIFY_WITH_TIMEOUT(!model->tipos().isEmpty() && !model->processando(), kEsperaMs);
        fotografar(window, fotos + u"-aberta"_s);

        QVERIFY(escolherNoFormulario(window, u"tipo"_s, u"FALTA DE ENERGIA"_s));
        QVERIFY(agora(window, u"dataOcorrencia"_s));
        QTRY_VERIFY_WITH_TIMEOUT(model->dataOcorrencia().isValid(), kEsperaMs);
        fotografar(window, fotos + u"-preenchida"_s);

        QVERIFY(registrarComSucesso(window, sucesso, fotos));
        const QObject *navigator = window->findChild<QObject *>(u"navigator"_s);
        QVERIFY(navigator);
        // The page count is taken while the dialog is still open, as the baseline for the check
        // after it closes.
        const int paginas = navigator->property("depth").toInt();
        if (fechar == 0)
            QVERIFY(tocarTexto(window, u"Ok"_s));
        else
            QTest::keyClick(window, Qt::Key(fechar));
        QTRY_VERIFY_WITH_TIMEOUT(!model->dialogoAberto(), kEsperaMs);
        QVERIFY(!model->tipo());
        // The key closed the dialog only: the clerk stays on the form. A key the page took as well would have
        // started its way back at once (one page fewer, the navigator busy); two more frames give a late one
        // its turn.
        QVERIFY(esperarQuadro(window));
        QVERIFY(esperarQuadro(window));
        QCOMPARE(navigator->property("depth").toInt(), paginas);
        QVERIFY(!navigator->property("busy").toBool());
        QVERIFY(campo(window, u"OcorrenciaMultiencoste"_s));

        const auto enviados = corposEnviados(m_sandbox->server, "POST", "/TallyMultiencoste/Ocorrencia");
        // Counted after the dialog closed, so this also shows that the closing key did not send
        // the form a second time.
        QCOMPARE(enviados.size(), size_t(1));
        const nlohmann::ordered_json &corpo = enviados.front();
        QCOMPARE(corpo.at("idviagem"), 613);
        QCOMPARE(corpo.at("idtipoocorrencia"), 3);
        QCOMPARE(corpo.at("usuario"), usuario.toStdString());
    }
};

// The test class lives in this .cpp, so its moc output is included after it; Qt Test finds the
// slots and their _data functions through that meta-object.
DROMIK_TEST_MAIN(TestRegistrosMultiencosteEndToEnd)
#include "tst_registros_multiencoste_e2e.moc"
