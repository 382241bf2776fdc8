#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/equipamento.h"
#include "Interfaces/item_embarque.h"
#include "Interfaces/unit.h"
#include "components/dropdown_de.h"
#include "components/unit_input_controller.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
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
class EstadoEmbarque;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Manual sequence loading: the units go to the ship on an ITV (the terminal's internal transport vehicle)
// instead of a truck. The clerk chooses the operation, hold, tier and sequence, reads the units (each one
// validated by the loading service) and confirms a full sequence with the ITV that carries it; only the
// codes the server did not list yet are sent. The holds, tiers and counted codes live in a loading state of
// its own, shared by the manual screens of the session.
class EmbarqueManualModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool carregandoDados READ carregandoDados NOTIFY changed)
    Q_PROPERTY(bool validacaoMascara READ validacaoMascara CONSTANT)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    Q_PROPERTY(QString textoRemessa READ textoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoProgRemessa READ textoProgRemessa NOTIFY changed)
    Q_PROPERTY(QString textoSaldoRemessa READ textoSaldoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoCarga READ textoCarga NOTIFY changed)
    Q_PROPERTY(QString textoDescricao READ textoDescricao NOTIFY changed)
    Q_PROPERTY(QString textoLingada READ textoLingada NOTIFY changed)
    Q_PROPERTY(QString textoLido READ textoLido NOTIFY changed)
    Q_PROPERTY(QString textoSaldoSequencia READ textoSaldoSequencia NOTIFY changed)
    Q_PROPERTY(dromik::DropdownBusca *embarqueDropdown READ embarqueDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *poraoDropdown READ poraoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tierDropdown READ tierDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *sequenciaDropdown READ sequenciaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *itvDropdown READ itvDropdown CONSTANT)
    // The readings dialog's buttons.
    Q_PROPERTY(bool podeConfirmarLidas READ podeConfirmarLidas NOTIFY changed)
    Q_PROPERTY(bool mostrarRemover READ mostrarRemover NOTIFY changed)

public:
    explicit EmbarqueManualModel(QObject *parent = nullptr);
    // Without a manual loading state in the services the model keeps one of its own.
    explicit EmbarqueManualModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] UnitInputController *unitController() const { return m_unit; }
    [[nodiscard]] bool carregandoDados() const { return m_ocupacoes > 0; }
    [[nodiscard]] bool prontoParaLeitura() const { return m_prontoParaLeitura; }
    [[nodiscard]] bool validacaoMascara() const { return m_validacaoMascara; }
    [[nodiscard]] bool embarqueDuasEtapas() const { return m_embarqueDuasEtapas; }
    [[nodiscard]] const QList<qint64> &poroes() const;
    [[nodiscard]] const QList<qint64> &tiers() const;
    [[nodiscard]] const QStringList &units() const;
    [[nodiscard]] const QList<Unit> &unitsItemEmbarque() const;
    [[nodiscard]] const QStringList &unitsSelecionadas() const;
    [[nodiscard]] const EmbarqueOperacao &embarqueSelecionado() const { return m_embarqueSelecionado; }
    [[nodiscard]] qint64 poraoSelecionado() const { return m_poraoSelecionado; }
    [[nodiscard]] qint64 tierSelecionado() const { return m_tierSelecionado; }
    [[nodiscard]] const ItemEmbarque &itemSelecionado() const { return m_itemSelecionado; }
    [[nodiscard]] const QList<ItemEmbarque> &itensSequencia() const { return m_itensSequencia; }
    [[nodiscard]] const std::optional<Equipamento> &equipamentoSelecionado() const { return m_equipamento; }

    [[nodiscard]] QString textoRemessa() const { return m_textoRemessa; }
    [[nodiscard]] QString textoProgRemessa() const { return m_textoProgRemessa; }
    [[nodiscard]] QString textoSaldoRemessa() const { return m_textoSaldoRemessa; }
    [[nodiscard]] QString textoCarga() const { return m_textoCarga; }
    [[nodiscard]] QString textoDescricao() const { return m_textoDescricao; }
    [[nodiscard]] QString textoLingada() const { return m_textoLingada; }
    [[nodiscard]] QString textoLido() const { return m_textoLido; }
    [[nodiscard]] QString textoSaldoSequencia() const { return m_textoSaldoSequencia; }

    [[nodiscard]] DropdownBusca *embarqueDropdown() const { return m_embarques.controlador(); }
    [[nodiscard]] DropdownBusca *poraoDropdown() const { return m_poroesLista.controlador(); }
    [[nodiscard]] DropdownBusca *tierDropdown() const { return m_tiersLista.controlador(); }
    [[nodiscard]] DropdownBusca *sequenciaDropdown() const { return m_sequencias.controlador(); }
    [[nodiscard]] DropdownBusca *itvDropdown() const { return m_itvs.controlador(); }
    [[nodiscard]] bool podeConfirmarLidas() const;
    [[nodiscard]] bool mostrarRemover() const;

    // The choices, in the screen's order; the loads complete once their answer was applied or dropped.
    void setSelectedEmbarque(const EmbarqueOperacao &embarque);
    [[nodiscard]] QCoro::Task<> getPoroes(EmbarqueOperacao embarque);
    [[nodiscard]] QCoro::Task<> getTiers(qint64 porao);
    void setSelectedPorao(qint64 porao);
    void setSelectedTier(qint64 tier);
    [[nodiscard]] QCoro::Task<> getItensEmbarque();
    void setSelectedEquipamento(const Equipamento &itv);
    [[nodiscard]] QCoro::Task<> setSelectedItemEmbarque(ItemEmbarque item);

    void setUnit(const QString &texto);
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);
    // "OK" when loaded, else the reason for the clerk.
    [[nodiscard]] QCoro::Task<QString> ConfirmarCarregamento();

    // The readings dialog.
    [[nodiscard]] QCoro::Task<> atualizarUnitsLidas();
    Q_INVOKABLE void selecionarUnits(const QString &codigo);
    [[nodiscard]] QCoro::Task<QString> removerLeitura();
    Q_INVOKABLE void abrirUnitsLidas();
    Q_INVOKABLE bool estaMarcada(const QString &codigo) const { return unitsSelecionadas().contains(codigo); }
    Q_INVOKABLE void confirmarLidas();
    Q_INVOKABLE void removerLidas();

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back.
    void focoNaUnit();

