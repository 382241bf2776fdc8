#include "gerar_ticket.h"

#include "record/json.h"
#include "record/record.h"

#include <QDateTime>
#include <QTime>

namespace dromik {

namespace {

constexpr qint64 juliandayOfTheEpoch = 2440588; // 1970-01-01
constexpr qint64 millisecondsPerDay = 86'400'000;

} // namespace

qint64 HoraPortaria::millisegundosDesdeEpoca() const
{
    // The microsecond of the day is never negative, so dividing rounds down, also before the epoch.
    const qint64 millisecondOfDay = microsecondOfDay() / 1000;
    if (isUtc())
        return (date().toJulianDay() - juliandayOfTheEpoch) * millisecondsPerDay + millisecondOfDay;
    // Local offsets are whole seconds: the millisecond stays the one at or below the instant.
    return QDateTime(date(), QTime::fromMSecsSinceStartOfDay(int(millisecondOfDay))).toMSecsSinceEpoch();
}

// How the record framework writes, prints, compares and hashes a gate time (found by argument lookup).
static Json toJsonValue(const HoraPortaria &hora)
{
    return Json(hora.millisegundosDesdeEpoca());
}
static void appendJson(std::string &out, const HoraPortaria &hora)
{
    record::appendJson(out, hora.millisegundosDesdeEpoca());
}
static void appendText(QString &out, const HoraPortaria &hora)
{
    out += hora.toDisplayString();
}
static bool sameValue(const HoraPortaria &a, const HoraPortaria &b)
{
    // The same instant, both in universal or both in local time.
    return static_cast<const IsoDateTime &>(a) == static_cast<const IsoDateTime &>(b);
}
static size_t valueHash(const HoraPortaria &hora)
{
    return hora.hash();
}

namespace {
using namespace record::rule;
using record::field;

// A date that is text when present; a text that does not parse, the empty one included, reads as absent.
struct GateTime {
    using Value = std::optional<HoraPortaria>;
    static Value read(const Json *value)
    {
        const std::optional<IsoDateTime> momento = Date::read(value);
        if (!momento)
            return std::nullopt;
        return HoraPortaria(*momento);
    }
};

constexpr record::Table motoristaTicketTable{
    "Motorista",
    std::tuple{
        field<Text>(&MotoristaTicket::nome, "nome"),
        field<Text>(&MotoristaTicket::documento, "documento"),
    },
};

constexpr record::Table notaTicketTable{
    "Nota",
    std::tuple{
        field<Integer>(&NotaTicket::id, "id"),
        field<Text>(&NotaTicket::numSerie, "numSerie"),
        field<Text>(&NotaTicket::codigoProduto, "codigoProduto"),
        field<FractionalNumber>(&NotaTicket::peso, "peso"),
    },
};

constexpr record::Table gerarTicketAgendamentoTable{
    "GerarTicketAgendamento",
    std::tuple{
        field<Integer>(&GerarTicketAgendamento::id, "id"),
        field<Text>(&GerarTicketAgendamento::placa, "placa"),
        field<Text>(&GerarTicketAgendamento::placaCarreta1, "placaCarreta1"),
        field<Text>(&GerarTicketAgendamento::placaCarreta2, "placaCarreta2"),
        field<Text>(&GerarTicketAgendamento::transportadora, "transportadora"),
        field<RecordOf<MotoristaTicket, Missing::Fails>>(&GerarTicketAgendamento::motorista, "motorista"),
        field<Integer>(&GerarTicketAgendamento::primeiraPesagem, "primeiraPesagem"),
        field<Text>(&GerarTicketAgendamento::dtPrimeiraPesagem, "dtPrimeiraPesagem"),
        field<Integer>(&GerarTicketAgendamento::segundaPesagem, "segundaPesagem"),
        field<Text>(&GerarTicketAgendamento::dtSegundaPesagem, "dtSegundaPesagem"),
        field<Integer>(&GerarTicketAgendamento::pesoLiquido, "pesoLiquido"),
        field<RequiredListOf<NotaTicket>>(&GerarTicketAgendamento::notas, "notas"),
        field<GateTime>(&GerarTicketAgendamento::dataEntradaPortaria, "dtEntradaPortaria")
            .writtenAs("dataEntradaPortaria")
            .printedAs("dataEntradaPortaria"),
        field<GateTime>(&GerarTicketAgendamento::dataSaidaPortaria, "dtSaidaPortaria")
            .writtenAs("dataSaidaPortaria")
            .printedAs("dataSaidaPortaria"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(MotoristaTicket, motoristaTicketTable)
DROMIK_RECORD_DEFINE(NotaTicket, notaTicketTable)
DROMIK_RECORD_DEFINE(GerarTicketAgendamento, gerarTicketAgendamentoTable)

} // namespace dromik
