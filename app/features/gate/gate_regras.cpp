/*
 * Turns the server's date texts into values that can be sorted or shown, and settles what the gate
 * screens do when an answer is missing or failed. Dates that decide something go through lerData,
 * whose exception ends the caller's load, while a passage's time, which is only displayed, falls
 * back to its raw text. Failed writes take the opposite road from failed reads: respostaDe turns
 * them into text.
 */
#include "gate_regras.h"

#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/carregado.h"
#include "utils/resultado_acao.h"
#include "utils/string_utils.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcGate, "dromik.gate")

} // namespace

QString numeroNotaFiscalGate(const QList<Nfxml> &nfs)
{
    return nfs.isEmpty() ? QString() : nfs.first().numserie;
}

namespace gate {

QString tituloErro()
{
    return textosDoDromik().errorLabel();
}

QString textoErroMotorista()
{
    return tr3(u"Erro ao procurar motorista"_s, u"Error al buscar conductor"_s, u"Error searching for driver"_s);
}

IsoDateTime lerData(const QString &texto)
{
    const std::optional<IsoDateTime> data = IsoDateTime::parse(texto);
    if (!data)
        throw std::runtime_error("unreadable date: " + texto.toStdString());
    return *data;
}

QList<UnitsNF> porDescarga(QList<UnitsNF> units)
{
    QList<std::pair<QDateTime, UnitsNF>> ordenadas;
    ordenadas.reserve(units.size());
    // Each date is parsed once, before its unit is moved away, and an unreadable one throws here
    // rather than inside the sort's comparisons.
    for (UnitsNF &unit : units) {
        const QDateTime instante = lerData(unit.dtdescarga).toQDateTime();
        ordenadas.append({instante, std::move(unit)});
    }
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<UnitsNF> resultado;
    resultado.reserve(ordenadas.size());
    for (auto &par : ordenadas)
        resultado.append(std::move(par.second));
    return resultado;
}

QString dataComoVeio(const QString &texto)
{
    // Unlike dataLocal, there is no toLocalTime here, so the hour keeps the server's zone.
    return texto.isEmpty() ? QString() : StringUtils::formatDateTime(lerData(texto).toQDateTime());
}

QString horaDaPassagem(const std::optional<QString> &texto)
{
    if (!texto || texto->isEmpty())
        return QString();
    const std::optional<IsoDateTime> data = IsoDateTime::parse(*texto);
    return data ? StringUtils::formatDateTime(data->toQDateTime()) : *texto;
}

QString dataLocal(const QString &texto)
{
    return StringUtils::formatDateTime(lerData(texto).toQDateTime().toLocalTime());
}

EntradaSaida primeiraPassagem(const Carregado<QList<EntradaSaida>> &passagens)
{
    // Checked first, because a failed lookup could otherwise pass for an empty list and yield the
    // blank passage below.
    exigirCarga(passagens, "the schedule's passages");
    return passagens.isEmpty() ? EntradaSaida() : passagens.first();
}

QCoro::Task<QString> respostaDe(QCoro::Task<QString> escrita)
{
    QString resposta;
    try {
        // Awaited inside the try so that an exception from the write lands in the catch; the
        // caller always gets a text and tells success by its content.
        resposta = co_await std::move(escrita);
    } catch (...) {
        // The clerk's words: the server's text of a failed call, else the general failure; the program's own
        // error is for the log.
        resposta = ResultadoAcao::falhaDe(std::current_exception(), lcGate).mensagem.value_or(textoFalhaGeral());
    }
    co_return resposta;
}

} // namespace gate

} // namespace dromik
