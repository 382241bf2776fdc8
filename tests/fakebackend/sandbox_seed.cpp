/*
 * Turns a JSON document into a `Seed`, or throws an error that says which record is at fault.
 * `loadSeed` parses the file and hands it to `seedFromJson`, where small readers check the shape
 * of one record at a time and the remaining sections are copied whole. Some sections add blocks,
 * invoices, units, lots, trips or bays to the common lists, so the checks between records run only
 * once everything is gathered. Those checks use unguarded lookups and rely on the readers having
 * verified the types.
 */
#include "sandbox_seed.h"

#include "sandbox_codec.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// The noreturn mark lets `field` end in a call to this without a return value after its catch
// block.
[[noreturn]] void invalid(const std::string &what)
{
    throw std::runtime_error("invalid seed: " + what);
}

// Reads a required key; `where` names the record in the error text. With T = Json any value is
// accepted, null included, so only the key's presence is checked and the caller must test the
// shape itself.
template<typename T> T field(const Json &object, const char *key, const std::string &where)
{
    // `contains` is false for anything but an object, so a record that is a list or a number is
    // reported here as lacking the key and never reaches `at`.
    if (!object.contains(key))
        invalid(where + " has no \"" + key + "\"");
    try {
        return object.at(key).get<T>();
    } catch (const Json::exception &) {
        invalid(where + ": \"" + key + "\" has the wrong type");
    }
}

// The fallback stands in for an absent key only. A key that is present with the wrong type, null
// for a text included, throws the JSON library's own exception, which `loadSeed` rewords with the
// path.
template<typename T> T optionalField(const Json &object, const char *key, T fallback)
{
    return object.contains(key) ? object.at(key).get<T>() : fallback;
}

SeedSystem readSystem(const Json &json)
{
    SeedSystem system;
    system.sistema = field<Json>(json, "sistema", "a system");
    system.idsistema = field<std::int64_t>(system.sistema, "idsistema", "a system");
    // The id has to be read before it can name the record, so errors up to here say just "a
    // system". The other readers work the same way.
    const std::string where = "system " + std::to_string(system.idsistema);
    system.resources = field<std::vector<std::string>>(json, "resources", where);
    return system;
}

SeedUser readUser(const Json &json)
{
    SeedUser user;
    user.username = field<std::string>(json, "username", "a user");
    const std::string where = "user " + user.username;
    user.id = field<std::int64_t>(json, "id", where);
    user.password = field<std::string>(json, "password", where);
    user.nome = field<std::string>(json, "nome", where);
    // T is spelled out for texts and numbers because a bare "" would deduce a character pointer
    // and a bare 1 an int. The flags and the resource list deduce the right type from their
    // fallback.
    user.email = optionalField<std::string>(json, "email", "");
    user.idtipousuario = optionalField<std::int64_t>(json, "idtipousuario", 1);
    user.idioma = optionalField<std::string>(json, "idioma", "pt");
    user.darkmode = optionalField<std::int64_t>(json, "darkmode", 0);
    user.systems = field<std::vector<std::int64_t>>(json, "systems", where);
    user.blocked = optionalField(json, "blocked", false);
    user.mustChangePassword = optionalField(json, "mustChangePassword", false);
    user.ldap = optionalField(json, "ldap", false);
    user.resources = optionalField(json, "resources", std::vector<std::string>{});
    return user;
}

SeedInvoice readInvoice(const Json &json)
{
    SeedInvoice invoice;
    invoice.nfxml = field<Json>(json, "nfxml", "an invoice");
    invoice.id = field<std::int64_t>(invoice.nfxml, "id", "an invoice");
    // The product id is read below only to prove that it is there and a number: `checkReferences`
    // later takes it from `nfxml` without a check of its own.
    const std::string where = "invoice " + std::to_string(invoice.id);
    (void)field<std::int64_t>(invoice.nfxml, "idproduto", where);
    // An absent "comUnits" becomes an empty object. Reading it as Json lets any type through,
    // hence the separate test for an object.
    invoice.comUnits = optionalField(json, "comUnits", Json::object());
    if (!invoice.comUnits.is_object())
        invalid(where + ": \"comUnits\" is not an object");
    return invoice;
}

// The reply carries the unit's ids as text; the sandbox needs them as numbers.
std::int64_t idInText(const Json &record, const char *key, const std::string &where)
{
    // The value must be a JSON string: "12" in quotes goes on to be parsed, while a bare 12 is
    // already refused by `field` as the wrong type.
    const std::optional<std::int64_t> id = decimalInteger(field<std::string>(record, key, where));
    if (!id)
        invalid(where + ": \"" + key + "\" is not a number in text");
    return *id;
}

