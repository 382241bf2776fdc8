#pragma once

#include "Interfaces/lote.h"
#include "Interfaces/produto.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/unit_input_controller.h"
#include "components/leitura/variante_de_leitura.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <optional>

namespace dromik {

class Api;
class TelaDeLeitura;
class UiPort;
struct Servicos;

// Mass lot movement: units of one product read into a list (the first fixes the product), then moved into a
// lot of that product in one request. The reply tells per unit; the refused stay listed for another try,
// with the codes read while the request ran.
class MovimentacaoEmMassaModel : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *loteDropdown READ loteDropdown CONSTANT)
    Q_PROPERTY(QStringList listaUnits READ listaUnits NOTIFY changed)
    Q_PROPERTY(bool loteHabilitado READ loteHabilitado NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY processandoChanged)
    // While the movement is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    using Pausa = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    explicit MovimentacaoEmMassaModel(QObject *parent = nullptr);
    explicit MovimentacaoEmMassaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] UnitInputController *unitController() const;
    [[nodiscard]] DropdownBusca *loteDropdown() const { return m_lotes.controlador(); }
    [[nodiscard]] QStringList listaUnits() const { return m_lista; }
    [[nodiscard]] bool loteHabilitado() const { return !m_lista.isEmpty(); }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }
    [[nodiscard]] const std::optional<ProdutoSimplesUnit> &produto() const { return m_produto; }
    [[nodiscard]] const Lote &selectedLote() const { return m_lote; }

    // The wait between the two toasts of a partial movement; tests put their own clock in place.
    void setPausa(Pausa pausa) { m_pausa = std::move(pausa); }

    void setSelectedLote(const Lote &lote);
    // A tap on a listed code: every copy goes; the product stays.
    Q_INVOKABLE void removeUnit(const QString &codigo);
    // The confirm button; ignored while a movement runs.
    Q_INVOKABLE void confirmar();

    // One confirmed code, taken into the list after its checks.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);
    // The list sent, the reply shown and the list left as the reply says.
    [[nodiscard]] QCoro::Task<> processarMovimentacao();

Q_SIGNALS:
    void changed();
    void processandoChanged();

private:
    // The reading screen's variant: a confirmed code goes to onEnterUnit.
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override
    {
        return onEnterUnit(std::move(codigo));
    }
    void showCustomAlert(const QString &texto, bool isError = false, bool isLong = false);
    void addUnitLista(const QString &codigo);
    [[nodiscard]] QCoro::Task<QList<Lote>> carregarLotes();

    Api &m_api;
    UiPort *m_ui;
    TelaDeLeitura *m_tela;
    AcaoOcupada *m_acao;
    DropdownDe<Lote> m_lotes;
    Pausa m_pausa;

    QStringList m_lista;
    std::optional<ProdutoSimplesUnit> m_produto;
    Lote m_lote = Lote::empty;
};

} // namespace dromik
