// The unit bar-code field: the code rule, the read-time meter on an injected clock, and the field's
// confirmation rules and queue with a recording UI port and owners that finish when the test says so.
#include "components/leitura/unit_input_controller.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "support/fake_ui_port.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "utils/medidor_leitura_unit.h"
#include "utils/unit_code.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Lets a test decide when an owner's confirmation finishes.
// A meter script: at each instant in milliseconds, the field's text.
using Passos = QList<QPair<qint64, QString>>;

// The exact Portuguese toast for a refused code. Tests that compare against it need the locale to
// be pt when the toast is raised, which initTestCase() sets for the whole run.
const QString invalidaPt = u"Unit inválida: use de 1 a 30 caracteres, sem tab ou quebra de linha."_s;

// The unit field under the window's dialogs, as a screen has it.
const QByteArray campoSobDialogos = "import QtQuick\n"
                                    "import QtQuick.Controls\n"
                                    "import Dromik\n"
                                    "ApplicationWindow {\n"
                                    "    width: 600; height: 400; visible: true\n"
                                    "    UnitStandardInput { objectName: \"unit\"; width: 300; focus: true }\n"
                                    "    DialogHost { id: dialogos }\n"
                                    "    Connections {\n"
                                    "        target: UiPort\n"
                                    "        function onDialogRequested(request: DialogRequest) {\n"
                                    "            dialogos.open(request)\n"
                                    "        }\n"
                                    "    }\n"
                                    "}\n";

// The unit field alone, with the keyboard.
const QByteArray campoSozinho = "import QtQuick\n"
                                "import Dromik\n"
                                "Window {\n"
                                "    width: 400; height: 200; visible: true\n"
                                "    UnitStandardInput { objectName: \"unit\"; width: 300; focus: true }\n"
                                "}\n";

// An owner that records each code when it starts and when it ends; codes listed in `seguros` wait for
// their gate, codes in `falhas` throw.
struct Dono {
    // Holds "inicio X" when the confirmation of X starts and "fim X" when it ends. A code that
    // throws leaves its "inicio" without a "fim", and the order of entries shows whether two
    // confirmations overlapped.
    QStringList eventos;
    // The gates stay here after they are opened, because a suspended confirmation and the test
    // both point at them. The owner has to outlive both uses.
    std::map<QString, std::unique_ptr<Portao>> seguros;
    QStringList falhas;

    // Creates a closed gate for the code and hands it to the test. It must be called before the
    // code is confirmed, since the callback looks for the gate once, at its start. A second call
    // for the same code destroys the first gate and leaves the earlier reference dangling.
    Portao &segurar(const QString &codigo)
    {
        auto &portao = seguros[codigo];
        portao = std::make_unique<Portao>();
        return *portao;
    }