// Keeps the whole record and copies out the keys used to link it. The unit's own "id" must be a
// number, while the three ids that point to other records must be text.
SeedUnit readUnit(const Json &json)
{
    SeedUnit unit;
    unit.record = json;
    unit.codigobarra = field<std::string>(json, "codigobarra", "a unit");
    const std::string where = "unit " + unit.codigobarra;
    (void)field<std::int64_t>(json, "id", where);
    (void)field<std::string>(json, "status", where);
    unit.idnfxml = idInText(json, "idnfxml", where);
    unit.idproduto = idInText(json, "idproduto", where);
    unit.idblocodescarga = idInText(json, "idblocodescarga", where);
    return unit;
}

Json readLot(const Json &json)
{
    const std::string where = "lot " + std::to_string(field<std::int64_t>(json, "id", "a lot"));
    // Read for their types only: the lot stays the seed's record, served as it is.
    (void)field<std::string>(json, "descricao", where);
    (void)field<std::int64_t>(json, "idbloco", where);
    (void)field<std::int64_t>(json, "qtdposicoes", where);
    // These may be absent, but when present they must be numbers: `checkLots` reads them with
    // `value`, whose default covers a missing key and not a wrong type.
    for (const char *key : {"idproduto", "qtdunits", "generico"}) {
        if (json.contains(key))
            (void)field<std::int64_t>(json, key, where);
    }
    for (const char *key : {"lotetier", "lotecarga"}) {
        if (json.contains(key) && !json.at(key).is_array())
            invalid(where + ": \"" + key + "\" is not a list");
    }
    return json;
}

// A generic lot takes any product, so it names none; any other lot names the product it stores.
void checkLots(const Seed &seed)
{
    std::set<std::int64_t> ids;
    for (const Json &lot : seed.lots) {
        const std::int64_t id = lot.at("id").get<std::int64_t>();
        const std::string where = "lot " + std::to_string(id);
        // `insert` reports false when the id is already in the set, so the second lot with an id
        // is the one refused, even if the two come from different sections.
        if (!ids.insert(id).second)
            invalid(where + " appears twice");
        if (!seed.blocks.count(lot.at("idbloco").get<std::int64_t>()))
            invalid(where + " names an unknown block");
        // An absent product counts as 0. That is what a generic lot needs, while any other lot
        // with 0 is refused unless a product with id 0 exists.
        const std::int64_t product = lot.value("idproduto", std::int64_t{0});
        if (lot.value("generico", std::int64_t{0}) == 1) {
            if (product != 0)
                invalid(where + " is generic but names a product");
        } else if (!seed.products.count(product)) {
            invalid(where + " names an unknown product");
        }
        const std::int64_t units = lot.value("qtdunits", std::int64_t{0});
        // Both ends are allowed: with 4 positions, 0 to 4 units pass and 5 are refused. A lot
        // without "qtdunits" counts as empty.
        if (units < 0 || units > lot.at("qtdposicoes").get<std::int64_t>())
            invalid(where + " holds more units than it has positions");
    }
}

// Gathers the systems before the users that name them, and the invoices before the units that name
// them. Blocks and products need no set, being maps keyed by id. The first broken reference ends
// the load.
void checkReferences(const Seed &seed)
{
    std::set<std::int64_t> systems;
    for (const SeedSystem &system : seed.systems)
        systems.insert(system.idsistema);
    std::set<std::string> logins;
    for (const SeedUser &user : seed.users) {
        if (!logins.insert(user.username).second)
            invalid("user " + user.username + " appears twice");
        for (const std::int64_t id : user.systems) {
            if (!systems.count(id))
                invalid("user " + user.username + " names the unknown system " + std::to_string(id));
        }
    }
    std::set<std::int64_t> invoices;
    for (const SeedInvoice &invoice : seed.invoices) {
        if (!seed.products.count(invoice.nfxml.at("idproduto").get<std::int64_t>()))
            invalid("invoice " + std::to_string(invoice.id) + " names an unknown product");
        invoices.insert(invoice.id);
    }
    std::set<std::string> codes;
    for (const SeedUnit &unit : seed.units) {
        if (!codes.insert(unit.codigobarra).second)
            invalid("unit " + unit.codigobarra + " appears twice");
        if (!invoices.count(unit.idnfxml))
            invalid("unit " + unit.codigobarra + " names the unknown invoice " + std::to_string(unit.idnfxml));
        if (!seed.products.count(unit.idproduto))
            invalid("unit " + unit.codigobarra + " names the unknown product " + std::to_string(unit.idproduto));
        if (!seed.blocks.count(unit.idblocodescarga))
            invalid("unit " + unit.codigobarra + " names the unknown block " + std::to_string(unit.idblocodescarga));
    }
}

