// The multi-berth berthings through the program's own view against the sandbox: a clerk opens them from the
// multi-berth hub for a positioned trip (loading under the blurred layer), inserts a berthing with two free
// wagons, opens it again from its card and makes it the trip's last; the sandbox then holds both writes.
#include "encoste_multiencoste_tela.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"
#include "viagem_de_teste.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

EncosteMultiencosteTela *tela(QQuickWindow *window)
{
    QQuickItem *pagina = campo(window, u"EncosteMultiencoste"_s);
    return pagina ? qobject_cast<EncosteMultiencosteTela *>(pagina->property("model").value<QObject *>()) : nullptr;
}

} // namespace

class TestEncosteMultiencosteEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    // Opens the berthings from the hub; their lookup answers late, so that the busy layer is seen.
    bool abrirEncostes(QQuickWindow *window, const QString &foto)
    {
        m_sandbox->atrasar({"/EncosteByIdViagem"}, std::chrono::milliseconds(1500));
        clicar(window, campo(window, u"menu2"_s));
        if (!esperarPagina(window, u"EncosteMultiencoste"_s) || !tela(window))
            return false;
        if (!QTest::qWaitFor([&] { return tela(window)->processando(); }, kEsperaMs))
            return false;
        // The blurred layer drawn before its picture is taken.
        if (!esperarQuadro(window))
            return false;
        fotografar(window, foto);
        return QTest::qWaitFor([&] { return !tela(window)->processando(); }, kEsperaMs);
    }

    // Presses the form's button and closes the dialog that tells the outcome.
    bool enviar(QQuickWindow *window, const QString &sucesso, const QString &foto)
    {
        QPointer<QQuickItem> botao = campo(window, u"enviarEncoste"_s);
        trazerParaATela(botao);
        clicar(window, botao);
        if (!dialogoDiz(window, sucesso))
            return false;
        fotografar(window, foto);
        if (!tocarTexto(window, u"Ok"_s))
            return false;
        // Back on the list, the dialog gone with its closing: a tap now reaches the cards.
        return QTest::qWaitFor(
            [&] { return semPopups(window) && !tela(window)->processando() && !tela(window)->modoFormulario(); },
            kEsperaMs);
    }

