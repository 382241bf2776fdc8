#pragma once

#include "Interfaces/booking_consolidado.h"
#include "Interfaces/booking_item_consolidado_model.h"
#include "components/controles/dropdown_de.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class ConsolidacaoUnificadaModel;
class UiPort;

// The wizard's two drop-downs: the delivery lines of the plan, with the notice of a line that has a change
// waiting for approval, and the containers of the chosen line, with their state; both show the model's
// choice and empty when it starts over.
class ConsolidacaoUnificadaEscolhas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ConsolidacaoUnificadaTela")
    Q_PROPERTY(dromik::DropdownBusca *linhas READ linhas CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *containers READ containers CONSTANT)

public:
    ConsolidacaoUnificadaEscolhas(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo, QObject *parent);
    ~ConsolidacaoUnificadaEscolhas() override;

    [[nodiscard]] DropdownBusca *linhas() const { return m_linhas.controlador(); }
    [[nodiscard]] DropdownBusca *containers() const { return m_containers.controlador(); }

    // --- the container entries
    [[nodiscard]] QString tituloContainer(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] QString subtituloContainer(const BookingItemConsolidadoModel &item) const;
    // "naoVinculado", "pendente" or "concluido".
    [[nodiscard]] QString statusContainer(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] bool containerNaBusca(const BookingItemConsolidadoModel &item, const QString &busca) const;
    [[nodiscard]] static bool linhaNaBusca(const BookingConsolidado &linha, const QString &busca);

    // The line chosen in the drop-down (also the tests' way in).
    [[nodiscard]] QCoro::Task<> selecionarBooking(std::optional<BookingConsolidado> linha);

private:
    void acompanharModelo();
    [[nodiscard]] EntradaDropdown entradaContainer(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] static EntradaDropdown entradaLinha(const BookingConsolidado &linha);

    ConsolidacaoUnificadaModel *m_modelo;
    UiPort *m_ui;
    DropdownDe<BookingConsolidado> m_linhas;
    DropdownDe<BookingItemConsolidadoModel> m_containers;
    std::optional<QString> m_chavePendencia; // the last pending-change notice shown
    int m_tokenReset = 0;
};

} // namespace dromik
