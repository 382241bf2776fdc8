// The multi-berth tally through the program's own view against the sandbox: a clerk opens the multi-berth hub
// from the menu, picks the train mode and a trip, opens the positioning (loading under the blurred layer),
// fills or changes it and confirms; the sandbox then holds the positioning, and the screen opened again from
// the hub shows what was saved.
#include "posicionamento_multiencoste_tela.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

PosicionamentoMultiencosteTela *tela(QQuickWindow *window)
{
    QQuickItem *pagina = campo(window, u"PosicionamentoMultiencoste"_s);
    return pagina ? qobject_cast<PosicionamentoMultiencosteTela *>(pagina->property("model").value<QObject *>())
                  : nullptr;
}

// The picker's timer button: "now" as the positioning's moment.
QQuickItem *botaoAgora(QQuickWindow *window)
{
    QQuickItem *picker = campo(window, u"dataPosicionamento"_s);
    return picker ? acharEntreTodos(
               picker,
               [](QQuickItem *item) { return QByteArray(item->metaObject()->className()).startsWith("TimerButton"); })
                  : nullptr;
}

} // namespace

class TestTallyMultiencosteEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    // Opens the positioning from the hub; its lookup answers late, so that the busy layer is seen.
    bool abrirPosicionamento(QQuickWindow *window, const QString &foto)
    {
        m_sandbox->atrasar({"/PosicionamentoByIdViagem"}, std::chrono::milliseconds(2000));
        clicar(window, campo(window, u"menu0"_s));
        if (!esperarPagina(window, u"PosicionamentoMultiencoste"_s) || !tela(window))
            return false;
        if (!QTest::qWaitFor([&] { return tela(window)->processando(); }, kEsperaMs))
            return false;
        // The blurred layer drawn before its picture is taken.
        if (!esperarQuadro(window))
            return false;
        fotografar(window, foto);
        return QTest::qWaitFor([&] { return !tela(window)->processando(); }, kEsperaMs);
    }

