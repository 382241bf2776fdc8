// Lot receiving through the program's own view against the sandbox: a clerk logs in, opens "Recebimento"
// from the menu, picks the vehicle's invoice and a lot, types a unit code, and the server receives the unit
// while the screen shows the success toast and the new balance.
#include "environment/flavor_config.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Logs `usuario` in, opens "Recebimento" from the menu on a clerk's terminal-sized window and chooses the
// vehicle and the lot. With `fotos` the empty screen and both open lists are saved under that prefix.
bool abrirRecebimento(QQuickWindow *window, const QString &usuario, const QString &placa, const QString &lote,
                      const QString &fotos = {})
{
    if (!abrirRota(window, usuario, u"tela-recebimento"_s, u"Recebimento"_s, {800, 700}))
        return false;
    if (!fotos.isEmpty())
        fotografar(window, fotos + u"-vazio"_s);
    return escolherNaLista(window, u"veiculo"_s, placa, fotos.isEmpty() ? QString() : fotos + u"-veiculos"_s)
        && escolherNaLista(window, u"lote"_s, lote, fotos.isEmpty() ? QString() : fotos + u"-lotes"_s);
}

QQuickItem *campoUnit(QQuickWindow *window)
{
    return acharPorNome(window->contentItem(), u"unit"_s)->property("editor").value<QQuickItem *>();
}

// The back end refuses to receive one unit, with this reason, while it lives.
struct ServidorRecusa {
    ServidorRecusa(SandboxE2E &e2e, std::string codigo, std::string motivo)
        : e2e(e2e)
    {
        e2e.server.setHandler([sandbox = e2e.sandbox.get(), codigo, motivo](const fake::RecordedRequest &r) {
            if (r.path().ends_with("/ColetarUnit") && r.body.find('"' + codigo + '"') != std::string::npos)
                return fake::ScriptedReply{400, "text/plain; charset=utf-8", motivo};
            return sandbox->answer(r);
        });
    }
    ~ServidorRecusa()
    {
        e2e.server.setHandler(
            [sandbox = e2e.sandbox.get()](const fake::RecordedRequest &r) { return sandbox->answer(r); });
    }
    ServidorRecusa(const ServidorRecusa &) = delete;
    ServidorRecusa &operator=(const ServidorRecusa &) = delete;

    SandboxE2E &e2e;
};

// The production flavor while it lives.
struct FlavorDeProducao {
    FlavorDeProducao() { FlavorConfig::instance()->flavor = Flavor::PRODUCTION; }
    ~FlavorDeProducao() { FlavorConfig::instance()->flavor = anterior; }
    FlavorDeProducao(const FlavorDeProducao &) = delete;
    FlavorDeProducao &operator=(const FlavorDeProducao &) = delete;

    const Flavor anterior = FlavorConfig::instance()->flavor;
};

} // namespace

class TestRecebimentoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Two clerks one after the other on the same sandbox: each receives a unit of the same invoice. The
    // second works in Spanish and the dark theme (her preferences), which the screenshots also show.
    void aTypedUnitIsReceivedIntoTheChosenLot_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("saldoAntes");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("naoPertence");
        QTest::addColumn<QString>("copiado");
        QTest::addColumn<QString>("fotos");
        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"SBX0000001"_s << 4
                                  << u"Unit Coletada com sucesso"_s << u"Unit Não Pertence a essa NF"_s << u"Copiado!"_s
                                  << u"recebimento-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"SBX0000002"_s << 3
                                    << u"Unit Recolectada con éxito"_s << u"Unit no pertenece a esta GD"_s
                                    << u"¡Copiado!"_s << u"recebimento-escuro"_s;
    }

    void aTypedUnitIsReceivedIntoTheChosenLot()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        QFETCH(int, saldoAntes);
        QFETCH(QString, sucesso);
        QFETCH(QString, naoPertence);
        QFETCH(QString, copiado);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRecebimento(window, usuario, u"ABC1D23"_s, u"Lote A-01 Bobinas"_s, fotos));
        QPointer<QQuickItem> saldo = acharPorNome(window->contentItem(), u"saldo"_s);
        QTRY_COMPARE(saldo->property("text").toString(), QString::number(saldoAntes));

        // Slow typing: a clerk's keystrokes, sent as typed ("N"). The sandbox users confirm at ten
        // characters; the Enter after them confirms nothing more.
        m_sandbox->server.clearRequests();
        QPointer<QQuickItem> unit = campoUnit(window);
        unit->forceActiveFocus();
        digitar(window, codigo.toLower(), 20);
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_VERIFY(acharPorTexto(window->contentItem(), sucesso));
        QTRY_COMPARE(saldo->property("text").toString(), QString::number(saldoAntes - 1));
        QCOMPARE(acharPorNome(window->contentItem(), u"recebida"_s)->property("text").toString(),
                 QString::number(5 - saldoAntes));
        QCOMPARE(acharPorNome(window->contentItem(), u"lote"_s)->property("enabled").toBool(), false);
        fotografar(window, fotos + u"-lida"_s);

        const std::vector<fake::RecordedRequest> envios = escritas(m_sandbox->server);
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(QString::fromStdString(envios[0].target),
                 u"/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N"_s);
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(envios[0].body);
        const nlohmann::ordered_json esperado{
            {"idblocorecebimento", 3}, {"idloterecebimento", 12}, {"codigobarraunit", codigo.toStdString()},
            {"seqvagao", nullptr},     {"idnfxml", 9001},         {"usuario", nome.toStdString()}};
        QCOMPARE(corpo.dump(), esperado.dump());
        QCOMPARE(envios[0].header("Content-type"), std::optional<std::string>("application/json"));
        QVERIFY(!envios[0].header("Authorization").value_or("").empty());

        // The units of the invoice, the one just received among them.
        clicar(window, acharPorNome(window->contentItem(), u"recebida"_s));
        QPointer<QQuickItem> linha = nullptr;
        QTRY_VERIFY((linha = acharItem(window->contentItem(), [&](QQuickItem *item) {
                         return item->property("codigobarra").toString() == codigo;
                     })));
        // A tap on the code copies it (not the production flavor); a tap beside it selects the row.
        clicar(window, acharPorTexto(linha, codigo));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), copiado));
        QVERIFY(!acharPorNome(window->contentItem(), u"limpar"_s));
        clicarAEsquerda(window, linha, 12);
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"limpar"_s));
        fotografar(window, fotos + u"-units"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!acharPorNome(window->contentItem(), u"unitsLidasDialog"_s));

        // A code of no unit of the invoice is refused loudly, and nothing is sent.
        unit->forceActiveFocus();
        digitar(window, u"XYZ9999999"_s);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), naoPertence));
        fotografar(window, fotos + u"-recusa"_s);
        QCOMPARE(m_sandbox->server.requests().back().method, std::string("GET"));
    }

    // A dialog or the side menu over the screen: the key closes it and nothing else, the invoice and the
    // lot stay chosen; with nothing open, Escape goes back to the menu.
    void escapeAndEnterCloseOnlyWhatIsOpen_data()
    {
        QTest::addColumn<bool>("menuLateral");
        QTest::addColumn<int>("tecla");
        QTest::newRow("refusal dialog, Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("refusal dialog, Enter") << false << int(Qt::Key_Return);
        QTest::newRow("side menu, Escape") << true << int(Qt::Key_Escape);
    }

    void escapeAndEnterCloseOnlyWhatIsOpen()
    {
        QFETCH(bool, menuLateral);
        QFETCH(int, tecla);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRecebimento(window, u"operador"_s, u"ABC1D23"_s, u"Lote A-01 Bobinas"_s));

        const QString recusa = u"Unit Não Pertence a essa NF"_s;
        if (menuLateral) {
            clicar(window, acharPorNome(window->contentItem(), u"abrirMenu"_s));
            QTRY_VERIFY(acharPorNome(window->contentItem(), u"logout"_s));
        } else {
            campoUnit(window)->forceActiveFocus();
            digitar(window, u"XYZ9999999"_s);
            QTRY_VERIFY(popupAberto(acharPorTexto(window->contentItem(), recusa)));
            // The scanner's own Enter after the code is the field's: the refusal stays for the clerk.
            QTest::keyClick(window, Qt::Key_Return);
            // An Enter that closed it would have started its closing on the spot: two frames on, not open any more.
            QVERIFY(esperarQuadro(window) && esperarQuadro(window));
            QVERIFY(popupAberto(acharPorTexto(window->contentItem(), recusa)));
        }

        QTest::keyClick(window, Qt::Key(tecla));
        if (menuLateral)
            QTRY_VERIFY(!acharPorNome(window->contentItem(), u"logout"_s));
        else
            QTRY_VERIFY(!acharPorTexto(window->contentItem(), recusa));
        QVERIFY(esperarPagina(window, u"Recebimento"_s));
        QCOMPARE(window->findChild<QObject *>(u"navigator"_s)->property("depth").toInt(), 2);
        QCOMPARE(acharPorNome(window->contentItem(), u"nfe"_s)->property("text").toString(), u"000123456-1"_s);

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(esperarPagina(window, u"Menu"_s));
        QTRY_VERIFY(!acharPorNome(window->contentItem(), u"Recebimento"_s));
    }

    // The server refuses a unit with a reason of its own. While its dialog is open the scanner reads the next
    // code: it waits its turn in the unit field and is sent once the clerk closes the dialog with Enter.
    void codesScannedDuringTheServerRefusalWaitTheirTurn()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRecebimento(window, u"operador"_s, u"ABC1D23"_s, u"Lote A-01 Bobinas"_s));

        const std::string motivo
            = "Unit retida pela fiscalização aduaneira: aguarde a liberação do lote antes de coletar";
        const ServidorRecusa recusaDoServidor(*m_sandbox, "SBX0000003", motivo);
        m_sandbox->server.clearRequests();
        campoUnit(window)->forceActiveFocus();
        digitar(window, u"SBX0000003"_s);
        const QString recusa = u"Falha ao coletar unit: "_s + QString::fromStdString(motivo);
        QTRY_VERIFY(popupAberto(acharPorTexto(window->contentItem(), recusa)));
        fotografar(window, u"recebimento-recusa-servidor"_s);

        // A scan as the scanner sends it: the code, confirmed at its tenth character, then its Enter, which
        // belongs to the field and must not dismiss the refusal.
        digitar(window, u"SBX0000004"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(esperarQuadro(window) && esperarQuadro(window)); // as above: a closing would have begun
        QVERIFY(popupAberto(acharPorTexto(window->contentItem(), recusa)));
        QCOMPARE(unitsEnviadas(m_sandbox->server), QStringList{u"SBX0000003"_s});

        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), recusa));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Unit Coletada com sucesso"_s));
        QCOMPARE(unitsEnviadas(m_sandbox->server), (QStringList{u"SBX0000003"_s, u"SBX0000004"_s}));
    }

    // The open list of vehicles lies over the fields below it: the tap that chooses an entry goes to the
    // list alone, and the lot list under it stays closed.
    void choosingAVehicleTapsNothingUnderTheList_data()
    {
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("nfe");
        QTest::newRow("first vehicle") << u"ABC1D23"_s << u"000123456-1"_s;
        QTest::newRow("second vehicle") << u"VGO4521"_s << u"000123457-1"_s;
    }

    void choosingAVehicleTapsNothingUnderTheList()
    {
        QFETCH(QString, placa);
        QFETCH(QString, nfe);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(entrar(window, u"operador"_s, u"operador"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        window->resize(800, 700);
        clicar(window, acharPorNome(window->contentItem(), u"tela-recebimento"_s));
        QVERIFY(esperarPagina(window, u"Recebimento"_s));

        QVERIFY(escolherNaLista(window, u"veiculo"_s, placa, {}));
        QTRY_COMPARE(acharPorNome(window->contentItem(), u"nfe"_s)->property("text").toString(), nfe);
        QCOMPARE(acharPorNome(window->contentItem(), u"lote"_s)->property("aberto").toBool(), false);
        QVERIFY(!acharPorNome(window->contentItem(), u"listaDropdown"_s));
    }

    // In the production flavor a tap on a code of "Units Lidas" neither copies it nor selects the row; a tap
    // beside the code still selects it.
    void inProductionATapOnACodeDoesNothing()
    {
        const FlavorDeProducao producao;
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRecebimento(window, u"operador"_s, u"ABC1D23"_s, u"Lote A-01 Bobinas"_s));

        clicar(window, acharPorNome(window->contentItem(), u"recebida"_s));
        QPointer<QQuickItem> linha = nullptr;
        QTRY_VERIFY((linha = acharItem(window->contentItem(), [&](QQuickItem *item) {
                         return item->property("codigobarra").toString() == u"SBX0000004";
                     })));
        clicar(window, acharPorTexto(linha, u"SBX0000004"_s));
        QVERIFY(!acharPorNome(window->contentItem(), u"limpar"_s));
        clicarAEsquerda(window, linha, 12);
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"limpar"_s));
        QVERIFY(!acharPorTexto(window->contentItem(), u"Copiado!"_s));
    }
};

DROMIK_TEST_MAIN(TestRecebimentoEndToEnd)
#include "tst_recebimento_e2e.moc"
