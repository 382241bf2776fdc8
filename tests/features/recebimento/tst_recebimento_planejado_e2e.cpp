// Planned receiving through the program's own view against the sandbox: a clerk opens the screen from the
// menu, picks customer, plate and an invoice without planning, a bay and a sub-bay (an overfull one first,
// which asks and, cancelled, sends nothing), confirms, and then confirms an invoice with planning at once.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The confirmations the client sent, as their bodies.
QStringList confirmacoes(const fake::FakeBackend &server)
{
    QStringList corpos;
    for (const fake::RecordedRequest &r : escritas(server, "POST", "/ConfirmarRecebimentoPlanejado"))
        corpos << QString::fromStdString(r.body);
    return corpos;
}

} // namespace

class TestRecebimentoPlanejadoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Two clerks on the same sandbox, each with a customer of her own: the first in Portuguese and the
    // light theme, the second in Spanish and the dark one (their preferences), which the screenshots show.
    void aClerkConfirmsUnplannedThenPlannedInvoices_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("superlotado"); // a sub-bay to try and cancel first, or none
        QTest::addColumn<QString>("subVao");
        QTest::addColumn<QString>("semPlanejamento");
        QTest::addColumn<QString>("comPlanejamento");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("cancelar");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QStringList>("corpos");

        QTest::newRow("operador") << u"operador"_s << u"Celulose Sul S.A."_s << u"RST2E45"_s << u"4-B"_s << u"4-A"_s
                                  << u"Sem Planejamento"_s << u"Com Planejamento"_s
                                  << u"Recebimento confirmado com sucesso!"_s << u"Cancelar"_s << u"planejado-claro"_s
                                  << QStringList{uR"({"idsubvao":4101,"idnfxml":3302,"qtd":8})"_s,
                                                 uR"({"idsubvao":4102,"idnfxml":3301,"qtd":12})"_s};
        QTest::newRow("supervisor") << u"supervisor"_s << u"Siderúrgica Norte"_s << u"BRA2E19"_s << QString()
                                    << u"4-C"_s << u"Sin Planificación"_s << u"Con Planificación"_s
                                    << u"Recepción confirmada con éxito!"_s << u"Cancelar"_s << u"planejado-escuro"_s
                                    << QStringList{uR"({"idsubvao":4103,"idnfxml":3303,"qtd":20})"_s,
                                                   uR"({"idsubvao":4103,"idnfxml":3304,"qtd":15})"_s};
    }

    void aClerkConfirmsUnplannedThenPlannedInvoices()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, cliente);
        QFETCH(QString, placa);
        QFETCH(QString, superlotado);
        QFETCH(QString, subVao);
        QFETCH(QString, semPlanejamento);
        QFETCH(QString, comPlanejamento);
        QFETCH(QString, sucesso);
        QFETCH(QString, cancelar);
        QFETCH(QString, fotos);
        QFETCH(QStringList, corpos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-recebimento-planejado"_s, u"RecebimentoPlanejado"_s, {480, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        m_sandbox->server.clearRequests();

        QPointer<QQuickItem> confirmar = acharPorNome(window->contentItem(), u"confirmar"_s);
        QVERIFY(escolherNoFormulario(window, u"cliente"_s, cliente));
        QVERIFY(escolherNoFormulario(window, u"placa"_s, placa));
        QVERIFY(escolherNoFormulario(window, u"nf"_s, placa, fotos + u"-notas"_s, semPlanejamento));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"vao"_s));
        QVERIFY(!confirmar->isEnabled()); // no sub-bay yet
        QVERIFY(escolherNoFormulario(window, u"vao"_s, u"Armazém 4"_s, fotos + u"-vaos"_s));

        if (!superlotado.isEmpty()) {
            QVERIFY(escolherNoFormulario(window, u"subVao"_s, superlotado, fotos + u"-subvaos"_s));
            QTRY_VERIFY(confirmar->isEnabled());
            clicar(window, confirmar);
            QPointer<QQuickItem> botao = nullptr;
            QTRY_VERIFY((botao = acharPorTexto(window->contentItem(), cancelar)) && popupAberto(botao));
            fotografar(window, fotos + u"-superlotacao"_s);
            clicar(window, botao);
            QTRY_VERIFY(!acharPorTexto(window->contentItem(), cancelar));
            QVERIFY(confirmacoes(m_sandbox->server).isEmpty());
        }
        // At the terminal's width the sub-bay entries wrap: the occupancy the clerk chooses by is never cut.
        QPointer<QQuickItem> subVaos = campo(window, u"subVao"_s);
        trazerParaATela(subVaos);
        clicar(window, subVaos);
        QPointer<QQuickItem> lista = nullptr;
        QTRY_VERIFY((lista = acharPorNome(window->contentItem(), u"listaDropdown"_s))
                    && acharItem(lista, [&](QQuickItem *item) { return item->property("titulo").toString() == subVao; })
                    && popupAberto(lista));
        QCOMPARE(textosCortados(lista), QStringList());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!acharPorNome(window->contentItem(), u"listaDropdown"_s));
        QVERIFY(escolherNoFormulario(window, u"subVao"_s, subVao));
        QTRY_VERIFY(confirmar->isEnabled());
        fotografar(window, fotos + u"-escolhido"_s);
        clicar(window, confirmar);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), sucesso));
        fotografar(window, fotos + u"-confirmado"_s);
        // The invoice left the screen; customer and plate stay for the next one.
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"vaoPlanejado"_s));
        QCOMPARE(acharPorNome(window->contentItem(), u"quantidade"_s)->property("text").toString(), QString());
        QVERIFY(!confirmar->isEnabled());

        // The invoice with planning names its sub-bay: no bay lists, confirmed at once.
        QVERIFY(escolherNoFormulario(window, u"nf"_s, placa, {}, comPlanejamento));
        QTRY_VERIFY(confirmar->isEnabled());
        QVERIFY(!acharPorNome(window->contentItem(), u"vao"_s));
        QVERIFY(!acharPorNome(window->contentItem(), u"subVaoPlanejado"_s)->property("text").toString().isEmpty());
        fotografar(window, fotos + u"-planejada"_s);
        clicar(window, confirmar);
        QTRY_COMPARE(confirmacoes(m_sandbox->server), corpos);
        QTRY_VERIFY(!acharPorNome(window->contentItem(), u"quantidade"_s)->property("text").toString().size());
    }
};

DROMIK_TEST_MAIN(TestRecebimentoPlanejadoEndToEnd)
#include "tst_recebimento_planejado_e2e.moc"
