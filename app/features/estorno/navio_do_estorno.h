#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration>

#include <chrono>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class EstadosDeTela;
struct Servicos;

// The holds and tiers of the last load, kept for the next visit of the screen (and dropped with the session).
struct EstadoEstornoSobraSubBloco {
    QList<qint64> poroes;
    QList<qint64> tiers;
};

// The vessel part of the sub-block reversal, for the reversals by loading item: vessel, hold, tier, sequence
// and quantity, each drop-down with its loader, and the chosen item's total and balance. Answers for a
// vessel, hold or tier the clerk has left since are dropped.
class NavioDoEstorno : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the sub-block reversal screen")
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    Q_PROPERTY(dromik::DropdownBusca *embarqueDropdown READ embarqueDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *poraoDropdown READ poraoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tierDropdown READ tierDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *sequenciaDropdown READ sequenciaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *quantidadeDropdown READ quantidadeDropdown CONSTANT)
    Q_PROPERTY(QString textoSaldo READ textoSaldo NOTIFY changed)
    Q_PROPERTY(QString textoTotal READ textoTotal NOTIFY changed)

public:
    NavioDoEstorno(const Servicos &servicos, QObject *parent);
    ~NavioDoEstorno() override;

    [[nodiscard]] bool carregando() const;
    [[nodiscard]] DropdownBusca *embarqueDropdown() const { return m_embarques.controlador(); }
    [[nodiscard]] DropdownBusca *poraoDropdown() const { return m_poroes.controlador(); }
    [[nodiscard]] DropdownBusca *tierDropdown() const { return m_tiers.controlador(); }
    [[nodiscard]] DropdownBusca *sequenciaDropdown() const { return m_sequencias.controlador(); }
    [[nodiscard]] DropdownBusca *quantidadeDropdown() const { return m_quantidades.controlador(); }
    [[nodiscard]] QString textoSaldo() const { return m_textoSaldo; }
    [[nodiscard]] QString textoTotal() const { return m_textoTotal; }

    [[nodiscard]] const std::optional<EmbarqueOperacao> &embarque() const { return m_embarque; }
    [[nodiscard]] qint64 porao() const { return m_porao; }
    [[nodiscard]] qint64 tier() const { return m_tier; }
    [[nodiscard]] const ItemEmbarque &itemEmbarque() const { return m_itemEmbarque; }
    [[nodiscard]] qint64 quantidadeEstorno() const { return m_quantidadeEstorno; }
    [[nodiscard]] const QList<ItemEmbarque> &itensEmbarque() const { return m_itensEmbarque; }
    [[nodiscard]] const QList<qint64> &poroes() const;
    [[nodiscard]] const QList<qint64> &tiers() const;

    // A picked vessel clears the choices below it at once, becomes the current one after the delay, and has
    // its holds loaded at once; a later pick cancels an earlier one still waiting.
    void setAtrasoEmbarque(std::chrono::milliseconds atraso) { m_timerEmbarque.setInterval(atraso); }
    void setSelectedEmbarque(const EmbarqueOperacao &embarque);
    [[nodiscard]] QCoro::Task<> getPoroes(EmbarqueOperacao embarque);
    void setSelectedPorao(qint64 porao);
    [[nodiscard]] QCoro::Task<> getTiers(qint64 porao);
    void setSelectedTier(qint64 tier);
    [[nodiscard]] QCoro::Task<> getItensEmbarque();
    void setSelectedItemEmbarque(const ItemEmbarque &item);
    void setSelectedQuantidadeEstorno(qint64 quantidade);

    // The vessel field opens empty next time; the vessel stays the current one underneath.
    void esvaziarCampoNavio() { m_embarques.limparEscolha(); }
    // The balance once `lidas` codes remain read: the item's quantity less them.
    void recontarSaldo(qsizetype lidas);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] EstadoEstornoSobraSubBloco &estado() const;
    void limparItemEmbarque();
    void embarqueConfirmado();
    // The vessel the hold and tier loads ask for: the current one, else the one picked and still waiting.
    [[nodiscard]] qint64 idEmbarqueEscolhido() const;
    [[nodiscard]] QCoro::Task<QList<qint64>> listaQuantidades() const;

    Api &m_api;
    QPointer<EstadosDeTela> m_estados;
    mutable EstadoEstornoSobraSubBloco m_estadoProprio; // without the process's (a screen with no session)
    DropdownDe<EmbarqueOperacao> m_embarques;
    DropdownDe<qint64> m_poroes;
    DropdownDe<qint64> m_tiers;
    DropdownDe<ItemEmbarque> m_sequencias;
    DropdownDe<qint64> m_quantidades;
    QTimer m_timerEmbarque;

    AcaoOcupada *m_cargas; // counted: the loads raise `carregando` while they run
    std::optional<EmbarqueOperacao> m_embarque;
    std::optional<EmbarqueOperacao> m_embarquePendente; // picked, not yet the current one
    qint64 m_porao = 0;
    qint64 m_tier = 0;
    QList<ItemEmbarque> m_itensEmbarque;
    ItemEmbarque m_itemEmbarque;
    qint64 m_quantidadeEstorno = 0;
    QString m_textoSaldo;
    QString m_textoTotal;

    // Answers for a choice the clerk has left are dropped: one generation per level.
    GeracaoEscolha m_escolhaEmbarque; // the holds
    GeracaoEscolha m_escolhaPorao; // the tiers
    GeracaoEscolha m_escolhaTier; // the loading items
};

} // namespace dromik