private:
    void ligarListas();
    void mostrarEscolhas();
    void notificar();
    [[nodiscard]] QString usuario() const;
    [[nodiscard]] QString nomeUsuario() const;
    [[nodiscard]] bool temRecurso(const QString &chave) const;
    [[nodiscard]] QCoro::Task<> ocupado(QString nome, std::function<QCoro::Task<>()> passo);
    void limparSequencia(); // a hold or tier choice: the sequence, its codes and texts, the ITV
    void limparTextos();
    void camposAdicionaisClear();
    void contarLidas(qsizetype lidas);
    void marcarCarregado(qint64 idItem);
    [[nodiscard]] QCoro::Task<> carregarNumeros(qint64 idEmbarque, std::optional<qint64> porao, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> carregarItens(GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> carregarSequencia(ItemEmbarque item, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<bool> ler(QString codigo);
    [[nodiscard]] QCoro::Task<> confirmarNaLeitura();
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas();
    [[nodiscard]] QCoro::Task<> doConfirmarLidas();
    [[nodiscard]] QCoro::Task<> doRemoverLidas();
    [[nodiscard]] QCoro::Task<> mostrarErro(QString texto);

    QPointer<Api> m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    EstadoEmbarque *m_estado;
    UnitInputController *m_unit;

    bool m_embarqueDuasEtapas = false;
    bool m_validacaoMascara = false;
    int m_ocupacoes = 0;
    bool m_prontoParaLeitura = false;
    bool m_atualizandoLidas = false;

    EmbarqueOperacao m_embarqueSelecionado;
    qint64 m_poraoSelecionado = 0;
    qint64 m_tierSelecionado = 0;
    ItemEmbarque m_itemSelecionado;
    QList<ItemEmbarque> m_itensSequencia;
    std::optional<Equipamento> m_equipamento;

    QString m_textoRemessa;
    QString m_textoProgRemessa;
    QString m_textoSaldoRemessa;
    QString m_textoCarga;
    QString m_textoDescricao;
    QString m_textoLingada;
    QString m_textoLido;
    QString m_textoSaldoSequencia;

    GeracaoEscolha m_escolhaEmbarque;
    GeracaoEscolha m_escolhaPorao;
    GeracaoEscolha m_escolhaTier;
    GeracaoEscolha m_escolhaSequencia;

    DropdownDe<EmbarqueOperacao> m_embarques;
    DropdownDe<qint64> m_poroesLista;
    DropdownDe<qint64> m_tiersLista;
    DropdownDe<ItemEmbarque> m_sequencias;
    DropdownDe<Equipamento> m_itvs;
    bool m_mostrandoEscolha = false;
    AcaoOcupada *m_dialogoLidas; // one readings dialog at a time
    AcaoOcupada *m_acaoLidas; // one confirmation or removal at a time
};

} // namespace dromik
