// The labour page through the program's own view against the sandbox: a clerk opens "Mão de Obra" from the
// menu, takes the request card, finds a worker by the start of the R.E, picks the UAs and the team, takes
// the pickers' dates as they open and requests the worker; the worker joins those in use and the form
// empties for the next request. Back leads to the cards.
#include "support/cliques_no_tempo.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestMaoDeObraEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aWorkerIsRequestedFromTheMenu_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("re");
        QTest::addColumn<QString>("cedente");
        QTest::addColumn<int>("idCedente");

        QTest::newRow("operador") << u"operador"_s << u"MÃO DE OBRA"_s << u"R.E/CPF cadastrado com sucesso!"_s
                                  << u"mao-de-obra-claro"_s << u"10023"_s << u"100234"_s << u"PATIO NORTE"_s << 11;
        QTest::newRow("supervisor") << u"supervisor"_s << u"MANO DE OBRA"_s << u"¡R.E/CPF registrado con éxito!"_s
                                    << u"mao-de-obra-escuro"_s << u"2004"_s << u"200410"_s << u"CAIS 1"_s << 13;
    }

    void aWorkerIsRequestedFromTheMenu()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, titulo);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);
        QFETCH(QString, digitado);
        QFETCH(QString, re);
        QFETCH(QString, cedente);
        QFETCH(int, idCedente);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {800, 800}));
        QVERIFY(mostra(window, titulo));
        fotografar(window, fotos + u"-cartoes"_s);

        clicar(window, campo(window, u"cartao-solicitar"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"reCpfCampo"_s), kEsperaMs);
        digitarNoCampo(window, campo(window, u"reCpfCampo"_s), digitado);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"reCpfOpcoes"_s), kEsperaMs);
        fotografar(window, fotos + u"-opcoes"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"reCpfCampo"_s), re, kEsperaMs);

        QVERIFY(escolherNoFormulario(window, u"solicitante"_s, u"ARMAZEM 2"_s, fotos + u"-solicitantes"_s));
        QVERIFY(escolherNoFormulario(window, u"cedente"_s, cedente));
        QVERIFY(escolherNoFormulario(window, u"equipe"_s, u"EQUIPE A"_s));
        QVERIFY(abrirDialogoDoCampo(window, u"dataInicio"_s, u"okData"_s));
        fotografar(window, fotos + u"-data"_s);
        clicar(window, campo(window, u"okData"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!texto(window, u"dataInicio"_s).isEmpty(), kEsperaMs);
        QVERIFY(abrirDialogoDoCampo(window, u"horaInicio"_s, u"okHora"_s));
        fotografar(window, fotos + u"-hora"_s);
        clicar(window, campo(window, u"okHora"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!texto(window, u"horaInicio"_s).isEmpty(), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        fotografar(window, fotos + u"-formulario"_s);

        m_sandbox->server.clearRequests();
        QQuickItem *confirmar = campo(window, u"confirmar"_s);
        const int momento = momentoDeUmNovoClique();
        clicarNoMomento(window, confirmar, momento);
        QVERIFY(mostra(window, sucesso));
        fotografar(window, fotos + u"-solicitado"_s);
        const auto pedidos = escritas(m_sandbox->server, "POST", "/SolicitarMaodeObraByRECPF");
        QCOMPARE(pedidos.size(), size_t(1));
        const QString query = QString::fromStdString(pedidos.at(0).query());
        QVERIFY2(query.startsWith(u"re="_s + re + u"&useradd="_s + usuario + u"&idua=12&idmaodeobra="_s
                                  + QString::number(idCedente) + u"&idequipe=21&horario="_s),
                 qPrintable(query));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"reCpfCampo"_s), QString(), kEsperaMs);
        QCOMPARE(texto(window, u"dataInicio"_s), QString());
        // The second press of a double click, after the answer emptied the form, is the same press: no refusal
        // of the empty R.E./CPF comes over the success.
        clicarNoMomento(window, confirmar, momento + 200);
        QVERIFY(!acharPorTexto(window->contentItem(), u"Preencha o campo de R.E./CPF"_s));
        QVERIFY(!acharPorTexto(window->contentItem(), u"Complete el campo R.E./CPF"_s));

        clicar(window, campo(window, u"voltarAosCartoes"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"cartao-solicitar"_s), kEsperaMs);
    }
};

DROMIK_TEST_MAIN(TestMaoDeObraEndToEnd)
#include "tst_mao_de_obra_e2e.moc"
