// The people, crew and equipment lookups on the wire, one row per method on the endpoint table's harness; the
// drop-down items they build (value and label), and the replies that cannot become items.
#include "Interfaces/posicionamento_multiencoste.h"
#include "api/api_pessoas.h"
#include "class/usuario_grupo_model.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <map>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Items written as "label=value", the value as `descrever` writes it.
template<class V> QString itensComoTexto(const QList<ItemDropdown> &itens, std::function<QString(const V &)> descrever)
{
    // The parts are joined at the end, so an empty list is written as "[]" and a single item has
    // no trailing separator.
    QStringList partes;
    for (const ItemDropdown &item : itens) {
        const std::optional<V> valor = item.valorComo<V>();
        partes << item.rotulo + u'=' + (valor ? descrever(*valor) : u"<none>"_s);
    }
    return u'[' + partes.join(u", "_s) + u']';
}

// Writes untyped elements back as one JSON array. The occurrence-type row relies on this to show
// that nothing is dropped or converted: "id":1.0 stays 1.0, the unknown key "extra" survives, and
// an element with just an id is kept.
QString jsonsComoTexto(const QList<Json> &elementos)
{
    // The elements are copied into a std::vector first, from which the Json array is then built in
    // the same order.
    return wire::dumpText(Json(std::vector<Json>(elementos.begin(), elementos.end())));
}

// The second person has the id 9.7 and lacks two keys. The row expects "id":9, so the fraction is
// cut off and not rounded (rounding would give 10), and the missing keys come back as null.
const char *const responsaveisVagoes
    = R"([{"id":8,"responsavel":"João Lima","idtiporesponsavel":2,"tiporesponsavel":"FECHAMENTO"},)"
      R"({"id":9.7,"responsavel":"Rui"}])";
// The id 4.2 is expected as 4 in the items that getEquipes builds.
const char *const equipes = R"([{"id":3,"nome":"Equipe Alfa"},{"id":4.2,"nome":"Equipe Beta"}])";
// The expected text for this sample is made by Equipamento::fromJson, so the row proves that the
// call agrees with fromJson, not what 1.9 turns into.
const char *const porticoJson = R"({"id":41,"descricao":"Pórtico MHC 02","ocupado":1.9})";

const QList<Endpoint> &endpoints()
{
    // The last three fields of a row belong together: the Rotulo, the scripted reply and the text
    // expected from that reply. A changed reply needs its expected text changed too, except in the
    // gantry row, which derives both from one sample.
    static const QList<Endpoint> table{
        {"getResponsavel",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.pessoas().getResponsavel()); }, "GET",
         "/recebimentoread/api/Responsavel?idtiporesponsavel=1", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"id":4,"responsavel":"Armador"}])"),
         uR"([{"id":4,"responsavel":"Armador","useradd":null,"dtadd":null}])"_s},
        {"getResponsavelAuxiliarFechamentoVagoes",
         [](Api &api) -> QCoro::Task<QString> {
             // The items carry whole records, so the lambda writes each value as JSON. The text
             // then checks the label and the record behind it at once.
             co_return itensComoTexto<ResponsavelVagoesMultiencosteModel>(
                 co_await api.pessoas().getResponsavelAuxiliarFechamentoVagoes(),
                 [](const ResponsavelVagoesMultiencosteModel &r) { return r.toJson(); });
         },
         "GET", "/recebimentoread/api/Responsavel?idtiporesponsavel=2", "", Rotulo::ListaVazia,
         fake::jsonReply(responsaveisVagoes),
         uR"([João Lima={"id":8,"responsavel":"João Lima","idtiporesponsavel":2,"tiporesponsavel":"FECHAMENTO"}, )"
         uR"(Rui={"id":9,"responsavel":"Rui","idtiporesponsavel":null,"tiporesponsavel":null}])"_s},
        {"getAuxiliarRespFechamento",
         [](Api &api) -> QCoro::Task<QString> {
             // Here the reply is a list of plain strings, and each name serves as label and value
             // alike, giving "Rui=Rui".
             co_return itensComoTexto<QString>(co_await api.pessoas().getAuxiliarRespFechamento(),
                                               [](const QString &nome) { return nome; });
         },
         "GET", "/cadastroread/api/Auxiliar", "", Rotulo::ListaVazia, fake::jsonReply(R"(["Ana Souza","Rui"])"),
         u"[Ana Souza=Ana Souza, Rui=Rui]"_s},
        {"getUsuariosByIdGrupo",
         [](Api &api) -> QCoro::Task<QString> {
             // The label comes from "usuario" while the value is the whole record, of which the
             // text shows two fields.
             co_return itensComoTexto<UsuarioGrupoModel>(
                 co_await api.pessoas().getUsuariosByIdGrupo(), [](const UsuarioGrupoModel &u) {
                     return QString::number(u.idusuario.value_or(-1)) + u'/' + u.grupo.value_or(u"<none>"_s);
                 });
         },
         "GET", "/cadastroread/api/UsuarioGrupo", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"idusuario":7,"idgrupo":2,"usuario":"ana.souza","grupo":"TALLY"}])"),
         u"[ana.souza=7/TALLY]"_s},
        {"getEquipes",
         [](Api &api) -> QCoro::Task<QString> {
             // Uses the same address as GetAllEquipes below but builds drop-down items, which need
             // a name. GetAllEquipes returns the records themselves and accepts a null "nome".
             co_return itensComoTexto<EquipeModel>(co_await api.pessoas().getEquipes(),
                                                   [](const EquipeModel &e) { return e.toJson(); });
         },
         "GET", "/cadastroread/api/Equipe", "", Rotulo::ListaVazia, fake::jsonReply(equipes),
         uR"([Equipe Alfa={"id":3,"nome":"Equipe Alfa"}, Equipe Beta={"id":4,"nome":"Equipe Beta"}])"_s},
        {"GetAllEquipes",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.pessoas().GetAllEquipes()); }, "GET",
         "/cadastroread/api/Equipe", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"id":3,"nome":"Equipe Alfa"},{"id":5,"nome":null}])"),
         uR"([{"id":3,"nome":"Equipe Alfa"},{"id":5,"nome":null}])"_s},
        {"EquipamentoGetPorticosByIdViagem",
         [](Api &api) -> QCoro::Task<QString> {
             // The 41 in the query is the argument; the 41 in the sample is the record's own id,
             // and the two need not agree.
             co_return comoTexto(co_await api.pessoas().EquipamentoGetPorticosByIdViagem(41));
         },
         "GET", "/recebimentoread/api/Equipamento/EquipamentoGetPorticosByIdViagem?idViagem=41", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + porticoJson + "]"),
         comoTexto(QList<Equipamento>{Equipamento::fromJson(porticoJson)})},
        {"getTipoOcorrencia",
         [](Api &api) -> QCoro::Task<QString> { co_return jsonsComoTexto(co_await api.pessoas().getTipoOcorrencia()); },
         "GET", "/cadastroread/api/TipoOcorrencia", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"descricao":"Chuva","id":1.0,"extra":[true]},{"id":2}])"),
         uR"([{"descricao":"Chuva","id":1.0,"extra":[true]},{"id":2}])"_s},
    };
    return table;
}

} // namespace

