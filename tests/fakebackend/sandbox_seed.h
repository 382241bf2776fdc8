#pragma once

// The sandbox's starting data: users with their systems and rights, invoices with their units and products,
// the storage lots of the blocks.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dromik::sandbox {

// Ordered: the wire records are compared key by key, and the token's session record must come first.
using Json = nlohmann::ordered_json;

struct SeedSystem {
    std::int64_t idsistema = 0;
    Json fields; // the system entry of the session record, as the back end words it
    std::vector<std::string> resources; // resource keys granted in this system
};

struct SeedUser {
    std::int64_t id = 0;
    std::string username;
    std::string password; // plain text; the client sends it base64-encoded
    std::string nome;
    std::string email;
    std::int64_t idtipousuario = 0;
    std::string idioma;
    std::int64_t darkmode = 0;
    std::vector<std::int64_t> systems;
    bool blocked = false;
    bool mustChangePassword = false;
    bool ldap = false; // also known to the directory
};

struct SeedUnit {
    std::int64_t id = 0;
    std::string codigobarra;
    std::int64_t idnfxml = 0;
    std::int64_t idproduto = 0;
    std::int64_t idblocodescarga = 0;
    std::int64_t idnfitens = 0;
    std::string dtdescarga;
    std::string dtadd;
    std::string useradd;
    std::string status; // before receiving
};

struct Seed {
    Json session; // doisfatores, idterminal and idporto of every session
    std::vector<SeedSystem> systems;
    std::vector<SeedUser> users;
    std::map<std::int64_t, std::string> blocks; // id → name
    std::map<std::int64_t, Json> products; // id → {descricao, sigla, codigo}
    std::vector<Json> invoices; // the invoice's own fields; counts and product texts are derived
    std::vector<SeedUnit> units;
    // The lot's own fields; block and product texts are derived, and its qtdunits is where it starts before
    // any unit is received into it.
    std::vector<Json> lots;
};

// Both throw std::runtime_error that names the file and what is wrong in it.
[[nodiscard]] Seed seedFromJson(const Json &json);
[[nodiscard]] Seed loadSeed(const std::string &path);

} // namespace dromik::sandbox
