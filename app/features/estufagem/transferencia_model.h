#pragma once

#include "Interfaces/lote.h"
#include "components/controles/dropdown_de.h"
#include "liberacao_de_units.h"

#include <QHash>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// The transfer of units into a stuffing lot: the lot is picked among the stuffing block's, each code read is
// looked up and listed only when the server knows its unit and its product suits the lot, and the list goes
// in one request with the lot, in the name of the user's display name. The products found at reading are
// kept, so a list read under one lot is not sent into another that does not take them.
class TransferenciaModel : public dromik::LiberacaoDeUnits
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *loteDropdown READ loteDropdown CONSTANT)

public:
    explicit TransferenciaModel(QObject *parent = nullptr);
    explicit TransferenciaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *loteDropdown() const { return m_lotes.controlador(); }
    [[nodiscard]] const Lote &loteSelecionado() const { return m_lote; }
    // No lot: the empty one, as at start.
    void setLote(const std::optional<Lote> &lote);

    // Whether a unit of this product may go into the lot: any product when no lot is chosen or the lot is
    // generic, else the lot's own.
    [[nodiscard]] static bool produtoServe(const Lote &lote, qint64 idproduto);

private:
    [[nodiscard]] QCoro::Task<std::optional<QString>> verificar(QString code) override;
    [[nodiscard]] std::optional<QString> recusaAoConfirmar() const override;
    [[nodiscard]] qint64 idLote() const override { return m_lote.id; }
    [[nodiscard]] QString usuario() const override;
    [[nodiscard]] QString textoSucesso() const override;
    void aoRemover(const QStringList &codes) override;

    DropdownDe<Lote> m_lotes;
    Lote m_lote;
    QHash<QString, qint64> m_produtos; // the product of each listed code, as its lookup found it
};

} // namespace dromik
