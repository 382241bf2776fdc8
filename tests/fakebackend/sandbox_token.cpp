/*
 * Builds the login answer from the inside out: sessionRecord nests the user's systems and their
 * rights under the user, makeToken compresses that record into the token's payload, and tokenReply
 * wraps the finished token. Give makeToken and tokenReply the same issuedAt, since each adds the
 * lifetime itself and the token's "exp" agrees with the reply's "expiration" only then.
 */
#include "sandbox_token.h"

#include "sandbox_codec.h"

#include <ctime>

namespace dromik::sandbox {

namespace {

constexpr auto lifetime = std::chrono::hours(8);

// The id joins system and position: system 7, index 3 gives 7003. It stays unique across systems
// while a system has fewer than 1000 rights.
Json recurso(const std::string &key, std::int64_t index, const SeedSystem &system, const SeedUser &user)
{
    Json r;
    r["inserir"] = 1;
    r["alterar"] = 1;
    r["deletar"] = 1;
    r["visualizar"] = 1;
    r["id"] = system.idsistema * 1000 + index;
    r["descricao"] = key;
    r["chave"] = key;
    r["descricaosistema"] = system.sistema.value("descricaosistema", "");
    r["idGrupo"] = 1;
    r["idRecurso"] = index;
    r["usuario"] = user.username;
    return r;
}

// The system's entry as seeded, made the user's.
Json sistema(const SeedSystem &system, std::int64_t linkId, const SeedUser &user)
{
    Json s = system.sistema;
    s["id"] = linkId;
    s["usuario"] = user.username;
    Json recursos = Json::array();
    std::int64_t index = 0;
    for (const std::string &key : system.resources)
        recursos.push_back(recurso(key, ++index, system, user));
    // The index runs on from the system's own resources, so that ids do not collide: after two of
    // them the user's first gets 3. The user's resources are repeated under each of the user's
    // systems.
    for (const std::string &key : user.resources)
        recursos.push_back(recurso(key, ++index, system, user));
    s["recursos"] = std::move(recursos);
    return s;
}

std::int64_t epochSeconds(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace

Json sessionRecord(const SeedUser &user, const std::vector<SeedSystem> &systems, const Json &sessao)
{
    Json sistemas = Json::array();
    std::int64_t link = 0;
    // Systems come in the order of the user's list, not the seed's, and an id without a seeded
    // system adds nothing. The link number grows on a match alone: user 4 gets 401, then 402,
    // without gaps.
    for (const std::int64_t id : user.systems) {
        for (const SeedSystem &system : systems) {
            if (system.idsistema == id)
                sistemas.push_back(sistema(system, user.id * 100 + ++link, user));
        }
    }
    Json usuario;
    usuario["email"] = user.email;
    usuario["id"] = user.id;
    usuario["nome"] = user.nome;
    usuario["username"] = user.username;
    usuario["idtipousuario"] = user.idtipousuario;
    usuario["sistemas"] = std::move(sistemas);
    usuario["sessao"] = sessao;
    Json record;
    record["usuario"] = std::move(usuario);
    return record;
}

std::string makeToken(const Json &sessionRecord, const std::string &subject,
                      std::chrono::system_clock::time_point issuedAt)
{
    Json header;
    header["alg"] = "HS256";
    header["typ"] = "JWT";
    Json payload;
    payload["dados"] = base64Encode(gzip(sessionRecord.dump())); // first member: the client reads it by position
    payload["sub"] = subject;
    payload["iat"] = epochSeconds(issuedAt);
    // Seconds since the epoch, as "iat" is: eight hours make "exp" 28800 larger.
    payload["exp"] = epochSeconds(issuedAt + lifetime);
    // Nobody checks the signature; it only has to look like one.
    return base64Encode(header.dump(), Base64::UrlUnpadded) + "." + base64Encode(payload.dump(), Base64::UrlUnpadded)
        + "." + base64Encode("dromik-sandbox-unsigned", Base64::UrlUnpadded);
}

Json tokenReply(const std::string &token, std::chrono::system_clock::time_point issuedAt)
{
    Json usertoken;
    usertoken["token"] = token;
    usertoken["expiration"] = isoTime(issuedAt + lifetime);
    Json reply;
    reply["usertoken"] = std::move(usertoken);
    reply["tenant"] = "sandbox";
    return reply;
}

// UTC without a zone suffix, so a reader has to know that it is not local time. gmtime_r fills the
// caller's struct instead of a shared one.
std::string isoTime(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

} // namespace dromik::sandbox
