#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/coletar_unit_buffer.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "components/terminal/buffer_de_quadra.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace dromik {

struct Servicos;

// Automatic (buffer-in) receiving: the clerk picks a block, a section, how many tiers to work and a side;
// the side shows as a grid of positions and tiers with a cursor. Each confirmed unit code is sent for the
// cell under the cursor; on acceptance it fills the cell and the cursor climbs the position, then moves to
// the next one. When both sides hold as many units the section's buffer can be finalized into a lot; a
// finalized buffer can be reset, and a side cleared.
// The base named in full: Qt 6.4's type registrar finds a base of another QML module only so.
class RecebimentoAutomaticoModel : public dromik::BufferDeQuadra
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QString numeroNfController READ numeroNfController NOTIFY changed)
    Q_PROPERTY(QString saldoController READ saldoController NOTIFY changed)

public:
    explicit RecebimentoAutomaticoModel(QObject *parent = nullptr);
    explicit RecebimentoAutomaticoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] QString numeroNfController() const { return m_numeroNf; }
    [[nodiscard]] QString saldoController() const { return m_saldo; }

    // The block choice: its positions, every choice below it cleared through their drop-downs.
    [[nodiscard]] QCoro::Task<> setSelectedBloco(std::optional<Bloco> bloco);

    // One read of a confirmed code; completes when its dialogs (the blocked-unit question) are answered.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);

private:
    // The unit field's reads through the reading road: a cell to read into, the send, the blocked-unit
    // question and what an accepted read shows; each read under the buffer's busy flag.
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &tela, QString codigo) override;
    [[nodiscard]] QCoro::Task<QString> enviarColeta(ColetarUnitBuffer coleta);
    // A blocked unit: the clerk may force it, sent again (`forcada` tells the acceptance); none when not.
    [[nodiscard]] QCoro::Task<std::optional<QString>> forcarBloqueada(ColetarUnitBuffer coleta, QString resposta,
                                                                      std::shared_ptr<bool> forcada);
    // An accepted read: the unit in its cell and, unless forced, its invoice and balance.
    [[nodiscard]] QCoro::Task<> coletada(qsizetype indice, GuardaResposta guardaBloco, QString codigo,
                                         bool mostrarNota);

    DropdownDe<Bloco> m_blocos;
    TelaDeLeitura *m_tela; // the unit field and the reading road
    QString m_numeroNf;
    QString m_saldo;
};

} // namespace dromik
