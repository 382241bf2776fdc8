#pragma once

#include "Interfaces/porao_info.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class EstadoEmbarque;
class UiPort;

// The holds and tiers of the sequence loading screen's operation, with the summaries the server may give
// with them, and the figures of the chosen hold and tier: the gang's code, the hold's total and balance, the
// tier's total and balance. The lists live in the shared loading state.
class ResumoPoraoTier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the sequence loading screen")
    Q_PROPERTY(QString textoTerno READ textoTerno NOTIFY changed)
    Q_PROPERTY(QString textoTotalPorao READ textoTotalPorao NOTIFY changed)
    Q_PROPERTY(QString textoSaldoPorao READ textoSaldoPorao NOTIFY changed)
    Q_PROPERTY(QString textoTotalTier READ textoTotalTier NOTIFY changed)
    Q_PROPERTY(QString textoSaldoTier READ textoSaldoTier NOTIFY changed)

public:
    ResumoPoraoTier(Api &api, EstadoEmbarque *estado, UiPort *ui, QObject *parent);

    [[nodiscard]] const PoraoInfo &poraoInfoSelecionado() const { return m_poraoInfoSelecionado; }
    [[nodiscard]] const TierInfo &tierInfoSelecionado() const { return m_tierInfoSelecionado; }
    [[nodiscard]] QString textoTerno() const { return m_textoTerno; }
    [[nodiscard]] QString textoTotalPorao() const { return m_textoTotalPorao; }
    [[nodiscard]] QString textoSaldoPorao() const { return m_textoSaldoPorao; }
    [[nodiscard]] QString textoTotalTier() const { return m_textoTotalTier; }
    [[nodiscard]] QString textoSaldoTier() const { return m_textoSaldoTier; }

    // `porao` none: the holds of operation `idEmbarque`; else the tiers of that hold. An answer of an
    // unexpected shape leaves the lists as they were and the clerk is told.
    [[nodiscard]] QCoro::Task<> carregar(qint64 idEmbarque, std::optional<qint64> porao, GuardaResposta guarda);

    // None of these notifies: the screen notifies its whole change, the figures with it.
    // A hold chosen: no tier figures; with `comResumo`, the hold's from the last summaries.
    void escolherPorao(qint64 porao, bool comResumo);
    // A tier chosen; with `comResumo`, its figures from the last summaries.
    void escolherTier(qint64 tier, bool comResumo);
    void limpar();

Q_SIGNALS:
    void changed();

private:
    Api &m_api;
    EstadoEmbarque *m_estado;
    UiPort *m_ui;
    PoraoInfo m_poraoInfoSelecionado;
    TierInfo m_tierInfoSelecionado;
    QString m_textoTerno;
    QString m_textoTotalPorao;
    QString m_textoSaldoPorao;
    QString m_textoTotalTier;
    QString m_textoSaldoTier;
};

} // namespace dromik
