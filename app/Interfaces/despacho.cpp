/*
 * Turns dispatch replies into records, turns the two dispatch requests into JSON maps, and maps
 * caught exceptions to the dispatch failure type. Each record has a constexpr table that pairs a
 * member with its lower-case key and the rule that reads it, and the read definitions near the end
 * bind each type to its table. Nested lists go through ObjectsOf, so a shift list reads its rows
 * with the row type's own table. Truck kinds and dispatch states pass through two code arrays that
 * serve both directions, text to value and value to text. The requests use no table and fill their
 * maps by hand.
 */
#include "despacho.h"

#include "record/json.h"
#include "record/record.h"
#include "utils/nome_do_tipo.h"

#include <array>
#include <utility>

namespace dromik {

FalhaApiDespacho FalhaApiDespacho::de(const std::exception_ptr &erro, QMessageLogger::CategoryFunction categoria)
{
    using namespace Qt::StringLiterals;
    // An exception_ptr shows its type only by being rethrown, so the handlers below do the
    // sorting. `erro` must hold an exception, because rethrowing a null pointer is undefined
    // behaviour.
    try {
        std::rethrow_exception(erro);
    } catch (const FalhaApiDespacho &falha) {
        // Handlers are tried in order, so the specific type stands before the broad ones. This is
        // the one path that keeps the message, by returning a copy of the caught failure; the log
        // line gets just the type name.
        qCInfo(categoria).noquote() << u"Falha: "_s + nomeDoTipo(falha);
        return falha;
    } catch (const std::exception &outro) {
        // noquote() keeps QDebug from putting the QString in quotation marks.
        qCInfo(categoria).noquote() << u"Falha: "_s + nomeDoTipo(outro);
    } catch (...) {
        qCInfo(categoria).noquote() << u"Falha: desconhecida"_s;
    }
    // Both broad handlers fall through to here, so whatever text the foreign exception carried
    // does not reach the caller.
    return FalhaApiDespacho();
}

namespace {
using namespace record::rule;
using record::field;

// The array is searched in both directions, so each value and each code should appear once. A new
// enumerator needs a row here and a larger array size; without the row its code would come out as
// a null string and its text would read back as semTipo.
constexpr std::array<std::pair<TipoCaminhao, const char *>, 3> codigosTipo{{
    {TipoCaminhao::portTruck, "PORT TRUCK"},
    {TipoCaminhao::externo, "EXTERNO"},
    {TipoCaminhao::semTipo, ""},
}};

// No row stands for an unknown state, unlike the empty code among the truck kinds. An empty or
// unlisted text therefore ends up as the caller's fallback, enTransito, and can't be told from a
// real "EN_TRANSITO" afterwards.
constexpr std::array<std::pair<EstadoDespacho, const char *>, 3> codigosEstado{{
    {EstadoDespacho::enTransito, "EN_TRANSITO"},
    {EstadoDespacho::embarcado, "EMBARCADO"},
    {EstadoDespacho::estornado, "ESTORNADO"},
}};

// Scans the rows in order and returns the first whose text equals `lido` exactly, with no trimming
// or case folding. With codigosTipo, "EXTERNO" stops at the second row, while "externo" passes all
// three and gives `seNenhum`.
template<class E, size_t N>
E deCodigo(const std::array<std::pair<E, const char *>, N> &codigos, const QString &lido, E seNenhum)
{
    for (const auto &[valor, texto] : codigos) {
        if (lido == QLatin1StringView(texto))
            return valor;
    }
    return seNenhum;
}

// The reverse lookup, by value. A value without a row gives a null QString, which compares equal
// to the "" that semTipo legitimately has.
template<class E, size_t N> QString codigoDe(const std::array<std::pair<E, const char *>, N> &codigos, E valor)
{
    for (const auto &[v, texto] : codigos) {
        if (v == valor)
            return QLatin1StringView(texto);
    }
    return {};
}

// The truck kind and the dispatch state: the lenient text of the value, looked up by code.
struct Tipo {
    using Value = TipoCaminhao;
    // Text that is no known code and a value that is no text both end as semTipo: a JSON number 5
    // reads as "", which matches the semTipo row.
    static Value read(const Json *value) { return tipoCaminhaoDeCodigo(TextOrEmpty::read(value)); }
};

struct Estado {
    using Value = EstadoDespacho;
    // Here the neutral text "" matches no row, so the result comes from the fallback in
    // estadoDespachoDeCodigo, enTransito, the same value the members start with.
    static Value read(const Json *value) { return estadoDespachoDeCodigo(TextOrEmpty::read(value)); }
};

// The rule's Value type has to suit the member: Tipo yields a TipoCaminhao, so it can fill `tipo`
// directly. The string is the key in the reply and must follow the server's spelling, whatever the
// member is called.
constexpr record::Table caminhaoDespachoTable{
    "CaminhaoDespacho",
    std::tuple{
        field<TextOrEmpty>(&CaminhaoDespacho::numerocaminhao, "numerocaminhao"),
        field<Tipo>(&CaminhaoDespacho::tipo, "tipo"),
    },
};

// The start and end of the shift stay plain text and are not parsed as times, so an odd format
// there can't affect the rest of the record.
constexpr record::Table turnoDespachoTable{
    "TurnoDespacho",
    std::tuple{
        field<IntegerOrZero>(&TurnoDespacho::id, "id"),
        field<TextOrEmpty>(&TurnoDespacho::nome, "nome"),
        field<TextOrEmpty>(&TurnoDespacho::inicio, "inicio"),
        field<TextOrEmpty>(&TurnoDespacho::fim, "fim"),
        field<IntegerOneFlag>(&TurnoDespacho::ativo, "ativo"),
    },
};

// The current shift and its day are optional members, so "no current shift" stays distinct from a
// shift with id 0. The plain integers of the other tables lose that difference.
constexpr record::Table turnosDespachoTable{
    "TurnosDespacho",
    std::tuple{
        field<ObjectsOf<TurnoDespacho>>(&TurnosDespacho::turnos, "turnos"),
        field<IntegerOrAbsent>(&TurnosDespacho::idturnoatual, "idturnoatual"),
        field<TextOrEmpty>(&TurnosDespacho::nometurnoatual, "nometurnoatual"),
        field<DateOrAbsent>(&TurnosDespacho::diaturno, "diaturno"),
    },
};

constexpr record::Table loteVanoTable{
    "LoteVano",
    std::tuple{
        field<TextOrEmpty>(&LoteVano::lote, "lote"),
        field<IntegerOrZero>(&LoteVano::qtdunit, "qtdunit"),
    },
};

// Repeats the place, lot and shipment fields of the current line under the same keys, but carries
// just one count, `pendente`.
constexpr record::Table linhaSeguinteDespachoTable{
    "LinhaSeguinteDespacho",
    std::tuple{
        field<IntegerOrZero>(&LinhaSeguinteDespacho::idsequenciadespacho, "idsequenciadespacho"),
        field<TextOrEmpty>(&LinhaSeguinteDespacho::lote, "lote"),
        field<IntegerOrZero>(&LinhaSeguinteDespacho::idbloco, "idbloco"),
        field<TextOrEmpty>(&LinhaSeguinteDespacho::bloco, "bloco"),
        field<IntegerOrZero>(&LinhaSeguinteDespacho::idsubbloco, "idsubbloco"),
        field<TextOrEmpty>(&LinhaSeguinteDespacho::subbloco, "subbloco"),
        field<IntegerOrZero>(&LinhaSeguinteDespacho::pendente, "pendente"),
        field<IntegerOrZero>(&LinhaSeguinteDespacho::idremessa, "idremessa"),
        field<TextOrEmpty>(&LinhaSeguinteDespacho::remessa, "remessa"),
    },
};

// The counts are taken as sent; none is computed from the others here, so code that changes one of
// them in memory must adjust the rest itself. `seguintes` holds the lines after this one, not this
// line again.
constexpr record::Table linhaSequenciaDespachoTable{
    "LinhaSequenciaDespacho",
    std::tuple{
        field<IntegerOrZero>(&LinhaSequenciaDespacho::iditemembarque, "iditemembarque"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::idsequenciadespacho, "idsequenciadespacho"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::idremessa, "idremessa"),
        field<TextOrEmpty>(&LinhaSequenciaDespacho::remessa, "remessa"),
        field<TextOrEmpty>(&LinhaSequenciaDespacho::lote, "lote"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::idbloco, "idbloco"),
        field<TextOrEmpty>(&LinhaSequenciaDespacho::bloco, "bloco"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::idsubbloco, "idsubbloco"),
        field<TextOrEmpty>(&LinhaSequenciaDespacho::subbloco, "subbloco"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::programado, "programado"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::despachado, "despachado"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::pendente, "pendente"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::falta, "falta"),
        field<IntegerOrZero>(&LinhaSequenciaDespacho::qtddespachar, "qtddespachar"),
        field<ObjectsOf<LinhaSeguinteDespacho>>(&LinhaSequenciaDespacho::seguintes, "seguintes"),
    },
};

constexpr record::Table unitValidadaDespachoTable{
    "UnitValidadaDespacho",
    std::tuple{
        field<IntegerOrZero>(&UnitValidadaDespacho::idunit, "idunit"),
        field<TextOrEmpty>(&UnitValidadaDespacho::codigobarra, "codigobarra"),
        field<TextOrEmpty>(&UnitValidadaDespacho::lote, "lote"),
        field<IntegerOrZero>(&UnitValidadaDespacho::idbloco, "idbloco"),
        field<TextOrEmpty>(&UnitValidadaDespacho::bloco, "bloco"),
        field<IntegerOrZero>(&UnitValidadaDespacho::idsubbloco, "idsubbloco"),
        field<TextOrEmpty>(&UnitValidadaDespacho::subbloco, "subbloco"),
    },
};

// A dispatch may hold several of these, one for each combination the server chose to group, and
// each has its own out-of-sequence flag.
constexpr record::Table grupoDespachoTable{
    "GrupoDespacho",
    std::tuple{
        field<TextOrEmpty>(&GrupoDespacho::lote, "lote"),
        field<IntegerOrZero>(&GrupoDespacho::idbloco, "idbloco"),
        field<TextOrEmpty>(&GrupoDespacho::bloco, "bloco"),
        field<IntegerOrZero>(&GrupoDespacho::idsubbloco, "idsubbloco"),
        field<TextOrEmpty>(&GrupoDespacho::subbloco, "subbloco"),
        field<IntegerOrZero>(&GrupoDespacho::qtdunit, "qtdunit"),
        field<IntegerOneFlag>(&GrupoDespacho::forasequencia, "forasequencia"),
    },
};

// The lots and bays are not on this record but inside `grupos`. The shift id is optional here too,
// so a dispatch without a shift does not look like shift 0.
constexpr record::Table despachoRegistradoTable{
    "DespachoRegistrado",
    std::tuple{
        field<IntegerOrZero>(&DespachoRegistrado::iddespacho, "iddespacho"),
        field<DateOrAbsent>(&DespachoRegistrado::dtdespacho, "dtdespacho"),
        field<IntegerOrAbsent>(&DespachoRegistrado::idturno, "idturno"),
        field<TextOrEmpty>(&DespachoRegistrado::nometurno, "nometurno"),
        field<DateOrAbsent>(&DespachoRegistrado::diaturno, "diaturno"),
        field<TextOrEmpty>(&DespachoRegistrado::numerocaminhao, "numerocaminhao"),
        field<Tipo>(&DespachoRegistrado::tipocaminhao, "tipocaminhao"),
        field<IntegerOrZero>(&DespachoRegistrado::iditemembarque, "iditemembarque"),
        field<IntegerOrZero>(&DespachoRegistrado::porao, "porao"),
        field<IntegerOrZero>(&DespachoRegistrado::tier, "tier"),
        field<IntegerOrZero>(&DespachoRegistrado::sequencia, "sequencia"),
        field<TextOrEmpty>(&DespachoRegistrado::remessa, "remessa"),
        field<TextOrEmpty>(&DespachoRegistrado::usuario, "usuario"),
        field<Estado>(&DespachoRegistrado::estado, "estado"),
        field<ObjectsOf<GrupoDespacho>>(&DespachoRegistrado::grupos, "grupos"),
    },
};

// A flat row: lot, bay, quantity and the out-of-sequence flag sit beside the dispatch fields
// instead of in a nested group list.
constexpr record::Table linhaTurnoDespachoTable{
    "LinhaTurnoDespacho",
    std::tuple{
        field<IntegerOrZero>(&LinhaTurnoDespacho::iddespacho, "iddespacho"),
        field<DateOrAbsent>(&LinhaTurnoDespacho::dtdespacho, "dtdespacho"),
        field<IntegerOrZero>(&LinhaTurnoDespacho::iditemembarque, "iditemembarque"),
        field<IntegerOrZero>(&LinhaTurnoDespacho::porao, "porao"),
        field<IntegerOrZero>(&LinhaTurnoDespacho::tier, "tier"),
        field<IntegerOrZero>(&LinhaTurnoDespacho::sequencia, "sequencia"),
        field<TextOrEmpty>(&LinhaTurnoDespacho::remessa, "remessa"),
        field<TextOrEmpty>(&LinhaTurnoDespacho::lote, "lote"),
        field<IntegerOrZero>(&LinhaTurnoDespacho::qtdunit, "qtdunit"),
        field<IntegerOrZero>(&LinhaTurnoDespacho::idbloco, "idbloco"),
        field<TextOrEmpty>(&LinhaTurnoDespacho::bloco, "bloco"),
        field<IntegerOrZero>(&LinhaTurnoDespacho::idsubbloco, "idsubbloco"),
        field<TextOrEmpty>(&LinhaTurnoDespacho::subbloco, "subbloco"),
        field<TextOrEmpty>(&LinhaTurnoDespacho::numerocaminhao, "numerocaminhao"),
        field<Tipo>(&LinhaTurnoDespacho::tipocaminhao, "tipocaminhao"),
        field<IntegerOneFlag>(&LinhaTurnoDespacho::forasequencia, "forasequencia"),
        field<Estado>(&LinhaTurnoDespacho::estado, "estado"),
    },
};

constexpr record::Table totalCaminhaoTurnoTable{
    "TotalCaminhaoTurno",
    std::tuple{
        field<TextOrEmpty>(&TotalCaminhaoTurno::numerocaminhao, "numerocaminhao"),
        field<Tipo>(&TotalCaminhaoTurno::tipo, "tipo"),
        field<IntegerOrZero>(&TotalCaminhaoTurno::despachos, "despachos"),
        field<IntegerOrZero>(&TotalCaminhaoTurno::units, "units"),
    },
};

// The totals are read from the reply and not summed from the lists. If `totaldespachos` is of the
// wrong kind it reads as 0 even when `linhas` holds three rows.
constexpr record::Table listaTurnoDespachoTable{
    "ListaTurnoDespacho",
    std::tuple{
        field<ObjectsOf<LinhaTurnoDespacho>>(&ListaTurnoDespacho::linhas, "linhas"),
        field<ObjectsOf<TotalCaminhaoTurno>>(&ListaTurnoDespacho::caminhoes, "caminhoes"),
        field<IntegerOrZero>(&ListaTurnoDespacho::totaldespachos, "totaldespachos"),
        field<IntegerOrZero>(&ListaTurnoDespacho::totalunits, "totalunits"),
    },
};
} // namespace

QString codigo(TipoCaminhao tipo)
{
    return codigoDe(codigosTipo, tipo);
}

QString codigo(EstadoDespacho estado)
{
    return codigoDe(codigosEstado, estado);
}

TipoCaminhao tipoCaminhaoDeCodigo(const QString &texto)
{
    // The fallback equals the value of the empty code, so "no kind" and "unknown kind" become the
    // same.
    return deCodigo(codigosTipo, texto, TipoCaminhao::semTipo);
}

EstadoDespacho estadoDespachoDeCodigo(const QString &texto)
{
    return deCodigo(codigosEstado, texto, EstadoDespacho::enTransito);
}

// Gives the enumerator's qualified name, which differs from the server's code: portTruck is
// "TipoCaminhao.portTruck" here and "PORT TRUCK" in codigo(). The two must not be swapped in a
// request.
QString toString(TipoCaminhao tipo)
{
    switch (tipo) {
    case TipoCaminhao::portTruck:
        return QStringLiteral("TipoCaminhao.portTruck");
    case TipoCaminhao::externo:
        return QStringLiteral("TipoCaminhao.externo");
    case TipoCaminhao::semTipo:
        return QStringLiteral("TipoCaminhao.semTipo");
    }
    // Reached just for a number cast to the enum that matches no enumerator. Leaving out a default
    // case lets the compiler warn when a new enumerator is not handled.
    return {};
}

QString toString(EstadoDespacho estado)
{
    switch (estado) {
    case EstadoDespacho::enTransito:
        return QStringLiteral("EstadoDespacho.enTransito");
    case EstadoDespacho::embarcado:
        return QStringLiteral("EstadoDespacho.embarcado");
    case EstadoDespacho::estornado:
        return QStringLiteral("EstadoDespacho.estornado");
    }
    return {};
}

// A new record needs its table above and a line here, matching the DROMIK_RECORD_READ in its
// struct.
DROMIK_RECORD_DEFINE_READ(CaminhaoDespacho, caminhaoDespachoTable)
DROMIK_RECORD_DEFINE_READ(TurnoDespacho, turnoDespachoTable)
DROMIK_RECORD_DEFINE_READ(TurnosDespacho, turnosDespachoTable)
DROMIK_RECORD_DEFINE_READ(LoteVano, loteVanoTable)
DROMIK_RECORD_DEFINE_READ(LinhaSeguinteDespacho, linhaSeguinteDespachoTable)
DROMIK_RECORD_DEFINE_READ(LinhaSequenciaDespacho, linhaSequenciaDespachoTable)
DROMIK_RECORD_DEFINE_READ(UnitValidadaDespacho, unitValidadaDespachoTable)
DROMIK_RECORD_DEFINE_READ(GrupoDespacho, grupoDespachoTable)
DROMIK_RECORD_DEFINE_READ(DespachoRegistrado, despachoRegistradoTable)
DROMIK_RECORD_DEFINE_READ(LinhaTurnoDespacho, linhaTurnoDespachoTable)
DROMIK_RECORD_DEFINE_READ(TotalCaminhaoTurno, totalCaminhaoTurnoTable)
DROMIK_RECORD_DEFINE_READ(ListaTurnoDespacho, listaTurnoDespachoTable)

QList<LoteVano> LoteVano::listaDe(const Json &value)
{
    // Rules take a pointer to the value, so the whole reply is handed over as if it were one list
    // field.
    return ObjectsOf<LoteVano>::read(&value);
}

Json PedidoDespachoUnits::toMap() const
{
    // Starting from an array, not a default Json, makes an empty unit list go out as an empty
    // array. Order and duplicates are kept.
    Json codigos = Json::array();
    for (const QString &unit : codigobarraunits)
        codigos.push_back(wire::toUtf8(unit));
    Json map = Json::object();
    map["IDITEMEMBARQUE"] = iditemembarque;
    map["IDSEQUENCIADESPACHO"] = idsequenciadespacho;
    map["CODIGOBARRAUNITS"] = std::move(codigos);
    // Upper-casing happens just in the body and leaves the member as typed: "ab 12 " is sent as
    // "AB 12 ", with its trailing space.
    map["NUMEROCAMINHAO"] = wire::toUtf8(numerocaminhao.toUpper());
    map["USUARIO"] = wire::toUtf8(usuario);
    return map;
}

Json PedidoDespachoVano::toMap() const
{
    // Names a lot and its bay and sub-bay ids instead of listing units. Ids still at 0 are written
    // as 0, not left out.
    Json map = Json::object();
    map["IDITEMEMBARQUE"] = iditemembarque;
    map["IDSEQUENCIADESPACHO"] = idsequenciadespacho;
    map["IDBLOCO"] = idbloco;
    map["IDSUBBLOCO"] = idsubbloco;
    map["LOTE"] = wire::toUtf8(lote);
    map["NUMEROCAMINHAO"] = wire::toUtf8(numerocaminhao.toUpper());
    map["USUARIO"] = wire::toUtf8(usuario);
    return map;
}

} // namespace dromik
