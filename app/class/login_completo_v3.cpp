/*
 * Describes how the reply to a login maps onto nested records, with one table per record that ties
 * each member to its JSON key and to a rule for its kind. LoginCompletoV3 holds a Usuario, which
 * holds a list of Sistema and one Sessao, and each Sistema holds a list of Recurso. The macros at
 * the end join each type to its table. sessaoVazia builds the same structure with empty texts,
 * zeros and no systems, so a new member has to be considered both in its table and there.
 */
#include "login_completo_v3.h"

#include "Interfaces/record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The key is a separate string from the member's name, so renaming a member does not change what
// is read. The rights such as inserir and alterar are integers here, not booleans.
constexpr record::Table recursoTable{
    "Recurso",
    std::tuple{
        field<Integer>(&Recurso::inserir, "inserir"),
        field<Integer>(&Recurso::alterar, "alterar"),
        field<Integer>(&Recurso::deletar, "deletar"),
        field<Integer>(&Recurso::visualizar, "visualizar"),
        field<Integer>(&Recurso::id, "id"),
        field<Text>(&Recurso::descricao, "descricao"),
        field<Text>(&Recurso::chave, "chave"),
        field<Text>(&Recurso::descricaosistema, "descricaosistema"),
        field<Integer>(&Recurso::idGrupo, "idGrupo"),
        field<Integer>(&Recurso::idRecurso, "idRecurso"),
        field<Text>(&Recurso::usuario, "usuario"),
    },
};

// Key spelling is not uniform and has to be kept as written: idsistema is all lower case, the
// Recurso table has idGrupo, and two keys here are all capitals. recursos names Recurso as its
// element type, while the three raw lists name none.
constexpr record::Table sistemaTable{
    "Sistema",
    std::tuple{
        field<Integer>(&Sistema::id, "id"),
        field<Text>(&Sistema::descricao, "descricao"),
        field<Integer>(&Sistema::idsistema, "idsistema"),
        field<Text>(&Sistema::descricaosistema, "descricaosistema"),
        field<Text>(&Sistema::enderecosistema, "enderecosistema"),
        field<Text>(&Sistema::nometokensistema, "nometokensistema"),
        field<Text>(&Sistema::cnpjempresa, "cnpjempresa"),
        field<Integer>(&Sistema::internosistema, "internosistema"),
        field<Integer>(&Sistema::multiterminalsistema, "multiterminalsistema"),
        field<Integer>(&Sistema::modosubblocosistema, "modosubblocosistema"),
        field<Text>(&Sistema::idiomasistema, "idiomasistema"),
        field<Text>(&Sistema::usuario, "usuario"),
        field<Integer>(&Sistema::ativo, "ativo"),
        field<ListOf<Recurso, Missing::Fails>>(&Sistema::recursos, "recursos"),
        field<RawListOf<Missing::Fails>>(&Sistema::usuarios, "usuarios"),
        field<RawListOf<Missing::Fails>>(&Sistema::USERSDELETED, "USERSDELETED"),
        field<RawListOf<Missing::Fails>>(&Sistema::USERSINSERTED, "USERSINSERTED"),
    },
};

// The identifiers differ in kind: id and idusuario are integers, whereas idterminal and idporto
// are texts.
constexpr record::Table sessaoTable{
    "Sessao",
    std::tuple{
        field<Integer>(&Sessao::id, "id"),
        field<Text>(&Sessao::identificadorsessao, "identificadorsessao"),
        field<Integer>(&Sessao::idusuario, "idusuario"),
        field<Text>(&Sessao::doisfatores, "doisfatores"),
        field<Text>(&Sessao::idterminal, "idterminal"),
        field<Text>(&Sessao::idporto, "idporto"),
        field<Text>(&Sessao::idioma, "idioma"),
        field<Integer>(&Sessao::darkmode, "darkmode"),
    },
};

// sistemas is a list and sessao a single record; both name Missing::Fails, which the plain Text
// and Integer fields do not.
constexpr record::Table usuarioTable{
    "Usuario",
    std::tuple{
        field<Text>(&Usuario::email, "email"),
        field<Integer>(&Usuario::id, "id"),
        field<Text>(&Usuario::nome, "nome"),
        field<Text>(&Usuario::username, "username"),
        field<Integer>(&Usuario::idtipousuario, "idtipousuario"),
        field<ListOf<Sistema, Missing::Fails>>(&Usuario::sistemas, "sistemas"),
        field<RecordOf<Sessao, Missing::Fails>>(&Usuario::sessao, "sessao"),
    },
};

// Here the key usuario stands for a whole record, while in the Recurso and Sistema tables the same
// key is a text.
constexpr record::Table loginCompletoV3Table{
    "LoginCompletoV3",
    std::tuple{
        field<RecordOf<Usuario, Missing::Fails>>(&LoginCompletoV3::usuario, "usuario"),
    },
};
} // namespace

// The tables sit in the unnamed namespace and are visible in this source file only, so the types
// are joined to them here.
DROMIK_RECORD_DEFINE(Recurso, recursoTable)
DROMIK_RECORD_DEFINE(Sistema, sistemaTable)
DROMIK_RECORD_DEFINE(Sessao, sessaoTable)
DROMIK_RECORD_DEFINE(Usuario, usuarioTable)
DROMIK_RECORD_DEFINE(LoginCompletoV3, loginCompletoV3Table)

LoginCompletoV3 sessaoVazia()
{
    // Spelled out rather than `return {};` so that a test comparing it with the default-constructed record
    // holds the member defaults to these values.
    return LoginCompletoV3{
        .usuario = Usuario{
            .email = QString(),
            .id = 0,
            .nome = QString(),
            .username = QString(),
            .idtipousuario = 0,
            .sistemas = {},
            .sessao = Sessao{
                .id = 0,
                .identificadorsessao = QString(),
                .idusuario = 0,
                .doisfatores = QString(),
                .idterminal = QString(),
                .idporto = QString(),
                .idioma = QString(),
                .darkmode = 0,
            },
        },
    };
}

} // namespace dromik
