// The drop-down loader built from an endpoint: with a client it asks that endpoint with the fixed arguments,
// and for a page the search text, offset and page size after them, as often as the list opens; a failed
// lookup raises.
#include "Interfaces/bloco.h"
#include "Interfaces/nfmanual.h"
#include "api/api_cadastro.h"
#include "api/api_planejamento_controle.h"
#include "components/carga_e_envio/carregador_api.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <functional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A loader built on `api`, asked twice as a list opened twice: the records each answer gave, in their JSON
// form.
using Pedido = std::function<QList<QStringList>(Api &api, QString busca, qsizetype inicio)>;

template<class R> QList<QStringList> pedir(const CarregadorApi<R> &carregador, QString busca, qsizetype inicio)
{
    QList<QStringList> respostas;
    for (int vez = 0; vez < 2; ++vez) {
        QStringList textos;
        for (const R &registro : aguardar(carregador(busca, inicio)))
            textos << registro.toJson();
        respostas << textos;
    }
    return respostas;
}

// A bay by id: a whole list with one fixed argument.
QList<QStringList> blocoPorId(Api &api, QString busca, qsizetype inicio)
{
    return pedir(carregadorDe(api, &Api::cadastro, &ApiCadastro::getBlocoById, qint64(5)), std::move(busca), inicio);
}

// The customers: a page of the server's search.
QList<QStringList> clientes(Api &api, QString busca, qsizetype inicio)
{
    return pedir(carregadorPaginadoDe(api, &Api::planejamentoControle,
                                      &ApiPlanejamentoControle::CarregarClientesNotasPendentes, 20),
                 std::move(busca), inicio);
}

// A customer's plates: a page, with the customer fixed ahead of the search.
QList<QStringList> placasDoCliente(Api &api, QString busca, qsizetype inicio)
{
    return pedir(carregadorPaginadoDe(api, &Api::planejamentoControle,
                                      &ApiPlanejamentoControle::CarregarPlacasNotasPendentes, 10, qint64(8)),
                 std::move(busca), inicio);
}

} // namespace

Q_DECLARE_METATYPE(Pedido)

class TestCarregadorApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comCliente_data();
    void comCliente();
    void aFailedLookupRaises();
};

void TestCarregadorApi::comCliente_data()
{
    QTest::addColumn<Pedido>("pedido");
    QTest::addColumn<QString>("busca");
    QTest::addColumn<qsizetype>("inicio");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<QStringList>("registros");

    const Bloco bloco{.id = 5, .nome = u"Vão 5"_s};
    QTest::newRow("whole list: the search and offset are not sent")
        << Pedido(blocoPorId) << u"ignorada"_s << qsizetype(40) << u"/cadastroread/api/Bloco/GetById"_s
        << u"idBloco=5"_s << u"[%1]"_s.arg(bloco.toJson()) << QStringList{bloco.toJson()};

    const ClienteNotaPendente cliente{.id = 8, .nome = u"Zé & Cia"_s};
    QTest::newRow("page: search, offset and size")
        << Pedido(clientes) << u"Zé & Cia"_s << qsizetype(45)
        << u"/recebimentoread/api/PlanejamentoControle/clientesnotaspendentes"_s
        << u"pagina=3&size=20&input=Z%C3%A9+%26+Cia"_s << u"{\"data\":[%1]}"_s.arg(cliente.toJson())
        << QStringList{cliente.toJson()};

    const PlacaNotaPendente placa{.placa = u"ABC1D23"_s};
    QTest::newRow("page: the fixed argument first")
        << Pedido(placasDoCliente) << u"ABC"_s << qsizetype(0)
        << u"/recebimentoread/api/PlanejamentoControle/placasnotaspendentes"_s
        << u"idcliente=8&pagina=1&size=10&input=ABC"_s << u"[%1]"_s.arg(placa.toJson()) << QStringList{placa.toJson()};
}

void TestCarregadorApi::comCliente()
{
    QFETCH(Pedido, pedido);
    QFETCH(QString, busca);
    QFETCH(qsizetype, inicio);
    QFETCH(QString, caminho);
    QFETCH(QString, consulta);
    QFETCH(QString, resposta);
    QFETCH(QStringList, registros);

    fake::FakeBackend servidor;
    servidor.setDefaultReply(fake::jsonReply(resposta.toStdString()));
    ApiDeTeste cliente(QString::fromStdString(servidor.baseUrl()));

    QCOMPARE(pedido(cliente.api, busca, inicio), QList<QStringList>({registros, registros}));
    const std::vector<fake::RecordedRequest> pedidos = servidor.requests();
    QCOMPARE(pedidos.size(), size_t(2));
    for (const fake::RecordedRequest &recebido : pedidos) {
        QCOMPARE(QString::fromStdString(recebido.method), u"GET"_s);
        QCOMPARE(QString::fromStdString(recebido.path()), caminho);
        QCOMPARE(QString::fromStdString(recebido.query()), consulta);
    }
}

// A lookup that failed raises: the list then says it failed to load, never that there is nothing to choose.
void TestCarregadorApi::aFailedLookupRaises()
{
    fake::FakeBackend servidor;
    servidor.setDefaultReply(fake::textReply("servidor caiu", 500));
    ApiDeTeste cliente(QString::fromStdString(servidor.baseUrl()));
    const CarregadorApi<Bloco> carregador
        = carregadorDe(cliente.api, &Api::cadastro, &ApiCadastro::getBlocoById, qint64(5));
    QVERIFY_THROWS_EXCEPTION(FalhaDeCarga, static_cast<void>(aguardar(carregador(QString(), 0))));
}

DROMIK_TEST_GUILESS_MAIN(TestCarregadorApi)
#include "tst_carregador_api.moc"