    // The lambda captures `this`, so the owner must outlive every confirmation it started. As the
    // lambda is itself a coroutine, its capture lives in the lambda object and not in the
    // coroutine frame: whoever runs it has to keep the callable alive until the task ends, even if
    // the callback is swapped or the field destroyed while it waits at a gate.
    UnitInputController::AoConfirmar callback()
    {
        return [this](QString codigo) -> QCoro::Task<> {
            eventos << u"inicio "_s + codigo;
            if (const auto it = seguros.find(codigo); it != seguros.end()) {
                Portao *portao = it->second.get();
                // Waits for the next emission of the signal, so a test should open the gate only
                // after "inicio" has been recorded. An emission before this point would not be
                // seen and the confirmation would hang.
                co_await qCoro(portao, &Portao::aberto);
            }
            // Checked after the gate, so a code that is both held and listed here fails only when
            // the gate opens, with other codes already queued behind it.
            if (falhas.contains(codigo))
                throw std::runtime_error("recusado");
            eventos << u"fim "_s + codigo;
        };
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot with a `_data` twin once per row. The class
// sits in a .cpp and uses Q_OBJECT, which is why the moc output is included at the end.
class TestUnitInput : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase() and shared by all tests. Most tests use a FakeUiPort of their
    // own; the dialog test goes through this environment's port, because the QML scene listens to
    // that one.
    std::unique_ptr<QmlEnvironment> m_env;

    // Changes the locale on the shared settings, so it outlasts the test that calls it. A test
    // that switches language must put pt back.
    static void idioma(const QString &codigo)
    {
        FlavorConfig::instance()->values.settingsController->changeLocale(codigo);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<QmlEnvironment>();
        idioma(u"pt"_s);
    }

    // An empty optional means the code is refused. The rows fix the order of the rule: trim
    // spaces, tabs, CR and LF from both ends, then refuse what is empty, longer than 30 or still
    // holds a tab or line break.
    void normaliza_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<std::optional<QString>>("esperado");
        const QString trinta(30, u'A');
        QTest::newRow("blanks and CR LF at the ends") << u"  A11B010101\r\n"_s << std::optional(u"A11B010101"_s);
        QTest::newRow("tabs and LF at the ends") << u"\t\nabc\t"_s << std::optional(u"abc"_s);
        QTest::newRow("space inside kept, case kept") << u"ab 12"_s << std::optional(u"ab 12"_s);
        QTest::newRow("non-breaking space at an end stays") << u"\u00A0X"_s << std::optional(u"\u00A0X"_s);
        QTest::newRow("form feed at an end stays") << u"X\f"_s << std::optional(u"X\f"_s);
        // 32 characters before trimming and 30 after it: the limit applies to the trimmed code.
        QTest::newRow("30 units") << u" "_s + trinta + u"\n"_s << std::optional(trinta);
        QTest::newRow("31 units") << trinta + u"B"_s << std::optional<QString>();
        // Length is counted in QChar units: 28 letters plus the surrogate pair of one emoji make
        // 30, just within the limit.
        QTest::newRow("non-BMP counts two: 29 + 1")
            << QString(28, u'A') + u"\U0001F600"_s << std::optional(QString(28, u'A') + u"\U0001F600"_s);
        // 29 letters plus a surrogate pair make 31 units, so the code is refused although a reader
        // sees only 30 characters.
        QTest::newRow("non-BMP counts two: 29 + 2") << QString(29, u'A') + u"\U0001F600"_s << std::optional<QString>();
        QTest::newRow("tab inside") << u"AB\tCD"_s << std::optional<QString>();
        QTest::newRow("CR inside") << u"AB\rCD"_s << std::optional<QString>();
        QTest::newRow("LF inside") << u"AB\nCD"_s << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
        QTest::newRow("only blanks") << u" \t\r\n "_s << std::optional<QString>();
    }

    void normaliza()
    {
        QFETCH(QString, texto);
        QFETCH(std::optional<QString>, esperado);
        // Comparing the optionals keeps "refused" apart from an accepted empty string, which the
        // rule never expects.
        QCOMPARE(normalizarCodigoUnit(texto), esperado);
    }

    // Each row: the script fed to the meter, the code asked about and the answers expected, oldest first.
    void medidor_data()
    {
        QTest::addColumn<Passos>("passos");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QList<bool>>("digitada");
        // First text at 1000, cleared at 1099: 99 ms is under the limit of 100, so the first
        // answer is false. That answer uses up the record, and the second question falls back to
        // true, the answer for an unknown code.
        QTest::newRow("cleared after 99 ms: scanned")
            << Passos{{1000, u"A"_s}, {1050, u"A11B010101"_s}, {1099, QString()}} << u"A11B010101"_s
            << QList<bool>{false, true};
        // 1100 - 1000 = 100, which is not below the limit: a read counts as scanned only when it
        // is strictly faster.
        QTest::newRow("cleared after exactly 100 ms: typed")
            << Passos{{1000, u"A"_s}, {1100, QString()}} << u"A"_s << QList<bool>{true};
        // From the first character the read took 150 ms and counts as typed. Measured from the
        // last change it would be 55 ms and pass for a scan.
        QTest::newRow("measured from the first character, not the last")
            << Passos{{0, u"A"_s}, {95, u"AB"_s}, {150, QString()}} << u"AB"_s << QList<bool>{true};
        QTest::newRow("never seen: typed") << Passos{} << u"A"_s << QList<bool>{true};
        QTest::newRow("stored under the trimmed code")
            << Passos{{0, u"  abc\r\n"_s}, {10, QString()}} << u"abc"_s << QList<bool>{false, true};
        // The text breaks the code rule because of the inner tab, so its 10 ms read leaves no
        // record and the question gets the default answer, typed.
        QTest::newRow("invalid text records nothing")
            << Passos{{0, u"a\tb"_s}, {10, QString()}} << u"a\tb"_s << QList<bool>{true};
        // Two records under one code, 500 ms and then 20 ms. They are answered in that order, true
        // then false, and the third true is the default once both are used up.
        QTest::newRow("erased by hand, then scanned: oldest first")
            << Passos{{0, u"X1"_s}, {500, QString()}, {600, u"X1"_s}, {620, QString()}} << u"X1"_s
            << QList<bool>{true, false, true};
        // The reads last 20 ms and 300 ms, giving false then true. The last true comes from the
        // empty record list.
        QTest::newRow("scanned, then typed: oldest first")
            << Passos{{0, u"X1"_s}, {20, QString()}, {100, u"X1"_s}, {400, QString()}} << u"X1"_s
            << QList<bool>{false, true, true};
        // The difference is 10 - 5000 = -4990, which is below 100. A plain "less than the limit"
        // check would call it a scan, so a negative time has to be ruled out separately.
        QTest::newRow("a clock that steps back counts as typed")
            << Passos{{5000, u"Z9"_s}, {10, QString()}} << u"Z9"_s << QList<bool>{true};
    }

