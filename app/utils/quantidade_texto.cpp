/*
 * Reads field texts as whole numbers, unreadable ones as 0, and caps one text by comparing the two
 * values.
 */
#include "quantidade_texto.h"

namespace dromik {

qint64 inteiroOuZero(const QString &texto)
{
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    return ok ? valor : 0;
}

QString quantidadeLimitada(const QString &quantidade, const QString &limite)
{
    return inteiroOuZero(quantidade) > inteiroOuZero(limite) ? limite : quantidade;
}

} // namespace dromik
