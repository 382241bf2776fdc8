// The product register and the damage report's lookup lists on the wire, one row per method on the endpoint
// table's harness, and the argument order of the block-section lookup.
#include "api/api_produto.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Two elements, so that a row shows that the reply's order is kept.
fake::ScriptedReply listaDe(const char *primeiro, const char *segundo)
{
    // The std::string at the front makes the + signs join text; two const char pointers cannot be
    // added.
    return fake::jsonReply(std::string("[") + primeiro + "," + segundo + "]");
}

// Gives the expected text for the same two samples by reading them with R::fromJson. The samples
// must be passed in the order used for the reply, or the row fails.
template<class R> QString lidos(const char *primeiro, const char *segundo)
{
    // Since fromJson produces the expected records, a row checks that the call reads the reply as
    // fromJson does and keeps both elements.
    return comoTexto(QList<R>{R::fromJson(primeiro), R::fromJson(segundo)});
}

// The ids run 7 then 3, so a result sorted by id would differ from the reply's order. The second
// product also lacks "peso".
const char *const produto7 = R"({"id":7,"descricao":"Bobina","sigla":"BOB","peso":12})";
const char *const produto3 = R"({"id":3,"descricao":"Celulose","sigla":"CEL"})";
// Both counts name the same block and differ in product and units. The block lookup replies with
// them in this order and the section lookup in the reverse order, so neither can pass by sorting
// on one fixed key.
const char *const contagem1 = R"({"idbloco":12,"bloco":"B-12","idproduto":7,"produto":"Bobina","units":4})";
const char *const contagem2 = R"({"idbloco":12,"bloco":"B-12","idproduto":3,"produto":"Celulose","units":9})";

// Most rows need no argument and differ in address and record type. The lookup by id 7 also gets a
// list, and the second product, with id 3, must come through too: the client does not filter the
// reply. The block lookup uses -12 to show that a negative number reaches the query unchanged.
const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"CarregarProdutoArmazem",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.produto().CarregarProdutoArmazem()); },
         "GET", "/cadastroread/api/Produto", "", Rotulo::ListaVazia, listaDe(produto7, produto3),
         lidos<Produto>(produto7, produto3)},
        {"getProdutoById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.produto().getProdutoById(7)); }, "GET",
         "/cadastroread/api/Produto/7", "", Rotulo::ListaVazia, listaDe(produto7, produto3),
         lidos<Produto>(produto7, produto3)},
        {"ProdutoGetByIdBloco",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.produto().ProdutoGetByIdBloco(-12)); },
         "GET", "/cadastroread/api/Produto/ProdutoGetByIdBloco?idBloco=-12", "", Rotulo::ListaVazia,
         listaDe(contagem1, contagem2), lidos<InventarioProduto>(contagem1, contagem2)},
        {"ProdutoGetByIdQuadra",
         [](Api &api) -> QCoro::Task<QString> {
             // Called with section 3 and block 12, while the address puts idBloco=12 first. The
             // slot further down tries the same order with swapped numbers.
             co_return comoTexto(co_await api.produto().ProdutoGetByIdQuadra(3, 12));
         },
         "GET", "/cadastroread/api/Produto/ProdutoGetByIdBlocoIdQuadra?idBloco=12&idQuadra=3", "", Rotulo::ListaVazia,
         listaDe(contagem2, contagem1), lidos<InventarioProduto>(contagem2, contagem1)},
        {"CarregarTipoAvaria",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.produto().CarregarTipoAvaria()); },
         "GET", "/cadastroread/api/TipoMotivoAvaria", "", Rotulo::ListaVazia,
         listaDe(R"({"id":2,"descricao":"Amassado"})", R"({"id":1,"descricao":"Riscado"})"),
         lidos<TipoAvaria>(R"({"id":2,"descricao":"Amassado"})", R"({"id":1,"descricao":"Riscado"})")},
        {"CarregarTipoNaoConformidade",
         [](Api &api) -> QCoro::Task<QString> {
             // The second element has an id and nothing else, so a record with missing texts must
             // be read and not raised.
             co_return comoTexto(co_await api.produto().CarregarTipoNaoConformidade());
         },
         "GET", "/cadastroread/api/TipoNaoConformidadeAvaria", "", Rotulo::ListaVazia,
         listaDe(R"({"id":4,"descricao":"Umidade","codigonc":"NC4"})", R"({"id":1})"),
         lidos<TipoNaoConformidade>(R"({"id":4,"descricao":"Umidade","codigonc":"NC4"})", R"({"id":1})")},
        {"CarregarNivelAvaria",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.produto().CarregarNivelAvaria()); },
         "GET", "/cadastroread/api/TipoNivelAvaria", "", Rotulo::ListaVazia,
         listaDe(R"({"id":3,"descricao":"Grave"})", R"({"id":null})"),
         lidos<TipoNivelAvaria>(R"({"id":3,"descricao":"Grave"})", R"({"id":null})")},
        {"CarregarResponsavelAvaria",
         [](Api &api) -> QCoro::Task<QString> {
             // Its samples are written out twice, once for the reply and once for the expectation,
             // and both copies must stay alike.
             co_return comoTexto(co_await api.produto().CarregarResponsavelAvaria());
         },
         "GET", "/cadastroread/api/ResponsavelAvaria", "", Rotulo::ListaVazia,
         listaDe(R"({"id":5,"responsavel":"Armador","descricao":"Navio","sigla":"ARM"})",
                 R"({"id":6,"responsavel":"Terminal","descricao":"Pátio","sigla":"TER"})"),
         lidos<ResponsavelAvaria>(R"({"id":5,"responsavel":"Armador","descricao":"Navio","sigla":"ARM"})",
                                  R"({"id":6,"responsavel":"Terminal","descricao":"Pátio","sigla":"TER"})")},
        {"CarregarTipoOperacao",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.produto().CarregarTipoOperacao()); },
         "GET", "/cadastroread/api/TipoOperacao", "", Rotulo::ListaVazia,
         listaDe(R"({"id":2,"descricao":"Embarque"})", R"({"id":1,"descricao":"Recebimento"})"),
         lidos<TipoOperacao>(R"({"id":2,"descricao":"Embarque"})", R"({"id":1,"descricao":"Recebimento"})")},
    };
    return table;
}

} // namespace

