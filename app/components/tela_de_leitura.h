#pragma once

#include "components/leitura_units.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace dromik {

class AcaoOcupada;
class UnitInputController;
struct Servicos;

// What every unit reading screen does with its unit field, as one piece its model makes a child of: the field
// itself, each edit in capitals with the focus asked back, every text to the read-time meter and each
// confirmed code to the screen's read (the reading road, LeituraUnits, unless the screen reads its own way);
// the checks of a read as a table, in order; and the flag of a read under way, up from its confirmation until
// its reply has been handled. A read that comes while the flag is up is refused (the field itself queues the
// codes it confirms, so only a read from elsewhere meets it).
class TelaDeLeitura : public QObject
{
    Q_OBJECT

public:
    using Leitura = LeituraUnits::Leitura;
    using Texto = std::function<QString()>;

    // One row of the checks: `recusa` tells the read is refused, `texto` (in the current language) why.
    struct Verificacao {
        std::function<bool(const Leitura &)> recusa;
        Texto texto;
    };

    // The common rows.
    // The code is not one of the units of the current choice (the invoice, the vehicle...).
    [[nodiscard]] static Verificacao naoPertence(std::function<bool(const QString &codigo)> pertence, Texto texto);
    // The code was read already.
    [[nodiscard]] static Verificacao jaLida(std::function<bool(const QString &codigo)> lida, Texto texto);
    // No balance left, or no room where the unit would go.
    [[nodiscard]] static Verificacao semSaldo(std::function<bool()> esgotado, Texto texto);
    // The text of the first row that refuses the read; none when every row lets it pass.
    [[nodiscard]] static std::optional<QString> primeiraRecusa(const QList<Verificacao> &tabela,
                                                               const Leitura &leitura);

    // The field follows the user's right to the ten-character mask.
    TelaDeLeitura(const Servicos &servicos, LeituraUnits::Politica politica, QObject *parent);
    // The field with the mask given.
    TelaDeLeitura(const Servicos &servicos, bool mascara, LeituraUnits::Politica politica, QObject *parent);

    [[nodiscard]] UnitInputController *unit() const { return m_unit; }
    [[nodiscard]] LeituraUnits *leitura() const { return m_leitura; }
    [[nodiscard]] bool lendo() const;

    // The table the reading road checks each read against.
    void setVerificacoes(QList<Verificacao> tabela);
    // What reads a confirmed code instead of the reading road.
    void setLer(std::function<QCoro::Task<>(QString codigo)> ler) { m_ler = std::move(ler); }
    // After each edit, once the field's text is in capitals, before the focus is asked back.
    void setAoEditar(std::function<void()> aoEditar) { m_aoEditar = std::move(aoEditar); }
    // A read refused while another is under way.
    void setAoRecusarOcupada(std::function<void(const QString &codigo)> aoRecusar)
    {
        m_aoRecusarOcupada = std::move(aoRecusar);
    }

    // One confirmed code, read with the flag up; completes once its reply has been handled, or at once when
    // refused because another read is under way.
    [[nodiscard]] QCoro::Task<> ler(QString codigo);

Q_SIGNALS:
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();
    void lendoChanged();

private:
    TelaDeLeitura(const Servicos &servicos, UnitInputController *unit, LeituraUnits::Politica politica,
                  QObject *parent);
    void editado();

    UnitInputController *m_unit;
    LeituraUnits *m_leitura;
    AcaoOcupada *m_lendo;
    std::function<QCoro::Task<>(QString)> m_ler;
    std::function<void()> m_aoEditar;
    std::function<void(const QString &)> m_aoRecusarOcupada;
};

} // namespace dromik
