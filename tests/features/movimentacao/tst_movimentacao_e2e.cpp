// The lot movement screens through the program's own view against the sandbox: a clerk opens the screen from
// the menu, picks the destination and types unit codes in lower case; each code goes out in capitals, one
// move per read (the mass movement screen sends its list in one request). On the plain screen a unit of
// another product than the one chosen is refused; on the Brask screen a heap-area block takes units without
// a lot, and a lot of it afterwards goes with the block. Codes read behind a held move are not left unseen:
// leaving asks, and a "no" keeps the clerk on the screen while every code is sent.
#include "localization/tr3.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The queries of the moves sent to the path ending in `caminho`, in order.
QStringList movimentos(const fake::FakeBackend &server, std::string_view caminho)
{
    QStringList queries;
    for (const fake::RecordedRequest &r : escritas(server, "PUT", caminho))
        queries << QString::fromStdString(r.query());
    return queries;
}

// The screen opened from the menu with its unit field closed, then the block chosen.
bool abrirNoBloco(QQuickWindow *window, const QString &usuario, const QString &rota, const QString &pagina,
                  const QString &bloco, const QString &fotos)
{
    if (!abrirRota(window, usuario, rota, pagina, {800, 800}))
        return false;
    fotografar(window, fotos + u"-vazio"_s);
    return !campo(window, u"unit"_s)->isEnabled() && escolherNaLista(window, u"bloco"_s, bloco, fotos + u"-blocos"_s);
}

} // namespace

class TestMovimentacaoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One clerk in Portuguese and the light theme, one in Spanish and the dark theme, each moving coils into
    // a lot with the coil product chosen; a pulp unit read between them is refused and not sent.
    void unitsAreMovedIntoTheLot_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("bobinas");
        QTest::addColumn<QString>("celulose");
        QTest::addColumn<QString>("movida");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << QStringList{u"sbx0000501"_s, u"sbx0000502"_s} << u"sbx0000504"_s
                                  << u"Unit movimentada com sucesso!"_s << u"movimentacao-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << QStringList{u"sbx0000503"_s} << u"sbx0000505"_s
                                    << u"¡Unit movida con éxito!"_s << u"movimentacao-escuro"_s;
    }

    void unitsAreMovedIntoTheLot()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, bobinas);
        QFETCH(QString, celulose);
        QFETCH(QString, movida);
        QFETCH(QString, fotos);
        const std::string_view mover = "/MovimentacaoTrocarLoteArmazenagem";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirNoBloco(window, usuario, u"tela-movimentacao"_s, u"Movimentacao"_s,
                             u"Quadra Movimentação 71 - 1"_s, fotos));
        QVERIFY(!campo(window, u"unit"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote M-01 Bobinas"_s, fotos + u"-lotes"_s));
        QVERIFY(escolherNaLista(window, u"produto"_s, u"Bobina de aço laminado"_s, fotos + u"-produtos"_s));
        QVERIFY(campo(window, u"unit"_s)->isEnabled());

        m_sandbox->server.clearRequests();
        digitarUnit(window, bobinas.first());
        QVERIFY(mostra(window, movida));
        fotografar(window, fotos + u"-movida"_s);
        digitarUnit(window, celulose);
        QVERIFY(mostra(window,
                       usuario == u"operador" ? u"Produto da Unit Diferente do Selecionado"_s
                                              : u"Producto de la Unit Diferente al Seleccionado"_s));
        fotografar(window, fotos + u"-recusada"_s);
        for (const QString &codigo : bobinas.mid(1))
            digitarUnit(window, codigo);

        QStringList esperado;
        for (const QString &codigo : bobinas)
            esperado << u"codigoBarraUnit="_s + codigo.toUpper() + u"&idLoteDestino=710&usuario="_s + usuario;
        QTRY_COMPARE_WITH_TIMEOUT(movimentos(m_sandbox->server, mover), esperado, kEsperaMs);
        // Nothing is reset after a move.
        QCOMPARE(campo(window, u"lote"_s)->property("semEscolha").toBool(), false);
        QVERIFY(campo(window, u"unit"_s)->isEnabled());
    }

    // Four codes in one burst behind a held move; the back arrow asks about the three still queued. "Não" keeps the
    // screen, Escape then asks again as the arrow did, and they go, in order, once the move is answered; with
    // nothing left unsent a tap on the arrow leaves at once.
    void codesQueuedBehindAHeldMoveAreAskedAboutBeforeLeaving()
    {
        const std::string_view mover = "/MovimentacaoTrocarLoteArmazenagem";
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirNoBloco(window, u"operador"_s, u"tela-movimentacao"_s, u"Movimentacao"_s,
                             u"Quadra Movimentação 71 - 1"_s, u"movimentacao-fila"_s));
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote M-01 Bobinas"_s));
        m_sandbox->server.clearRequests();

        auto segura = m_sandbox->segurar({std::string(mover)});
        const QStringList codigos{u"SBX0000501"_s, u"SBX0000502"_s, u"SBX0000503"_s, u"SBX0000501"_s};
        for (const QString &codigo : codigos)
            digitarUnit(window, codigo);
        QTRY_COMPARE_WITH_TIMEOUT(movimentos(m_sandbox->server, mover).size(), 1, kEsperaMs);
        clicar(window, campo(window, u"voltar"_s));
        const QString pergunta = u"Ainda há 3 unit(s) lida(s) e não enviada(s). Se sair agora, elas não serão "
                                 u"enviadas. Deseja sair mesmo assim?"_s;
        QVERIFY(dialogoDiz(window, pergunta));
        fotografar(window, u"movimentacao-fila-pergunta"_s);
        QVERIFY(tocarTexto(window, textoNao()));
        // After a "no" the keyboard's way back asks again, as the arrow did.
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(dialogoDiz(window, pergunta));
        QVERIFY(tocarTexto(window, textoNao()));
        segura->release();
        QStringList esperado;
        for (const QString &codigo : codigos)
            esperado << u"codigoBarraUnit="_s + codigo + u"&idLoteDestino=710&usuario=operador"_s;
        QTRY_COMPARE_WITH_TIMEOUT(movimentos(m_sandbox->server, mover), esperado, kEsperaMs);
        QVERIFY(campo(window, u"Movimentacao"_s));

        // Nothing left unsent: the arrow leaves at once.
        m_sandbox->semAtraso();
        QTRY_VERIFY_WITH_TIMEOUT(semPedidosNoAr() && semPopups(window), kEsperaMs);
        QQuickItem *voltar = campo(window, u"voltar"_s);
        QTRY_VERIFY_WITH_TIMEOUT(voltar->isEnabled() && esperarLayout(window), kEsperaMs);
        clicar(window, voltar);
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"Movimentacao"_s), kEsperaMs);
    }

    // A heap-area block enables the unit field with no lot: the move goes with lot 0 and the block; a lot of
    // the block chosen afterwards goes with it.
    void aHeapAreaTakesUnitsWithoutALot_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("semLote");
        QTest::addColumn<QString>("comLote");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"sbx0000504"_s << u"sbx0000501"_s
                                  << u"movimentacao-brask-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"sbx0000505"_s << u"sbx0000502"_s
                                    << u"movimentacao-brask-escuro"_s;
    }

    void aHeapAreaTakesUnitsWithoutALot()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, semLote);
        QFETCH(QString, comLote);
        QFETCH(QString, fotos);
        const std::string_view mover = "/MovimentacaoTrocarLoteArmazenagemBrask";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirNoBloco(window, usuario, u"tela-movimentacao-lote"_s, u"MovimentacaoBrask"_s,
                             u"Área de Pilha 72 - 2"_s, fotos));
        QVERIFY(campo(window, u"unit"_s)->isEnabled());

        m_sandbox->server.clearRequests();
        digitarUnit(window, semLote);
        QTRY_COMPARE_WITH_TIMEOUT(movimentos(m_sandbox->server, mover).size(), 1, kEsperaMs);
        fotografar(window, fotos + u"-movida"_s);
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote P-01 Pilha"_s, fotos + u"-lotes"_s));
        digitarUnit(window, comLote);

        const QString resto = u"&usuario="_s + usuario + u"&idbloco=72"_s;
        QTRY_COMPARE_WITH_TIMEOUT(
            movimentos(m_sandbox->server, mover),
            (QStringList{u"codigoBarraUnit="_s + semLote.toUpper() + u"&idLoteDestino=0"_s + resto,
                         u"codigoBarraUnit="_s + comLote.toUpper() + u"&idLoteDestino=720"_s + resto}),
            kEsperaMs);
        QVERIFY(escritas(m_sandbox->server, "PUT", "/MovimentacaoTrocarLoteArmazenagem").empty());
    }

    // Mass movement: units of one product read into the box (a unit of another product and a code read twice
    // refused, a tap takes one out), a lot of their product, one request with the list. The first clerk's
    // units all move and the screen is back to its start; the second clerk sends the same units into the
    // same lot, every one refused, and they stay listed.
    void aListOfUnitsIsMovedInOneRequest_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QStringList>("depois");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Units movimentadas com sucesso"_s << QStringList()
                                  << u"movimentacao-massa-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Error al mover Units"_s
                                    << QStringList{u"SBX0000501"_s, u"SBX0000502"_s} << u"movimentacao-massa-escuro"_s;
    }

    void aListOfUnitsIsMovedInOneRequest()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, aviso);
        QFETCH(QStringList, depois);
        QFETCH(QString, fotos);
        const std::string_view mover = "/MovimentacaoTrocarLoteArmazenagemEmMassa";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-movimentacao-massa"_s, u"MovimentacaoEmMassa"_s, {800, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(!campo(window, u"lote"_s)->isEnabled());

        for (const QString &codigo : {u"sbx0000501"_s, u"sbx0000502"_s, u"sbx0000503"_s})
            digitarUnit(window, codigo);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit-SBX0000503"_s) != nullptr, kEsperaMs);
        digitarUnit(window, u"sbx0000504"_s);
        QVERIFY(mostra(window,
                       usuario == u"operador" ? u"Produto da Unit Diferente do Selecionado"_s
                                              : u"Producto de la Unit diferente del seleccionado"_s));
        digitarUnit(window, u"sbx0000501"_s);
        QVERIFY(mostra(
            window,
            (usuario == u"operador" ? u"Unit %1 já adicionada"_s : u"Unit %1 ya agregada"_s).arg(u"SBX0000501"_s)));
        fotografar(window, fotos + u"-lista"_s);
        clicar(window, campo(window, u"unit-SBX0000503"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit-SBX0000503"_s) == nullptr, kEsperaMs);

        QVERIFY(campo(window, u"lote"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote A-01 Bobinas"_s, fotos + u"-lotes"_s));
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, aviso));
        fotografar(window, fotos + u"-movidas"_s);

        const auto envios = escritas(m_sandbox->server, "PUT", mover);
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(envios.front().body, std::string(R"(["SBX0000501","SBX0000502"])"));
        QCOMPARE(QString::fromStdString(envios.front().query()),
                 u"idLoteDestino=12&usuario="_s
                     + (usuario == u"operador" ? u"Operador+Sandbox"_s : u"Supervisora+Sandbox"_s));
        for (const QString &codigo : {u"SBX0000501"_s, u"SBX0000502"_s})
            QTRY_COMPARE_WITH_TIMEOUT(campo(window, u"unit-"_s + codigo) != nullptr, depois.contains(codigo),
                                      kEsperaMs);
        // Back to its start only when every unit moved.
        QCOMPARE(campo(window, u"lote"_s)->isEnabled(), !depois.isEmpty());
    }

    // Codes scanned while the movement is out, with no tap on the unit field after CONFIRMAR, are read in
    // order and stay listed after the answer, which replaces only the codes it was sent.
    void codesScannedDuringARunStayListed()
    {
        const std::string_view mover = "/MovimentacaoTrocarLoteArmazenagemEmMassa";
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-movimentacao-massa"_s, u"MovimentacaoEmMassa"_s, {480, 800}));
        digitarUnit(window, u"sbx0000501"_s);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit-SBX0000501"_s) != nullptr, kEsperaMs);
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote A-01 Bobinas"_s));

        auto segura = std::make_shared<fake::ReplyHold>();
        m_sandbox->server.setReply(
            "PUT", "/recebimentocrud/api/DromikRecebimento" + std::string(mover),
            fake::heldUntilReleased(fake::jsonReply(R"([{"unit":"SBX0000501","httpCode":200}])"), segura));
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "PUT", mover).size(), size_t(1), kEsperaMs);
        const QStringList lidos{u"SBX0000502"_s, u"SBX0000503"_s};
        for (const QString &codigo : lidos) {
            digitar(window, codigo);
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit-"_s + codigo) != nullptr, kEsperaMs);
        }
        fotografar(window, u"movimentacao-massa-durante-envio"_s);
        segura->release();

        QVERIFY(mostra(window, u"Units movimentadas com sucesso"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit-SBX0000501"_s) == nullptr, kEsperaMs);
        for (const QString &codigo : lidos)
            QVERIFY(campo(window, u"unit-"_s + codigo) != nullptr);
        QCOMPARE(escritas(m_sandbox->server, "PUT", mover).size(), size_t(1));
        QStringList consultas;
        for (const fake::RecordedRequest &r : escritas(m_sandbox->server, "GET", "/GetProdutoUnitByCodigoBarra"))
            consultas << QString::fromStdString(r.query());
        QCOMPARE(consultas.size(), lidos.size());
        for (int i = 0; i < lidos.size(); ++i)
            QVERIFY2(consultas.at(i).contains(lidos.at(i)), qPrintable(consultas.at(i)));
    }
};

DROMIK_TEST_MAIN(TestMovimentacaoEndToEnd)
#include "tst_movimentacao_e2e.moc"
