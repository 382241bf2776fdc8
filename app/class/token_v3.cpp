/*
 * Ties the token and the record nested in it to their JSON keys, one table per struct.
 */
#include "token_v3.h"

#include "Interfaces/record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Only printing skips the token: equality still covers it, and SessaoUsuario::receberToken needs
// that to notice a renewed one.
constexpr record::Table usertokenV3Table{
    "Usertoken",
    std::tuple{
        field<Text>(&UsertokenV3::token, "token").without(record::Printed),
        field<Text>(&UsertokenV3::expiration, "expiration"),
    },
};

constexpr record::Table tokenV3Table{
    "TokenV3",
    std::tuple{
        field<RecordOf<UsertokenV3, Missing::Fails>>(&TokenV3::usertoken, "usertoken"),
        field<Text>(&TokenV3::tenant, "tenant"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(UsertokenV3, usertokenV3Table)
DROMIK_RECORD_DEFINE(TokenV3, tokenV3Table)

} // namespace dromik
