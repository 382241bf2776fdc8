#pragma once

#include "Interfaces/lote.h"
#include "components/controles/dropdown_de.h"
#include "units_nf_model.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class EstadoCarga;
class SessaoUsuario;
class UiPort;
struct Nfxml;
struct Servicos;

// The read-units dialog of the receiving screens: the invoice's units, the codes the clerk selected, whether a
// clearing runs, whether a tap on a code copies it, and the dialog's three taps; with them the invoice's balance
// and received count the dialog's clearings change. Each receiving model that opens the dialog derives from it,
// loads the units, and reads its invoice anew after a clearing. Named with its namespace in properties
// (dromik::ModeloUnitsLidas): Qt 6.4's QML type registrar finds a base class only by its full name.
class ModeloUnitsLidas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the receiving models")
    Q_PROPERTY(dromik::UnitsNFModel *unitsNF READ unitsNFModel CONSTANT)
    // The chosen invoice's units on their way, or failed to load: the reads checked against them wait for them.
    Q_PROPERTY(dromik::EstadoCarga *cargaUnits READ cargaUnits CONSTANT)
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    // A clearing is running: "Limpar" waits for it.
    Q_PROPERTY(bool limpando READ limpando NOTIFY changed)
    // Tapping a code in the units dialog copies it, except in production.
    Q_PROPERTY(bool copiaHabilitada READ copiaHabilitada CONSTANT)
    Q_PROPERTY(QString saldoController READ saldoController NOTIFY changed)
    Q_PROPERTY(QString recebidaController READ recebidaController NOTIFY changed)

public:
    ModeloUnitsLidas(const Servicos &servicos, QObject *parent);
    ~ModeloUnitsLidas() override;

    [[nodiscard]] UnitsNFModel *unitsNFModel() const { return m_unitsNFModel; }
    [[nodiscard]] EstadoCarga *cargaUnits() const { return m_cargaUnits; }
    [[nodiscard]] QStringList unitsSelecionadas() const { return m_unitsSelecionadas; }
    [[nodiscard]] bool limpando() const;
    [[nodiscard]] static bool copiaHabilitada();
    [[nodiscard]] QString saldoController() const { return m_saldoTexto; }
    [[nodiscard]] QString recebidaController() const { return m_recebidaTexto; }
    [[nodiscard]] qint64 saldo() const { return m_saldo; }
    // The code is one of the invoice's units as last loaded.
    [[nodiscard]] bool daNota(const QString &codigo) const;

    void setSaldo(qint64 saldo);
    void setRecebida(qint64 recebida);

    void selecionarUnit(const QString &codigo);
    void desSelecionarUnit(const QString &codigo);
    // A tap on a row of the units dialog.
    Q_INVOKABLE void alternarSelecao(const QString &codigo);
    // A tap on a code of the units dialog.
    Q_INVOKABLE void copiarUnit(const QString &codigo);
    // "Limpar" of the units dialog: takes every selected unit out of storage, one after another.
    Q_INVOKABLE void limparSelecionadas();
    // The units button: reloads the invoice's units, then opens the units dialog.
    Q_INVOKABLE void abrirUnitsLidas();
    [[nodiscard]] QCoro::Task<> limparUnitsSelecionadas();

    // The chosen invoice's units, as the server has them now, loaded under cargaUnits: a failed lookup is told
    // (the alert and the screen's failure line), never listed as an invoice without units.
    [[nodiscard]] QCoro::Task<> CarregarUnitsNF();

Q_SIGNALS:
    void changed();

protected:
    // Reads the chosen invoice's units and shows them (mostrarUnitsNF): a failure when the lookup failed, ignored
    // when another invoice was chosen meanwhile.
    [[nodiscard]] virtual QCoro::Task<ResultadoAcao> lerUnitsNF() = 0;
    // Whether the units button opens the dialog now.
    [[nodiscard]] virtual bool podeAbrirUnitsLidas() const { return true; }
    // A unit taken out of storage: it may be read again.
    virtual void unitLimpa(const QString &codigo) { Q_UNUSED(codigo) }
    // Asked when a clearing starts, run when it ends: reads the invoice (and its lot) anew, skipping what the
    // clerk has changed meanwhile.
    [[nodiscard]] virtual std::function<QCoro::Task<>()> recargaAposLimpeza() = 0;
    // No selection left (a new invoice, a reset).
    void esvaziarSelecao();
    // The invoice's units as the dialog lists them, the selection kept.
    void mostrarUnitsNF(QList<UnitsNF> units);
    // The balance and the received count as the invoice has them.
    void aplicarNF(const Nfxml &nf);
    // After a clearing: the invoice `idNf` read anew and applied while `guardaNf` holds; with a lot list, the lot
    // `idLote` read anew and chosen in it while `guardaLote` holds; then the units.
    [[nodiscard]] QCoro::Task<> recarregarNotaELote(qint64 idNf, GuardaResposta guardaNf, DropdownDe<Lote> *lotes,
                                                    qint64 idLote, std::optional<GuardaResposta> guardaLote);
    // The clerk of the session, who reads and clears the units.
    [[nodiscard]] QString usuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    UnitsNFModel *const m_unitsNFModel;
    QStringList m_unitsSelecionadas;
    qint64 m_saldo = 0;
    QString m_saldoTexto;
    QString m_recebidaTexto;

private:
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas();

    EstadoCarga *const m_cargaUnits;
    AcaoOcupada *const m_limpeza;
    AcaoOcupada *const m_unitsLidasAberta; // from the tap until the dialog closes
};

} // namespace dromik
