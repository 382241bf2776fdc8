// The single-berth tally's current berthing through the program's own view against the sandbox: a clerk picks
// a trip on the hub, opens the berthing tile, fills the form (a free wagon and one already in the berthing,
// the counts, the crew and the person who closes the wagons, from the list the clerk's right chooses) and
// updates; the sandbox then holds the berthing with those counts and the form is empty again.
#include "encoste_tela.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"
#include "viagem_de_teste.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

EncosteTela *tela(QQuickWindow *window)
{
    QQuickItem *pagina = campo(window, u"Encoste"_s);
    return pagina ? qobject_cast<EncosteTela *>(pagina->property("model").value<QObject *>()) : nullptr;
}

// The trip's berthing `id` as the sandbox now holds it.
nlohmann::json encosteNoSandbox(SandboxE2E &sandbox, int idViagem, int id)
{
    fake::RecordedRequest pedido;
    pedido.method = "GET";
    pedido.target = "/recebimentoread/api/Encoste/GetEncosteByViagem?idviagem=" + std::to_string(idViagem);
    for (const nlohmann::json &encoste : nlohmann::json::parse(sandbox.sandbox->answer(pedido).body)) {
        if (encoste.at("id") == id)
            return encoste;
    }
    return {};
}

} // namespace

class TestEncosteTallyEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void theCurrentBerthingIsUpdatedFromTheHub_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("viagem");
        QTest::addColumn<int>("idViagem");
        QTest::addColumn<int>("encoste"); // the trip's last berthing
        QTest::addColumn<QString>("livre"); // the plate of a wagon without a berthing
        QTest::addColumn<QString>("noEncoste"); // the plate of a wagon of the last berthing
        QTest::addColumn<QString>("responsavel");
        QTest::addColumn<QString>("titulo");

        // The supervisor holds the right to name an auxiliary; the operator names a user of the group.
        QTest::newRow("operador") << u"operador"_s << u"encoste-claro"_s << u"TREM-606"_s << 606 << 62 << u"VAG-6063"_s
                                  << u"VAG-6062"_s << u"conferente.norte"_s << u"2º Encoste"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"encoste-escuro"_s << u"TREM-605"_s << 605 << 52
                                    << u"VAG-6053"_s << u"VAG-6052"_s << u"BEATRIZ MOURA"_s << u"2º Atraque"_s;
    }

    void theCurrentBerthingIsUpdatedFromTheHub()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, fotos);
        QFETCH(QString, viagem);
        QFETCH(int, idViagem);
        QFETCH(int, encoste);
        QFETCH(QString, livre);
        QFETCH(QString, noEncoste);
        QFETCH(QString, responsavel);
        QFETCH(QString, titulo);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirViagemDeTrem(window, usuario, u"tela-tally"_s, u"Tally"_s, {800, 900}, viagem));
        m_sandbox->server.clearRequests();

        // The berthings and the update come late, so that the form's waits are seen.
        m_sandbox->atrasar({"/GetEncosteByViagem", "crud/api/Encoste"}, std::chrono::milliseconds(1500));
        clicar(window, campo(window, u"menu2"_s));
        QVERIFY(esperarPagina(window, u"Encoste"_s));
        EncosteTela *model = tela(window);
        QVERIFY(model);
        QTRY_VERIFY_WITH_TIMEOUT(model->carregando(), kEsperaMs);
        fotografar(window, fotos + u"-carregando"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!model->carregando(), kEsperaMs);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"tituloEncoste"_s), titulo, kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(model->temEquipes() && model->temResponsaveis(), kEsperaMs);
        fotografar(window, fotos + u"-aberta"_s);

        // Nothing chosen: the first check's message, nothing sent.
        QPointer<QQuickItem> botao = campo(window, u"atualizarEncoste"_s);
        clicar(window, botao);
        const QString semVagoes = usuario == u"supervisor"_s ? u"Seleccione los Vagones"_s : u"Selecione os Vagões"_s;
        QVERIFY(dialogoDiz(window, semVagoes));
        fotografar(window, fotos + u"-erro"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!botaoVisivel(window, u"Ok"_s), kEsperaMs);

        // The wagons: the free one, then the one already in the berthing.
        clicar(window, campo(window, u"vagoes"_s));
        QVERIFY(tocarTexto(window, livre));
        QVERIFY(tocarTexto(window, noEncoste));
        fotografar(window, fotos + u"-vagoes"_s);
        QVERIFY(tocarTexto(window, u"OK"_s));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"escolhidos"_s), livre + u", "_s + noEncoste, kEsperaMs);
        // A tap while the dialog still fades out is the dialog's.
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"vagoes"_s)->property("aberta").toBool(), kEsperaMs);

        // Each list's popup closes before the next one is tapped.
        QVERIFY(escolherNaSelecao(window, u"auxiliares"_s, u"4"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QVERIFY(escolherNaSelecao(window, u"maquinas09T"_s, u"2"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QVERIFY(escolherNaSelecao(window, u"maquinas16T"_s, u"1"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"equipe"_s, u"EQUIPE B"_s));
        QVERIFY(escolherNoFormulario(window, u"responsavel"_s, responsavel));
        QPointer<QQuickItem> ultimo = campo(window, u"ultimoEncoste"_s);
        trazerParaATela(ultimo);
        clicar(window, ultimo);
        QTRY_VERIFY_WITH_TIMEOUT(model->ultimoEncoste(), kEsperaMs);
        fotografar(window, fotos + u"-preenchida"_s);

        trazerParaATela(botao);
        clicar(window, botao);
        QTRY_VERIFY_WITH_TIMEOUT(model->enviando(), kEsperaMs);
        fotografar(window, fotos + u"-enviando"_s);
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "PUT", "/api/Encoste").size(), size_t(1), kEsperaMs);
        const QString sucesso
            = usuario == u"supervisor"_s ? u"Atraque actualizado con éxito"_s : u"Encoste atualizado com sucesso"_s;
        QVERIFY(mostra(window, sucesso));
        fotografar(window, fotos + u"-sucesso"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));

        const auto enviado = corposEnviados(m_sandbox->server, "PUT", "/api/Encoste").front().at(0);
        QCOMPARE(enviado.at("id"), encoste);
        QCOMPARE(enviado.at("respfechamentovagoes"), responsavel.toStdString());
        QCOMPARE(enviado.at("idnotaplacavagao").size(), size_t(2));
        const nlohmann::json guardado = encosteNoSandbox(*m_sandbox, idViagem, encoste);
        QCOMPARE(guardado.value("qtdauxiliar", -1), 4);
        QCOMPARE(guardado.value("qtdmaQ09T", -1), 2);
        QCOMPARE(guardado.value("qtdmaQ16T", -1), 1);
        QCOMPARE(guardado.value("ultimoencoste", -1), 1);
        QCOMPARE(guardado.value("idequipe", -1), 22);
        QCOMPARE(guardado.at("notasvagoes").size(), size_t(2));

        // Empty again with the counts at 0, the switch as the clerk left it; both wagons now belong to the
        // berthing.
        QTRY_VERIFY_WITH_TIMEOUT(!model->carregando(), kEsperaMs);
        QVERIFY(model->vagoes()->escolhidos().isEmpty());
        QCOMPARE(model->quantidadeAuxiliares(), std::optional(0));
        QCOMPARE(model->auxiliares()->textoEscolhido(), u"0"_s);
        QVERIFY(!model->equipe());
        QVERIFY(model->ultimoEncoste());
        QCOMPARE(model->vagoes()->textos(), (QStringList{livre, noEncoste}));
        fotografar(window, fotos + u"-limpa"_s);
        m_sandbox->semAtraso();
    }
};

DROMIK_TEST_MAIN(TestEncosteTallyEndToEnd)
#include "tst_encoste_tally_e2e.moc"
