// Buffer-in receiving through the program's own view against the sandbox: a clerk opens the screen from
// the menu, picks the block, section, tiers and side, reads units into the cells (a blocked one forced
// with "Sim"), turns to the other side, evens the counts and finalizes the buffer; a second clerk, in
// Spanish and the dark theme, finds the section finalized and resets it.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

bool abrirTela(QQuickWindow *window, const QString &usuario, const QString &foto)
{
    if (!abrirRota(window, usuario, u"tela-recebimento-automatico"_s, u"RecebimentoAutomatico"_s, {480, 800}))
        return false;
    fotografar(window, foto + u"-vazio"_s);
    return escolherNaLista(window, u"bloco"_s, u"Bloco Buffer Norte - 1"_s, foto + u"-blocos"_s)
        && escolherNaLista(window, u"quadra"_s, u"1 - Buffer In"_s, foto + u"-quadras"_s)
        && escolherNaLista(window, u"tiers"_s, u"3"_s) && escolherNaLista(window, u"lado"_s, u"A"_s);
}

void lerUnit(QQuickWindow *window, const QString &codigo)
{
    acharPorNome(window->contentItem(), u"unit"_s)->property("editor").value<QQuickItem *>()->forceActiveFocus();
    digitar(window, codigo); // ten characters: the sandbox users confirm there
}

} // namespace

class TestRecebimentoAutomaticoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aClerkFillsASectionAndFinalizesIt()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, u"operador"_s, u"automatico-claro"_s));
        QTRY_VERIFY(celulaDoBuffer(window, u"1A01-1"_s));
        QCOMPARE(texto(window, u"ladoA"_s), u"Lado A - 1"_s);
        QCOMPARE(texto(window, u"ladoB"_s), u"Lado B - 1"_s);

        // 1A01-1 is taken: the clerk taps the cell above it and reads there.
        clicar(window, celulaDoBuffer(window, u"1A01-2"_s));
        lerUnit(window, u"SBX0000005"_s);
        QTRY_COMPARE(codigoNaCelula(window, u"1A01-2"_s), u"SBX0000005"_s);
        QTRY_COMPARE(texto(window, u"notaFiscal"_s).isEmpty(), false);
        QCOMPARE(texto(window, u"ladoA"_s), u"Lado A - 2"_s);

        // A blocked unit: the question, then "Sim" receives it anyway, at the top of the position.
        lerUnit(window, u"SBX0000099"_s);
        QPointer<QQuickItem> sim = nullptr;
        QTRY_VERIFY((sim = acharPorTexto(window->contentItem(), u"Sim"_s)) && popupAberto(sim));
        fotografar(window, u"automatico-claro-bloqueada"_s);
        clicar(window, sim);
        QTRY_COMPARE(codigoNaCelula(window, u"1A01-3"_s), u"SBX0000099"_s);
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), u"Sim"_s));
        QCOMPARE(texto(window, u"ladoA"_s), u"Lado A - 3"_s);
        fotografar(window, u"automatico-claro-lado-a"_s);

        // Side B: the carousel keeps the same physical position in view; two reads even the counts.
        QVERIFY(escolherNaLista(window, u"lado"_s, u"B"_s));
        QTRY_VERIFY(celulaDoBuffer(window, u"1B02-1"_s));
        lerUnit(window, u"SBX0000006"_s);
        QTRY_COMPARE(texto(window, u"ladoB"_s), u"Lado B - 2"_s);
        lerUnit(window, u"SBX0000007"_s);
        QTRY_COMPARE(texto(window, u"ladoB"_s), u"Lado B - 3"_s);
        QCOMPARE(texto(window, u"finalizar"_s), u"Finalizar Buffer"_s);
        QCOMPARE(textosCortados(acharPorNome(window->contentItem(), u"finalizar"_s)), QStringList());
        fotografar(window, u"automatico-claro-lado-b"_s);

        clicar(window, acharPorNome(window->contentItem(), u"finalizar"_s));
        QPointer<QQuickItem> finalizar = nullptr;
        QTRY_VERIFY((finalizar = acharPorNome(window->contentItem(), u"confirmarFinalizar"_s))
                    && popupAberto(finalizar));
        fotografar(window, u"automatico-claro-finalizar"_s);
        clicar(window, finalizar);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Buffer liberado"_s));
        QTRY_COMPARE(texto(window, u"finalizar"_s), u"Desfinalizar Buffer"_s);
        QCOMPARE(textosCortados(acharPorNome(window->contentItem(), u"finalizar"_s)), QStringList());
        fotografar(window, u"automatico-claro-finalizado"_s);

        QStringList lidas;
        for (const nlohmann::ordered_json &corpo :
             corposEnviados(m_sandbox->server, "PUT", "/RecebimentoAutomatico/ColetarUnit")) {
            lidas << QString::fromStdString(corpo.at("posicao").get<std::string>() + " "
                                            + corpo.at("codigobarra").get<std::string>()
                                            + (corpo.at("force").get<bool>() ? " force" : ""));
        }
        QCOMPARE(lidas,
                 (QStringList{u"1A01-2 SBX0000005"_s, u"1A01-3 SBX0000099"_s, u"1A01-3 SBX0000099 force"_s,
                              u"1B02-1 SBX0000006"_s, u"1B02-2 SBX0000007"_s}));
    }

    // Runs after the test above, on the same sandbox: the section it finalized.
    void aFinalizedSectionIsReset()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, u"supervisor"_s, u"automatico-escuro"_s));
        QTRY_COMPARE(texto(window, u"finalizar"_s), u"Desfinalizar Buffer"_s);
        QCOMPARE(textosCortados(acharPorNome(window->contentItem(), u"finalizar"_s)), QStringList());
        fotografar(window, u"automatico-escuro-finalizado"_s);
        clicar(window, acharPorNome(window->contentItem(), u"finalizar"_s));
        QPointer<QQuickItem> sim = nullptr;
        QTRY_VERIFY((sim = acharPorTexto(window->contentItem(), u"Sí"_s)) && popupAberto(sim));
        fotografar(window, u"automatico-escuro-resetar"_s);
        clicar(window, sim);
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), u"Sí"_s));
        QTRY_COMPARE(texto(window, u"finalizar"_s), u"Finalizar Buffer"_s);
        fotografar(window, u"automatico-escuro-resetado"_s);
    }
};

DROMIK_TEST_MAIN(TestRecebimentoAutomaticoEndToEnd)
#include "tst_recebimento_automatico_e2e.moc"
