#pragma once

#include "Interfaces/encoste.h"
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/paralisacao.h"

#include <QDateTime>
#include <QString>

namespace dromik {
class UiPort;
struct RespostaHttp;
} // namespace dromik

namespace dromik::tally {

// What the single-berth tally shows for a date-time that is not set.
inline constexpr QStringView semData = u"__/__/____ 00:00";

// "dd/MM/yyyy HH:mm": ten past midnight reads "00:10", as the stoppage's lookup shows it (an hour written 24
// would read as the end of that day).
[[nodiscard]] QString textoDataTally(const QDateTime &momento);

// The moment as the tally's writes send it: local, that day at that hour and minute, seconds and
// milliseconds zero ("2024-05-01T14:32:00.000").
[[nodiscard]] QString isoAoMinuto(const QDateTime &momento);

// A berthing the tally opens at `momento` with one wagon invoice, the clerk in every person field, team 1,
// not the trip's last.
[[nodiscard]] CreateEncosteModel novoEncoste(const QString &momento, const QString &nome, qint64 seqencoste,
                                             qint64 idNota);

// A stoppage's write the server took: a success status and the text "OK".
[[nodiscard]] bool escritaAceita(const RespostaHttp &resposta);
// What a stoppage's write answered, as the result dialog shows it.
[[nodiscard]] QString textoDaEscrita(const RespostaHttp &resposta);

// An open stoppage as the single-berth tally keeps it: the lookup's ids, reason, start and berthing, and the
// clerk's name as its user.
[[nodiscard]] ParalisacaoGetModel abertaDe(const ParalisacaoGetModel &recente, const QString &usuario);

// The end at `fim` of the open stoppage `aberta` of trip `idViagem`, as the clerk `usuario` sends it under the
// reason chosen at the press: the stoppage's own start, berthing and observation, the reason's party.
[[nodiscard]] ParalisacaoGetModel fimDe(const ParalisacaoGetModel &aberta, std::optional<qint64> idViagem,
                                        const MotivoParalisacaoModel &motivo, const QString &fim,
                                        const QString &usuario);

// A list the clerk works from could not be read: the alert sound and "Falha ao carregar os dados" until "Ok",
// rather than a list silently empty. Nothing without a UI port.
void alertarFalhaAoCarregar(UiPort *ui);

} // namespace dromik::tally
