// The partner withdrawal's model against the fake back end with the recording UI port: the list of codes it
// shares with the transfer (capitals, repeats, removal through its question), the request it sends (golden
// body, login name, empty list), the server's answer in its dialogs, and one send at a time.
#include "components/leitura/unit_input_controller.h"
#include "pelnor_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const liberar = "/embarquecrud/api/DromikEmbarque/DromikEmbarqueLiberarEstufagem";

} // namespace

class TestPelnorModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<PelnorModel> m_model;

    void abrir(AmbienteDeModelo::Opcoes opcoes = {})
    {
        m_model.reset();
        m_amb = std::make_unique<AmbienteDeModelo>(opcoes);
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_model = std::make_unique<PelnorModel>(m_amb->servicos());
    }

    // Typed into the unit field and confirmed with Enter.
    void digitar(const QString &texto)
    {
        UnitInputController *campo = m_model->unitController();
        campo->editar(texto);
        campo->terminarEdicao();
    }

    void ler(const QStringList &codigos)
    {
        for (const QString &codigo : codigos)
            aguardar(m_model->addUnit(codigo));
    }

private Q_SLOTS:
    void init() { abrir(); }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // What the clerk types shows and is kept in capitals; the same code again, in either case, is refused
    // with a dialog and no sound.
    void codesAreKeptInCapitalsWithoutRepeats()
    {
        digitar(u"sbx0000001"_s);
        QTRY_COMPARE(m_model->units(), QStringList{u"SBX0000001"_s});
        digitar(u"SBX0000001"_s);
        digitar(u"sbx0000001"_s);
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 2);
        QCOMPARE(m_amb->ui.eventos, QStringList(2, u"mensagem Atenção: Código de barras já adicionado"_s));
        QCOMPARE(m_model->units(), QStringList{u"SBX0000001"_s});
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    // Only "Sim" takes a code out (Não and a dialog closed otherwise both answer no).
    void aCodeLeavesTheListOnlyOnYes_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QStringList>("enviadas");
        QTest::newRow("Sim") << true << QStringList{u"A1"_s, u"C3"_s};
        QTest::newRow("Não") << false << QStringList{u"A1"_s, u"B2"_s, u"C3"_s};
    }

    void aCodeLeavesTheListOnlyOnYes()
    {
        QFETCH(bool, sim);
        QFETCH(QStringList, enviadas);
        ler({u"A1"_s, u"B2"_s, u"C3"_s});
        m_amb->ui.respostas.push_back(sim);
        aguardar(m_model->removerSeConfirmado(u"B2"_s));
        QCOMPARE(m_amb->ui.eventos, QStringList{u"confirmar Atenção: Deseja remover a unit: B2 da lista?"_s});
        QCOMPARE(m_model->units(), enviadas);

        m_amb->servidor.setReply("POST", liberar, textReply("OK"));
        aguardar(m_model->processar());
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(liberar);
        QCOMPARE(pedidos.size(), size_t(1));
        QStringList aspas;
        for (const QString &codigo : enviadas)
            aspas << u'"' + codigo + u'"';
        QCOMPARE(nlohmann::ordered_json::parse(pedidos.at(0).body).at("codigosbarraunits").dump(),
                 (u'[' + aspas.join(u',') + u']').toStdString());
    }

    // The request: place 1, no lot, the codes in reading order (none at all too), the login name; "OK" empties
    // the list, any other answer keeps it and shows after "Erro: ".
    void theWithdrawalAndItsAnswer_data()
    {
        QTest::addColumn<QStringList>("lidas");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<std::string>("corpo");
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QStringList>("restam");

        const QStringList duas{u"SBX0000002"_s, u"SBX0000001"_s};
        QTest::newRow("OK") << duas << 200 << u"OK"_s
                            << std::string(R"({"idlocalestufagem":1,"idLote":0,)"
                                           R"("codigosbarraunits":["SBX0000002","SBX0000001"],"usuario":"ana.souza"})")
                            << u"Sucesso: Retirada Pelnor feita com sucesso"_s << QStringList{};
        QTest::newRow("empty list") << QStringList{} << 200 << u"OK"_s
                                    << std::string(R"({"idlocalestufagem":1,"idLote":0,)"
                                                   R"("codigosbarraunits":[],"usuario":"ana.souza"})")
                                    << u"Sucesso: Retirada Pelnor feita com sucesso"_s << QStringList{};
        QTest::newRow("refused") << duas << 400 << u"Unit SBX0000001 já retirada"_s
                                 << std::string(R"({"idlocalestufagem":1,"idLote":0,)"
                                                R"("codigosbarraunits":["SBX0000002","SBX0000001"],)"
                                                R"("usuario":"ana.souza"})")
                                 << u"Erro: Erro: Unit SBX0000001 já retirada"_s << duas;
        QTest::newRow("another text") << duas << 200 << u"Parcial"_s
                                      << std::string(R"({"idlocalestufagem":1,"idLote":0,)"
                                                     R"("codigosbarraunits":["SBX0000002","SBX0000001"],)"
                                                     R"("usuario":"ana.souza"})")
                                      << u"Erro: Erro: Parcial"_s << duas;
    }

    void theWithdrawalAndItsAnswer()
    {
        QFETCH(QStringList, lidas);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(std::string, corpo);
        QFETCH(QString, dialogo);
        QFETCH(QStringList, restam);

        ler(lidas);
        m_amb->servidor.setReply("POST", liberar, textReply(resposta.toStdString(), status));
        aguardar(m_model->processar());

        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(liberar);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos.at(0).body, corpo);
        QCOMPARE(m_amb->ui.eventos, QStringList{u"mensagem "_s + dialogo});
        QCOMPARE(m_model->units(), restam);
        QVERIFY(!m_model->processando());
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    void withoutAConnectionTheDialogSaysErro()
    {
        abrir({.servidorAlcancavel = false});
        ler({u"SBX0000001"_s});
        aguardar(m_model->processar());
        QCOMPARE(m_amb->ui.eventos, QStringList{u"mensagem Erro: Erro: Erro."_s});
        QCOMPARE(m_model->units(), QStringList{u"SBX0000001"_s});
    }

    // While the list is on its way CONFIRMAR does nothing; a code read meanwhile is not lost with the list sent.
    void oneSendAtATime()
    {
        ler({u"A1"_s});
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", liberar, fake::heldUntilReleased(textReply("OK"), segura));
        m_model->confirmar();
        QVERIFY(m_model->processando());
        m_model->confirmar();
        ler({u"B2"_s});
        segura->release();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_amb->pedidos(liberar).size(), size_t(1));
        QCOMPARE(m_model->units(), QStringList{u"B2"_s});
    }
};

DROMIK_TEST_MAIN(TestPelnorModel)
#include "tst_pelnor_model.moc"