// What the break-bulk loading service walks through without looking: lists, cargo lines and the records
// inside the entries.
Json readBreakBulkLoading(const Json &json)
{
    const std::string where = "break-bulk loading";
    // Must come first, because `value` below throws on anything but an object. The empty object
    // used when the section is absent passes every check.
    if (!json.is_object())
        invalid(where + " is not an object");
    // The loops below rely on this check: iterating a JSON object would walk its values as if they
    // were entries.
    for (const char *key : {"operacoes", "portos", "quadras", "subQuadras", "placas", "gates"}) {
        if (json.contains(key) && !json.at(key).is_array())
            invalid(where + ": \"" + key + "\" is not a list");
    }
    for (const Json &operation : json.value("operacoes", Json::array())) {
        // The key is required in each operation, but its list may be empty.
        if (!field<Json>(operation, "cargas", where + " operation").is_array())
            invalid(where + ": an operation's \"cargas\" is not a list");
    }
    // A block needs both its product list and a "bloco" record with a numeric id; a sub-block,
    // checked after it, needs only the latter.
    for (const Json &entry : json.value("quadras", Json::array())) {
        if (!field<Json>(entry, "produtos", where + " block").is_array())
            invalid(where + ": a block's \"produtos\" is not a list");
        (void)field<std::int64_t>(field<Json>(entry, "bloco", where + " block"), "id", where + " block");
    }
    for (const Json &entry : json.value("subQuadras", Json::array()))
        (void)field<std::int64_t>(field<Json>(entry, "bloco", where + " sub-block"), "id", where + " sub-block");
    return json;
}

} // namespace

