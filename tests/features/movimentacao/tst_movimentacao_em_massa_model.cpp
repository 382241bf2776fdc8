// The mass lot movement model against the fake back end with the recording UI port: how codes are taken into
// the list (one product), how the per-unit reply is split and shown (with the pause between the two toasts
// on an injected clock), what the list, the lot and the product become, and the codes read while a movement
// runs.
#include "components/leitura/unit_input_controller.h"
#include "movimentacao_em_massa_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "theme/app_theme.h"

#include <QTest>

#include <map>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const produtoDaUnit = "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra";
const char *const moverEmMassa = "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemEmMassa";

// The product lookup's answer per code: an id, or a raw reply for the odd cases.
struct Produtos {
    std::map<std::string, fake::ScriptedReply> respostas;

    void de(const std::string &codigo, qint64 idproduto)
    {
        respostas[codigo] = jsonReply(R"({"idproduto":)" + std::to_string(idproduto) + R"(,"descricao":"Produto )"
                                      + std::to_string(idproduto) + R"(","sigla":"P"})");
    }
};

Lote lote(qint64 id)
{
    Lote l;
    l.id = id;
    l.descricao = u"Lote "_s + QString::number(id);
    return l;
}

} // namespace

class TestMovimentacaoEmMassaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<MovimentacaoEmMassaModel> m_model;
    Produtos m_produtos;
    fake::ScriptedReply m_movimento = jsonReply("[]");
    std::shared_ptr<fake::ReplyHold> m_segurar;
    // The pauses asked, each with whether the button was still busy and how many toasts were up by then.
    QStringList m_pausas;

    [[nodiscard]] QStringList toasts() const
    {
        QStringList textos;
        for (const Toast &toast : m_amb->ui.toasts)
            textos
                << (toast.cor == AppTheme::successColor() ? u"verde %1: "_s : u"vermelho %1: "_s).arg(toast.duracaoMs)
                    + toast.texto;
        return textos;
    }

    void ler(const QStringList &codigos)
    {
        for (const QString &codigo : codigos)
            aguardar(m_model->onEnterUnit(codigo));
    }

    // Reads the codes as units of product 301, with nothing shown.
    void listar(const QStringList &codigos)
    {
        for (const QString &codigo : codigos)
            m_produtos.de(codigo.toStdString(), 301);
        ler(codigos);
        QCOMPARE(m_model->listaUnits(), codigos);
        m_amb->ui.toasts.clear();
        m_amb->ui.sons.clear();
    }

    // The lot as the clerk picks it in the drop-down.
    void escolherLote(qint64 id)
    {
        m_model->loteDropdown()->escolher(EntradaDropdown{.valor = lote(id), .chave = QString::number(id)});
        QCOMPARE(m_model->selectedLote().id, id);
    }

    void movimentar()
    {
        m_model->confirmar();
        QVERIFY(m_model->processando());
        QTRY_VERIFY(!m_model->processando());
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s);
        m_produtos = {};
        m_movimento = jsonReply("[]");
        m_segurar.reset();
        m_pausas.clear();
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            if (r.path() == produtoDaUnit) {
                const std::string codigo = r.query().substr(std::string("codigobarra=").size());
                const auto it = m_produtos.respostas.find(codigo);
                return it != m_produtos.respostas.end() ? it->second : textReply("Not found", 404);
            }
            if (r.path() == moverEmMassa)
                return m_segurar ? fake::heldUntilReleased(m_movimento, m_segurar) : m_movimento;
            return textReply("no route", 404);
        });
        m_model = std::make_unique<MovimentacaoEmMassaModel>(m_amb->servicos());
        m_model->setPausa([this](std::chrono::milliseconds duracao) -> QCoro::Task<> {
            m_pausas << u"%1 ms, %2, %3 toasts"_s.arg(duracao.count())
                            .arg(m_model->processando() ? u"busy"_s : u"idle"_s)
                            .arg(m_amb->ui.toasts.size());
            co_return;
        });
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Codes are taken in read order, once each, and only of the product of the first; each refusal is a
    // short red toast with the alert sound.
    void codesAreTakenOfOneProduct_data()
    {
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QStringList>("esperado");

        QTest::newRow("units of one product")
            << QStringList{u"A1"_s, u"A2"_s} << QStringList{u"A1"_s, u"A2"_s} << QStringList();
        QTest::newRow("a code read twice") << QStringList{u"A1"_s, u"A1"_s} << QStringList{u"A1"_s}
                                           << QStringList{u"vermelho 2000: Unit A1 já adicionada"_s};
        QTest::newRow("a unit without a product") << QStringList{u"A1"_s, u"SEM"_s} << QStringList{u"A1"_s}
                                                  << QStringList{u"vermelho 2000: Produto da unit não Encontrado"_s};
        QTest::newRow("a unit of another product")
            << QStringList{u"A1"_s, u"B1"_s, u"A2"_s} << QStringList{u"A1"_s, u"A2"_s}
            << QStringList{u"vermelho 2000: Produto da Unit Diferente do Selecionado"_s};
        QTest::newRow("the first unit fixes the product")
            << QStringList{u"B1"_s, u"A1"_s} << QStringList{u"B1"_s}
            << QStringList{u"vermelho 2000: Produto da Unit Diferente do Selecionado"_s};
        // A lookup that failed, or whose answer does not read, says nothing of the unit's product.
        QTest::newRow("a lookup answered with no product record")
            << QStringList{u"ESTRANHA"_s, u"A1"_s} << QStringList{u"A1"_s}
            << QStringList{u"vermelho 2000: Falha ao carregar os dados."_s};
        QTest::newRow("a lookup that failed") << QStringList{u"A1"_s, u"FALHA"_s} << QStringList{u"A1"_s}
                                              << QStringList{u"vermelho 2000: Falha ao carregar os dados."_s};
    }

    void codesAreTakenOfOneProduct()
    {
        QFETCH(QStringList, codigos);
        QFETCH(QStringList, lista);
        QFETCH(QStringList, esperado);
        m_produtos.de("A1", 301);
        m_produtos.de("A2", 301);
        m_produtos.de("B1", 302);
        m_produtos.respostas["ESTRANHA"] = jsonReply("[1,2]");
        m_produtos.respostas["FALHA"] = textReply("servidor caiu", 500);

        QVERIFY(!m_model->loteHabilitado());
        ler(codigos);
        QCOMPARE(m_model->listaUnits(), lista);
        QCOMPARE(toasts(), esperado);
        QCOMPARE(m_amb->ui.sons.size(), esperado.size()); // one alert per refusal
        QVERIFY(m_model->loteHabilitado());
    }

    // Tapping every code away empties the list and closes the lot field, but the product stays fixed.
    void removingEveryCodeKeepsTheProduct()
    {
        listar({u"A1"_s, u"A2"_s});
        m_model->removeUnit(u"A1"_s);
        m_model->removeUnit(u"A2"_s);
        QVERIFY(m_model->listaUnits().isEmpty());
        QVERIFY(!m_model->loteHabilitado());
        QCOMPARE(m_model->produto()->idproduto, qint64(301));

        m_produtos.de("B1", 302);
        ler({u"B1"_s});
        QVERIFY(m_model->listaUnits().isEmpty());
        QCOMPARE(toasts(), QStringList{u"vermelho 2000: Produto da Unit Diferente do Selecionado"_s});
    }

    // The reply split by status: 2xx moved, 400 and up refused, the rest neither. What is shown, with or
    // without sound, the pause between the two toasts (the button still busy), and what the list, the lot and
    // the product become.
    void theReplyIsSplitByStatus_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<bool>("som");
        QTest::addColumn<QStringList>("pausas");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<bool>("liberado"); // lot and product

        const QStringList todas{u"A1"_s, u"A2"_s, u"A3"_s};
        QTest::newRow("all moved") << QByteArray(
            R"([{"unit":"A1","httpCode":200},{"unit":"A2","httpCode":201},{"unit":"A3","httpCode":299}])")
                                   << 200 << QStringList{u"verde 6000: Units movimentadas com sucesso"_s} << false
                                   << QStringList() << QStringList() << true;
        QTest::newRow("moved and refused, the refused after a pause")
            << QByteArray(R"([{"unit":"A3","httpCode":400},{"unit":"A1","httpCode":200},{"unit":"A2","httpCode":500}])")
            << 400
            << QStringList{u"verde 6000: Movimentação das units: A1 \ncom Sucesso"_s,
                           u"vermelho 6000: Erro ao Processar Movimentação das Units: A3, A2 \n"_s}
            << false << QStringList{u"4000 ms, busy, 1 toasts"_s} << QStringList{u"A3"_s, u"A2"_s} << false;
        QTest::newRow("a unit the reply does not name is dropped beside a refusal")
            << QByteArray(R"([{"unit":"A2","httpCode":404}])") << 200
            << QStringList{u"vermelho 6000: Erro ao movimentar Units"_s} << false << QStringList()
            << QStringList{u"A2"_s} << false;
        QTest::newRow("all refused") << QByteArray(
            R"([{"unit":"A1","httpCode":400},{"unit":"A2","httpCode":409},{"unit":"A3","httpCode":400}])")
                                     << 400 << QStringList{u"vermelho 6000: Erro ao movimentar Units"_s} << false
                                     << QStringList() << todas << false;
        QTest::newRow("all 3xx: nothing changes")
            << QByteArray(R"([{"unit":"A1","httpCode":300},{"unit":"A2","httpCode":399},{"unit":"A3","httpCode":199}])")
            << 200 << QStringList() << false << QStringList() << todas << false;
        QTest::newRow("an empty reply") << QByteArray("[]") << 200
                                        << QStringList{u"vermelho 2000: Erro ao Realizar Movimentação"_s} << true
                                        << QStringList() << todas << false;
        QTest::newRow("a reply that is not a list") << QByteArray(R"({"unit":"A1","httpCode":200})") << 200
                                                    << QStringList{u"vermelho 2000: Erro ao Processar Movimentação"_s}
                                                    << true << QStringList() << todas << false;
        QTest::newRow("an element without its httpCode")
            << QByteArray(R"([{"unit":"A1","httpCode":200},{"unit":"A2"}])") << 200
            << QStringList{u"vermelho 2000: Erro ao Processar Movimentação"_s} << true << QStringList() << todas
            << false;
    }

    void theReplyIsSplitByStatus()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, status);
        QFETCH(QStringList, esperado);
        QFETCH(bool, som);
        QFETCH(QStringList, pausas);
        QFETCH(QStringList, lista);
        QFETCH(bool, liberado);

        listar({u"A1"_s, u"A2"_s, u"A3"_s});
        escolherLote(710);
        m_movimento = jsonReply(resposta.toStdString(), status);
        movimentar();

        const auto pedidos = m_amb->pedidos(moverEmMassa);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos.at(0).body, std::string(R"(["A1","A2","A3"])"));
        QCOMPARE(pedidos.at(0).query(), "idLoteDestino=710&usuario=Ana+Souza");
        QCOMPARE(toasts(), esperado);
        QCOMPARE(m_amb->ui.sons, som ? QStringList{UiPort::somAlerta} : QStringList());
        QCOMPARE(m_pausas, pausas);
        QCOMPARE(m_model->listaUnits(), lista);
        QCOMPARE(m_model->selectedLote().id, liberado ? qint64(0) : qint64(710));
        QCOMPARE(m_model->loteDropdown()->escolhaVazia(), liberado);
        QCOMPARE(m_model->produto().has_value(), !liberado);
    }

    // Nothing is checked before sending: an empty list goes with lot 0.
    void anEmptyListIsSentAsItIs()
    {
        movimentar();
        const auto pedidos = m_amb->pedidos(moverEmMassa);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos.at(0).body, std::string("[]"));
        QCOMPARE(pedidos.at(0).query(), "idLoteDestino=0&usuario=Ana+Souza");
    }

    // Codes read while the request runs were not sent: they stay after the answer, behind the refused ones,
    // and keep the product fixed even when every unit sent was moved. A second press meanwhile sends nothing.
    void codesReadDuringARunSurvive_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<bool>("loteLiberado");

        QTest::newRow("all moved") << QByteArray(R"([{"unit":"A1","httpCode":200},{"unit":"A2","httpCode":200}])")
                                   << QStringList{u"A3"_s} << true;
        QTest::newRow("one refused") << QByteArray(R"([{"unit":"A1","httpCode":200},{"unit":"A2","httpCode":400}])")
                                     << QStringList{u"A2"_s, u"A3"_s} << false;
    }

    void codesReadDuringARunSurvive()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(QStringList, lista);
        QFETCH(bool, loteLiberado);

        listar({u"A1"_s, u"A2"_s});
        escolherLote(710);
        m_segurar = std::make_shared<fake::ReplyHold>();
        m_movimento = jsonReply(resposta.toStdString());
        m_model->confirmar();
        QTRY_COMPARE(m_amb->pedidos(moverEmMassa).size(), size_t(1));

        m_produtos.de("A3", 301);
        UnitInputController *unit = m_model->unitController();
        unit->editar(u"a3"_s);
        unit->terminarEdicao();
        QTRY_COMPARE(m_model->listaUnits(), (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}));
        m_model->confirmar();
        m_segurar->release();
        QTRY_VERIFY(!m_model->processando());

        QCOMPARE(m_amb->pedidos(moverEmMassa).size(), size_t(1));
        QCOMPARE(m_model->listaUnits(), lista);
        QCOMPARE(m_model->selectedLote().id, loteLiberado ? qint64(0) : qint64(710));
        QVERIFY(m_model->produto().has_value());
        QVERIFY(m_model->loteHabilitado());
    }
};

DROMIK_TEST_MAIN(TestMovimentacaoEmMassaModel)
#include "tst_movimentacao_em_massa_model.moc"
