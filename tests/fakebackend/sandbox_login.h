#pragma once

// The login service of the sandbox: credential check, password and LDAP sessions, system access, forced
// password change, logout and the profile preferences, one handler per route. Not thread-safe: the sandbox
// serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace dromik::sandbox {

class LoginService
{
public:
    explicit LoginService(const Seed &seed);

    fake::ScriptedReply verificaLogin(const Call &call);
    fake::ScriptedReply sessao(const Call &call);
    fake::ScriptedReply ldapToken(const Call &call);
    fake::ScriptedReply accessSystem(const Call &call);
    fake::ScriptedReply trocarSenhaObrigatoria(const Call &call);
    fake::ScriptedReply logout(const Call &call);
    fake::ScriptedReply atualizarPreferencias(const Call &call);

private:
    struct Account {
        SeedUser user;
        std::vector<std::string> usedPasswords; // earlier ones, refused as new passwords
    };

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
