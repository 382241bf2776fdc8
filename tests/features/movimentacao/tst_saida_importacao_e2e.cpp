// The import exit screen through the program's own view against the sandbox: a clerk opens it from the menu,
// picks an import invoice inside the gate, a bay holding its product and a sub-bay, and confirms; one exit goes
// out for the sub-bay chosen last with the clerk's name, the counters empty and the choices stay.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestSaidaImportacaoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Once in Portuguese and the light theme with a product the master list knows (only the sub-bay holding
    // it, then its own sub-bays), once in Spanish and the dark theme with one it lacks (every sub-bay).
    void anImportExitIsRecorded_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome"); // of the user, sent with the exit
        QTest::addColumn<QString>("nota"); // the entry's title
        QTest::addColumn<QStringList>("contadores"); // Qt, Lida, Saldo
        QTest::addColumn<QStringList>("subvaos"); // chosen level by level
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("confirmada");
        QTest::addColumn<QString>("semNF"); // confirming before an invoice is chosen
        QTest::addColumn<QString>("fotos");

        QTest::newRow("known product, operador")
            << u"operador"_s << u"Operador+Sandbox"_s << u"71001 - P-301"_s << QStringList{u"10"_s, u"4"_s, u"6"_s}
            << QStringList{u"SubVão 40-A"_s, u"SubVão 40-A2"_s} << u"idnfxml=9601&idvao=40&idsubvao=4012"_s
            << u"Saída importação confirmada"_s << u"Selecione uma NF antes de confirmar."_s
            << u"saida-importacao-claro"_s;
        QTest::newRow("unknown product, supervisor")
            << u"supervisor"_s << u"Supervisora+Sandbox"_s << u"71002 - CEL-IMP"_s
            << QStringList{u"3"_s, u"0"_s, u"3"_s} << QStringList{u"SubVão 40-B"_s}
            << u"idnfxml=9602&idvao=40&idsubvao=402"_s << u"Salida importación confirmada"_s
            << u"Seleccione una GD antes de confirmar."_s << u"saida-importacao-escuro"_s;
    }

    void anImportExitIsRecorded()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, nota);
        QFETCH(QStringList, contadores);
        QFETCH(QStringList, subvaos);
        QFETCH(QString, consulta);
        QFETCH(QString, confirmada);
        QFETCH(QString, semNF);
        QFETCH(QString, fotos);
        const std::string_view caminho = "/SaidaImportacao/SaidaImportacao";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(
            abrirRota(window, usuario, u"tela-saida-importacao-subbloco"_s, u"SaidaImportacaoSubBloco"_s, {800, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, semNF));
        fotografar(window, fotos + u"-atencao"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!acharPorTexto(window->contentItem(), semNF), kEsperaMs);

        QVERIFY(escolherNaLista(window, u"nf"_s, nota, fotos + u"-notas"_s));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"lida"_s), contadores[1], kEsperaMs);
        QCOMPARE(texto(window, u"qt"_s), contadores[0]);
        QCOMPARE(texto(window, u"saldo"_s), contadores[2]);

        QVERIFY(escolherNaLista(window, u"bloco"_s, u"Vão 40 - Armazém 4"_s, fotos + u"-vaos"_s));
        for (qsizetype nivel = 0; nivel < subvaos.size(); ++nivel)
            QVERIFY(escolherNaLista(window, u"subBloco"_s + QString::number(nivel), subvaos[nivel],
                                    nivel == 0 ? fotos + u"-subvaos"_s : QString()));
        fotografar(window, fotos + u"-pronta"_s);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, confirmada));
        fotografar(window, fotos + u"-confirmada"_s);
        const std::vector<fake::RecordedRequest> enviadas = escritas(m_sandbox->server, "PUT", caminho);
        QCOMPARE(enviadas.size(), size_t(1));
        QCOMPARE(QString::fromStdString(enviadas.front().query()), consulta + u"&usuario="_s + nome);

        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"qt"_s), QString(), kEsperaMs);
        QCOMPARE(texto(window, u"lida"_s), QString());
        QCOMPARE(texto(window, u"saldo"_s), QString());
        QCOMPARE(campo(window, u"nf"_s)->property("semEscolha").toBool(), false);
    }
};

DROMIK_TEST_MAIN(TestSaidaImportacaoEndToEnd)
#include "tst_saida_importacao_e2e.moc"
