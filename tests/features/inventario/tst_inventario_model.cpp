// The stock-count models against the fake back end with the recording UI port: the deviation as the fields and
// the product change, the counts that send nothing, the body as it leaves, the answer shown, and what a block
// choice clears.
#include "inventario_model.h"
#include "inventario_quadra_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "utils/resultado_acao.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const postBloco = "/cadastrocrud/api/Inventario";
const char *const postQuadra = "/cadastrocrud/api/Inventario/InventarioBlocoQuadraAdd";

Bloco bloco(qint64 id)
{
    Bloco b;
    b.id = id;
    b.nome = u"Bloco "_s + QString::number(id);
    return b;
}

InventarioProduto produto(qint64 id, qint64 units)
{
    return InventarioProduto{
        .idbloco = 3, .idproduto = id, .produto = u"Produto "_s + QString::number(id), .units = units};
}

QuadraByBloco quadra(qint64 id)
{
    QuadraByBloco q;
    q.id = id;
    q.idbloco = 3;
    q.nome = u"Seção "_s + QString::number(id);
    return q;
}

} // namespace

class TestInventarioModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<InventarioModel> m_model;
    std::unique_ptr<InventarioQuadraModel> m_quadra;

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s);
        m_model = std::make_unique<InventarioModel>(m_amb->servicos());
        m_quadra = std::make_unique<InventarioQuadraModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_quadra.reset();
        m_model.reset();
        m_amb.reset();
    }

    // System minus physical, an empty text counting 0, and a new product's quantity taken in at once.
    void theDeviationIsAlwaysSystemMinusPhysical_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QStringList>("digitados");
        QTest::addColumn<qint64>("outroProduto"); // units of a product chosen after typing, -1 for none
        QTest::addColumn<QString>("desvio");

        QTest::newRow("10 and 3") << qint64(10) << QStringList{u"3"_s} << qint64(-1) << u"7"_s;
        QTest::newRow("10 and 12") << qint64(10) << QStringList{u"12"_s} << qint64(-1) << u"-2"_s;
        QTest::newRow("emptied") << qint64(10) << QStringList{u"3"_s, QString()} << qint64(-1) << u"10"_s;
        QTest::newRow("5 and 8") << qint64(5) << QStringList{u"8"_s} << qint64(-1) << u"-3"_s;
        QTest::newRow("product change after typing") << qint64(10) << QStringList{u"3"_s} << qint64(20) << u"17"_s;
    }

    void theDeviationIsAlwaysSystemMinusPhysical()
    {
        QFETCH(qint64, units);
        QFETCH(QStringList, digitados);
        QFETCH(qint64, outroProduto);
        QFETCH(QString, desvio);

        QCOMPARE(m_model->qtdSistematica(), QString());
        QCOMPARE(m_model->desvio(), QString());
        m_model->setSelectedBloco(bloco(3));
        m_model->setSku(produto(8, units));
        for (const QString &texto : digitados)
            m_model->setQtdFisica(texto);
        if (outroProduto >= 0)
            m_model->setSku(produto(9, outroProduto));
        QCOMPARE(m_model->desvio(), desvio);
        QCOMPARE(m_model->qtdSistematica(), QString::number(outroProduto >= 0 ? outroProduto : units));
    }

    // Without a physical quantity that reads as a whole number, or without a product, the count stops at an
    // alert: nothing reaches the server.
    void anIncompleteCountSendsNothing_data()
    {
        QTest::addColumn<bool>("comProduto");
        QTest::addColumn<QString>("fisica");
        QTest::addColumn<QString>("toast");

        QTest::newRow("no physical quantity")
            << true << QString() << u"vermelho 3000: Quantidade físicas de units não definidas"_s;
        QTest::newRow("no product") << false << u"4"_s << u"vermelho 3000: Selecione o SKU"_s;
        const QString invalida = u"vermelho 3000: Quantidade física inválida: informe um número inteiro de units"_s;
        QTest::newRow("too big for a number") << true << u"99999999999999999999"_s << invalida;
        QTest::newRow("one past the largest") << true << u"9223372036854775808"_s << invalida;
        QTest::newRow("not a number") << true << u"1.5"_s << invalida;
        QTest::newRow("negative") << true << u"-3"_s << invalida;
    }

    void anIncompleteCountSendsNothing()
    {
        QFETCH(bool, comProduto);
        QFETCH(QString, fisica);
        QFETCH(QString, toast);

        m_model->setSelectedBloco(bloco(3));
        m_model->setSku(produto(8, 10));
        m_model->setQtdFisica(fisica);
        if (!comProduto)
            m_model->setSelectedBloco(bloco(4)); // the typed count stays, the product goes
        aguardar(m_model->setInventario());
        QCOMPARE(m_amb->pedidos(postBloco).size(), size_t(0));
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
    }

    // The count in the record's key order, the system quantity as loaded; the answer decides the toast, the
    // server's text shown as it came, and the fields stay for a second press, which sends again.
    void theCountIsPostedAndAnswered_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("sons");

        QTest::newRow("accepted") << u"OK"_s << u"verde 4000: Inventário adicionado com sucesso!"_s << QStringList();
        QTest::newRow("refused") << u"Produto bloqueado para inventário"_s
                                 << u"vermelho 3000: Produto bloqueado para inventário"_s
                                 << QStringList{UiPort::somAlerta};
    }

    void theCountIsPostedAndAnswered()
    {
        QFETCH(QString, resposta);
        QFETCH(QString, toast);
        QFETCH(QStringList, sons);

        m_amb->servidor.setReply("POST", postBloco, textReply(resposta.toStdString()));
        m_model->setSelectedBloco(bloco(3));
        m_model->setSku(produto(8, 10));
        m_model->setQtdFisica(u"12"_s);
        aguardar(m_model->setInventario());
        aguardar(m_model->setInventario());

        const auto pedidos = m_amb->pedidos(postBloco);
        QCOMPARE(pedidos.size(), size_t(2));
        const QString corpo
            = uR"({"idbloco":3,"idquadra":null,"idproduto":8,"qtdsistematica":10,"qtdfisica":12,"desvio":-2,"observacao":"","usuario":"Ana Souza"})"_s;
        QCOMPARE(QString::fromStdString(pedidos.at(0).body), corpo);
        QCOMPARE(QString::fromStdString(pedidos.at(1).body), corpo);
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList({toast, toast}));
        QCOMPARE(m_amb->ui.sons, sons + sons);
        QCOMPARE(m_model->qtdFisica(), u"12"_s);
        QCOMPARE(m_model->sku().idproduto, qint64(8));
    }

    // A post that throws is told like a refusal, and the button works again.
    void aThrowingPostIsARefusal()
    {
        // A reply that is not a text cannot be read: the post raises.
        m_amb->servidor.setReply("POST", postBloco, jsonReply(R"({"ok":true})"));
        InventarioModel model(m_amb->servicos());
        model.setSelectedBloco(bloco(3));
        model.setSku(produto(8, 10));
        model.setQtdFisica(u"1"_s);
        model.confirmar();
        QTRY_VERIFY(!model.processando());
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 3000: "_s + textoFalhaGeral()});
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
    }

    // Another block clears the product (its field back to "no item", the system quantity 0) and the
    // deviation follows; the product list is asked for the block chosen.
    void aBlockChoiceClearsTheProduct()
    {
        m_model->setSelectedBloco(bloco(3));
        m_model->setSku(produto(8, 10));
        m_model->setQtdFisica(u"4"_s);
        m_model->setSelectedBloco(bloco(5));
        QCOMPARE(m_model->selectedBloco().id, qint64(5));
        QCOMPARE(m_model->sku().idproduto, qint64(0));
        QVERIFY(!m_model->temSku());
        QVERIFY(m_model->skuDropdown()->escolhaVazia());
        QCOMPARE(m_model->qtdSistematica(), u"0"_s);
        QCOMPARE(m_model->qtdFisica(), u"4"_s);
        QCOMPARE(m_model->desvio(), u"-4"_s);

        m_model->skuDropdown()->abrir();
        QTRY_COMPARE(m_amb->pedidos("/cadastroread/api/Produto/ProdutoGetByIdBloco").size(), size_t(1));
        QCOMPARE(m_amb->pedidos("/cadastroread/api/Produto/ProdutoGetByIdBloco").at(0).query(), "idBloco=5");
    }

    void theTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("toasts");

        QTest::newRow("es") << u"es"_s
                            << QStringList{u"vermelho 3000: Cantidades físicas de units no definidas"_s,
                                           u"vermelho 3000: Seleccione el SKU"_s};
        QTest::newRow("en") << u"en"_s
                            << QStringList{u"vermelho 3000: Physical unit quantities not defined"_s,
                                           u"vermelho 3000: Select the SKU"_s};
    }

    void theTextsFollowTheLanguage()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, toasts);

        m_amb->settings.changeLocale(idioma);
        aguardar(m_model->setInventario());
        m_model->setQtdFisica(u"1"_s);
        aguardar(m_model->setInventario());
        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
    }

    // The section count carries the section chosen (0 without one) and the observation as typed, even empty.
    void theSectionCountCarriesSectionAndObservation_data()
    {
        QTest::addColumn<qint64>("idquadra");
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QString>("corpo");

        QTest::newRow("no section, no observation")
            << qint64(0) << QString()
            << uR"({"idbloco":3,"idquadra":0,"idproduto":8,"qtdsistematica":5,"qtdfisica":8,"desvio":-3,"observacao":"","usuario":"Ana Souza"})"_s;
        QTest::newRow("a section and an observation")
            << qint64(31) << u"Canto norte "_s
            << uR"({"idbloco":3,"idquadra":31,"idproduto":8,"qtdsistematica":5,"qtdfisica":8,"desvio":-3,"observacao":"Canto norte ","usuario":"Ana Souza"})"_s;
    }

    void theSectionCountCarriesSectionAndObservation()
    {
        QFETCH(qint64, idquadra);
        QFETCH(QString, observacao);
        QFETCH(QString, corpo);

        m_amb->servidor.setReply("POST", postQuadra, textReply("OK"));
        m_quadra->setSelectedBloco(bloco(3));
        if (idquadra != 0)
            m_quadra->setSelectedQuadra(quadra(idquadra));
        m_quadra->setSku(produto(8, 5));
        m_quadra->setQtdFisica(u"8"_s);
        m_quadra->setObservacao(observacao);
        aguardar(m_quadra->setInventario());

        const auto pedidos = m_amb->pedidos(postQuadra);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.at(0).body), corpo);
        QCOMPARE(m_amb->pedidos(postBloco).size(), size_t(0));
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 4000: Inventário adicionado com sucesso!"_s});
    }

    // The sections are asked for the block chosen (0 before one is), the products for the section and the
    // block; a section choice clears the product, a block choice the product and the section, whose field
    // then shows nothing chosen.
    void aSectionOrBlockChoiceClearsWhatBelongsToIt()
    {
        const char *const quadras = "/cadastroread/api/Quadra/GetByBlocoAutomacao";
        const char *const skus = "/cadastroread/api/Produto/ProdutoGetByIdBlocoIdQuadra";
        m_amb->servidor.setReply("GET", quadras,
                                 jsonReply(u"["_s.append(quadra(31).toJson()).append(u"]"_s).toStdString()));
        DropdownBusca *lista = m_quadra->quadraDropdown();
        lista->abrir();
        QTRY_COMPARE(m_amb->pedidos(quadras).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(quadras).at(0).query(), "idBloco=0");

        m_quadra->setSelectedBloco(bloco(3));
        lista->abrir();
        QTRY_COMPARE(lista->itens()->rowCount(), 1);
        QCOMPARE(m_amb->pedidos(quadras).at(1).query(), "idBloco=3");
        lista->escolherIndice(0);
        QCOMPARE(m_quadra->selectedQuadra().id, qint64(31));
        m_quadra->skuDropdown()->abrir();
        QTRY_COMPARE(m_amb->pedidos(skus).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(skus).at(0).query(), "idBloco=3&idQuadra=31");

        m_quadra->setSku(produto(8, 5));
        m_quadra->setObservacao(u"Canto"_s);
        m_quadra->setSelectedQuadra(quadra(32));
        QCOMPARE(m_quadra->sku().idproduto, qint64(0));
        QCOMPARE(m_quadra->qtdSistematica(), u"0"_s);

        lista->escolherIndice(0);
        m_quadra->setSku(produto(8, 5));
        m_quadra->setSelectedBloco(bloco(4));
        QCOMPARE(m_quadra->sku().idproduto, qint64(0));
        QCOMPARE(m_quadra->selectedQuadra().id, qint64(0));
        QVERIFY(!lista->temEscolha());
        QCOMPARE(m_quadra->observacao(), u"Canto"_s);
    }

    // The two toasts this screen words its own way.
    void theSectionScreenTextsFollowTheLanguage()
    {
        m_amb->servidor.setReply("POST", postQuadra, textReply("OK"));
        m_amb->settings.changeLocale(u"en"_s);
        aguardar(m_quadra->setInventario());
        m_amb->settings.changeLocale(u"es"_s);
        m_quadra->setSelectedBloco(bloco(3));
        m_quadra->setSku(produto(8, 5));
        m_quadra->setQtdFisica(u"5"_s);
        aguardar(m_quadra->setInventario());
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 QStringList({u"vermelho 3000: Physical quantity of units not defined"_s,
                              u"verde 4000: ¡Inventario añadido con éxito!"_s}));
    }
};

DROMIK_TEST_MAIN(TestInventarioModel)
#include "tst_inventario_model.moc"
