#pragma once

#include "Interfaces/booking_item_consolidado_model.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class ConsolidacaoUnificadaModel;
class UiPort;

// A container of the delivery still missing some of its six photos on the server.
struct FotosFaltando {
    QString container;
    int fotosFaltando = 0;

    bool operator==(const FotosFaltando &) const = default;
};

// Closing the delivery (step 6): whether its containers are all registered and through their steps, what
// still blocks it, the containers not yet approved and the photos they lack, and the approval of each.
class ConsolidacaoUnificadaRemessa : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ConsolidacaoUnificadaModel")
    Q_PROPERTY(bool temItensPendentes READ temItensPendentes NOTIFY changed)
    Q_PROPERTY(bool remessaConfirmada READ remessaConfirmada NOTIFY changed)
    Q_PROPERTY(bool remessaProntaParaConfirmar READ remessaProntaParaConfirmar NOTIFY changed)

public:
    ConsolidacaoUnificadaRemessa(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo);
    ~ConsolidacaoUnificadaRemessa() override;

    // The registered containers not yet approved.
    [[nodiscard]] QList<BookingItemConsolidadoModel> itensPendentes() const;
    [[nodiscard]] bool temItensPendentes() const { return !itensPendentes().isEmpty(); }
    [[nodiscard]] bool remessaProntaParaConfirmar() const;
    [[nodiscard]] bool remessaConfirmada() const;
    [[nodiscard]] QStringList pendenciasRemessa() const;
    [[nodiscard]] QList<FotosFaltando> containersComFotosFaltando() const;
    // Approves every container not yet approved, one request at a time; "OK", "Erro" or why it did not start.
    [[nodiscard]] QCoro::Task<QString> finalizarRemessa();

Q_SIGNALS:
    // Relayed from the model: every change of the wizard may be one of the delivery.
    void changed();

private:
    Api &m_api;
    UiPort *m_ui;
    ConsolidacaoUnificadaModel *m_modelo;
};

} // namespace dromik
