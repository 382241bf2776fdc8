// The sub-block reversal screen through the program's own view against the sandbox: a clerk opens it from the
// menu, looks at the four forms, walks a bay's sub-bay levels and collects a leftover unit; the leftover box
// then shows the server's new balance. The unit reversal's read codes and the quantity reversal's vessel chain
// are filled for a look.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Taps the item named `nome` once it is shown, laid out and at rest: cards laid out anew start on top of each other.
bool tocarParado(QQuickWindow *window, const QString &nome)
{
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = campo(window, nome)) && item->isVisible(); }, kEsperaMs)
        || !parado(window, item))
        return false;
    clicar(window, item);
    return true;
}

bool abrirCartao(QQuickWindow *window, int modo)
{
    return tocarParado(window, u"cartao-"_s + QString::number(modo))
        && QTest::qWaitFor([&] { return campo(window, u"voltarCartoes"_s) != nullptr; }, kEsperaMs);
}

bool voltarAosCartoes(QQuickWindow *window)
{
    return tocarParado(window, u"voltarCartoes"_s)
        && QTest::qWaitFor([&] { return campo(window, u"cartao-1"_s) != nullptr; }, kEsperaMs);
}

bool escolher(QQuickWindow *window, const QString &nome, const QString &titulo, const QString &foto = {})
{
    const bool visivel = QTest::qWaitFor(
        [&] {
            const QQuickItem *dropdown = campo(window, nome);
            return dropdown && dropdown->isVisible() && dropdown->isEnabled();
        },
        kEsperaMs);
    if (visivel && escolherNaLista(window, nome, titulo, foto))
        return true;
    fotografar(window, u"falha-"_s + nome);
    return false;
}

} // namespace

class TestEstornoSobraSubBlocoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One sandbox for both rows: each clerk collects one leftover unit of a sub-bay of its own, whose balance
    // grows.
    void aLeftoverIsCollected_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("subvao");
        QTest::addColumn<int>("idsubbloco");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("saldoAntes");
        QTest::addColumn<QString>("saldoDepois");
        QTest::addColumn<QString>("coletada");
        QTest::addColumn<QString>("fotos");
        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"SubVão 93-A"_s << 931
                                  << u"sbx0000931"_s << u"2"_s << u"3"_s << u"Sobra Coletada"_s
                                  << u"estorno-vao-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"SubVão 93-B"_s << 932
                                    << u"sbx0000932"_s << u"0"_s << u"1"_s << u"Sobrante Recogido"_s
                                    << u"estorno-vao-escuro"_s;
    }

    void aLeftoverIsCollected()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, subvao);
        QFETCH(int, idsubbloco);
        QFETCH(QString, codigo);
        QFETCH(QString, saldoAntes);
        QFETCH(QString, saldoDepois);
        QFETCH(QString, coletada);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-estorno-vao"_s, u"EstornoColetaSubBloco"_s, {900, 860}));
        QVERIFY(campo(window, u"cartao-4"_s) != nullptr);
        fotografar(window, fotos + u"-cartoes"_s);
        QVERIFY(!campo(window, u"confirmar"_s)->isEnabled());

        // The unit reversal: two codes read into the box.
        QVERIFY(abrirCartao(window, 4));
        QVERIFY(escolher(window, u"bloco"_s, u"Vão 93 - Sobras de Embarque"_s));
        QVERIFY(escolher(window, u"subBloco0"_s, u"SubVão 93-A"_s));
        // 93-A has sub-bays of its own: a second level comes.
        QVERIFY(escolher(window, u"subBloco1"_s, u"SubVão 93-A1"_s));
        digitarUnit(window, u"sbx0000901"_s);
        digitarUnit(window, u"sbx0000902"_s);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"codigo-SBX0000902"_s) != nullptr, kEsperaMs);
        QVERIFY(campo(window, u"confirmar"_s)->isEnabled());
        fotografar(window, fotos + u"-units"_s);
        QVERIFY(voltarAosCartoes(window));

        // The quantity reversal: the vessel's chain down to the quantity.
        QVERIFY(abrirCartao(window, 2));
        QVERIFY(escolher(window, u"navio"_s, u"MV Atlântico Sul - V-600/26"_s));
        QVERIFY(escolher(window, u"porao"_s, u"1"_s));
        QVERIFY(escolher(window, u"tier"_s, u"1"_s));
        QVERIFY(escolher(window, u"sequencia"_s, u"Normal - 3 BOB"_s, fotos + u"-sequencias"_s));
        QVERIFY(escolher(window, u"quantidade"_s, u"2"_s));
        QVERIFY(campo(window, u"confirmar"_s)->isEnabled());
        fotografar(window, fotos + u"-estorno"_s);
        QVERIFY(voltarAosCartoes(window));

        QVERIFY(abrirCartao(window, 3));
        fotografar(window, fotos + u"-sequencia"_s);
        QVERIFY(voltarAosCartoes(window));

        // The leftover collection.
        QVERIFY(abrirCartao(window, 1));
        QVERIFY(escolher(window, u"bloco"_s, u"Vão 93 - Sobras de Embarque"_s, fotos + u"-vaos"_s));
        QVERIFY(escolher(window, u"subBloco0"_s, subvao));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldoSobra"_s), saldoAntes, kEsperaMs);
        QVERIFY(!campo(window, u"confirmar"_s)->isEnabled());
        digitarUnit(window, codigo);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"unit"_s), codigo.toUpper(), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"confirmar"_s)->isEnabled(), kEsperaMs);
        fotografar(window, fotos + u"-coleta"_s);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, coletada));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldoSobra"_s), saldoDepois, kEsperaMs);
        fotografar(window, fotos + u"-coletada"_s);
        const auto corpos
            = corposEnviados(m_sandbox->server, "PUT", "/api/DromikRecebimentoSubBloco/ColetarSaldoSubBloco");
        QCOMPARE(corpos.size(), size_t(1));
        const nlohmann::ordered_json esperado{{"idblocorecebimento", 93},
                                              {"idsubblocorecebimento", idsubbloco},
                                              {"codigobarraunit", codigo.toUpper().toStdString()},
                                              {"idnfxml", 0},
                                              {"usuario", nome.toStdString()}};
        QCOMPARE(QString::fromStdString(corpos.front().dump()), QString::fromStdString(esperado.dump()));
        // The code is gone from the field, the bay and sub-bay stay.
        QCOMPARE(texto(window, u"unit"_s), QString());
        QVERIFY(!campo(window, u"confirmar"_s)->isEnabled());
    }
};

DROMIK_TEST_MAIN(TestEstornoSobraSubBlocoEndToEnd)
#include "tst_estorno_sobra_sub_bloco_e2e.moc"
