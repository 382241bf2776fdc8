// The stock-count screens through the program's own view against the sandbox: a clerk opens one from the menu,
// finds the product closed until a block is chosen and the count closed until a product is, types the count,
// sees the deviation and confirms; a refused product shows the server's text.
#include "support/cliques_no_tempo.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Drives the two stock-count screens, by block and by section, each test once per user in its data
// rows. A test opens its screen, fills the fields in the order the screen unlocks them, and
// compares what is shown with the sandbox's quantities. The sandbox's request log is emptied just
// before the count is typed, so the body found afterwards can only come from the confirmation.
// Each step relies on the state the one before left in the same window, so steps cannot be
// reordered freely.
class TestInventarioEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aBlockCountIsRecorded_data()
    {
        // Each row ties a login to the name the posted body must carry in "usuario", to the
        // success text in that user's language, and to a prefix that keeps the two rows' pictures
        // apart.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"Inventário adicionado com sucesso!"_s
                                  << u"inventario-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s
                                    << u"¡Inventario agregado con éxito!"_s << u"inventario-escuro"_s;
    }

    void aBlockCountIsRecorded()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);
        const std::string_view contar = "/cadastrocrud/api/Inventario";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-inventario"_s, u"Inventario"_s, {800, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(!campo(window, u"sku"_s)->isEnabled());
        QVERIFY(!campo(window, u"qtdFisica"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"bloco"_s, u"Quadra 84 - Armazém Inventário"_s, fotos + u"-blocos"_s));
        // The block alone opens the product field; the count has to stay closed until a product
        // gives it a system quantity to be compared with.
        QVERIFY(!campo(window, u"qtdFisica"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"sku"_s, u"Bobina de aço laminado"_s, fotos + u"-skus"_s));
        QCOMPARE(texto(window, u"qtdSistematica"_s), u"10"_s);
        QVERIFY(campo(window, u"qtdFisica"_s)->isEnabled());

        // Drops the requests made by opening the screen and its lists, so the size check below
        // speaks of the two presses alone.
        m_sandbox->server.clearRequests();
        // The letter is dropped on the way in: "1a2" leaves 12, and the deviation is 10 - 12 = -2.
        digitarNoCampo(window, campo(window, u"qtdFisica"_s), u"1a2"_s);
        QCOMPARE(texto(window, u"qtdFisica"_s), u"12"_s);
        QCOMPARE(texto(window, u"desvio"_s), u"-2"_s);

        QQuickItem *confirmar = campo(window, u"confirmar"_s);
        // The times of the presses are given by hand, so the gap between them is exactly 300
        // however long the answer takes.
        const int momento = momentoDeUmNovoClique();
        clicarNoMomento(window, confirmar, momento);
        // Waiting for the success text first means the post is over, so a button still busy cannot
        // be what swallows the second press.
        QVERIFY(mostra(window, sucesso));
        // Answered before the second press of a double click: it is the same press, and counts nothing again.
        clicarNoMomento(window, confirmar, momento + 300);
        QCOMPARE(confirmar->property("text").toString(), u"CONFIRMAR"_s); // nothing under way
        fotografar(window, fotos + u"-contado"_s);
        const auto corpos = corposEnviados(m_sandbox->server, "POST", contar);
        QCOMPARE(corpos.size(), size_t(1));
        // An ordered_json keeps its keys as written here, so comparing the dumps checks their
        // order too, and tells the number 841 from a text "841". A block count sends a null
        // section.
        const nlohmann::ordered_json esperado
            = {{"idbloco", 84},   {"idquadra", nullptr}, {"idproduto", 841}, {"qtdsistematica", 10},
               {"qtdfisica", 12}, {"desvio", -2},        {"observacao", ""}, {"usuario", nome.toStdString()}};
        QCOMPARE(QString::fromStdString(corpos.front().dump()), QString::fromStdString(esperado.dump()));
        QCOMPARE(texto(window, u"qtdFisica"_s), u"12"_s); // nothing cleared

        // A product the sandbox refuses: its text as it came, the deviation of the new product at once.
        QVERIFY(escolherNaLista(window, u"sku"_s, u"Tubo de aço bloqueado"_s));
        // The typed 12 is still there, so -5 means a system quantity of 7 for this product: 7 -
        // 12.
        QCOMPARE(texto(window, u"desvio"_s), u"-5"_s);
        clicar(window, campo(window, u"confirmar"_s));
        // Both rows expect the same Portuguese words, although the supervisor's own texts are
        // Spanish: the refusal is not translated.
        QVERIFY(mostra(window, u"Produto bloqueado para inventário"_s));
        fotografar(window, fotos + u"-recusado"_s);
    }

    void aSectionCountIsRecorded_data()
    {
        // This screen has its own Spanish success text ("añadido", where the block screen says
        // "agregado"), so the two tests cannot share their rows.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"Inventário adicionado com sucesso!"_s
                                  << u"inventario-quadra-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s
                                    << u"¡Inventario añadido con éxito!"_s << u"inventario-quadra-escuro"_s;
    }

    void aSectionCountIsRecorded()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);
        const std::string_view contar = "/cadastrocrud/api/Inventario/InventarioBlocoQuadraAdd";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-inventario-bloco-quadra"_s, u"InventarioQuadra"_s, {800, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        // The section field is open even before a block is chosen; only the product waits.
        QVERIFY(campo(window, u"quadra"_s)->isEnabled());
        QVERIFY(!campo(window, u"sku"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"bloco"_s, u"Quadra 84 - Armazém Inventário"_s));
        QVERIFY(escolherNaLista(window, u"quadra"_s, u"Seção 84-A"_s, fotos + u"-quadras"_s));
        QVERIFY(escolherNaLista(window, u"sku"_s, u"Bobina de aço laminado"_s));
        // The same product counts 8 in this section and 10 in the whole block, so an 8 shows that
        // the section was taken into account.
        QCOMPARE(texto(window, u"qtdSistematica"_s), u"8"_s);

        m_sandbox->server.clearRequests();
        digitarNoCampo(window, campo(window, u"qtdFisica"_s), u"5"_s);
        // Fewer found than the system holds gives a positive deviation: 8 - 5 = 3.
        QCOMPARE(texto(window, u"desvio"_s), u"3"_s);
        digitarNoCampo(window, campo(window, u"observacao"_s), u"Canto norte"_s);
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, sucesso));
        fotografar(window, fotos + u"-contado"_s);
        const auto corpos = corposEnviados(m_sandbox->server, "POST", contar);
        QCOMPARE(corpos.size(), size_t(1));
        // Unlike the block count, the section goes as its number and the observation as typed.
        const nlohmann::ordered_json esperado = {{"idbloco", 84},
                                                 {"idquadra", 8401},
                                                 {"idproduto", 841},
                                                 {"qtdsistematica", 8},
                                                 {"qtdfisica", 5},
                                                 {"desvio", 3},
                                                 {"observacao", "Canto norte"},
                                                 {"usuario", nome.toStdString()}};
        QCOMPARE(QString::fromStdString(corpos.front().dump()), QString::fromStdString(esperado.dump()));

        // Another block: its section and product go, the count and the observation stay.
        QVERIFY(escolherNaLista(window, u"bloco"_s, u"Quadra 85 - Pátio Inventário"_s));
        QVERIFY(campo(window, u"quadra"_s)->property("semEscolha").toBool());
        // With the product gone the quantity reads "0", not an empty text.
        QCOMPARE(texto(window, u"qtdSistematica"_s), u"0"_s);
        QCOMPARE(texto(window, u"observacao"_s), u"Canto norte"_s);
        fotografar(window, fotos + u"-outro-bloco"_s);
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included below or the
// program does not link.
DROMIK_TEST_MAIN(TestInventarioEndToEnd)
#include "tst_inventario_e2e.moc"
