#pragma once

#include "Interfaces/coletar_unit_buffer.h"
#include "Interfaces/limpar_buffer.h"

#include <QCoroTask>
#include <QString>

namespace dromik {

class Api;

// The automatic receiving controller (RecebimentoAutomatico): units collected into the buffer positions of
// a block section, then released into a lot. A section is named by its block's id and its sequence number.
// The results are the server's texts, which the callers compare with theirs ("OK", "FINALIZADO", "Buffer
// liberado", "buffer limpado"). Made and owned by Api (Api::recebimentoAutomatico()).
class ApiRecebimentoAutomatico
{
public:
    explicit ApiRecebimentoAutomatico(Api &api)
        : m_api(api)
    { }

    // A question sent as a PUT.
    [[nodiscard]] QCoro::Task<QString> getQuadraFinalizada(qint64 idBloco, qint64 sequenciaQuadra);
    [[nodiscard]] QCoro::Task<QString> coletarUnitBufferIn(ColetarUnitBuffer coleta);
    // Status 200 is "OK" whatever the reply says.
    [[nodiscard]] QCoro::Task<QString> resetarBuffer(qint64 idBloco, qint64 sequenciaQuadra, QString usuario);
    [[nodiscard]] QCoro::Task<QString> finalizarBufferIn(qint64 idBloco, qint64 sequenciaQuadra, qint64 idLote,
                                                         QString usuario);
    [[nodiscard]] QCoro::Task<QString> putLimparBufferIn(LimparBuffer limpeza);

private:
    Api &m_api;
};

} // namespace dromik
