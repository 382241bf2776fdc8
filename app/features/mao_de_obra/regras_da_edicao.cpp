#include "regras_da_edicao.h"

#include "Interfaces/record/json.h"
#include "localization/tr3.h"
#include "utils/fim_depois_do_inicio.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

bool vazio(const std::optional<QString> &texto)
{
    return !texto || texto->isEmpty();
}

// The picked day ("yyyy-MM-dd") at the picked time ("HH:mm").
QDateTime momento(const std::optional<QString> &dia, const std::optional<QString> &hora)
{
    return {QDate::fromString(dia.value_or(QString()), u"yyyy-MM-dd"_s),
            QTime::fromString(hora.value_or(QString()), u"HH:mm"_s)};
}

} // namespace

std::optional<QString> recusaDaEdicao(const ColaboradorMaoDeObraEditInterface &edicao)
{
    if (vazio(edicao.dataInicio))
        return tr3(u"Selecione uma data inicial válida"_s, u"Seleccione una fecha de inicio válida"_s,
                   u"Select a valid start date"_s);
    if (vazio(edicao.horaInicio))
        return tr3(u"Selecione um tempo inicial válido"_s, u"Seleccione una hora de inicio válida"_s,
                   u"Select a valid start time"_s);
    // Both end fields empty keep the worker on duty; one without the other is incomplete.
    if (vazio(edicao.dataFim) && !vazio(edicao.horaFim))
        return tr3(u"Selecione uma data final válida"_s, u"Seleccione una fecha de finalización válida"_s,
                   u"Select a valid end date"_s);
    if (vazio(edicao.horaFim) && !vazio(edicao.dataFim))
        return tr3(u"Selecione um tempo final válida"_s, u"Seleccione una hora de finalización válida"_s,
                   u"Select a valid end time"_s);
    if (vazio(edicao.dataFim))
        return std::nullopt;
    // An end given comes after the start.
    return recusaDoFim(momento(edicao.dataInicio, edicao.horaInicio), momento(edicao.dataFim, edicao.horaFim));
}

Json corpoDaEdicao(const ColaboradorMaoDeObraEditInterface &edicao)
{
    Json campos = Json::object();
    campos["startAt"]
        = (edicao.dataInicio.value_or(QString()) + u"T"_s + edicao.horaInicio.value_or(QString())).toStdString();
    // No end is sent as null: the worker stays on duty.
    if (vazio(edicao.dataFim))
        campos["endAt"] = nullptr;
    else
        campos["endAt"] = (*edicao.dataFim + u"T"_s + edicao.horaFim.value_or(QString())).toStdString();
    return campos;
}

} // namespace dromik
