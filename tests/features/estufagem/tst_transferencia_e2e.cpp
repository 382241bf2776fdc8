// The stuffing transfer through the program's own view against the sandbox: a clerk picks a stuffing lot
// (the list shows their free positions, one of them negative), reads a unit of the lot's product, is refused
// a unit of another product and an unknown code, and transfers the list; the lot stays chosen.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// One slot runs the whole flow once per data row, each row as a different user whose expected
// texts are in another language, so the row must supply user, codes and messages together.
class TestTransferenciaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // The lists are read by position: textos.at(0) is the refusal of lidas.at(1), textos.at(1)
    // that of lidas.at(2), and textos.at(2) the success message. The two rows name different
    // codes, so neither depends on a unit the other has transferred.
    void unitsAreTransferredIntoALot_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("lidas"); // of the lot's product, of another one, unknown
        QTest::addColumn<QStringList>("textos"); // another product, not found, success
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s
                                  << QStringList{u"trf0000001"_s, u"trf0000005"_s, u"sbx9999998"_s}
                                  << QStringList{u"Produto diferente do lote selecionado"_s, u"Unit não encontrada"_s,
                                                 u"Transferencia feita com sucesso"_s}
                                  << u"transferencia-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s
                                    << QStringList{u"trf0000002"_s, u"trf0000006"_s, u"sbx9999999"_s}
                                    << QStringList{u"Producto diferente del lote seleccionado"_s,
                                                   u"Unit no encontrada"_s, u"Transferencia realizada con éxito"_s}
                                    << u"transferencia-escuro"_s;
    }

    void unitsAreTransferredIntoALot()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QStringList, lidas);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);
        const QString lote = u"Lote E-01 Estufagem Bobinas"_s;

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-transferencia-container"_s, u"Transferencia"_s, {1000, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(escolherNaLista(window, u"lote"_s, lote, fotos + u"-lotes"_s));

        // The code is typed in lower case, but the list item is looked up in upper case:
        // "trf0000001" must appear as "codigo-TRF0000001". Waiting for it makes sure the first
        // lookup has ended before the next code is typed.
        digitarUnit(window, lidas.at(0));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"codigo-"_s + lidas.at(0).toUpper()), kEsperaMs);
        // Starts at 1 because index 0 is the accepted unit; i = 1 is the other product's unit and
        // i = 2 the unknown code, hence the message at i - 1.
        for (int i = 1; i < 3; ++i) {
            digitarUnit(window, lidas.at(i));
            QVERIFY(mostra(window, textos.at(i - 1)));
            fotografar(window, fotos + u"-recusa"_s + QString::number(i));
            QVERIFY(tocarTexto(window, u"Ok"_s));
            // The dialog has to be gone before the next code is typed or the confirm button is
            // clicked, or the popup could take that input.
            QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        }
        QVERIFY(!campo(window, u"codigo-"_s + lidas.at(1).toUpper()));
        fotografar(window, fotos + u"-lista"_s);

        // Forgets the traffic of login and lookups, so the single POST expected below can only
        // come from this confirmation.
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, textos.at(2)));
        fotografar(window, fotos + u"-sucesso"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        // Dismissing the success dialog leaves the list empty, while the lot's description must
        // still be on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"codigo-"_s + lidas.at(0).toUpper()), kEsperaMs);
        QVERIFY(acharPorTexto(window->contentItem(), lote));

        const std::vector<nlohmann::ordered_json> corpos
            = corposEnviados(m_sandbox->server, "POST", "/DromikEmbarqueTransferenciaEstufagem");
        QCOMPARE(corpos.size(), size_t(1));
        // ordered_json keeps insertion order, so comparing the dumps checks the order of the keys
        // as well as their values. The refused codes must be missing from the array, and the user
        // goes as the display name, not the login.
        nlohmann::ordered_json esperado;
        esperado["idlocalestufagem"] = 1;
        esperado["idLote"] = 6101;
        esperado["codigosbarraunits"] = nlohmann::ordered_json::array({lidas.at(0).toUpper().toStdString()});
        esperado["usuario"] = nome.toStdString();
        QCOMPARE(corpos.at(0).dump(), esperado.dump());
    }
};

DROMIK_TEST_MAIN(TestTransferenciaEndToEnd)
#include "tst_transferencia_e2e.moc"
