// Both invoice return screens through the program's own view against the sandbox: a clerk opens the screen from
// the menu, picks an open invoice, reads its remaining units in lower case, types a reason and confirms; only
// the codes read here go out, with the clerk's name. The plain return then starts over with no invoice, the
// sub-bay one keeps the invoice.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestDevolucaoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Each screen once in Portuguese and the light theme, once in Spanish and the dark theme, each on an
    // invoice of its own (the sandbox keeps the returns).
    void anInvoiceIsReturned_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome"); // of the user, sent with the return
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("nota"); // the entry's title
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("lidaAntes"); // the collected codes counted at the choice
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QString>("carregadas");
        QTest::addColumn<QString>("fotos");

        const QString operador = u"Operador+Sandbox"_s;
        const QString supervisora = u"Supervisora+Sandbox"_s;
        QTest::newRow("manual invoice, operador")
            << u"operador"_s << operador << u"tela-devolucao"_s << u"Devolucao"_s << u"51234 - BOB-001"_s
            << qint64(9101) << u"4"_s << u"1"_s << QStringList{u"sbxd000101"_s, u"sbxd000102"_s, u"sbxd000103"_s}
            << u"Units Carregadas"_s << u"devolucao-claro"_s;
        QTest::newRow("manual invoice, supervisor")
            << u"supervisor"_s << supervisora << u"tela-devolucao"_s << u"Devolucao"_s << u"51235 - CEL-200"_s
            << qint64(9102) << u"3"_s << u"0"_s << QStringList{u"sbxd000201"_s, u"sbxd000202"_s, u"sbxd000203"_s}
            << u"Units Cargadas"_s << u"devolucao-escuro"_s;
        QTest::newRow("sub-bay invoice, operador")
            << u"operador"_s << operador << u"tela-devolucao-vao"_s << u"DevolucaoSubBloco"_s << u"61001 - BOB-001"_s
            << qint64(9201) << u"3"_s << u"1"_s << QStringList{u"sbxv000101"_s, u"sbxv000102"_s}
            << u"Units Carregadas"_s << u"devolucao-vao-claro"_s;
        QTest::newRow("sub-bay invoice, supervisor")
            << u"supervisor"_s << supervisora << u"tela-devolucao-vao"_s << u"DevolucaoSubBloco"_s
            << u"61002 - CEL-200"_s << qint64(9202) << u"2"_s << u"0"_s << QStringList{u"sbxv000201"_s, u"sbxv000202"_s}
            << u"Units Cargadas"_s << u"devolucao-vao-escuro"_s;
    }

    void anInvoiceIsReturned()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, rota);
        QFETCH(QString, pagina);
        QFETCH(QString, nota);
        QFETCH(qint64, id);
        QFETCH(QString, qt);
        QFETCH(QString, lidaAntes);
        QFETCH(QStringList, codigos);
        QFETCH(QString, carregadas);
        QFETCH(QString, fotos);
        const bool subBloco = rota == u"tela-devolucao-vao";
        const std::string_view caminho
            = subBloco ? "/DromikRecebimentoSubBloco/SaidasUnits" : "/DromikRecebimento/SaidasUnits";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, rota, pagina, {800, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(!campo(window, u"confirmar"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"nf"_s, nota, fotos + u"-notas"_s));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"lida"_s), lidaAntes, kEsperaMs);
        QCOMPARE(texto(window, u"qt"_s), qt);

        m_sandbox->server.clearRequests();
        for (const QString &codigo : codigos)
            digitarUnit(window, codigo);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), u"0"_s, kEsperaMs);
        digitarNoCampo(window, campo(window, u"motivo"_s), u"Avaria no patio"_s);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"confirmar"_s)->isEnabled(), kEsperaMs);
        fotografar(window, fotos + u"-pronta"_s);

        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, carregadas));
        fotografar(window, fotos + u"-confirmada"_s);
        const std::vector<fake::RecordedRequest> enviadas = escritas(m_sandbox->server, "PUT", caminho);
        QCOMPARE(enviadas.size(), size_t(1));
        QCOMPARE(QString::fromStdString(enviadas.front().query()),
                 u"idNotaFiscal="_s + QString::number(id) + u"&observacao=Avaria+no+patio&usuario="_s + nome);
        nlohmann::ordered_json esperado = nlohmann::ordered_json::array();
        for (const QString &codigo : codigos)
            esperado.push_back(codigo.toUpper().toStdString());
        QCOMPARE(corposEnviados(m_sandbox->server, "PUT", caminho).front(), esperado);

        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), QString(), kEsperaMs);
        QCOMPARE(campo(window, u"nf"_s)->property("semEscolha").toBool(), !subBloco);
        QCOMPARE(texto(window, u"motivo"_s), QString());
    }
};

DROMIK_TEST_MAIN(TestDevolucaoEndToEnd)
#include "tst_devolucao_e2e.moc"
