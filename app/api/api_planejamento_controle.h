#pragma once

#include "Interfaces/nfmanual.h"
#include "Interfaces/sugestao_sub_vao.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace dromik {

class Api;

// The answer to the confirmation of a planned receiving. Only `confirmado` tells that the server took it:
// the text of a success may be empty, and so may an error body.
struct ConfirmacaoRecebimentoPlanejado {
    bool confirmado = false; // a 2xx status
    QString texto; // the server's text, or why it was not confirmed

    friend bool operator==(const ConfirmacaoRecebimentoPlanejado &, const ConfirmacaoRecebimentoPlanejado &) = default;
};

// The planned-receiving controller (PlanejamentoControle) of the receiving read service: the customers,
// plates and invoices pending at gate-in, the sub-bays suggested for an invoice, and the confirmation.
// Made and owned by Api (Api::planejamentoControle()).
class ApiPlanejamentoControle
{
public:
    explicit ApiPlanejamentoControle(Api &api)
        : m_api(api)
    { }

    // The pickers' pages: `offset` items already shown, `size` items a page (20 when below 1).
    [[nodiscard]] QCoro::Task<Carregado<QList<ClienteNotaPendente>>>
    CarregarClientesNotasPendentes(QString input, qint64 offset, qint64 size);
    [[nodiscard]] QCoro::Task<Carregado<QList<PlacaNotaPendente>>>
    CarregarPlacasNotasPendentes(qint64 idcliente, QString input, qint64 offset, qint64 size);
    // An empty plate is not sent.
    [[nodiscard]] QCoro::Task<Carregado<QList<NfPlanejadaGateIn>>>
    CarregarNfPlanejadasGateIn(qint64 idcliente, QString placa, QString input, qint64 offset, qint64 size);
    [[nodiscard]] QCoro::Task<Carregado<QList<SugestaoSubVao>>> CarregarSugestaoSubVao(qint64 idnfxml);
    [[nodiscard]] QCoro::Task<ConfirmacaoRecebimentoPlanejado>
    ConfirmarRecebimentoPlanejado(qint64 idnfxml, qint64 idsubvao, qint64 qtd);

private:
    Api &m_api;
};

} // namespace dromik
