/*
 * Ties the login bodies and the answer to a credential check to their JSON keys, one constexpr
 * table per struct. The macros at the end turn each table into its struct's operations: the
 * request structs get writing, text and equality, the answer the full set.
 */
#include "user_login.h"

#include "Interfaces/record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// idsistema is Text here but Integer in the two other logins' tables: each kind follows its
// member's type, so entries cannot be copied between tables unchanged.
constexpr record::Table usuarioLoginTable{
    "UsuarioLogin",
    std::tuple{
        field<Text>(&UsuarioLogin::usuario, "usuario"),
        field<Text>(&UsuarioLogin::senha, "senha").without(record::Printed),
        field<Text>(&UsuarioLogin::idsistema, "idsistema"),
    },
};

constexpr record::Table userLoginV3Table{
    "UserLoginV3",
    std::tuple{
        field<RecordOf<UsuarioLogin, Missing::Fails>>(&UserLoginV3::usuarioLogin, "usuarioLogin"),
    },
};

// The exclusion from printing belongs to the single field entry, so a table that holds a password
// or session value has to repeat it.
constexpr record::Table userLoginTable{
    "UserLogin",
    std::tuple{
        field<Text>(&UserLogin::chave, "chave"),
        field<Text>(&UserLogin::usuario, "usuario"),
        field<Text>(&UserLogin::senha, "senha").without(record::Printed),
        field<Integer>(&UserLogin::sistemaid, "sistemaid"),
        field<Integer>(&UserLogin::idsistema, "idsistema"),
    },
};

constexpr record::Table sessionLoginTable{
    "SessionLogin",
    std::tuple{
        field<Integer>(&SessionLogin::idsistema, "idsistema"),
        field<Text>(&SessionLogin::sessao, "sessao").without(record::Printed),
    },
};

constexpr record::Table respostaVerificaLoginV3Table{
    "RespostaVerificaLoginV3",
    std::tuple{
        field<Flag>(&RespostaVerificaLoginV3::isCredentialsValid, "isCredentialsValid"),
        field<Flag>(&RespostaVerificaLoginV3::isTwoFactor, "isTwoFactor"),
        field<Text>(&RespostaVerificaLoginV3::idUsuario, "idUsuario"),
    },
};
} // namespace

// These macros must match the ones declared inside each struct; the requests declare no reading,
// so none is defined for them.
DROMIK_RECORD_DEFINE_WRITE(UsuarioLogin, usuarioLoginTable)
DROMIK_RECORD_DEFINE_TEXT(UsuarioLogin, usuarioLoginTable)
DROMIK_RECORD_DEFINE_EQUALITY(UsuarioLogin, usuarioLoginTable)

DROMIK_RECORD_DEFINE_WRITE(UserLoginV3, userLoginV3Table)
DROMIK_RECORD_DEFINE_TEXT(UserLoginV3, userLoginV3Table)
DROMIK_RECORD_DEFINE_EQUALITY(UserLoginV3, userLoginV3Table)

DROMIK_RECORD_DEFINE_WRITE(UserLogin, userLoginTable)
DROMIK_RECORD_DEFINE_TEXT(UserLogin, userLoginTable)
DROMIK_RECORD_DEFINE_EQUALITY(UserLogin, userLoginTable)

DROMIK_RECORD_DEFINE_WRITE(SessionLogin, sessionLoginTable)
DROMIK_RECORD_DEFINE_TEXT(SessionLogin, sessionLoginTable)
DROMIK_RECORD_DEFINE_EQUALITY(SessionLogin, sessionLoginTable)

DROMIK_RECORD_DEFINE(RespostaVerificaLoginV3, respostaVerificaLoginV3Table)

} // namespace dromik
