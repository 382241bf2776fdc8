#pragma once

#include "Interfaces/booking_item.h"
#include "Interfaces/booking_item_consolidado_model.h"
#include "Interfaces/confirmar_estufagem_request.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class ConsolidacaoUnificadaModel;
class UiPort;

// The wizard's steps 1 to 6 for the chosen container: which is done on the server, which was changed here
// since, which card is open and which may be confirmed, and the confirmation of one step on the back end.
class ConsolidacaoUnificadaEtapas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ConsolidacaoUnificadaModel")
    Q_PROPERTY(int etapaAberta READ etapaAberta NOTIFY changed)

public:
    static inline const QString chaveAprovador = QStringLiteral("func-aprovador-consolidado-unificado");

    // The local time now, to the microsecond.
    using Relogio = std::function<IsoDateTime()>;

    ConsolidacaoUnificadaEtapas(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo);
    ~ConsolidacaoUnificadaEtapas() override;

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }
    [[nodiscard]] static IsoDateTime agoraLocal();

    [[nodiscard]] int etapaAberta() const { return m_etapaAberta; }
    [[nodiscard]] const QSet<int> &etapasConcluidas() const { return m_concluidas; }
    [[nodiscard]] const QSet<int> &etapasAlteradas() const { return m_alteradas; }

    // --- the rules of a step, for any item of the line
    [[nodiscard]] bool itemEtapaCompleta(const BookingItemConsolidadoModel &item, int n) const;
    [[nodiscard]] bool itemComEtapasOperacionaisCompletas(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] int etapasPendentesDoItem(const BookingItemConsolidadoModel &item) const;

    // --- the chosen container's steps
    // The steps done on the server, read again from the chosen item and its full record.
    void recalcularEtapasSelecionadas();
    [[nodiscard]] int proximaEtapaPendente() const;
    Q_INVOKABLE [[nodiscard]] bool etapaConcluida(int n) const;
    Q_INVOKABLE [[nodiscard]] bool temAlteracaoLocal(int n) const { return m_alteradas.contains(n); }
    [[nodiscard]] bool fotosPreviasOk() const;
    [[nodiscard]] bool fotosCargaOk() const;
    [[nodiscard]] bool selladoOk() const;
    Q_INVOKABLE [[nodiscard]] bool etapaValida(int n) const;

    // Step n edited here: changed, and no longer done (nor is the closing) until it is confirmed again.
    void marcarAlteracaoLocal(int n);
    // Step n confirmed: done, and every card closed.
    void concluir(int n);
    // No step done or changed.
    void limpar();
    // Opens card n, 0 for none.
    void abrir(int n) { m_etapaAberta = n; }
    // A tap on card n: opens it, or closes it when it was open.
    Q_INVOKABLE void setEtapaAberta(int n);

    // --- the confirmation on the back end
    [[nodiscard]] QCoro::Task<> confirmarEtapa(int n);
    [[nodiscard]] QCoro::Task<QString> salvarEtapaBookingItem(int n);
    // The step's request as the wizard stands; step 3's stuffing date comes later, from the server's record.
    [[nodiscard]] ConfirmarEstufagemRequest montarConfirmarEstufagemEtapa(int n) const;
    // Step 3's stuffing date: the one the server holds, else now.
    [[nodiscard]] QString dataEstufagem(const BookingItem &registro) const;
    [[nodiscard]] std::optional<FotosConfirmacaoEstufagem> fotosConfirmacaoPorEtapa(int n) const;

Q_SIGNALS:
    // Relayed from the model: every change of the wizard may be one of its steps.
    void changed();

private:
    Api &m_api;
    UiPort *m_ui;
    ConsolidacaoUnificadaModel *m_modelo;
    Relogio m_relogio = &ConsolidacaoUnificadaEtapas::agoraLocal;
    int m_etapaAberta = 1;
    QSet<int> m_concluidas;
    QSet<int> m_alteradas;
};

} // namespace dromik
