// The partner withdrawal through the program's own view against the sandbox: a clerk reads three codes in
// lower case (shown in capitals), is told of a repeat, closes the removal question without an answer, then
// removes the middle code with "Sim" and withdraws the other two; confirming the empty list shows the
// sandbox's refusal after "Erro: ".
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Runs one continuous session in the real window for each data row, with the user, the codes and
// the expected texts all coming from that row. The list on screen carries over from step to step,
// so the order matters: later counts and the request body depend on the repeat being refused and
// the middle code being removed. The screen is checked through item names and visible texts, and
// the request through what the sandbox server recorded.
class TestPelnorEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // The test reads textos by position, 0 to 5, so both rows must keep the same order. The count
    // text ends in a space because the test appends the number to it.
    void unitsAreWithdrawn_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("lidas"); // typed in lower case; the middle one is removed
        // the repeat, the removal question, yes, the count, the success, the refusal of an empty list
        QTest::addColumn<QStringList>("textos");
        // Start of each picture name; the test adds a suffix per step, as in pelnor-claro-vazio,
        // and the rows differ here so their names do not collide.
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << QStringList{u"trf0000001"_s, u"trf0000002"_s, u"trf0000003"_s}
                                  << QStringList{u"Código de barras já adicionado"_s,
                                                 u"Deseja remover a unit: TRF0000002 da lista?"_s,
                                                 u"Sim"_s,
                                                 u"Total de Units: "_s,
                                                 u"Retirada Pelnor feita com sucesso"_s,
                                                 u"Erro: Nenhuma unit informada"_s}
                                  << u"pelnor-claro"_s;
        // The screen's texts are in Spanish here, but the refusal after "Error: " stays in
        // Portuguese because it is the sandbox's own text.
        QTest::newRow("supervisor") << u"supervisor"_s << QStringList{u"trf0000004"_s, u"trf0000005"_s, u"trf0000006"_s}
                                    << QStringList{u"Código de barras ya agregado"_s,
                                                   u"¿Desea eliminar la unit: TRF0000005 de la lista?"_s,
                                                   u"Sí"_s,
                                                   u"Total de Units: "_s,
                                                   u"Retiro Pelnor realizado con éxito"_s,
                                                   u"Error: Nenhuma unit informada"_s}
                                    << u"pelnor-escuro"_s;
    }

    void unitsAreWithdrawn()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, lidas);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-pelnor"_s, u"Pelnor"_s, {1000, 800}));
        fotografar(window, fotos + u"-vazio"_s);

        for (const QString &codigo : lidas) {
            digitarUnit(window, codigo);
            // The item's name carries the code in capitals, so finding codigo-TRF0000001 after
            // typing trf0000001 also proves the conversion.
            QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"codigo-"_s + codigo.toUpper()), kEsperaMs);
        }
        digitarUnit(window, lidas.first());
        QVERIFY(mostra(window, textos.at(0)));
        fotografar(window, fotos + u"-repetida"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);

        // Closed without an answer, the question removes nothing.
        const QString meio = lidas.at(1).toUpper();
        clicar(window, campo(window, u"codigo-"_s + meio));
        QVERIFY(mostra(window, textos.at(1)));
        fotografar(window, fotos + u"-pergunta"_s);
        // Escape closes the question without touching either button.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QVERIFY(campo(window, u"codigo-"_s + meio));

        clicar(window, campo(window, u"codigo-"_s + meio));
        QVERIFY(tocarTexto(window, textos.at(2)));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        // Checked once, without retrying: the code must already be gone when the question has
        // closed.
        QVERIFY(!campo(window, u"codigo-"_s + meio));
        // Three codes read, the repeat refused and one removed leave 2.
        QCOMPARE(texto(window, u"totalUnits"_s), textos.at(3) + u"2"_s);
        fotografar(window, fotos + u"-lista"_s);

        // Forgets earlier requests, so the single body expected below can only come from this
        // confirmation.
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, textos.at(4)));
        fotografar(window, fotos + u"-sucesso"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QCOMPARE(texto(window, u"totalUnits"_s), textos.at(3) + u"0"_s);
        const std::vector<nlohmann::ordered_json> corpos
            = corposEnviados(m_sandbox->server, "POST", "/DromikEmbarqueLiberarEstufagem");
        QCOMPARE(corpos.size(), size_t(1));
        // The bodies are compared as text and ordered_json keeps insertion order, so the order of
        // these assignments is part of what is checked.
        nlohmann::ordered_json esperado;
        esperado["idlocalestufagem"] = 1;
        esperado["idLote"] = 0;
        esperado["codigosbarraunits"]
            = nlohmann::ordered_json::array({lidas.at(0).toUpper().toStdString(), lidas.at(2).toUpper().toStdString()});
        esperado["usuario"] = usuario.toStdString();
        QCOMPARE(corpos.at(0).dump(), esperado.dump());

        // The success has just emptied the list, so this second press confirms with no codes.
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, textos.at(5)));
        fotografar(window, fotos + u"-recusa"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
    }
};

DROMIK_TEST_MAIN(TestPelnorEndToEnd)
#include "tst_pelnor_e2e.moc"
