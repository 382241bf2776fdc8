// Vehicle unit receiving through the program's own view against the sandbox: a clerk opens the receiving
// route from the menu, chooses "Coletar Unit", picks the rail trip type, a wagon and a lot, and types a unit code; the
// server receives the unit into the wagon's position while the form shows the new balance and the reading time.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestNovoRecebimentoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Two clerks on the same sandbox, each receiving a unit from a wagon of the rail trip; the second works in
    // Spanish and the dark theme, which the screenshots also show.
    void aUnitIsReceivedFromAWagon_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("vagao");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");
        QTest::newRow("operador") << u"operador"_s << u"VGF1001"_s << 4 << u"SBX0000311"_s
                                  << u"Unit Coletada com sucesso"_s << u"novo-recebimento-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"VGF1002"_s << 5 << u"SBX0000313"_s
                                    << u"Unit Recolectada con éxito"_s << u"novo-recebimento-escuro"_s;
    }

    void aUnitIsReceivedFromAWagon()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, vagao);
        QFETCH(int, posicao);
        QFETCH(QString, codigo);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-recebimento-massa-unitario"_s, u"RecebimentoEscolha"_s, {800, 1000}));
        clicar(window, acharPorNome(window->contentItem(), u"cartao-coletarUnit"_s));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"NovoRecebimento"_s));
        // No trip type yet: no vehicle and no reading.
        QCOMPARE(acharPorNome(window->contentItem(), u"veiculo"_s)->property("enabled").toBool(), false);
        QCOMPARE(acharPorNome(window->contentItem(), u"unit"_s)->property("enabled").toBool(), false);
        fotografar(window, fotos + u"-vazio"_s);

        QVERIFY(escolherNaLista(window, u"modal"_s, u"FERROVIARIO"_s, fotos + u"-modais"_s));
        QVERIFY(escolherNaLista(window, u"veiculo"_s, vagao + u" Posição:"_s + QString::number(posicao),
                                fotos + u"-vagoes"_s));
        QTRY_COMPARE(texto(window, u"saldo"_s), u"2"_s);
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote F-01 Celulose"_s, fotos + u"-lotes"_s));
        QCOMPARE(texto(window, u"leitura"_s), QString());

        m_sandbox->server.clearRequests();
        QPointer<QQuickItem> unit
            = acharPorNome(window->contentItem(), u"unit"_s)->property("editor").value<QQuickItem *>();
        unit->forceActiveFocus();
        digitar(window, codigo.toLower(), 20);
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_VERIFY(acharPorTexto(window->contentItem(), sucesso));
        QTRY_COMPARE(texto(window, u"saldo"_s), u"1"_s);
        QCOMPARE(texto(window, u"recebida"_s), u"1"_s);
        QVERIFY(!texto(window, u"leitura"_s).isEmpty());
        QCOMPARE(acharPorNome(window->contentItem(), u"lote"_s)->property("enabled").toBool(), false);
        fotografar(window, fotos + u"-lida"_s);

        const std::vector<fake::RecordedRequest> envios = escritas(m_sandbox->server);
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(QString::fromStdString(envios[0].target),
                 u"/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N"_s);
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(envios[0].body);
        QCOMPARE(corpo.value("codigobarraunit", ""), codigo.toStdString());
        QCOMPARE(corpo.value("seqvagao", 0), posicao);
        QCOMPARE(corpo.value("idloterecebimento", 0), 21);

        // The back button returns to the choice.
        clicar(window, acharPorNome(window->contentItem(), u"voltarEscolha"_s));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"cartao-coletarUnit"_s));
        QVERIFY(!acharPorNome(window->contentItem(), u"NovoRecebimento"_s));
    }

    // The scheduled trip type shows the schedule and the discharge rows; the pre-discharge unlocks the unit
    // field. Photographed for review in the dark Spanish theme as well.
    void thePreDischargeUnlocksTheReading()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(entrar(window, u"supervisor"_s, u"supervisor"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        window->resize(800, 1000);
        clicar(window, cartaoDoMenu(window, u"tela-recebimento-massa-unitario"_s));
        QVERIFY(esperarPagina(window, u"RecebimentoEscolha"_s));
        clicar(window, acharPorNome(window->contentItem(), u"cartao-coletarUnit"_s));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"NovoRecebimento"_s));
        QVERIFY(escolherNaLista(window, u"modal"_s, u"RODOVIARIO"_s));
        QVERIFY(escolherNaLista(window, u"veiculo"_s, u"CAV3E45"_s));
        QTRY_VERIFY(!texto(window, u"agendamento"_s).isEmpty());
        QVERIFY(!acharPorNome(window->contentItem(), u"posicao"_s)); // not on the form: only visible items are found
        QCOMPARE(acharPorNome(window->contentItem(), u"unit"_s)->property("enabled").toBool(), false);
        fotografar(window, u"novo-recebimento-agendado"_s);

        clicar(window, acharPorNome(window->contentItem(), u"confirmarPreDescarga"_s));
        QTRY_VERIFY(!texto(window, u"preDescarga"_s).isEmpty());
        QTRY_COMPARE(acharPorNome(window->contentItem(), u"unit"_s)->property("enabled").toBool(), true);
        fotografar(window, u"novo-recebimento-pre-descarga"_s);
    }
};

DROMIK_TEST_MAIN(TestNovoRecebimentoEndToEnd)
#include "tst_novo_recebimento_e2e.moc"