// Adds one test to the table's rows, for the lookup whose argument order is the reverse of its
// address.
class TestEndpointsProduto : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsProduto()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // The method takes the block section first; the address names the block first.
    void sectionLookupSendsTheBlockFirst_data()
    {
        // Both ids are qint64 columns, so the rows need the explicit qint64(...) casts: a plain
        // int would not match the column type.
        QTest::addColumn<qint64>("idQuadra");
        QTest::addColumn<qint64>("idBloco");
        QTest::addColumn<QByteArray>("query");
        // Should the two arguments be mixed up, this row would send idBloco=3&idQuadra=12, which
        // is what the next row expects.
        QTest::newRow("section 3 of block 12") << qint64(3) << qint64(12) << QByteArray("idBloco=12&idQuadra=3");
        // The same numbers with the roles exchanged, so an address with fixed values could not
        // satisfy both rows.
        QTest::newRow("section 12 of block 3") << qint64(12) << qint64(3) << QByteArray("idBloco=3&idQuadra=12");
    }

    void sectionLookupSendsTheBlockFirst()
    {
        QFETCH(qint64, idQuadra);
        QFETCH(qint64, idBloco);
        QFETCH(QByteArray, query);
        // The reply is scripted for the path without a query. An empty list is enough, since the
        // test looks at the request and drops the result.
        m_server->setReply("GET", "/cadastroread/api/Produto/ProdutoGetByIdBlocoIdQuadra", fake::jsonReply("[]"));
        // Forgets earlier requests, so the last one recorded can come from the call below and not
        // from a previous row.
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        (void)aguardar(t.api.produto().ProdutoGetByIdQuadra(idQuadra, idBloco));
        const auto request = m_server->lastRequest();
        // Stops the test here if nothing was recorded; the next line would otherwise look into an
        // empty result.
        QVERIFY(request);
        // Compares the query as raw text, so the order of the two parameters counts and not just
        // their values.
        QCOMPARE(QByteArray::fromStdString(request->query()), query);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsProduto)
#include "tst_endpoints_produto.moc"
