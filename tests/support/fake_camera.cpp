/*
 * Logs each request first, settles its answer, then waits at the gate if there is one.
 */
#include "fake_camera.h"

#include "portao.h"
#include "proxima_resposta.h"

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace dromik::testing {

QCoro::Task<Camera::Permissao> FakeCamera::pedirPermissao()
{
    pedidos << u"permissao"_s;
    // Copied before the wait: changing permissao while the gate is shut leaves this answer as it
    // was.
    const Permissao resposta = permissao;
    if (portao)
        co_await qCoro(portao, &Portao::aberto);
    co_return resposta;
}

QCoro::Task<std::optional<QByteArray>> FakeCamera::fotografar(Lado lado)
{
    pedidos << (lado == Lado::Frontal ? u"fotografar frontal"_s : u"fotografar traseira"_s);
    std::optional<QByteArray> foto;
    // Without a camera the queued pictures are left for later calls.
    if (temCamera)
        foto = proximaResposta(fotos);
    if (portao)
        co_await qCoro(portao, &Portao::aberto);
    co_return foto;
}

} // namespace dromik::testing
