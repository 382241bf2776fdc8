/*
 * Checks that an end moment follows its start, and words the refusal in three languages.
 */
#include "fim_depois_do_inicio.h"

#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik {

QString textoFimAntesDoInicio()
{
    return tr3(u"Fim não pode ser uma data anterior ao Inicio"_s,
               u"La fecha de finalización no puede ser anterior a la de inicio"_s,
               u"End date cannot be before Start date"_s);
}

std::optional<QString> recusaDoFim(const QDateTime &inicio, const QDateTime &fim)
{
    // QDateTime compares instants, so 10:00 UTC and 07:00 at -03:00 are equal and refused.
    if (inicio.isValid() && fim.isValid() && inicio < fim)
        return std::nullopt;
    return textoFimAntesDoInicio();
}

} // namespace dromik