private Q_SLOTS:
    void aBerthingIsInsertedThenMadeTheLast_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("atualizar");
        QTest::addColumn<QString>("criado");
        QTest::addColumn<QString>("atualizado");

        QTest::newRow("operador") << u"operador"_s << u"encoste-multiencoste-claro"_s << u"3º Encoste"_s
                                  << u"Atualizar Encoste"_s << u"Encoste criado com sucesso"_s
                                  << u"Encoste atualizado com sucesso"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"encoste-multiencoste-escuro"_s << u"3º Atraque"_s
                                    << u"Actualizar Atraque"_s << u"Atraque creado con éxito"_s
                                    << u"Atraque actualizado con éxito"_s;
    }

    void aBerthingIsInsertedThenMadeTheLast()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, fotos);
        QFETCH(QString, titulo);
        QFETCH(QString, atualizar);
        QFETCH(QString, criado);
        QFETCH(QString, atualizado);

        // Each row starts from the seed's two berthings.
        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirViagemDeTrem(window, usuario, u"tela-tally-multiencoste"_s, u"TallyMultiencoste"_s, {800, 900},
                                  u"TREM-613"_s));
        m_sandbox->server.clearRequests();

        QVERIFY(abrirEncostes(window, fotos + u"-carregando"_s));
        EncosteMultiencosteTela *model = tela(window);
        QCOMPARE(model->cartoes().size(), 2);
        fotografar(window, fotos + u"-lista"_s);

        // A new berthing: the third, with two of the free wagons.
        QPointer<QQuickItem> inserir = campo(window, u"inserirEncoste"_s);
        trazerParaATela(inserir);
        clicar(window, inserir);
        QTRY_VERIFY_WITH_TIMEOUT(model->modoFormulario() && !model->processando(), kEsperaMs);
        QCOMPARE(texto(window, u"tituloEncoste"_s), titulo);
        QCOMPARE(model->vagoes()->textos(), (QStringList{u"VAG-6133"_s, u"VAG-6134"_s, u"VAG-6135"_s}));
        clicar(window, campo(window, u"vagoes"_s));
        QVERIFY(tocarTexto(window, u"VAG-6134"_s));
        QVERIFY(tocarTexto(window, u"VAG-6133"_s));
        fotografar(window, fotos + u"-vagoes"_s);
        QVERIFY(tocarTexto(window, u"OK"_s));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"escolhidos"_s), u"VAG-6134, VAG-6133"_s, kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"vagoes"_s)->property("aberta").toBool(), kEsperaMs);
        fotografar(window, fotos + u"-novo"_s);
        QVERIFY(enviar(window, criado, fotos + u"-criado"_s));
        QTRY_COMPARE_WITH_TIMEOUT(model->cartoes().size(), 3, kEsperaMs);

        const auto posts = corposEnviados(m_sandbox->server, "POST", "/TallyMultiencoste/Encoste");
        QCOMPARE(posts.size(), size_t(1));
        const nlohmann::ordered_json &post = posts.front();
        QCOMPARE(post.at("id"), 0);
        QCOMPARE(post.at("idviagem"), 613);
        QCOMPARE(post.at("seqencoste"), 3);
        QCOMPARE(post.at("ultimoencoste"), 0);
        QCOMPARE(post.at("usuario"), usuario.toStdString());
        QCOMPARE(post.at("vagoes").dump(),
                 std::string(R"([{"placa":"VAG-6134","idnota":6134},{"placa":"VAG-6133","idnota":6133}])"));

        // Opened again from its card: its wagons chosen though no longer free; made the last.
        fotografar(window, fotos + u"-lista-nova"_s);
        QPointer<QQuickItem> cartao = campo(window, u"encoste2"_s);
        trazerParaATela(cartao);
        clicar(window, cartao);
        QTRY_VERIFY_WITH_TIMEOUT(model->modoFormulario() && !model->processando(), kEsperaMs);
        QVERIFY(model->atualizacao());
        QCOMPARE(texto(window, u"escolhidos"_s), u"VAG-6134, VAG-6133"_s);
        QCOMPARE(campo(window, u"enviarEncoste"_s)->property("text").toString(), atualizar);
        QPointer<QQuickItem> chave = campo(window, u"ultimoEncoste"_s);
        QVERIFY(!chave->property("checked").toBool());
        clicar(window, chave);
        QTRY_VERIFY_WITH_TIMEOUT(model->ultimoEncoste(), kEsperaMs);
        fotografar(window, fotos + u"-editando"_s);
        QVERIFY(enviar(window, atualizado, fotos + u"-atualizado"_s));

        const auto puts = corposEnviados(m_sandbox->server, "PUT", "/TallyMultiencoste/Encoste");
        QCOMPARE(puts.size(), size_t(1));
        const nlohmann::ordered_json &put = puts.front();
        QVERIFY(put.at("id") != 0);
        QCOMPARE(put.at("seqencoste"), 3);
        QCOMPARE(put.at("dtencoste"), post.at("dtencoste"));
        QCOMPARE(put.at("ultimoencoste"), 1);
        QCOMPARE(put.at("vagoes"), post.at("vagoes"));
        QTRY_VERIFY_WITH_TIMEOUT(model->encostes().size() == 3 && model->encostes().constLast().ultimoencoste == 1,
                                 kEsperaMs);
    }

    // The berthings' lookup fails: the alert, no card, and "Inserir Encoste" opens no form while it fails.
    void aFailedListHoldsANewBerthing()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirViagemDeTrem(window, u"operador"_s, u"tela-tally-multiencoste"_s, u"TallyMultiencoste"_s,
                                  {480, 800}, u"TREM-613"_s));
        m_sandbox->sandbox->failures().fail("/EncosteByIdViagem");
        clicar(window, campo(window, u"menu2"_s));
        QVERIFY(esperarPagina(window, u"EncosteMultiencoste"_s) && tela(window));
        QVERIFY(dialogoDiz(window, u"Falha ao carregar os dados"_s));
        fotografar(window, u"encoste-multi-falha"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window) && !tela(window)->processando(), kEsperaMs);
        fotografar(window, u"encoste-multi-falha-fechado"_s);
        clicar(window, campo(window, u"inserirEncoste"_s));
        QVERIFY(dialogoDiz(window, u"Falha ao carregar os dados"_s));
        QVERIFY(!tela(window)->modoFormulario());
        m_sandbox->sandbox->failures().healAll();
    }
};

DROMIK_TEST_MAIN(TestEncosteMultiencosteEndToEnd)
#include "tst_encoste_multiencoste_e2e.moc"
