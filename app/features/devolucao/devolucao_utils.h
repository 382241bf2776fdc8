#pragma once

#include <QString>
#include <QStringList>

namespace dromik {

class AppLocalizations;
struct Item;

// The rules both invoice return screens share.

// The label of the invoice's exit status in the catalogue's language.
[[nodiscard]] QString statusSaidaNFLabel(const AppLocalizations &textos, const Item &item);

// A reason (blanks count), exactly `quantidade` codes, and at least one of them not collected before.
[[nodiscard]] bool podeConfirmarDevolucao(const QStringList &lidas, const QString &motivo, qint64 quantidade,
                                          const QStringList &coletadas);

} // namespace dromik
