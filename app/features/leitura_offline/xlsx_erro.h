#pragma once

#include <QString>

#include <stdexcept>

namespace dromik::xlsx {

// A workbook that cannot be read or written, with the reason in the clerk's language.
class Erro : public std::runtime_error
{
public:
    explicit Erro(const QString &motivo)
        : std::runtime_error(motivo.toStdString())
        , m_motivo(motivo)
    { }

    [[nodiscard]] const QString &motivo() const { return m_motivo; }

private:
    QString m_motivo;
};

// What a file may cost before it is refused: counted while inflating, never taken from the zip's headers.
struct Limites {
    int entradas = 1000;
    qint64 bytesPorParte = 32LL * 1024 * 1024;
    qint64 bytesNoTotal = 96LL * 1024 * 1024;
    qint64 celulas = 1'000'000; // cells with a value, in all sheets
};

inline constexpr int ultimaLinha = 1'048'576;
inline constexpr int ultimaColuna = 16'384; // XFD

} // namespace dromik::xlsx
