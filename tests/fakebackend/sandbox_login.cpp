/*
 * Answers the login routes from accounts copied out of the seed, so changed passwords and
 * preferences live only in this object. Most handlers parse the body, look the account up by
 * username and compare the base64 password before anything else happens. Password and LDAP logins
 * both end in issueToken; the LDAP one first gets a session value from ldapToken, which
 * accessSystem trades for a token. issueToken files the token under its owner, which
 * atualizarPreferencias uses to know its caller, and under its session identifier, which logout
 * uses to forget it.
 */
#include "sandbox_login.h"

#include "sandbox_token.h"

#include <algorithm>
#include <chrono>

namespace dromik::sandbox {

namespace {

// A missing key and a value that is not a string both read as "", so the handlers need no type
// check of their own.
std::string text(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

size_t characters(const std::string &utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so code points are counted:
    // "ação" is 6 bytes but 4 characters.
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A failed check is still a 200: callers must read isCredentialsValid. The id travels as a string
// and is empty on failure.
fake::ScriptedReply credentialCheck(bool valid, const std::string &idUsuario)
{
    Json reply;
    reply["isCredentialsValid"] = valid;
    reply["isTwoFactor"] = false;
    reply["idUsuario"] = idUsuario;
    return jsonReply(200, reply);
}

} // namespace

LoginService::LoginService(const Seed &seed)
    : systems_(seed.systems)
    , sessionDefaults_(seed.session)
    , random_(std::random_device{}())
{
    // The list of used passwords starts empty, so at first only the seed's current password counts
    // as reused.
    for (const SeedUser &user : seed.users)
        accounts_.push_back({user, {}});
}

// Only checks the credentials and issues no token. A forced password change is reported only after
// the right password.
fake::ScriptedReply LoginService::verificaLogin(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    const auto login = body.find("usuarioLogin");
    if (login == body.end() || !login->is_object())
        return badBody();
    Account *found = account(text(*login, "usuario"));
    if (found && found->user.blocked)
        return codeReply(403, "blocked-user"); // whatever the password
    // An unknown user and a wrong password get the same answer. The null test must stay first, as
    // the password check dereferences the account.
    if (!found || !passwordMatches(*found, login->value("senha", Json())))
        return credentialCheck(false, "");
    if (found->user.mustChangePassword)
        return codeReply(403, "change-password-required");
    return credentialCheck(true, std::to_string(found->user.id));
}

// Runs the checks of verificaLogin in the same order, but reads the credentials from the top level
// of the body and answers a mismatch with 401.
fake::ScriptedReply LoginService::sessao(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    Account *found = account(text(body, "usuario"));
    if (found && found->user.blocked)
        return codeReply(403, "blocked-user");
    if (!found || !passwordMatches(*found, body.value("senha", Json())))
        return codeReply(401, "invalid-credentials");
    if (found->user.mustChangePassword)
        return codeReply(403, "change-password-required");
    return issueToken(*found);
}

fake::ScriptedReply LoginService::ldapToken(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    Account *found = account(text(body, "usuario"));
    if (!found || !found->user.ldap || !passwordMatches(*found, body.value("senha", Json())))
        return codeReply(401, "invalid-credentials");
    // Blocking is tested after the password here, unlike in sessao: a blocked user with a wrong
    // password gets 401, not 403.
    if (found->user.blocked)
        return codeReply(403, "blocked-user");

    const std::string value = newSecret("ldap-");
    // The username is stored, not the account, so accessSystem looks the account up again and sees
    // its current state.
    ldapSessions_[value] = found->user.username;
    Json sistemas = Json::array();
    // Walking the seed's systems rather than the user's ids keeps the seed's order and drops an id
    // that has no system.
    for (const SeedSystem &system : systems_) {
        if (std::find(found->user.systems.begin(), found->user.systems.end(), system.idsistema)
            == found->user.systems.end())
            continue;
        Json s;
        s["id"] = system.idsistema;
        s["descricao"] = system.sistema.value("descricao", "");
        s["endereco"] = system.sistema.value("enderecosistema", "");
        s["nometoken"] = system.sistema.value("nometokensistema", "");
        s["usuario"] = found->user.username;
        s["interno"] = system.sistema.value("internosistema", std::int64_t{0});
        sistemas.push_back(std::move(s));
    }
    Json reply;
    reply["sessao"] = value;
    reply["sistemas"] = std::move(sistemas);
    return jsonReply(200, reply);
}

// The LDAP session is not used up, so one LDAP login can open several systems in turn.
fake::ScriptedReply LoginService::accessSystem(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    const auto session = ldapSessions_.find(text(body, "sessao"));
    if (session == ldapSessions_.end())
        return codeReply(401, "invalid-session");
    Account *found = account(session->second);
    const auto idsistema = body.find("idsistema");
    // The order matters: get runs only once the id is known to be there and to be an integer. The
    // chosen system is only checked; issueToken receives the account alone.
    if (!found || idsistema == body.end() || !idsistema->is_number_integer()
        || std::find(found->user.systems.begin(), found->user.systems.end(), idsistema->get<std::int64_t>())
            == found->user.systems.end())
        return codeReply(403, "no-access");
    return issueToken(*found);
}

fake::ScriptedReply LoginService::trocarSenhaObrigatoria(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    Account *found = account(text(body, "usuario"));
    if (found && found->user.blocked)
        return codeReply(403, "blocked-user");
    if (!found || !passwordMatches(*found, body.value("senha", Json())))
        return codeReply(401, "invalid-credentials");
    // changePassword stores the new password itself when it accepts it. A refusal returns here, so
    // the user still has to change the password.
    if (std::optional<fake::ScriptedReply> refusal = changePassword(*found, text(body, "senhanova")))
        return *refusal;
    found->user.mustChangePassword = false;
    return textReply(200, "OK");
}

fake::ScriptedReply LoginService::logout(const Call &call)
{
    // Ends the session when it is known; the answer is the same either way.
    if (const auto id = call.query("sessionID")) {
        if (const auto session = sessions_.find(*id); session != sessions_.end()) {
            // The token goes first because its key is read through the session's iterator, which
            // the next line invalidates.
            tokens_.erase(session->second);
            sessions_.erase(session);
        }
    }
    return textReply(200, "OK");
}

// The bearer token decides who is calling, and the idUsuario in the body must name the same user.
fake::ScriptedReply LoginService::atualizarPreferencias(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    std::string token = call.request.header("Authorization").value_or("");
    // rfind at position 0 is a "starts with" test, and 7 is the length of "Bearer ". A header
    // without the prefix is taken whole as the token.
    if (token.rfind("Bearer ", 0) == 0)
        token.erase(0, 7);
    const auto owner = tokens_.find(token);
    if (owner == tokens_.end())
        return textReply(401, "token inválido");
    Account *found = account(owner->second);
    const auto idUsuario = body.find("idUsuario");
    if (!found || idUsuario == body.end() || !idUsuario->is_number_integer()
        || idUsuario->get<std::int64_t>() != found->user.id)
        return textReply(403, "o usuário não é o da sessão");

    // The password part comes before the preferences, so a refusal returns with language and dark
    // mode untouched.
    if (const auto change = body.find("changePassword");
        change != body.end() && change->is_boolean() && change->get<bool>()) {
        if (!passwordMatches(*found, body.value("senhaAtual", Json())))
            return codeReply(400, "invalid-password");
        if (std::optional<fake::ScriptedReply> refusal = changePassword(*found, text(body, "senhaNova")))
            return *refusal;
    }
    // An empty or missing language keeps the stored one.
    if (const std::string idioma = text(body, "idioma"); !idioma.empty())
        found->user.idioma = idioma;
    // Booleans are stored as 1 or 0 and numbers as they come; other types leave the setting alone.
    if (const auto dark = body.find("darkMode"); dark != body.end() && (dark->is_boolean() || dark->is_number()))
        found->user.darkmode = dark->is_boolean() ? (dark->get<bool>() ? 1 : 0) : dark->get<std::int64_t>();
    return textReply(200, "OK");
}

LoginService::Account *LoginService::account(std::string_view username)
{
    // The match is exact, including case. The returned pointer stays valid because accounts_ grows
    // only in the constructor.
    const auto it = std::find_if(accounts_.begin(), accounts_.end(),
                                 [&](const Account &a) { return a.user.username == username; });
    return it == accounts_.end() ? nullptr : &*it;
}

bool LoginService::passwordMatches(const Account &account, const Json &base64)
{
    // A missing password arrives as a null value and fails here, before get could throw on it.
    if (!base64.is_string())
        return false;
    const std::optional<std::string> password = base64Decode(base64.get<std::string>());
    return password && *password == account.user.password;
}

std::optional<fake::ScriptedReply> LoginService::changePassword(Account &account, const std::string &encoded)
{
    const std::optional<std::string> nova = base64Decode(encoded);
    if (!nova)
        return badBody();
    if (std::optional<fake::ScriptedReply> refusal = refuseNewPassword(account, *nova))
        return refusal;
    // The old password must be saved before the next line overwrites it, or its reuse could no
    // longer be refused.
    account.usedPasswords.push_back(account.user.password);
    account.user.password = *nova;
    return std::nullopt;
}

std::optional<fake::ScriptedReply> LoginService::refuseNewPassword(const Account &account, const std::string &password)
{
    // Reuse first: the seed's own passwords are short, and reusing one must still say so.
    if (password == account.user.password
        || std::find(account.usedPasswords.begin(), account.usedPasswords.end(), password)
            != account.usedPasswords.end())
        return codeReply(400, "already-used-password");
    if (characters(password) < 8)
        return codeReply(400, "weak-password");
    return std::nullopt;
}

fake::ScriptedReply LoginService::issueToken(Account &account)
{
    const auto now = std::chrono::system_clock::now();
    const std::string identificador = newSecret("sbx-");
    Json sessao;
    // Incremented before use, so the first session has id 1.
    sessao["id"] = ++lastSession_;
    sessao["identificadorsessao"] = identificador;
    sessao["idusuario"] = account.user.id;
    for (const char *key : {"doisfatores", "idterminal", "idporto"})
        sessao[key] = sessionDefaults_.value(key, "");
    sessao["idioma"] = account.user.idioma;
    sessao["darkmode"] = account.user.darkmode;

    // The session record goes into the token, so sessao must be complete by this point.
    const std::string token = makeToken(sessionRecord(account.user, systems_, sessao), account.user.username, now);
    // Both maps must be filled together: logout goes from identifier to token and then erases the
    // token's owner entry.
    tokens_[token] = account.user.username;
    sessions_[identificador] = token;
    return jsonReply(200, tokenReply(token, now));
}

std::string LoginService::newSecret(std::string_view prefix)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string secret(prefix);
    // Each of the two 64-bit draws gives 16 hex digits, lowest four bits first, so 32 digits
    // follow the prefix. A draw ending in 0x1f adds "f" and then "1".
    for (int part = 0; part < 2; ++part) {
        std::uint64_t bits = random_();
        for (int i = 0; i < 16; ++i, bits >>= 4)
            secret += digits[bits & 15];
    }
    return secret;
}

} // namespace dromik::sandbox
