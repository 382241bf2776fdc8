#pragma once

#include <QHash>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace dromik {

// Tells, for each confirmed unit code, whether it was scanned or typed by hand, from the time between the
// first character of its reading and the clearing of the field. One per unit-reading model.
class MedidorLeituraUnit
{
public:
    // Milliseconds of a monotonic clock: a wall-clock step must not turn a typed read into a scanned one.
    using Relogio = std::function<qint64()>;

    static constexpr qint64 limitePadraoMs = 100;

    explicit MedidorLeituraUnit(Relogio relogio = relogioMonotonico());

    // Every value of the field's text, the field's own clearing included.
    void registrarTexto(const QString &texto);
    // Consumes the oldest duration recorded for the code: true when it took `limiteMs` or more, or when
    // none was recorded.
    [[nodiscard]] bool foiDigitada(const QString &codigo, qint64 limiteMs = limitePadraoMs);

    [[nodiscard]] static Relogio relogioMonotonico();

private:
    void fecharLeitura();

    Relogio m_relogio;
    QHash<QString, std::deque<qint64>> m_duracoes;
    std::optional<qint64> m_inicio;
    QString m_texto;
};

} // namespace dromik