    // Plays the script by moving the clock before each text is recorded, then asks about the same
    // code once per expected answer. Asking changes the meter, as each question consumes the
    // oldest record, so the number and order of the questions matter.
    void medidor()
    {
        QFETCH(Passos, passos);
        QFETCH(QString, codigo);
        QFETCH(QList<bool>, digitada);
        qint64 agora = 0;
        // The clock reads `agora` by reference, so assigning to the variable is all it takes to
        // move time. The variable is declared first and therefore outlives the meter.
        MedidorLeituraUnit medidor([&agora] { return agora; });
        for (const auto &[instante, texto] : std::as_const(passos)) {
            agora = instante;
            medidor.registrarTexto(texto);
        }
        for (const bool esperado : std::as_const(digitada))
            QCOMPARE(medidor.foiDigitada(codigo, 100), esperado);
    }

    // LENTO runs from 0 to 300 ms, RAPIDO from 300 to 310 ms. Asking in the reverse order of the
    // reads shows that records are kept by code and not in one common queue. The default limit is
    // used here.
    void medidorSeparaCodigos()
    {
        qint64 agora = 0;
        MedidorLeituraUnit medidor([&agora] { return agora; });
        medidor.registrarTexto(u"LENTO"_s);
        agora = 300;
        medidor.registrarTexto(QString());
        medidor.registrarTexto(u"RAPIDO"_s);
        agora = 310;
        medidor.registrarTexto(QString());
        QVERIFY(!medidor.foiDigitada(u"RAPIDO"_s));
        QVERIFY(medidor.foiDigitada(u"LENTO"_s));
    }

    void medidorPadraoEhMonotonico()
    {
        const MedidorLeituraUnit::Relogio relogio = MedidorLeituraUnit::relogioMonotonico();
        const qint64 antes = relogio();
        // Equality is allowed because both readings can fall within the same millisecond.
        QVERIFY(relogio() >= antes);
        // No wait between the two steps: a real scan-speed read.
        MedidorLeituraUnit medidor;
        medidor.registrarTexto(u"A11B010101"_s);
        medidor.registrarTexto(QString());
        QVERIFY(!medidor.foiDigitada(u"A11B010101"_s));
    }

    // The meter sees the field's own clearing; the user-edit callback sees only the user's edits.
    void medidorVeLimpezaDoCampo()
    {
        FakeUiPort ui;
        qint64 agora = 0;
        MedidorLeituraUnit medidor([&agora] { return agora; });
        UnitInputController campo(false, &ui);
        QStringList editados;
        campo.setAoMudar([&editados](QString texto) { editados << texto; });
        Dono dono;
        campo.setAoConfirmar(dono.callback());
        // textChanged carries the controller's own clearing as well as the user's edits, and the
        // meter needs that final empty text to close a read. The callback given to setAoMudar
        // would not do, as it does not report the clearing.
        connect(&campo, &UnitInputController::textChanged, &campo,
                [&medidor](const QString &texto) { medidor.registrarTexto(texto); });

        campo.editar(u"A1"_s);
        agora = 40;
        campo.editar(u"A11B"_s);
        agora = 60;
        // Enter clears the field at 60 ms. With the first character at 0 ms the read lasted 60 ms,
        // so the meter must report A11B as scanned.
        campo.terminarEdicao();

        QCOMPARE(campo.text(), QString());
        QCOMPARE(editados, (QStringList{u"A1"_s, u"A11B"_s}));
        QCOMPARE(dono.eventos, (QStringList{u"inicio A11B"_s, u"fim A11B"_s}));
        QVERIFY(!medidor.foiDigitada(u"A11B"_s));
    }

