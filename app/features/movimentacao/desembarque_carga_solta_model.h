#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/desembarque_importacao.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "components/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The discharge of imported break-bulk cargo into a bay and sub-bay: the import voyage, one of its
// consignments (whose invoice tells how much is left to discharge), the bay, the sub-bay and the truck's
// plates. Each confirm posts one quantity and lowers the balance; the discharge that brings it to zero also
// registers the consignment's discharge with the planner, and the form starts over under the same voyage.
class DesembarqueCargaSoltaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *remessaDropdown READ remessaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *vaoDropdown READ vaoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subVaoDropdown READ subVaoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    Q_PROPERTY(QString produto READ produto NOTIFY changed)
    Q_PROPERTY(QString quantidade READ quantidade WRITE setQuantidade NOTIFY changed)
    Q_PROPERTY(QString saldo READ saldo NOTIFY changed)
    Q_PROPERTY(bool temSubVaos READ temSubVaos NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)

public:
    // The lists ask the planner for one page of this size, and only the first.
    static constexpr qint64 tamanhoPagina = 10;

    explicit DesembarqueCargaSoltaModel(QObject *parent = nullptr);
    explicit DesembarqueCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *remessaDropdown() const { return m_remessas.controlador(); }
    [[nodiscard]] DropdownBusca *vaoDropdown() const { return m_vaos.controlador(); }
    [[nodiscard]] DropdownBusca *subVaoDropdown() const { return m_subVaosDropdown.controlador(); }
    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] QString produto() const { return m_produto; }
    [[nodiscard]] QString quantidade() const { return m_quantidade; }
    Q_INVOKABLE void setQuantidade(const QString &quantidade);
    [[nodiscard]] QString saldo() const { return m_saldo; }
    [[nodiscard]] bool temSubVaos() const { return !m_subvaos.isEmpty(); }
    // Up while the discharge itself is posted, not during the registration that may follow.
    [[nodiscard]] bool processando() const;

    [[nodiscard]] const std::optional<ViagemOperacaoSimplificada> &selectedEmbarque() const
    {
        return m_selectedEmbarque;
    }
    [[nodiscard]] const std::optional<RemessaImportacao> &selectedRemessa() const { return m_selectedRemessa; }
    [[nodiscard]] const std::optional<NfxmlComUnits> &nfxmlComUnits() const { return m_nfxmlComUnits; }
    [[nodiscard]] const PlacasSemirreboqueEmbarque &selectedPlacaSemirreboque() const
    {
        return m_selectedPlacaSemirreboque;
    }
    [[nodiscard]] const Bloco &selectedBloco() const { return m_selectedBloco; }
    [[nodiscard]] const Bloco &selectedSubBloco() const { return m_selectedSubBloco; }
    [[nodiscard]] const QList<Bloco> &subvaos() const { return m_subvaos; }

    // The choices, as the drop-downs make them; nothing given changes nothing.
    void setSelectedEmbarque(const std::optional<ViagemOperacaoSimplificada> &viagem);
    [[nodiscard]] QCoro::Task<> setSelectedRemessa(std::optional<RemessaImportacao> remessa);
    void setSelectedPlacaSemirreboque(const std::optional<PlacasSemirreboqueEmbarque> &placa);
    void setBloco(const Bloco &bloco);
    [[nodiscard]] QCoro::Task<> getSubvaos(qint64 idBloco);
    void setSubBloco(const Bloco &subBloco, bool isFirstSubBloco);

    // The confirm button.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits: completes once the press was handled.
    [[nodiscard]] QCoro::Task<> confirmarEAguardar();

    // The request as the form stands.
    [[nodiscard]] DesembarqueImportacao desembarque() const;

Q_SIGNALS:
    void changed();

private:
    void ligarDropdowns();
    [[nodiscard]] bool faltamDados() const;
    [[nodiscard]] QCoro::Task<> Confirmar();
    [[nodiscard]] QCoro::Task<> registrarDescarga(qint64 idRemessa);
    // After the consignment's discharge is registered: everything but the voyage starts over.
    void reiniciarFormulario();
    // The consignment and what hangs on it: invoice, texts, bay, sub-bay and the sub-bay list.
    void esquecerRemessa();
    void esquecerSubVaos();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_envio;

    DropdownDe<ViagemOperacaoSimplificada> m_viagens;
    DropdownDe<RemessaImportacao> m_remessas;
    DropdownDe<Bloco> m_vaos;
    DropdownDe<Bloco> m_subVaosDropdown;
    DropdownDe<PlacasSemirreboqueEmbarque> m_placas;

    std::optional<ViagemOperacaoSimplificada> m_selectedEmbarque;
    std::optional<RemessaImportacao> m_selectedRemessa;
    std::optional<NfxmlComUnits> m_nfxmlComUnits;
    PlacasSemirreboqueEmbarque m_selectedPlacaSemirreboque;
    Bloco m_selectedBloco = Bloco::vazio;
    Bloco m_selectedSubBloco = Bloco::vazio;
    QList<Bloco> m_subvaos;
    QString m_produto;
    QString m_quantidade;
    QString m_saldo;
    GeracaoEscolha m_escolhaRemessa; // the consignment: its invoice and its registration
    GeracaoEscolha m_escolhaVao; // the bay: its sub-bays
};

} // namespace dromik