// Adds a data-driven test for failing replies to the table's rows, reusing the server object
// m_server that it inherits.
class TestEndpointsPessoas : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsPessoas()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // An answer that cannot become the items or records is raised, not taken for an empty list.
    void replyOfTheWrongKindIsRaised_data()
    {
        // The column names and types must match the QFETCH lines of the test below, and each value
        // of "metodo" must be a key of its map.
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QByteArray>("body");

        // The same null name is a good reply for GetAllEquipes, as its table row shows; it fails
        // here because an item needs a label.
        QTest::newRow("a crew without a name") << u"getEquipes"_s << QByteArray(R"([{"id":5,"nome":null}])");
        // The id is the string "5" where a number is expected, and it is not converted.
        QTest::newRow("a crew of another kind") << u"GetAllEquipes"_s << QByteArray(R"([{"id":"5"}])");
        QTest::newRow("a person without a name")
            << u"getResponsavelAuxiliarFechamentoVagoes"_s << QByteArray(R"([{"id":8}])");
        QTest::newRow("a user without a name") << u"getUsuariosByIdGrupo"_s << QByteArray(R"([{"idusuario":7}])");
        // The first element is good and the second is not: one bad element must fail the whole
        // call, not yield a shorter list.
        QTest::newRow("an assistant that is a number") << u"getAuxiliarRespFechamento"_s << QByteArray(R"(["Ana",5])");
        QTest::newRow("assistants as an object") << u"getAuxiliarRespFechamento"_s << QByteArray(R"({"nome":"Ana"})");
        // An object on its own is not wrapped into a list of one element.
        QTest::newRow("occurrence types as an object") << u"getTipoOcorrencia"_s << QByteArray(R"({"id":1})");
        // An empty body holds no JSON at all, which differs from "[]", a valid list without
        // elements.
        QTest::newRow("no occurrence types at all") << u"getTipoOcorrencia"_s << QByteArray();
    }

    void replyOfTheWrongKindIsRaised()
    {
        QFETCH(QString, metodo);
        QFETCH(QByteArray, body);
        // Maps a method name to the path to script and the call to make. The paths have no query,
        // although the Responsavel call sends ?idtiporesponsavel=2. The calls drop their result,
        // since this test is about whether they throw.
        const std::map<QString, std::pair<std::string, std::function<void(Api &)>>> metodos{
            {u"getEquipes"_s,
             {"/cadastroread/api/Equipe", [](Api &api) { (void)aguardar(api.pessoas().getEquipes()); }}},
            {u"GetAllEquipes"_s,
             {"/cadastroread/api/Equipe", [](Api &api) { (void)aguardar(api.pessoas().GetAllEquipes()); }}},
            {u"getResponsavelAuxiliarFechamentoVagoes"_s,
             {"/recebimentoread/api/Responsavel",
              [](Api &api) { (void)aguardar(api.pessoas().getResponsavelAuxiliarFechamentoVagoes()); }}},
            {u"getUsuariosByIdGrupo"_s,
             {"/cadastroread/api/UsuarioGrupo",
              [](Api &api) { (void)aguardar(api.pessoas().getUsuariosByIdGrupo()); }}},
            {u"getAuxiliarRespFechamento"_s,
             {"/cadastroread/api/Auxiliar",
              [](Api &api) { (void)aguardar(api.pessoas().getAuxiliarRespFechamento()); }}},
            {u"getTipoOcorrencia"_s,
             {"/cadastroread/api/TipoOcorrencia", [](Api &api) { (void)aguardar(api.pessoas().getTipoOcorrencia()); }}},
        };
        // at() throws std::out_of_range for a name that is not in the map. This happens outside
        // the check below, so a misspelled row cannot pass as a raised reply.
        const auto &[caminho, chamar] = metodos.at(metodo);
        // The reply must be in place before the call, which runs to its end inside aguardar.
        m_server->setReply("GET", caminho, fake::jsonReply(body.toStdString()));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // Any exception derived from std::exception counts, so this test does not fix which type
        // each method raises.
        QVERIFY_THROWS_EXCEPTION(std::exception, chamar(t.api));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsPessoas)
#include "tst_endpoints_pessoas.moc"