    // An empty list of confirmed codes marks a refused text, for which enter() expects one toast.
    void enter_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("confirmados");
        QTest::newRow("trimmed ends") << u"  A11B010101\r\n"_s << QStringList{u"A11B010101"_s};
        QTest::newRow("space inside, small letters") << u"a1 b2"_s << QStringList{u"a1 b2"_s};
        QTest::newRow("31 characters") << QString(31, u'X') << QStringList{};
        QTest::newRow("blank") << u"   "_s << QStringList{};
        QTest::newRow("empty field") << QString() << QStringList{};
        QTest::newRow("tab inside") << u"AB\tCD"_s << QStringList{};
    }

    void enter()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, confirmados);
        FakeUiPort ui;
        UnitInputController campo(false, &ui);
        QStringList recebidos;
        // This coroutine never suspends, and a QCoro task starts running when it is called. The
        // confirmation is thus over when terminarEdicao() returns, and the results can be compared
        // without running the event loop.
        campo.setAoConfirmar([&recebidos](QString codigo) -> QCoro::Task<> {
            recebidos << codigo;
            co_return;
        });

        campo.editar(texto);
        campo.terminarEdicao();

        QCOMPARE(recebidos, confirmados);
        // The field is emptied in both cases: a refused text does not stay behind to be mixed with
        // the next read.
        QCOMPARE(campo.text(), QString());
        if (confirmados.isEmpty()) {
            QCOMPARE(ui.toasts.size(), 1);
            QCOMPARE(ui.toasts.front().texto, invalidaPt);
            QCOMPARE(ui.toasts.front().duracaoMs, 3000);
        } else {
            QVERIFY(ui.toasts.isEmpty());
        }
    }

    void toastNoIdiomaAtual_data()
    {
        QTest::addColumn<QString>("codigoIdioma");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("pt") << u"pt"_s << invalidaPt;
        QTest::newRow("es") << u"es"_s
                            << u"Unit inválida: use de 1 a 30 caracteres, sin tabulación ni salto de línea."_s;
        QTest::newRow("en") << u"en"_s << u"Invalid unit: use 1 to 30 characters, with no tab or line break."_s;
    }

    void toastNoIdiomaAtual()
    {
        QFETCH(QString, codigoIdioma);
        QFETCH(QString, esperado);
        idioma(codigoIdioma);
        FakeUiPort ui;
        UnitInputController campo(false, &ui);
        campo.setAoConfirmar([](QString) -> QCoro::Task<> { co_return; });
        campo.terminarEdicao();
        // Put back before the comparisons, because a failing QCOMPARE returns from the test at
        // once and would leave the other language to the tests that follow. The toast already
        // holds its text by now.
        idioma(u"pt"_s);
        QCOMPARE(ui.toasts.size(), 1);
        QCOMPARE(ui.toasts.front().texto, esperado);
    }

    // Each row: the user's edits in order ("<enter>" for Enter), the flags, what is handed on.
    void regrasDeConfirmacao_data()
    {
        QTest::addColumn<bool>("dezCaracteres");
        QTest::addColumn<bool>("aoMudar");
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QStringList>("confirmados");
        QTest::addColumn<int>("toasts");
        const QString enter = u"<enter>"_s;
        // The first edit has nine characters and only waits. The tenth confirms without Enter and
        // empties the field, so the scanner's trailing Enter must neither confirm again nor raise
        // the toast for an empty read.
        QTest::newRow("ten: the tenth character confirms, Enter after does nothing")
            << true << false << QStringList{u"A11B01010"_s, u"A11B010101"_s, enter} << QStringList{u"A11B010101"_s}
            << 0;
        QTest::newRow("ten: eight characters and Enter never confirm")
            << true << false << QStringList{u"A11B0101"_s, enter} << QStringList{} << 0;
        // Two blanks plus eight characters make ten, which triggers the confirmation. The code
        // handed on is the trimmed one, with eight.
        QTest::newRow("ten: raw count, blanks included")
            << true << false << QStringList{u"  A11B0101"_s} << QStringList{u"A11B0101"_s} << 0;
        // The trigger is a length of exactly ten. A paste that jumps from zero to eleven passes
        // over it, and in this mode Enter does not confirm either.
        QTest::newRow("ten: eleven characters at once do not confirm")
            << true << false << QStringList{u"A11B0101011"_s, enter} << QStringList{} << 0;
        QTest::newRow("without ten: ten characters wait for Enter")
            << false << false << QStringList{u"A11B010101"_s} << QStringList{} << 0;
        // The edit back to empty text is neither confirmed nor refused: two codes and no toast
        // from three edits.
        QTest::newRow("on change: every edit with text")
            << false << true << QStringList{u"A"_s, u"B "_s, QString()} << QStringList{u"A"_s, u"B"_s} << 0;
        QTest::newRow("on change: Enter on the empty field does nothing")
            << false << true << QStringList{enter} << QStringList{} << 0;
        // A blank is text, unlike the empty edit above, so it goes through the code rule and is
        // refused with a toast.
        QTest::newRow("on change: a blank edit is refused")
            << false << true << QStringList{u" "_s} << QStringList{} << 1;
        QTest::newRow("ten and on change: Enter still does nothing")
            << true << true << QStringList{enter} << QStringList{} << 0;
    }

    void regrasDeConfirmacao()
    {
        QFETCH(bool, dezCaracteres);
        QFETCH(bool, aoMudar);
        QFETCH(QStringList, acoes);
        QFETCH(QStringList, confirmados);
        QFETCH(int, toasts);
        FakeUiPort ui;
        UnitInputController campo(dezCaracteres, &ui);
        campo.setConfirmOnChange(aoMudar);
        QStringList recebidos;
        campo.setAoConfirmar([&recebidos](QString codigo) -> QCoro::Task<> {
            recebidos << codigo;
            co_return;
        });
        // The edits go through editar(), as the user's typing does. Everything is finished when
        // the loop ends, since the callback never suspends.
        for (const QString &acao : std::as_const(acoes)) {
            if (acao == u"<enter>")
                campo.terminarEdicao();
            else
                campo.editar(acao);
        }
        QCOMPARE(recebidos, confirmados);
        QCOMPARE(ui.toasts.size(), toasts);
        // Checked only where a code was confirmed. Rows that confirm nothing make no promise about
        // what stays in the field.
        if (!confirmados.isEmpty())
            QCOMPARE(campo.text(), QString());
    }

    // The scanner's Enter after a ten-character read is spent by the field: the next Enter is free to close
    // a dialog over the screen.
    void enterDoScannerSoUmaVez_data()
    {
        QTest::addColumn<bool>("aoMudar");
        QTest::newRow("ten") << false;
        QTest::newRow("ten and on change") << true;
    }

    void enterDoScannerSoUmaVez()
    {
        QFETCH(bool, aoMudar);
        FakeUiPort ui;
        UnitInputController campo(true, &ui);
        campo.setConfirmOnChange(aoMudar);
        campo.setAoConfirmar([](QString) -> QCoro::Task<> { co_return; });
        // Before any read there is no Enter to expect, so the field does not claim the key.
        QVERIFY(!campo.enterConfirma());
        campo.editar(u"A11B010101"_s);
        // The field is already empty here, yet the Enter still belongs to it: it is the one the
        // scanner sends after the ten characters.
        QVERIFY(campo.enterConfirma());
        campo.terminarEdicao();
        QVERIFY(!campo.enterConfirma());
    }

    void semConfirmacaoEnterSoAparaAsPontas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("toasts");
        // The raw text has nine characters, so it stays clear of the ten-character trigger that
        // this controller has switched on.
        QTest::newRow("valid: trimmed in place") << u"  A11B \r\n"_s << u"A11B"_s << 0;
        QTest::newRow("invalid: kept, toast") << u"A\tB"_s << u"A\tB"_s << 1;
    }

    void semConfirmacaoEnterSoAparaAsPontas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, campo);
        QFETCH(int, toasts);
        FakeUiPort ui;
        UnitInputController controle(true, &ui);
        // No confirmation callback is set here. Enter then has nowhere to send the code: a valid
        // text is trimmed and stays in the field, and an invalid one is left untouched with a
        // toast.
        controle.editar(texto);
        controle.terminarEdicao();
        QCOMPARE(controle.text(), campo);
        QCOMPARE(ui.toasts.size(), toasts);
    }

    void filaUmDeCadaVezEmOrdem()
    {
        FakeUiPort ui;
        UnitInputController campo(false, &ui);
        Dono dono;
        // Only U1 and U2 get gates. U3 and U4 run straight through once their turn comes.
        Portao &primeiro = dono.segurar(u"U1"_s);
        Portao &segundo = dono.segurar(u"U2"_s);
        campo.setAoConfirmar(dono.callback());

        // The field is emptied after each Enter although U1 is still waiting, so the next code can
        // be read while earlier ones are in progress.
        for (const QString &codigo : {u"U1"_s, u"U2"_s, u"U3"_s, u"U4"_s}) {
            campo.editar(codigo);
            campo.terminarEdicao();
            QCOMPARE(campo.text(), QString());
        }
        QCOMPARE(dono.eventos, QStringList{u"inicio U1"_s});

        primeiro.abrir();
        // U1 must end before U2 starts. The wait also makes sure U2 has reached its gate before
        // that gate is opened below.
        QTRY_COMPARE(dono.eventos, (QStringList{u"inicio U1"_s, u"fim U1"_s, u"inicio U2"_s}));
        segundo.abrir();
        QTRY_COMPARE(dono.eventos,
                     (QStringList{u"inicio U1"_s, u"fim U1"_s, u"inicio U2"_s, u"fim U2"_s, u"inicio U3"_s, u"fim U3"_s,
                                  u"inicio U4"_s, u"fim U4"_s}));

        // The pass has ended: a new code starts a new one.
        campo.editar(u"U5"_s);
        campo.terminarEdicao();
        // Compared without waiting: with the queue drained and no gate for U5, the confirmation
        // starts and ends inside terminarEdicao().
        QCOMPARE(dono.eventos.last(), u"fim U5"_s);
    }

    void falhaNaoParaAFila()
    {
        FakeUiPort ui;
        UnitInputController campo(false, &ui);
        Dono dono;
        Portao &portao = dono.segurar(u"RUIM"_s);
        dono.falhas << u"RUIM"_s;
        campo.setAoConfirmar(dono.callback());

        campo.editar(u"RUIM"_s);
        campo.terminarEdicao();
        campo.editar(u"BOM"_s);
        campo.terminarEdicao();
        // Must be set before the gate opens, as the warning is logged when the exception comes out
        // of the confirmation. It expects both the code and the exception's text, and Qt Test
        // fails the test if no such message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"RUIM.*recusado"_s));
        portao.abrir();
        // RUIM has no "fim" because it threw, and BOM still runs after it.
        QTRY_COMPARE(dono.eventos, (QStringList{u"inicio RUIM"_s, u"inicio BOM"_s, u"fim BOM"_s}));
        QVERIFY(ui.toasts.isEmpty());
    }

    // U2 is queued while the old callback is set but handed to the new one: the callback is chosen
    // when a code's turn comes, not when it enters the queue. U1, already running, finishes with
    // the old owner.
    void donoTrocaAConfirmacao()
    {
        FakeUiPort ui;
        UnitInputController campo(false, &ui);
        Dono antigo;
        Portao &portao = antigo.segurar(u"U1"_s);
        campo.setAoConfirmar(antigo.callback());
        campo.editar(u"U1"_s);
        campo.terminarEdicao();
        campo.editar(u"U2"_s);
        campo.terminarEdicao();

        Dono novo;
        campo.setAoConfirmar(novo.callback());
        portao.abrir();
        QTRY_COMPARE(novo.eventos, (QStringList{u"inicio U2"_s, u"fim U2"_s}));
        QCOMPARE(antigo.eventos, (QStringList{u"inicio U1"_s, u"fim U1"_s}));
    }

    void campoDestruidoComFila()
    {
        FakeUiPort ui;
        auto campo = std::make_unique<UnitInputController>(false, &ui);
        Dono dono;
        Portao &portao = dono.segurar(u"U1"_s);
        campo->setAoConfirmar(dono.callback());
        for (const QString &codigo : {u"U1"_s, u"U2"_s, u"U3"_s}) {
            campo->editar(codigo);
            campo->terminarEdicao();
        }
        // Destroys the controller while U1 waits at its gate and U2 and U3 are queued. The owner
        // and the UI port are still alive, so the running confirmation can finish.
        campo.reset();
        portao.abrir();
        // Gives any leftover work the chance to run before the check. Waiting for the expected
        // list would not be enough, since a wrongly started U2 might show up only after it first
        // matched.
        QCoreApplication::processEvents();
        // The running confirmation ends; the queued codes are dropped with the field.
        QCOMPARE(dono.eventos, (QStringList{u"inicio U1"_s, u"fim U1"_s}));
    }

    // Without the ten-character mask a scanner ends its code with Enter. While a message is open the field
    // keeps the keystrokes and that Enter confirms the code; an Enter on the empty field closes the message.
    void enterComCodigoConfirmaSobMensagem()
    {
        CenaQml cena(campoSobDialogos);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        cena.janela->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(cena.janela));
        QPointer<QQuickItem> campo = acharPorNome(cena.janela->contentItem(), u"unit"_s);
        auto *controle = campo->property("controller").value<UnitInputController *>();
        QVERIFY(!controle->confirmarAosDezCaracteres());
        QStringList recebidos;
        controle->setAoConfirmar([&recebidos](QString codigo) -> QCoro::Task<> {
            recebidos << codigo;
            co_return;
        });
        // The editor gets the focus before the message opens; what is tested is that it still
        // receives the keys afterwards.
        campo->property("editor").value<QQuickItem *>()->forceActiveFocus();

        bool fechada = false;
        QCoro::Task<> mensagem = m_env->ui().mensagem(u"Falha ao Coletar"_s, u"Unit Já Coletada"_s, u"Ok"_s);
        mensagem.then([&fechada] { fechada = true; });
        // The keys may only be sent once the popup is really open. Sent earlier, they would reach
        // the field without a message over it and the test would prove nothing.
        QTRY_VERIFY(popupAberto(acharEntreTodos(cena.janela->contentItem(), [](QQuickItem *item) {
            return item->property("text").toString() == u"Unit Já Coletada";
        })));

        QSignalSpy toasts(&m_env->ui(), &QmlUiPort::toastRequested);
        for (const char tecla : {'a', '1', '1', 'b'})
            QTest::keyClick(cena.janela, tecla);
        QTest::keyClick(cena.janela, Qt::Key_Return);
        QCOMPARE(recebidos, QStringList{u"a11b"_s});
        QVERIFY(!fechada);

        // The field is empty now, so this Enter passes to the message and closes it. The list of
        // codes must stay as it was.
        QTest::keyClick(cena.janela, Qt::Key_Return);
        QTRY_VERIFY(fechada);
        QCOMPARE(recebidos, QStringList{u"a11b"_s});
        QCOMPARE(toasts.count(), 0); // the bare Enter was the message's, not an empty read
    }

    // The owner writes each edit back in capitals (as the reading screen does): a lower-case letter typed in the
    // middle of the code stays where it was typed, and the caret right after it, so the clerk types on there.
    // A selection the clerk typed over is replaced at its place.
    void capitaisNoLugarDoCursor_data()
    {
        QTest::addColumn<QString>("antes"); // typed first
        QTest::addColumn<int>("ancora"); // then the clerk selects from here to `cursor` (the same: only the caret)
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursorDepois");

        QTest::newRow("one letter in the middle") << u"sbxx00502"_s << 4 << 4 << u"y"_s << u"SBXXY00502"_s << 5;
        // The second letter shows that the caret survives each rewrite: y goes in at 4 and z lands
        // at 5 only if the caret was put right after the y.
        QTest::newRow("letters in a row in the middle") << u"sbxx00502"_s << 4 << 4 << u"yz"_s << u"SBXXYZ00502"_s << 6;
        QTest::newRow("a letter at the start") << u"bxx00502"_s << 0 << 0 << u"s"_s << u"SBXX00502"_s << 1;
        // The selection from 2 to 4 covers "xx". Replacing it with one letter leaves the caret at
        // 2 + 1 = 3.
        QTest::newRow("over a selection") << u"sbxx00502"_s << 2 << 4 << u"q"_s << u"SBQ00502"_s << 3;
        // Same range with the anchor on the right and the caret on the left. The result must not
        // depend on the direction of the selection.
        QTest::newRow("over a selection made leftwards") << u"sbxx00502"_s << 4 << 2 << u"q"_s << u"SBQ00502"_s << 3;
    }

    void capitaisNoLugarDoCursor()
    {
        QFETCH(QString, antes);
        QFETCH(int, ancora);
        QFETCH(int, cursor);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(int, cursorDepois);

        CenaQml cena(campoSozinho);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        cena.janela->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(cena.janela));
        QPointer<QQuickItem> campo = acharPorNome(cena.janela->contentItem(), u"unit"_s);
        auto *controle = campo->property("controller").value<UnitInputController *>();
        // Every edit is written back at once from inside the change callback, so the text is
        // replaced after each key and the caret has to be restored each time.
        controle->setAoMudar([controle](const QString &t) { controle->reescrever(t.toUpper()); });
        auto *editor = campo->property("editor").value<QQuickItem *>();
        editor->forceActiveFocus();

        digitar(cena.janela, antes);
        QCOMPARE(editor->property("text").toString(), antes.toUpper());
        // With equal arguments select() only places the caret, so the same call serves the rows
        // with and without a selection.
        QVERIFY(QMetaObject::invokeMethod(editor, "select", Q_ARG(int, ancora), Q_ARG(int, cursor)));
        digitar(cena.janela, digitado);

        QCOMPARE(editor->property("text").toString(), texto);
        QCOMPARE(controle->text(), texto);
        QCOMPARE(editor->property("cursorPosition").toInt(), cursorDepois);
    }

    // A rewrite of the same length by the owner leaves a selection as the clerk made it.
    void reescritaGuardaASelecao()
    {
        CenaQml cena(campoSozinho);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QPointer<QQuickItem> campo = acharPorNome(cena.janela->contentItem(), u"unit"_s);
        auto *controle = campo->property("controller").value<UnitInputController *>();
        auto *editor = campo->property("editor").value<QQuickItem *>();
        controle->reescrever(u"sbxx00502"_s);
        // Selects leftwards, with the anchor at 6 and the caret at 2. The ends would read 2 and 6
        // in either direction, so the caret position checked at the end is what shows that the
        // direction was kept.
        QVERIFY(QMetaObject::invokeMethod(editor, "select", Q_ARG(int, 6), Q_ARG(int, 2)));

        controle->reescrever(u"SBXX00502"_s);

        QCOMPARE(editor->property("text").toString(), u"SBXX00502"_s);
        QCOMPARE(editor->property("selectionStart").toInt(), 2);
        QCOMPARE(editor->property("selectionEnd").toInt(), 6);
        QCOMPARE(editor->property("cursorPosition").toInt(), 2);
    }

    // The editor's bound text follows the controller's clearing after the clerk typed into it.
    void campoQmlLimpaAoConfirmar()
    {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine, QUrl(u"qrc:/Dromik/components/leitura/UnitStandardInput.qml"_s));
        std::unique_ptr<QObject> campo(component.create());
        QVERIFY2(campo, qPrintable(component.errorString()));
        auto *controle = campo->property("controller").value<UnitInputController *>();
        QVERIFY(controle);
        QStringList recebidos;
        controle->setAoConfirmar([&recebidos](QString codigo) -> QCoro::Task<> {
            recebidos << codigo;
            co_return;
        });
        auto *editor = campo->property("editor").value<QObject *>();
        QVERIFY(editor);

        // No window or keyboard is used, so a keystroke is imitated in two steps: the editor's
        // text changes, then userEdited tells the controller about it.
        editor->setProperty("text", u" a11b "_s);
        QVERIFY(QMetaObject::invokeMethod(campo.get(), "userEdited", Q_ARG(QString, u" a11b "_s)));
        // The controller keeps the text as typed, blanks included. Trimming applies to the code
        // handed on at confirmation.
        QCOMPARE(controle->text(), u" a11b "_s);
        QVERIFY(QMetaObject::invokeMethod(campo.get(), "editingFinished"));

        QCOMPARE(recebidos, QStringList{u"a11b"_s});
        QCOMPARE(campo->property("text").toString(), QString());
        // Checked on the editor as well as on the field, because text set directly in the editor
        // could stay visible after the controller had cleared its own.
        QCOMPARE(editor->property("text").toString(), QString());
    }
};

DROMIK_TEST_MAIN(TestUnitInput)
#include "tst_unit_input.moc"
