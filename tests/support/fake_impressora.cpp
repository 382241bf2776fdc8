/*
 * Records a job and picks its outcome before any wait, so jobs held together keep their outcomes
 * in the order asked.
 */
#include "fake_impressora.h"

#include "portao.h"
#include "proxima_resposta.h"

#include <QCoroSignal>

namespace dromik::testing {

QCoro::Task<> FakeImpressora::imprimir(QString trabalho, DocumentoImpresso documento)
{
    trabalhos << Trabalho{trabalho, std::move(documento)};
    const std::optional<QString> falha = proximaResposta(falhas);
    if (portao)
        co_await qCoro(portao, &Portao::aberto);
    // Thrown after the gate, so it reaches whoever awaits the job.
    if (falha)
        throw FalhaDeImpressao(falha->toStdString());
}

} // namespace dromik::testing
