#include "unit_code.h"

namespace dromik {

namespace {

// Only these four: a non-breaking space or a form feed at an end is part of what was read.
bool ehPonta(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

constexpr qsizetype maximoUnidades = 30;

} // namespace

std::optional<QString> normalizarCodigoUnit(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehPonta(texto.at(inicio)))
        ++inicio;
    while (fim > inicio && ehPonta(texto.at(fim - 1)))
        --fim;
    const QString codigo = texto.sliced(inicio, fim - inicio);
    if (codigo.isEmpty() || codigo.size() > maximoUnidades)
        return std::nullopt;
    for (const QChar c : codigo) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            return std::nullopt;
    }
    return codigo;
}

} // namespace dromik