private Q_SLOTS:
    void aPositioningIsRecordedAndShownAgain_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("ocorrencias");
        QTest::addColumn<QString>("viagem");
        QTest::addColumn<int>("idViagem");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("sucesso");

        QTest::newRow("operador creates")
            << u"operador"_s << u"multiencoste-claro"_s << u"TALLY MULTIENCOSTE"_s << u"Ocorrências"_s << u"TREM-611"_s
            << 611 << u"POST"_s << u"Posicionamento registrado com sucesso"_s;
        QTest::newRow("supervisor updates")
            << u"supervisor"_s << u"multiencoste-escuro"_s << u"TALLY MULTIATRAQUE"_s << u"Ocurrencias"_s
            << u"TREM-613"_s << 613 << u"PUT"_s << u"Posicionamiento actualizado con éxito"_s;
    }

    void aPositioningIsRecordedAndShownAgain()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, fotos);
        QFETCH(QString, titulo);
        QFETCH(QString, ocorrencias);
        QFETCH(QString, viagem);
        QFETCH(int, idViagem);
        QFETCH(QString, metodo);
        QFETCH(QString, sucesso);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-tally-multiencoste"_s, u"TallyMultiencoste"_s, {800, 900}));
        QVERIFY(mostra(window, titulo));
        QCOMPARE(campo(window, u"menu3"_s)->property("text").toString(), ocorrencias);
        fotografar(window, fotos + u"-hub"_s);
        QVERIFY(escolherNaLista(window, u"tipoViagem"_s, u"FERROVIARIO"_s));
        QVERIFY(escolherNaLista(window, u"viagem"_s, viagem, fotos + u"-viagens"_s));
        m_sandbox->server.clearRequests();

        QVERIFY(abrirPosicionamento(window, fotos + u"-carregando"_s));
        PosicionamentoMultiencosteTela *model = tela(window);
        QTRY_VERIFY_WITH_TIMEOUT(!model->equipes().isEmpty() && !model->responsaveis().isEmpty(), kEsperaMs);
        fotografar(window, fotos + u"-aberta"_s);

        if (idViagem == 611) {
            QVERIFY(!model->posicionamentoCarregado());
            // Each list's popup closes before the next one is tapped.
            QVERIFY(escolherNaSelecao(window, u"auxiliares"_s, u"3"_s));
            QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
            QVERIFY(escolherNaSelecao(window, u"maquinas09T"_s, u"0"_s));
            QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
            QVERIFY(escolherNaSelecao(window, u"maquinas16T"_s, u"2"_s));
            QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
            QVERIFY(escolherNoFormulario(window, u"equipe"_s, u"EQUIPE A"_s));
            QVERIFY(escolherNoFormulario(window, u"responsavel"_s, u"LUCIANA PRADO"_s));
            QPointer<QQuickItem> agora = botaoAgora(window);
            QVERIFY(agora);
            trazerParaATela(agora);
            clicar(window, agora);
            QTRY_VERIFY_WITH_TIMEOUT(model->dataPosicionamento().isValid(), kEsperaMs);
        } else {
            // Opened with what was saved; only the auxiliaries change.
            QCOMPARE(model->quantidadeAuxiliares(), std::optional<int>(3));
            QCOMPARE(model->responsavelDropdown()->tituloEscolhido(), u"MARCOS TEIXEIRA"_s);
            QVERIFY(escolherNaSelecao(window, u"auxiliares"_s, u"5"_s));
            QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        }
        fotografar(window, fotos + u"-preenchida"_s);

        QPointer<QQuickItem> confirmar = campo(window, u"confirmar"_s);
        trazerParaATela(confirmar);
        clicar(window, confirmar);
        QVERIFY(dialogoDiz(window, sucesso));
        fotografar(window, fotos + u"-sucesso"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        // Escape below goes to the page once the dialog has gone, its closing included.
        QTRY_VERIFY_WITH_TIMEOUT(!model->processando() && semPopups(window), kEsperaMs);

        const auto enviados
            = corposEnviados(m_sandbox->server, metodo.toStdString(), "/TallyMultiencoste/Posicionamento");
        QCOMPARE(enviados.size(), size_t(1));
        const nlohmann::ordered_json &corpo = enviados.front();
        QCOMPARE(corpo.at("idviagem"), idViagem);
        QCOMPARE(corpo.at("vistoriador"), usuario.toStdString());
        QCOMPARE(corpo.begin().key(), std::string(metodo == u"PUT"_s ? "id" : "idviagem"));
        const int auxiliares = idViagem == 611 ? 3 : 5;
        QCOMPARE(corpo.at("qtdauxiliar"), auxiliares);

        // Again from the hub: the screen shows what the sandbox holds.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(esperarPagina(window, u"TallyMultiencoste"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"PosicionamentoMultiencoste"_s), kEsperaMs);
        QVERIFY(abrirPosicionamento(window, fotos + u"-reaberta-carregando"_s));
        model = tela(window);
        QCOMPARE(model->quantidadeAuxiliares(), std::optional<int>(auxiliares));
        QVERIFY(model->posicionamentoCarregado() && model->posicionamentoCarregado()->id.value_or(0) != 0);
        QVERIFY(model->dataPosicionamento().isValid());
        fotografar(window, fotos + u"-reaberta"_s);

        // The occurrences tile opens its page for the same trip (still to be built).
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(esperarPagina(window, u"TallyMultiencoste"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"PosicionamentoMultiencoste"_s), kEsperaMs);
        clicar(window, campo(window, u"menu3"_s));
        QVERIFY(esperarPagina(window, u"OcorrenciaMultiencoste"_s));
        QCOMPARE(campo(window, u"OcorrenciaMultiencoste"_s)->property("viagemJson").toString().contains(viagem), true);
        fotografar(window, fotos + u"-ocorrencias"_s);
    }
};

DROMIK_TEST_MAIN(TestTallyMultiencosteEndToEnd)
#include "tst_tally_multiencoste_e2e.moc"
