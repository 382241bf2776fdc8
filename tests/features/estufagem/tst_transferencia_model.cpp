// The stuffing transfer's model against the fake back end with the recording UI port: the lot picker (the
// stuffing block's lots, free positions that may be negative), each code looked up against the lot (unknown
// unit, generic lot, another product, a repeat without a lookup), the request with the lot and the display
// name, the lot kept after "OK", and a list read under one lot refused at confirmation under another.
#include "components/controles/dropdown_busca.h"
#include "components/controles/itens_dropdown.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "transferencia_model.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const transferir = "/embarquecrud/api/DromikEmbarque/DromikEmbarqueTransferenciaEstufagem";
const char *const produtoDaUnit = "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra";
const char *const lotes = "/cadastroread/api/Lote/GetBySequenciaBloco";

const QString diferente = u"mensagem Atenção: Produto diferente do lote selecionado"_s;

Lote lote(qint64 id, qint64 idproduto, qint64 generico = 0)
{
    Lote l;
    l.id = id;
    l.descricao = u"Lote E-%1"_s.arg(id);
    l.idproduto = idproduto;
    l.generico = generico;
    return l;
}

std::string produto(qint64 id)
{
    return R"({"idproduto":)" + std::to_string(id) + R"(,"descricao":"Bobina","sigla":"BOB"})";
}

} // namespace

class TestTransferenciaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<TransferenciaModel> m_model;

    // A code whose unit the server finds with this product.
    void ler(const QString &codigo, qint64 idproduto)
    {
        m_amb->servidor.setReply("GET", produtoDaUnit, jsonReply(produto(idproduto)));
        aguardar(m_model->addUnit(codigo));
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_model = std::make_unique<TransferenciaModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // The stuffing block's lots, each with its product and block and its free positions, negative when over.
    void thePickerListsTheStuffingLots()
    {
        m_amb->servidor.setReply(
            "GET", lotes,
            jsonReply(R"([{"id":61,"descricao":"Lote E-01","nomebloco":"Armazém 6","idproduto":301,)"
                      R"("descricaoproduto":"Bobina","qtdunits":12,"qtdposicoes":10,"generico":0}])"));
        DropdownBusca *dropdown = m_model->loteDropdown();
        dropdown->abrir();
        QTRY_COMPARE(dropdown->itens()->rowCount(), 1);
        QCOMPARE(m_amb->pedidos(lotes).at(0).query(), "sequencia=10");
        const QModelIndex indice = dropdown->itens()->index(0);
        QCOMPARE(indice.data(ItensDropdown::TituloRole).toString(), u"Lote E-01"_s);
        QCOMPARE(indice.data(ItensDropdown::SubtituloRole).toString(), u"Bobina - Armazém 6\nPosições Livres: -2"_s);

        dropdown->escolherIndice(0);
        QCOMPARE(m_model->loteSelecionado().id, qint64(61));
        m_model->setLote(std::nullopt);
        QCOMPARE(m_model->loteSelecionado(), Lote::empty);
    }

    // Each code is looked up: an unknown unit (or a failed lookup) is refused; without a lot, in a generic
    // lot or in the lot's own product it is listed, another product is refused.
    void eachCodeIsCheckedAgainstTheLot_data()
    {
        QTest::addColumn<std::optional<Lote>>("escolhido");
        QTest::addColumn<int>("status");
        QTest::addColumn<std::string>("resposta");
        QTest::addColumn<QString>("dialogo"); // empty: listed

        const std::optional<Lote> bobinas = lote(61, 301);
        const QString naoEncontrada = u"mensagem Atenção: Unit não encontrada"_s;
        QTest::newRow("no lot") << std::optional<Lote>() << 200 << produto(302) << QString();
        QTest::newRow("the lot's product") << bobinas << 200 << produto(301) << QString();
        QTest::newRow("generic lot") << std::optional<Lote>(lote(62, 301, 1)) << 200 << produto(302) << QString();
        QTest::newRow("another product") << bobinas << 200 << produto(302) << diferente;
        QTest::newRow("product 0") << std::optional<Lote>() << 200 << produto(0) << naoEncontrada;
        QTest::newRow("not found") << bobinas << 404 << std::string("Unit não encontrada") << naoEncontrada;
        // A lookup that failed, or whose answer does not read, says nothing of the unit.
        QTest::newRow("lookup failed") << bobinas << 500 << std::string("servidor caiu")
                                       << u"mensagem Atenção: Falha ao carregar os dados."_s;
        QTest::newRow("not JSON") << bobinas << 200 << std::string("[1,")
                                  << u"mensagem Atenção: Falha ao carregar os dados."_s;
    }

    void eachCodeIsCheckedAgainstTheLot()
    {
        QFETCH(std::optional<Lote>, escolhido);
        QFETCH(int, status);
        QFETCH(std::string, resposta);
        QFETCH(QString, dialogo);

        m_model->setLote(escolhido);
        m_amb->servidor.setReply("GET", produtoDaUnit,
                                 status == 200 ? jsonReply(resposta) : textReply(resposta, status));
        aguardar(m_model->addUnit(u"TRF0000001"_s));
        QCOMPARE(m_amb->pedidos(produtoDaUnit).at(0).query(), "codigobarra=TRF0000001");
        QCOMPARE(m_amb->ui.eventos, dialogo.isEmpty() ? QStringList{} : QStringList{dialogo});
        QCOMPARE(m_model->units(), dialogo.isEmpty() ? QStringList{u"TRF0000001"_s} : QStringList{});
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    void aRepeatIsRefusedWithoutALookup()
    {
        ler(u"TRF0000001"_s, 301);
        ler(u"TRF0000001"_s, 301);
        QCOMPARE(m_amb->pedidos(produtoDaUnit).size(), size_t(1));
        QCOMPARE(m_amb->ui.eventos, QStringList{u"mensagem Atenção: Código de barras já adicionado"_s});
    }

    // The lot's id and the user's display name go; after "OK" the list is empty and the lot still chosen.
    void theTransferKeepsTheLot()
    {
        m_model->setLote(lote(61, 301));
        ler(u"TRF0000002"_s, 301);
        ler(u"TRF0000001"_s, 301);
        m_amb->servidor.setReply("POST", transferir, textReply("OK"));
        aguardar(m_model->processar());

        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(transferir);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos.at(0).body,
                 R"({"idlocalestufagem":1,"idLote":61,)"
                 R"("codigosbarraunits":["TRF0000002","TRF0000001"],"usuario":"Ana Souza"})");
        QCOMPARE(m_amb->ui.eventos, QStringList{u"mensagem Sucesso: Transferencia feita com sucesso"_s});
        QVERIFY(m_model->units().isEmpty());
        QCOMPARE(m_model->loteSelecionado().id, qint64(61));
    }

    // Codes read without a lot (or under a generic one) are not sent into a lot of another product: the
    // dialog names them and nothing goes until they are removed or a lot that takes them is chosen.
    void codesReadUnderOneLotAreCheckedUnderTheNext()
    {
        ler(u"TRF0000001"_s, 301);
        ler(u"TRF0000005"_s, 302);
        ler(u"TRF0000006"_s, 302);
        m_model->setLote(lote(61, 301));
        m_amb->servidor.setReply("POST", transferir, textReply("OK"));
        aguardar(m_model->processar());
        QVERIFY(m_amb->pedidos(transferir).empty());
        QCOMPARE(m_amb->ui.eventos, QStringList{diferente + u": TRF0000005, TRF0000006"_s});
        QCOMPARE(m_model->units().size(), 3);

        m_model->removeUnit(u" TRF0000005 "_s);
        m_model->removeUnit(u"TRF0000006"_s);
        aguardar(m_model->processar());
        QCOMPARE(m_amb->pedidos(transferir).size(), size_t(1));
        QVERIFY(m_model->units().isEmpty());

        ler(u"TRF0000005"_s, 302);
        m_model->setLote(lote(62, 301, 1));
        aguardar(m_model->processar());
        QCOMPARE(m_amb->pedidos(transferir).size(), size_t(2));
    }

    void aRefusalKeepsTheList()
    {
        ler(u"TRF0000001"_s, 301);
        m_amb->servidor.setReply("POST", transferir, textReply("Lote E-03 cheio", 400));
        aguardar(m_model->processar());
        QCOMPARE(m_amb->ui.eventos, QStringList{u"mensagem Erro: Erro: Lote E-03 cheio"_s});
        QCOMPARE(m_model->units(), QStringList{u"TRF0000001"_s});
        QCOMPARE(m_amb->pedidos(transferir).at(0).body,
                 R"({"idlocalestufagem":1,"idLote":0,"codigosbarraunits":["TRF0000001"],"usuario":"Ana Souza"})");
    }
};

DROMIK_TEST_MAIN(TestTransferenciaModel)
#include "tst_transferencia_model.moc"
