#pragma once

#include <QHash>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace dromik {

// Tells, for each confirmed unit code, whether it was scanned or typed by hand, from the time between the
// first character of its reading and the clearing of the field. A change a key made is timed by that key's own
// timestamp, so a code whose keys a busy program reached late still reads as scanned; a change no key made (a
// paste, a clearing by a button) by the clock. A reading timed by both proves nothing about speed: typed.
// One per unit-reading model.
class MedidorLeituraUnit
{
public:
    // Milliseconds of a monotonic clock: a wall-clock step must not turn a typed read into a scanned one.
    using Relogio = std::function<qint64()>;

    static constexpr qint64 limitePadraoMs = 100;

    explicit MedidorLeituraUnit(Relogio relogio = relogioMonotonico());

    // Every value of the field's text, the field's own clearing included, with the timestamp of the key that
    // made the change when a key did.
    void registrarTexto(const QString &texto, std::optional<qint64> momentoDaTecla = std::nullopt);
    // Consumes the oldest duration recorded for the code: true when it took `limiteMs` or more, or when
    // none was recorded.
    [[nodiscard]] bool foiDigitada(const QString &codigo, qint64 limiteMs = limitePadraoMs);

    [[nodiscard]] static Relogio relogioMonotonico();

private:
    struct Momento {
        qint64 ms = 0;
        bool daTecla = false;
    };

    [[nodiscard]] Momento momento(std::optional<qint64> momentoDaTecla) const;
    void fecharLeitura(Momento fim);

    Relogio m_relogio;
    QHash<QString, std::deque<qint64>> m_duracoes;
    std::optional<Momento> m_inicio;
    QString m_texto;
};

} // namespace dromik
