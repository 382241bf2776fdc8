#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/devolucao.h"
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/estorno.h"
#include "Interfaces/item_embarque.h"
#include "components/cadeia_sub_blocos.h"
#include "components/dropdown_de.h"
#include "components/variante_de_leitura.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQmlIntegration>

#include <chrono>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class EstadosDeTela;
class SessaoUsuario;
class UiPort;
class UnitInputController;
struct Servicos;

// The holds and tiers of the last load, kept for the next visit of the screen (and dropped with the session).
struct EstadoEstornoSobraSubBloco {
    QList<qint64> poroes;
    QList<qint64> tiers;
};

// Sub-block reversal and leftover collection: four operations against the sub-bay receiving service, each
// with its form. The leftover collection and the reversals into a sub-bay walk a bay's sub-bay levels; the
// reversals by loading item walk the vessel, hold, tier and sequence (the vessel becomes the current one half
// a second after its pick); the unit reversal reads a list of codes. Every outcome is shown from here.
class EstornoSobraSubBlocoModel : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int modo READ modoQml NOTIFY changed)
    // The modes the user's cards offer, in order.
    Q_PROPERTY(QList<int> cartoes READ cartoes CONSTANT)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    Q_PROPERTY(bool isInvalid READ isInvalid NOTIFY changed)
    Q_PROPERTY(dromik::CadeiaSubBlocos *cadeia READ cadeia CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *embarqueDropdown READ embarqueDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *poraoDropdown READ poraoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tierDropdown READ tierDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *sequenciaDropdown READ sequenciaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *quantidadeDropdown READ quantidadeDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    Q_PROPERTY(QString textoSaldo READ textoSaldo NOTIFY changed)
    Q_PROPERTY(QString textoTotal READ textoTotal NOTIFY changed)
    // The leftover box: the chosen sub-bay's (else the bay's) name and leftover balance.
    Q_PROPERTY(bool mostrarSobra READ mostrarSobra NOTIFY changed)
    Q_PROPERTY(QString nomeSobra READ nomeSobra NOTIFY changed)
    Q_PROPERTY(QString textoSaldoSobra READ textoSaldoSobra NOTIFY changed)

public:
    enum ESTORNOCOLETAMODO { ESCOLHA, COLETA_SOBRA, ESTORNO, ESTORNO_SEQUENCIA, ESTORNO_UNITARIO };
    Q_ENUM(ESTORNOCOLETAMODO)

    static inline const QString recursoMassa = QStringLiteral("func-estorno-massa");
    static inline const QString recursoUnitario = QStringLiteral("func-estorno-unitario");

    explicit EstornoSobraSubBlocoModel(QObject *parent = nullptr);
    explicit EstornoSobraSubBlocoModel(const Servicos &servicos, QObject *parent = nullptr);
    ~EstornoSobraSubBlocoModel() override;

    // "ESTORNOCOLETAMODO." and the value's name.
    [[nodiscard]] static QString texto(ESTORNOCOLETAMODO modo);

    [[nodiscard]] ESTORNOCOLETAMODO modo() const { return m_modo; }
    [[nodiscard]] int modoQml() const { return m_modo; }
    [[nodiscard]] QList<int> cartoes() const;
    [[nodiscard]] bool processando() const;
    [[nodiscard]] bool carregando() const { return m_cargas > 0; }
    [[nodiscard]] bool isInvalid() const;
    [[nodiscard]] CadeiaSubBlocos *cadeia() const { return m_cadeia; }
    [[nodiscard]] DropdownBusca *embarqueDropdown() const { return m_embarques.controlador(); }
    [[nodiscard]] DropdownBusca *poraoDropdown() const { return m_poroes.controlador(); }
    [[nodiscard]] DropdownBusca *tierDropdown() const { return m_tiers.controlador(); }
    [[nodiscard]] DropdownBusca *sequenciaDropdown() const { return m_sequencias.controlador(); }
    [[nodiscard]] DropdownBusca *quantidadeDropdown() const { return m_quantidades.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const;
    [[nodiscard]] const QStringList &units() const { return m_units; }
    [[nodiscard]] QString textoSaldo() const { return m_textoSaldo; }
    [[nodiscard]] QString textoTotal() const { return m_textoTotal; }
    [[nodiscard]] bool mostrarSobra() const { return m_bloco || m_subBloco; }
    [[nodiscard]] QString nomeSobra() const;
    [[nodiscard]] qint64 saldoSobra() const;
    [[nodiscard]] QString textoSaldoSobra() const { return QString::number(saldoSobra()); }

    [[nodiscard]] const std::optional<Bloco> &bloco() const { return m_bloco; }
    [[nodiscard]] const std::optional<Bloco> &subBloco() const { return m_subBloco; }
    [[nodiscard]] const std::optional<EmbarqueOperacao> &embarque() const { return m_embarque; }
    [[nodiscard]] qint64 porao() const { return m_porao; }
    [[nodiscard]] qint64 tier() const { return m_tier; }
    [[nodiscard]] const ItemEmbarque &itemEmbarque() const { return m_itemEmbarque; }
    [[nodiscard]] qint64 quantidadeEstorno() const { return m_quantidadeEstorno; }
    [[nodiscard]] const QList<ItemEmbarque> &itensEmbarque() const { return m_itensEmbarque; }
    [[nodiscard]] const QList<qint64> &poroes() const;
    [[nodiscard]] const QList<qint64> &tiers() const;
    [[nodiscard]] bool unitLida() const { return m_unitLida; }

    // A card, or the back button with ESCOLHA, which clears the bay part of the form.
    Q_INVOKABLE void setDevolucaoColetaModo(int modo);
    // The bay, its sub-bays, the unit field; nothing of the vessel part nor the read codes.
    void limparCampos();

    // The vessel part. A picked vessel clears the choices below it at once, becomes the current one after the
    // delay, and has its holds loaded at once; a later pick cancels an earlier one still waiting.
    void setAtrasoEmbarque(std::chrono::milliseconds atraso) { m_timerEmbarque.setInterval(atraso); }
    void setSelectedEmbarque(const EmbarqueOperacao &embarque);
    [[nodiscard]] QCoro::Task<> getPoroes(EmbarqueOperacao embarque);
    void setSelectedPorao(qint64 porao);
    [[nodiscard]] QCoro::Task<> getTiers(qint64 porao);
    void setSelectedTier(qint64 tier);
    [[nodiscard]] QCoro::Task<> getItensEmbarque();
    void setSelectedItemEmbarque(const ItemEmbarque &item);
    void setSelectedQuantidadeEstorno(qint64 quantidade);

    // The confirmed codes of the unit field: the leftover's code stands in the field; a unit reversal's joins
    // the list unless read already.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);
    [[nodiscard]] QCoro::Task<> onEnterUnitEstornoUnitario(QString codigo);
    Q_INVOKABLE void removeUnit(const QString &codigo);
    // From the read-units sheet: removed at once, the balance recounted.
    Q_INVOKABLE void limparUnit(const QString &codigo);
    // From the read-codes box: removed once the clerk says yes.
    Q_INVOKABLE void perguntarRemocao(const QString &codigo);

    // "CONFIRMAR": the request of the mode; nothing while one is under way or the form is incomplete.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> confirmacao();
    // What each mode sends with the form as it stands.
    [[nodiscard]] DevolucaoColetaSubBloco coletaSobra() const;
    [[nodiscard]] DromikDevolucaoQuantidadeSubBlocoModel devolucaoQuantidade() const;
    [[nodiscard]] DevolucaoSubBlocoSequencia devolucaoSequencia() const;
    [[nodiscard]] EstornoUnitario estornoUnitario() const;
    // The chosen sub-bay (or bay) as the server has it after a leftover collection.
    [[nodiscard]] QCoro::Task<> updateDataBlocoSubBloco();

Q_SIGNALS:
    void changed();
    void focoNaUnit();

private:
    // The vessel part's loads raise `carregando` while they run.
    class Carga;

    [[nodiscard]] EstadoEstornoSobraSubBloco &estado() const;
    void ligarVaos();
    void ligarEmbarque();
    void blocoEscolhido();
    void subBlocoEscolhido(qint64 id);
    void limparItemEmbarque();
    void embarqueConfirmado();
    // The vessel the hold and tier loads ask for: the current one, else the one picked and still waiting.
    [[nodiscard]] qint64 idEmbarqueEscolhido() const;
    [[nodiscard]] QCoro::Task<QList<qint64>> listaQuantidades() const;
    [[nodiscard]] QCoro::Task<> ler(QString codigo);
    // The reading screen's variant: each code is the form's own, nothing goes to the server until the
    // confirm; an edit redraws the form.
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override { return ler(std::move(codigo)); }
    void aoEditarUnit() override { Q_EMIT changed(); }
    [[nodiscard]] QCoro::Task<> doPerguntarRemocao(QString codigo);
    [[nodiscard]] QCoro::Task<> enviar();
    [[nodiscard]] QCoro::Task<> doUpdateDataBlocoSubBloco(GuardaResposta guarda);
    [[nodiscard]] QString usuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    QPointer<EstadosDeTela> m_estados;
    mutable EstadoEstornoSobraSubBloco m_estadoProprio; // without the process's (a screen with no session)
    CadeiaSubBlocos *m_cadeia;
    TelaDeLeitura *m_tela;
    AcaoOcupada *m_envio; // a confirm's request, from its departure to its reply
    DropdownDe<EmbarqueOperacao> m_embarques;
    DropdownDe<qint64> m_poroes;
    DropdownDe<qint64> m_tiers;
    DropdownDe<ItemEmbarque> m_sequencias;
    DropdownDe<qint64> m_quantidades;
    QTimer m_timerEmbarque;

    ESTORNOCOLETAMODO m_modo = ESCOLHA;
    int m_cargas = 0;
    std::optional<Bloco> m_bloco;
    std::optional<Bloco> m_subBloco;
    bool m_unitLida = false;
    QStringList m_units;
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
    GeracaoEscolha m_escolhaVao; // the refresh after a leftover collection
    GeracaoEscolha m_escolhaEmbarque; // the holds
    GeracaoEscolha m_escolhaPorao; // the tiers
    GeracaoEscolha m_escolhaTier; // the loading items
};

} // namespace dromik
