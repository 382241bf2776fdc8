/*
 * Builds the picker entry of a unit, with its id as the key, and words the reason for refusing a
 * date interval.
 */
#include "escolhas_mao_de_obra.h"

#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik::mao_de_obra {

EntradaDropdown descreverUa(const UaMaoDeObraModel &ua)
{
    return EntradaDropdown{.chave = QString::number(ua.id), .titulo = ua.nome};
}

// The first problem found is the one reported. Equal days pass: "2024-05-10" to "2024-05-10" gives
// nothing, while "2024-05-11" to "2024-05-10" is refused.
std::optional<QString> recusaDoIntervalo(const QString &inicio, const QString &fim)
{
    if (inicio.isEmpty())
        return tr3(u"Selecione uma data início válida."_s, u"Seleccione una fecha de inicio válida."_s,
                   u"Select a valid start date."_s);
    if (fim.isEmpty())
        return tr3(u"Selecione uma data fim válida."_s, u"Seleccione una fecha de fin válida."_s,
                   u"Select a valid end date."_s);
    // "yyyy-MM-dd" texts order as their days do.
    if (inicio > fim)
        return tr3(u"Selecione uma data início anterior a data de fim."_s,
                   u"Seleccione una fecha de inicio anterior a la fecha de fin."_s,
                   u"Select a start date before the end date."_s);
    return std::nullopt;
}

} // namespace dromik::mao_de_obra
