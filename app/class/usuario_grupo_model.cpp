/*
 * Ties a group membership's keys to optional members and defines reading alone, with no writing,
 * text form or equality.
 */
#include "usuario_grupo_model.h"

#include "Interfaces/record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The nullable kinds keep an absent id apart from an id of 0.
constexpr record::Table usuarioGrupoModelTable{
    "UsuarioGrupoModel",
    std::tuple{
        field<NullableStrictInteger>(&UsuarioGrupoModel::idusuario, "idusuario"),
        field<NullableStrictInteger>(&UsuarioGrupoModel::idgrupo, "idgrupo"),
        field<NullableText>(&UsuarioGrupoModel::usuario, "usuario"),
        field<NullableText>(&UsuarioGrupoModel::grupo, "grupo"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_READ(UsuarioGrupoModel, usuarioGrupoModelTable)

} // namespace dromik
