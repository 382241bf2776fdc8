#pragma once

#include "Interfaces/booking_consolidado.h"
#include "Interfaces/booking_item.h"
#include "Interfaces/booking_item_consolidado_model.h"
#include "consolidacao_unificada_container.h"
#include "consolidacao_unificada_etapas.h"
#include "consolidacao_unificada_fotos.h"
#include "consolidacao_unificada_remessa.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/guarda_resposta.h"
#include "utils/temporizador.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace dromik {

class Api;
struct Servicos;

// The unified consolidation wizard: a delivery line of the plan, its container items refreshed silently
// every 5 s and the container chosen with its full record, over its parts: the container's form (number,
// tare, gross weight, seal and the registration of a new number), its six photos, the steps 1 to 5
// confirmed on the back end one at a time, and the closing of the delivery. Every change of any of them is
// told once, by `changed`, which each part relays for its own properties.
class ConsolidacaoUnificadaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    Q_PROPERTY(bool atualizando READ atualizando NOTIFY changed)
    Q_PROPERTY(int containersCadastrados READ containersCadastrados NOTIFY changed)
    Q_PROPERTY(dromik::ConsolidacaoUnificadaContainer *container READ container CONSTANT)
    Q_PROPERTY(dromik::ConsolidacaoUnificadaFotos *fotos READ fotos CONSTANT)
    Q_PROPERTY(dromik::ConsolidacaoUnificadaEtapas *etapas READ etapas CONSTANT)
    Q_PROPERTY(dromik::ConsolidacaoUnificadaRemessa *remessa READ remessa CONSTANT)
    // The steps' and the closing's sends, one at a time: the wizard's fields and lists are held while one is out.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    static constexpr auto periodoRefresh = std::chrono::seconds(5);

    explicit ConsolidacaoUnificadaModel(QObject *parent = nullptr);
    explicit ConsolidacaoUnificadaModel(const Servicos &servicos, QObject *parent = nullptr);
    ~ConsolidacaoUnificadaModel() override;

    void setTemporizador(std::unique_ptr<Temporizador> temporizador);

    // --- the parts
    [[nodiscard]] ConsolidacaoUnificadaContainer *container() const { return m_container; }
    [[nodiscard]] ConsolidacaoUnificadaFotos *fotos() const { return m_fotos; }
    [[nodiscard]] ConsolidacaoUnificadaEtapas *etapas() const { return m_etapas; }
    [[nodiscard]] ConsolidacaoUnificadaRemessa *remessa() const { return m_remessa; }
    // The runner whose busy flag is `carregando`, for the parts' sends.
    [[nodiscard]] AcaoOcupada *acao() const { return m_acao; }
    [[nodiscard]] AcaoOcupada *envio() const { return m_envio; }

    // --- state
    [[nodiscard]] bool carregando() const;
    [[nodiscard]] bool atualizando() const;
    [[nodiscard]] bool modeloAtivo() const { return m_modeloAtivo; }
    [[nodiscard]] const std::optional<BookingConsolidado> &bookingSelecionado() const { return m_booking; }
    [[nodiscard]] const std::optional<BookingItemConsolidadoModel> &itemSelecionado() const { return m_item; }
    [[nodiscard]] const std::optional<BookingItem> &bookingItemCompleto() const { return m_completo; }
    [[nodiscard]] const QList<BookingItemConsolidadoModel> &itens() const { return m_itens; }
    // Both drop-downs show nothing chosen whenever this changes.
    [[nodiscard]] int tokenReset() const { return m_tokenReset; }

    // --- derived values
    // The line's items that hold a container number.
    [[nodiscard]] QList<BookingItemConsolidadoModel> itensOperacao() const;
    [[nodiscard]] int containersCadastrados() const;
    [[nodiscard]] QString containerDoItem(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] bool possuiContainerAssociado(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] bool itemSelecionadoPossuiContainerAssociado() const;
    // Units per container: the chosen item's, else the line's.
    [[nodiscard]] qint64 quantidade() const;

    // --- line, items, refresh
    void setBooking(std::optional<BookingConsolidado> linha);
    [[nodiscard]] QCoro::Task<> escolherBooking(std::optional<BookingConsolidado> linha);
    [[nodiscard]] QCoro::Task<> carregarItens(qint64 idBooking, qint64 idSubVao, bool silencioso = false);
    [[nodiscard]] QCoro::Task<> atualizarDadosServidor();

    // --- the chosen container
    [[nodiscard]] QCoro::Task<> setItem(std::optional<BookingItemConsolidadoModel> item);
    // The full record of item `id`; nothing when it is not found or does not read, marked as failed when the
    // lookup failed (which says nothing of whether it is there).
    [[nodiscard]] QCoro::Task<Carregado<std::optional<BookingItem>>> buscarBookingItemCompleto(qint64 id);
    // The chosen item's full record read again.
    [[nodiscard]] QCoro::Task<> recarregarItemCompleto();
    // The number typed is no longer the chosen container's: the item, its full record and its photos go.
    void soltarItem();

    Q_INVOKABLE void limparTudo();
    Q_INVOKABLE void disposeModel();
    // Tells every binding of the wizard that its state changed.
    void notificar() { Q_EMIT changed(); }

    [[nodiscard]] static QString textoSucesso();
    [[nodiscard]] static QString textoSemBooking();
    [[nodiscard]] static QString textoItemNaoLocalizado();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> recarregarDoServidor();
    void manterItemSelecionadoAtualizado();
    void limparContainerItemEFotos();
    void iniciarRefresh();
    void pararRefresh();

    Api &m_api;
    AcaoOcupada *m_acao; // its busy flag is `carregando`
    AcaoOcupada *m_envio; // a step or the closing on its way
    AcaoOcupada *m_atualizacao; // one refresh from the server at a time
    std::unique_ptr<Temporizador> m_temporizador;
    GeracaoEscolha m_linha; // each line choice: an items answer for another line is dropped
    ConsolidacaoUnificadaContainer *m_container;
    ConsolidacaoUnificadaFotos *m_fotos;
    ConsolidacaoUnificadaEtapas *m_etapas;
    ConsolidacaoUnificadaRemessa *m_remessa;

    std::optional<BookingConsolidado> m_booking;
    std::optional<BookingItemConsolidadoModel> m_item;
    std::optional<BookingItem> m_completo;
    QList<BookingItemConsolidadoModel> m_itens;
    int m_tokenReset = 0;
    bool m_modeloAtivo = true;
};

} // namespace dromik
