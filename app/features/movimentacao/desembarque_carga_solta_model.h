#pragma once

#include "Interfaces/desembarque_importacao.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "components/controles/dropdown_de.h"
#include "destino_da_descarga.h"
#include "saldo_da_remessa.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class EstadoCarga;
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
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    Q_PROPERTY(QString produto READ produto NOTIFY changed)
    Q_PROPERTY(QString quantidade READ quantidade WRITE setQuantidade NOTIFY changed)
    Q_PROPERTY(QString saldo READ saldo NOTIFY changed)
    // The consignment's invoice, which gives the balance, on its way or failed to load: the confirmation waits.
    Q_PROPERTY(dromik::EstadoCarga *cargaSaldo READ cargaSaldo CONSTANT)
    // The bay and sub-bay the cargo goes into.
    Q_PROPERTY(dromik::DestinoDaDescarga *destino READ destino CONSTANT)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While the discharge is posted, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    // The lists ask the planner for one page of this size, and only the first.
    static constexpr qint64 tamanhoPagina = 10;

    explicit DesembarqueCargaSoltaModel(QObject *parent = nullptr);
    explicit DesembarqueCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *remessaDropdown() const { return m_remessas.controlador(); }
    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] QString produto() const { return m_produto; }
    [[nodiscard]] QString quantidade() const { return m_quantidade; }
    Q_INVOKABLE void setQuantidade(const QString &quantidade);
    [[nodiscard]] QString saldo() const { return m_saldo; }
    [[nodiscard]] DestinoDaDescarga *destino() const { return m_destino; }
    [[nodiscard]] EstadoCarga *cargaSaldo() const { return m_saldoDaRemessa->carga(); }
    // Up while the discharge itself is posted, not during the registration that may follow.
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_envio; }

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

    // The choices, as the drop-downs make them; nothing given changes nothing.
    void setSelectedEmbarque(const std::optional<ViagemOperacaoSimplificada> &viagem);
    [[nodiscard]] QCoro::Task<> setSelectedRemessa(std::optional<RemessaImportacao> remessa);
    void setSelectedPlacaSemirreboque(const std::optional<PlacasSemirreboqueEmbarque> &placa);

    // The confirm button.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits: completes once the press was handled.
    [[nodiscard]] QCoro::Task<> confirmarEAguardar();

Q_SIGNALS:
    void changed();

private:
    void ligarDropdowns();
    [[nodiscard]] bool faltamDados() const;
    // The request of a press, for the quantity read from the field.
    [[nodiscard]] DesembarqueImportacao desembarque(qint64 quantidade) const;
    [[nodiscard]] QCoro::Task<> Confirmar();
    // After the consignment's discharge is registered: everything but the voyage starts over.
    void reiniciarFormulario();
    // The consignment and what hangs on it: invoice, texts, bay, sub-bay and the sub-bay list.
    void esquecerRemessa();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_envio;
    SaldoDaRemessa *m_saldoDaRemessa;

    DropdownDe<ViagemOperacaoSimplificada> m_viagens;
    DropdownDe<RemessaImportacao> m_remessas;
    DropdownDe<PlacasSemirreboqueEmbarque> m_placas;
    DestinoDaDescarga *m_destino;

    std::optional<ViagemOperacaoSimplificada> m_selectedEmbarque;
    std::optional<RemessaImportacao> m_selectedRemessa;
    std::optional<NfxmlComUnits> m_nfxmlComUnits;
    PlacasSemirreboqueEmbarque m_selectedPlacaSemirreboque;
    QString m_produto;
    QString m_quantidade;
    QString m_saldo;
    GeracaoEscolha m_escolhaRemessa; // the consignment: its invoice and its registration
};

} // namespace dromik
