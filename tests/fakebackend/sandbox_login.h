#pragma once

// The login service of the sandbox: credential check, password and LDAP sessions, system access, forced
// password change, logout and the profile preferences. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace dromik::sandbox {

class LoginRoutes
{
public:
    explicit LoginRoutes(const Seed &seed);

    // `path` is what follows the service prefix "/login"; nullopt when it is no route of this service.
    [[nodiscard]] std::optional<fake::ScriptedReply> answer(const fake::RecordedRequest &request,
                                                            std::string_view path);

private:
    struct Account {
        SeedUser user;
        std::vector<std::string> usedPasswords; // earlier ones, refused as new passwords
    };

    fake::ScriptedReply verificaLogin(const Json &body);
    fake::ScriptedReply sessao(const Json &body);
    fake::ScriptedReply ldapToken(const Json &body);
    fake::ScriptedReply accessSystem(const Json &body);
    fake::ScriptedReply trocarSenhaObrigatoria(const Json &body);
    fake::ScriptedReply logout(const fake::RecordedRequest &request);
    fake::ScriptedReply atualizarPreferencias(const fake::RecordedRequest &request, const Json &body);

    Account *account(std::string_view username);
    [[nodiscard]] static bool passwordMatches(const Account &account, const Json &base64);
    // The new password (base64) replaces the old one, which joins the used ones; the refusal otherwise.
    [[nodiscard]] static std::optional<fake::ScriptedReply> changePassword(Account &account,
                                                                           const std::string &encoded);
    // nullopt when the new password is accepted, else the refusal
    [[nodiscard]] static std::optional<fake::ScriptedReply> refuseNewPassword(const Account &account,
                                                                              const std::string &password);
    fake::ScriptedReply issueToken(Account &account);
    std::string newSecret(std::string_view prefix);

    std::vector<Account> accounts_;
    std::vector<SeedSystem> systems_;
    Json sessionDefaults_;
    std::map<std::string, std::string> ldapSessions_; // LDAP session value → username
    std::map<std::string, std::string> tokens_; // issued token → username
    std::map<std::string, std::string> sessions_; // session identifier → token
    std::int64_t lastSession_ = 0;
    std::mt19937_64 random_;
};

} // namespace dromik::sandbox
