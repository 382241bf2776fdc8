// Lot receiving by block through the program's own view against the sandbox: a clerk opens the screen from
// the menu, picks the destination block and its lot, and reads an invoice's units as a keyboard-wedge scanner
// types them (a character at a time, then Enter); the first read finds the invoice, and the last one lets the
// invoice and the lot go.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The code typed into the unit field a character at a time and Enter, as a keyboard-wedge scanner sends it.
void lerUnit(QQuickWindow *window, const QString &codigo)
{
    QQuickItem *unit = acharPorNome(window->contentItem(), u"unit"_s)->property("editor").value<QQuickItem *>();
    unit->forceActiveFocus();
    for (const QChar c : codigo)
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
}

} // namespace

class TestRecebimentoBraskEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Two clerks on the same sandbox, each receiving a whole invoice into a lot of its block: one in
    // Portuguese and the light theme, one in Spanish and the dark theme.
    void anInvoiceIsReceivedByBlockAndLot_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("bloco");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QString>("nfe");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Quadra Brask 62"_s << u"Lote B-01 Brask"_s
                                  << QStringList{u"SBX0000410"_s, u"SBX0000411"_s, u"SBX0000412"_s} << u"000141001-1"_s
                                  << u"recebimento-brask-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Quadra Brask 63"_s << u"Lote B-03 Brask Celulose"_s
                                    << QStringList{u"SBX0000413"_s, u"SBX0000414"_s} << u"000141002-1"_s
                                    << u"recebimento-brask-escuro"_s;
    }

    void anInvoiceIsReceivedByBlockAndLot()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, bloco);
        QFETCH(QString, lote);
        QFETCH(QStringList, codigos);
        QFETCH(QString, nfe);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-recebimento-lote"_s, u"RecebimentoBrask"_s, {800, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(escolherNaLista(window, u"bloco"_s, bloco, fotos + u"-blocos"_s));
        QVERIFY(escolherNaLista(window, u"lote"_s, lote, fotos + u"-lotes"_s));

        m_sandbox->server.clearRequests();
        lerUnit(window, codigos.first());
        QTRY_COMPARE(texto(window, u"nfe"_s), nfe);
        QTRY_COMPARE(texto(window, u"saldo"_s), QString::number(codigos.size() - 1));
        fotografar(window, fotos + u"-primeira"_s);
        for (qsizetype i = 1; i < codigos.size(); ++i) {
            lerUnit(window, codigos.at(i));
            QTRY_COMPARE(unitsEnviadas(m_sandbox->server).size(), i + 1);
        }
        // The last unit brings the balance to 0: the invoice and the lot are let go.
        QTRY_COMPARE(texto(window, u"nfe"_s), QString());
        QCOMPARE(texto(window, u"saldo"_s), QString());
        QCOMPARE(unitsEnviadas(m_sandbox->server), codigos);
        QCOMPARE(acharPorNome(window->contentItem(), u"lote"_s)->property("enabled").toBool(), true);
        fotografar(window, fotos + u"-solta"_s);
    }
};

DROMIK_TEST_MAIN(TestRecebimentoBraskEndToEnd)
#include "tst_recebimento_brask_e2e.moc"
