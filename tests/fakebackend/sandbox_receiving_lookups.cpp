// The lookups of lot receiving and the wire records they answer with.
#include "sandbox_codec.h"
#include "sandbox_receiving.h"
#include "sandbox_reply.h"
#include "sandbox_wire.h"

#include <algorithm>
#include <cctype>

namespace dromik::sandbox {

namespace {

constexpr Kind I = Kind::Integer;
constexpr Kind T = Kind::Text;

constexpr Key nfxmlKeys[] = {
    {"id", I},
    {"idtiponotafiscal", I},
    {"numserie", T},
    {"danfe", T},
    {"dtemissao", T},
    {"dtenvioxml", T},
    {"peso", I},
    {"idcliente", I},
    {"idmodal", I},
    {"idoperadorferroviario", I},
    {"idtransportadora", I},
    {"idmotorista", I},
    {"idviagem", I},
    {"placavagao", T},
    {"placacavalo", T},
    {"placacarretA1", T},
    {"placacarretA2", T},
    {"idproduto", I},
    {"codigoproduto", T},
    {"descricaoproduto", T},
    {"siglaproduto", T},
    {"numerointegracao", T},
    {"quantidade", I},
    {"quantidadeunit", I},
    {"sequenciaviagem", I},
    {"seqvagao", I},
    {"notafinalizada", T},
    {"productionplant", T},
    {"quantidadeunitrecebida", I},
    {"statusnota", T},
    {"dtentradaportaria", T},
    {"dtsaidaportaria", T},
    {"predescarga", T},
    {"dtiniciooperacao", T},
    {"dtiniciodescarga", T},
    {"dtfimdescarga", T},
};

constexpr Key nfxmlComUnitsKeys[] = {
    {"id", I},
    {"numserie", T},
    {"danfe", T},
    {"dtemissao", T},
    {"dtenvioxml", T},
    {"peso", I},
    {"idcliente", I},
    {"idmodal", I},
    {"idoperadorferroviario", I},
    {"idtransportadora", I},
    {"idmotorista", I},
    {"idviagem", I},
    {"placavagao", T},
    {"placacavalo", T},
    {"placacarretA1", T},
    {"placacarretA2", T},
    {"idproduto", I},
    {"codigoproduto", T},
    {"descricaoproduto", T},
    {"siglaproduto", T},
    {"numerointegracao", T},
    {"quantidadeunit", I},
    {"cor", T},
    {"sequenciaviagem", I},
    {"notafinalizada", T},
    {"productionplant", T},
    {"quantidadeunitrecebida", I},
    {"idtiponotafiscal", I},
    {"quantidade", I},
    {"dtentradaportaria", T},
    {"dtsaidaportaria", T},
    {"predescarga", T},
    {"dtiniciooperacao", T},
    {"dtiniciodescarga", T},
    {"dtfimdescarga", T},
    {"statuscct", T},
    {"seqvagao", I},
    {"quantidadE_UNITS_ASSOCIADAS", I},
};

constexpr const char *plateKeys[] = {"placavagao", "placacavalo", "placacarretA1", "placacarretA2"};

std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

// The back end matches plates with SQL LIKE, where "%" stands for any run of characters; letter case is ignored.
bool like(std::string_view pattern, std::string_view text)
{
    const std::string p = upper(pattern);
    const std::string t = upper(text);
    size_t at = 0;
    size_t start = 0;
    bool anchored = true;
    while (true) {
        const size_t wildcard = p.find('%', start);
        const std::string_view piece = std::string_view(p).substr(start, wildcard - start);
        if (wildcard == std::string::npos) {
            if (anchored)
                return t.substr(at) == piece;
            return t.size() >= at + piece.size() && t.compare(t.size() - piece.size(), piece.size(), piece) == 0;
        }
        const size_t found
            = anchored ? (t.compare(at, piece.size(), piece) == 0 ? at : std::string::npos) : t.find(piece, at);
        if (found == std::string::npos)
            return false;
        at = found + piece.size();
        start = wildcard + 1;
        anchored = false;
    }
}

std::string placaValida(const Json &invoice)
{
    for (const char *key : plateKeys) {
        if (std::string plate = invoice.value(key, ""); !plate.empty())
            return plate;
    }
    return {};
}

} // namespace

std::optional<fake::ScriptedReply> ReceivingRoutes::read(std::string_view path, std::string_view query) const
{
    const auto parameter = [&](std::string_view key) { return queryValue(query, key); };
    const auto invoiceList = [&](std::optional<std::int64_t> id) {
        Json list = Json::array();
        if (const Json *found = id ? invoice(*id) : nullptr)
            list.push_back(nfxml(*found));
        return jsonReply(200, list);
    };

    for (const std::string_view prefix : {"/api/Nfxml/GetNfxmlByID/", "/api/Nfxml/"}) {
        if (path.substr(0, prefix.size()) == prefix) {
            if (const auto id = decimalInteger(path.substr(prefix.size())))
                return invoiceList(id);
        }
    }
    if (path == "/api/Nfxml/GetNfxmlPorPlaca")
        return invoicesByPlate(query, PlateSearch::All);
    if (path == "/api/Nfxml/GetNfxmlEmOperacaoPorPlaca")
        return invoicesByPlate(query, PlateSearch::InOperation);
    if (path == "/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro")
        return invoicesByPlate(query, PlateSearch::RailInOperation);

    if (path == "/api/Nfxml/NfxmlGetByCodigobarraUnit") {
        const auto code = parameter("codigobarra");
        if (!code)
            return missingParameter("codigobarra");
        const UnitState *found = unit(*code);
        return invoiceList(found ? std::optional(found->seed.idnfxml) : std::nullopt);
    }
    if (path == "/api/Nfxml/GetNfxmlByDANFEComUnits") {
        const auto danfe = parameter("danfe");
        if (!danfe)
            return missingParameter("danfe");
        for (const Json &candidate : invoices_) {
            if (candidate.value("danfe", "") == *danfe)
                return jsonReply(200, nfxmlComUnits(candidate));
        }
        return textReply(404, "Nota não encontrada");
    }
    if (path == "/api/Dromik/GetUnitsNFXML") {
        const auto id = parameter("idNFXML");
        const std::optional<std::int64_t> number = id ? decimalInteger(*id) : std::nullopt;
        if (!number)
            return missingParameter("idNFXML");
        Json list = Json::array();
        for (const UnitState &candidate : units_) {
            if (candidate.seed.idnfxml == *number)
                list.push_back(unitsNf(candidate));
        }
        return jsonReply(200, list);
    }
    if (path == "/api/Dromik/GetConsultaDromikUnit" || path == "/api/Dromik/GetProdutoUnitByCodigoBarra") {
        const auto code = parameter("codigobarra");
        if (!code)
            return missingParameter("codigobarra");
        const UnitState *found = unit(*code);
        if (path == "/api/Dromik/GetConsultaDromikUnit")
            return jsonReply(200, found ? Json::array({consultaUnit(*found)}) : Json::array());
        if (!found)
            return textReply(404, "Unit não encontrada");
        const Json &product = products_.at(found->seed.idproduto);
        Json reply;
        reply["idproduto"] = found->seed.idproduto;
        reply["descricao"] = product.value("descricao", "");
        reply["sigla"] = product.value("sigla", "");
        return jsonReply(200, reply);
    }
    return std::nullopt;
}

fake::ScriptedReply ReceivingRoutes::invoicesByPlate(std::string_view query, PlateSearch search) const
{
    const std::optional<std::string> pattern = queryValue(query, "_placa");
    if (!pattern)
        return missingParameter("_placa");
    Json list = Json::array();
    for (const Json &candidate : invoices_) {
        const Json facts = invoiceFacts(candidate);
        if (search != PlateSearch::All && facts.value("notafinalizada", "") == "1")
            continue;
        if (search == PlateSearch::RailInOperation && facts.value("placavagao", "").empty())
            continue;
        const bool matches = std::any_of(std::begin(plateKeys), std::end(plateKeys), [&](const char *key) {
            const std::string plate = facts.value(key, "");
            return !plate.empty() && like(*pattern, plate);
        });
        if (matches)
            list.push_back(pick(facts, nfxmlKeys));
    }
    return jsonReply(200, list);
}

Json ReceivingRoutes::invoiceFacts(const Json &invoice) const
{
    Json facts = invoice;
    const std::int64_t id = invoice.at("id").get<std::int64_t>();
    std::int64_t total = 0;
    std::int64_t received = 0;
    for (const UnitState &candidate : units_) {
        if (candidate.seed.idnfxml == id) {
            ++total;
            received += candidate.recebidaEm.empty() ? 0 : 1;
        }
    }
    const Json &product = products_.at(invoice.value("idproduto", std::int64_t{0}));
    facts["codigoproduto"] = product.value("codigo", "");
    facts["descricaoproduto"] = product.value("descricao", "");
    facts["siglaproduto"] = product.value("sigla", "");
    facts["quantidadeunit"] = total;
    facts["quantidadeunitrecebida"] = received;
    facts["quantidadE_UNITS_ASSOCIADAS"] = total;
    const bool finished = total > 0 && received == total;
    facts["notafinalizada"] = finished ? "1" : "0";
    if (finished)
        facts["statusnota"] = "FINALIZADA";
    return facts;
}

Json ReceivingRoutes::nfxml(const Json &invoice) const
{
    return pick(invoiceFacts(invoice), nfxmlKeys);
}

Json ReceivingRoutes::nfxmlComUnits(const Json &invoice) const
{
    return pick(invoiceFacts(invoice), nfxmlComUnitsKeys);
}

Json ReceivingRoutes::unitsNf(const UnitState &unit) const
{
    // Every key but "id" travels as text in this reply.
    Json record;
    record["id"] = unit.seed.id;
    record["codigobarra"] = unit.seed.codigobarra;
    record["status"] = unit.status;
    record["idproduto"] = std::to_string(unit.seed.idproduto);
    record["idnfxml"] = std::to_string(unit.seed.idnfxml);
    record["idblocodescarga"] = std::to_string(unit.seed.idblocodescarga);
    record["dtdescarga"] = unit.seed.dtdescarga;
    record["idnfitens"] = std::to_string(unit.seed.idnfitens);
    record["dtadd"] = unit.seed.dtadd;
    record["useradd"] = unit.seed.useradd;
    record["dtupd"] = unit.recebidaEm;
    record["userupd"] = unit.usuario;
    record["dtdel"] = "";
    record["userdel"] = "";
    record["ativo"] = "1";
    return record;
}

Json ReceivingRoutes::consultaUnit(const UnitState &unit) const
{
    const Json &owner = *invoice(unit.seed.idnfxml);
    const auto blockName = [&](std::int64_t id) {
        const auto block = blocks_.find(id);
        return block != blocks_.end() ? block->second : "Bloco " + std::to_string(id);
    };
    Json record;
    record["unit"] = unit.seed.codigobarra;
    record["material"] = products_.at(unit.seed.idproduto).value("descricao", "");
    record["blocodescarga"] = blockName(unit.seed.idblocodescarga);
    record["status"] = unit.status;
    record["nf"] = owner.value("numserie", "");
    record["viagem"] = std::to_string(owner.value("idviagem", std::int64_t{0}));
    record["veiculo"] = placaValida(owner);
    record["recebimento"] = unit.recebidaEm;
    record["posicao"] = unit.recebidaEm.empty()
        ? std::string()
        : blockName(unit.idblocorecebimento) + " - Lote " + std::to_string(unit.idloterecebimento);
    record["bloqueada"] = "N";
    record["navio"] = "";
    record["porao"] = 0;
    record["tier"] = 0;
    record["sequencia"] = 0;
    record["remessa"] = "";
    record["embarque"] = "";
    record["tiponaoconformidade"] = "";
    return record;
}

} // namespace dromik::sandbox