// The session, systems, users, blocks, products, invoices, units and lots must be present, though
// their lists may be empty. Every other section may be left out.
Seed seedFromJson(const Json &json)
{
    if (!json.is_object())
        invalid("the document is not a JSON object");
    Seed seed;
    seed.session = field<Json>(json, "session", "the seed");
    for (const Json &system : field<Json>(json, "systems", "the seed"))
        seed.systems.push_back(readSystem(system));
    for (const Json &user : field<Json>(json, "users", "the seed"))
        seed.users.push_back(readUser(user));
    // Blocks and products are stored by id, so a repeated id replaces the earlier entry instead of
    // failing, unlike a repeated user, unit or lot.
    for (const Json &block : field<Json>(json, "blocks", "the seed"))
        seed.blocks[field<std::int64_t>(block, "id", "a block")] = field<std::string>(block, "descricao", "a block");
    for (const Json &product : field<Json>(json, "products", "the seed"))
        seed.products[field<std::int64_t>(product, "id", "a product")] = product;
    for (const Json &invoice : field<Json>(json, "invoices", "the seed"))
        seed.invoices.push_back(readInvoice(invoice));
    for (const Json &unit : field<Json>(json, "units", "the seed"))
        seed.units.push_back(readUnit(unit));
    for (const Json &lot : field<Json>(json, "lots", "the seed"))
        seed.lots.push_back(readLot(lot));
    // Trips and bays are copied as they stand; no field of theirs is checked here or in the later
    // checks.
    for (const Json &trip : optionalField(json, "trips", Json::array()))
        seed.trips.push_back(trip);
    for (const Json &bay : optionalField(json, "bays", Json::array()))
        seed.bays.push_back(bay);
    seed.breakBulkLoading = readBreakBulkLoading(optionalField(json, "embarqueCargaSolta", Json::object()));
    seed.planejamento = json.value("planejamento", Json::object());
    seed.sequenceLoading = optionalField(json, "embarqueSequencia", Json::object());
    seed.subBayLoading = optionalField(json, "embarqueSubVao", Json::object());
    seed.gangLoading = optionalField(json, "embarqueTerno", Json::object());
    // Sections of their own for the screens that receive into lots or move between them, from the same
    // invoices, units and lots.
    for (const char *section : {"recebimentoNotaInteira", "recebimentoLoteBrask", "movimentacao", "gate", "avaria",
                                "inventario", "estornoBrask", "paralisacoesOperacionais"}) {
        // An absent section gives an empty object, and each loop below then finds nothing to add.
        const Json extra = optionalField(json, section, Json::object());
        for (const Json &block : optionalField(extra, "blocks", Json::array()))
            seed.blocks[field<std::int64_t>(block, "id", "a block")]
                = field<std::string>(block, "descricao", "a block");
        // Appended to the common list, so a unit of one section may name an invoice of another or
        // of the main list. The order of sections does not matter for this, as references are
        // checked at the end.
        for (const Json &invoice : optionalField(extra, "invoices", Json::array()))
            seed.invoices.push_back(readInvoice(invoice));
        for (const Json &unit : optionalField(extra, "units", Json::array()))
            seed.units.push_back(readUnit(unit));
        for (const Json &lot : optionalField(extra, "lots", Json::array()))
            seed.lots.push_back(readLot(lot));
        // Destination blocks come from these sections alone; there is no top-level list of them.
        for (const Json &block : optionalField(extra, "blocosDestino", Json::array()))
            seed.blocosDestino.push_back(block);
        for (const Json &trip : optionalField(extra, "trips", Json::array()))
            seed.trips.push_back(trip);
    }
    // From here on, sections are kept whole and their contents are not examined. Some, such as
    // "gate" and "inventario", were also read in the loop above: their shared records joined the
    // common lists and the full section is stored as well.
    seed.loadingInterruptions = optionalField(json, "interrupcaoEmbarque", Json::object());
    seed.manualInvoices = optionalField(json, "devolucaoNotasManuais", Json::object());
    seed.gate = optionalField(json, "gate", Json::object());
    seed.importExit = optionalField(json, "saidaImportacao", Json::object());
    seed.importDischarge = optionalField(json, "desembarqueImportacao", Json::object());
    seed.damage = optionalField(json, "avaria", Json::object());
    seed.breakBulkDamage = optionalField(json, "avariaCargaSolta", Json::object());
    seed.breakBulkMoves = optionalField(json, "movimentosCargaSolta", Json::object());
    seed.subBayTransfers = optionalField(json, "transferenciaSubBloco", Json::object());
    seed.stockCounts = optionalField(json, "inventario", Json::object());
    seed.labour = optionalField(json, "maoDeObra", Json::object());
    seed.stuffing = optionalField(json, "estufagem", Json::object());
    seed.stuffingTransfer = optionalField(json, "transferenciaEstufagem", Json::object());
    seed.dispatchShifts = optionalField(json, "despachosTurno", Json::object());
    seed.dispatch = optionalField(json, "despacho", Json::object());
    seed.tally = optionalField(json, "tally", Json::object());
    seed.tallyParalisacoes = optionalField(json, "tallyParalisacoes", Json::object());
    seed.paralisacoesOperacionais = optionalField(json, "paralisacoesOperacionais", Json::object());
    seed.tallyMultiencoste = optionalField(json, "tallyMultiencoste", Json::object());
    seed.tallyMultiencosteRegistros = optionalField(json, "tallyMultiencosteRegistros", Json::object());
    seed.consolidation = optionalField(json, "consolidacao", Json::object());
    seed.productivity = optionalField(json, "produtividade", Json::object());
    seed.weighingTickets = optionalField(json, "ticketsCargaSolta", Json::object());
    seed.labourReports = optionalField(json, "relatoriosMaoDeObra", Json::object());
    // Its bays join the yard's, which the block list shows too.
    for (const Json &bay : optionalField(seed.subBayTransfers, "bays", Json::array()))
        seed.bays.push_back(bay);
    seed.subBlockReversal = optionalField(json, "estornoSubBloco", Json::object());
    for (const Json &bay : optionalField(seed.subBlockReversal, "bays", Json::array()))
        seed.bays.push_back(bay);
    // Must stay after the last section is read, since a lot or unit added later would escape the
    // checks and one naming a later block would be refused too early.
    checkReferences(seed);
    checkLots(seed);
    return seed;
}

Seed loadSeed(const std::string &path)
{
    // Binary mode hands the parser the bytes as they are, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the seed file " + path);
    // Two handlers are needed because the JSON library's exceptions do not derive from
    // `std::runtime_error`. Both put the path in front, giving for instance "seed.json: invalid
    // seed: lot 7 appears twice". The open failure above is thrown outside the try, so its path is
    // not added twice.
    try {
        return seedFromJson(Json::parse(file));
    } catch (const Json::exception &e) {
        throw std::runtime_error(path + ": " + e.what());
    } catch (const std::runtime_error &e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

} // namespace dromik::sandbox
