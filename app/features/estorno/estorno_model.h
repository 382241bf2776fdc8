#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/estorno.h"
#include "Interfaces/lote.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Lot reversal: one stored unit back into a lot of a block. The clerk chooses both, types or reads the code
// (Enter sends nothing) and confirms; the server alone decides, so nothing is checked here.
class EstornoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *loteDropdown READ loteDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY changed)
    Q_PROPERTY(bool unitHabilitada READ unitHabilitada NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY processandoChanged)
    // While the reversal is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit EstornoModel(QObject *parent = nullptr);
    explicit EstornoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *loteDropdown() const { return m_lotes.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] QString observacao() const { return m_observacao; }
    void setObservacao(const QString &observacao);
    [[nodiscard]] bool unitHabilitada() const { return m_lote.id != 0; }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    [[nodiscard]] const Bloco &selectedBloco() const { return m_bloco; }
    [[nodiscard]] const Lote &selectedLote() const { return m_lote; }
    // The block field's choice: the lot goes with the former block.
    void setSelectedBloco(const Bloco &bloco);
    void setSelectedLote(const Lote &lote);

    // The confirm button; ignored while a reversal is under way.
    Q_INVOKABLE void confirmar();
    // The reversal with what the fields hold now; completes once its reply was shown.
    [[nodiscard]] QCoro::Task<> setEstorno();

    // The lot's description over its product.
    [[nodiscard]] static EntradaDropdown entradaLote(const Lote &lote);

Q_SIGNALS:
    void changed();
    void processandoChanged();
    // After a reversal, ready for the next code.
    void focoNaUnit();

private:
    [[nodiscard]] QCoro::Task<QList<Lote>> carregarLotes();
    [[nodiscard]] EstornoUnit pedido() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_acao;
    CodigoDoFormulario m_codigo; // made before its screen, which reads its policy
    TelaDeLeitura *m_tela; // the unit field, its code kept for the confirm button
    DropdownDe<Bloco> m_blocos;
    DropdownDe<Lote> m_lotes;

    Bloco m_bloco;
    Lote m_lote = Lote::empty;
    QString m_observacao;
};

} // namespace dromik
