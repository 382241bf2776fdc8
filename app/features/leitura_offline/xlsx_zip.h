#pragma once

#include "xlsx_erro.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace dromik::xlsx {

// One file of the package, by its name inside the zip.
struct Parte {
    QString nome;
    QByteArray dados;
};

// The package's files in the zip's order; throws Erro on a damaged, encrypted or oversized zip.
[[nodiscard]] QList<Parte> lerZip(const QByteArray &zip, const Limites &limites);
// A zip of the parts in their order.
[[nodiscard]] QByteArray escreverZip(const QList<Parte> &partes);

} // namespace dromik::xlsx
