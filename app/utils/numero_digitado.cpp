/*
 * Reads numbers out of field text strictly: each reader trims the ends, checks the characters with
 * soDigitos and only then converts, so what is left to fail is the range. quantidadeDigitada is
 * the base the other quantity checks build on, while pesoDigitado and numeroMostrado apply the
 * same digit check to their own shapes.
 */
#include "numero_digitado.h"

#include "localization/tr3.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// ASCII digits only; QChar::isDigit would also accept those of other scripts.
bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool soDigitos(QStringView texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), digito);
}

} // namespace

std::optional<qint64> quantidadeDigitada(QStringView texto)
{
    const QStringView numero = texto.trimmed();
    if (!soDigitos(numero))
        return std::nullopt;
    bool ok = false;
    // Digits alone can still overflow: 9223372036854775808 leaves ok false.
    const qint64 valor = numero.toLongLong(&ok, 10);
    return ok ? std::optional(valor) : std::nullopt;
}

std::optional<qint64> quantidadeAMover(QStringView texto)
{
    const std::optional<qint64> quantidade = quantidadeDigitada(texto);
    return quantidade && *quantidade > 0 ? quantidade : std::nullopt;
}

bool quantidadeIlegivel(QStringView texto)
{
    return !texto.trimmed().isEmpty() && !quantidadeDigitada(texto);
}

std::optional<double> pesoDigitado(QStringView texto, double teto)
{
    const QStringView numero = texto.trimmed();
    // The later of the first comma and the first dot, or -1 with neither. A second mark ends up in
    // one of the halves and fails the digit check: "1.234,5" splits into "1.234" and "5".
    const qsizetype marca = std::max(numero.indexOf(u','), numero.indexOf(u'.'));
    const QStringView inteira = marca < 0 ? numero : numero.left(marca);
    const QStringView fracao = marca < 0 ? QStringView() : numero.mid(marca + 1);
    // Both sides of a mark need digits, so "2," and ",5" are refused.
    if (!soDigitos(inteira) || (marca >= 0 && !soDigitos(fracao)))
        return std::nullopt;
    bool ok = false;
    const double valor = (inteira.toString() + u'.' + (fracao.isEmpty() ? u"0"_s : fracao.toString())).toDouble(&ok);
    if (!ok || !std::isfinite(valor) || valor <= 0 || valor > teto)
        return std::nullopt;
    return valor;
}

std::optional<qint64> numeroMostrado(QStringView texto)
{
    const QStringView numero = texto.trimmed();
    const bool sinal = numero.startsWith(u'-');
    if (!soDigitos(sinal ? numero.mid(1) : numero))
        return std::nullopt;
    bool ok = false;
    const qint64 valor = numero.toLongLong(&ok, 10);
    return ok ? std::optional(valor) : std::nullopt;
}

QString quantidadeLimitada(const QString &quantidade, const QString &limite)
{
    const std::optional<qint64> digitada = quantidadeDigitada(quantidade);
    // With "5" typed, a limit of "3" gives "3" and an empty one gives the empty text.
    return digitada && *digitada > numeroMostrado(limite).value_or(0) ? limite : quantidade;
}

QString textoQuantidadeInvalida()
{
    return tr3(u"Quantidade inválida: informe um número inteiro maior que zero"_s,
               u"Cantidad inválida: ingrese un número entero mayor que cero"_s,
               u"Invalid quantity: enter a whole number greater than zero"_s);
}

} // namespace dromik
