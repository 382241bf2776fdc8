/*
 * Carries the buffer work of a block section to the receiving service, one PUT for each call:
 * collecting a unit, asking whether the section is finished, and releasing, resetting or clearing
 * the buffer. Each method builds its request, then awaits the shared Api, so that object must
 * outlive the running coroutine. Collecting and resetting read the reply themselves; the other
 * calls leave it to Api::textoDoServidor. No order between the calls is checked here.
 */
#include "api_recebimento_automatico.h"

#include "api.h"
#include "leitura_resposta.h"
#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Block 12 with sequence 3 gives idBloco=12 and sequenciaQuadra=3; the reset and the release
// append their own parameters after these two.
Consulta secao(qint64 idBloco, qint64 sequenciaQuadra)
{
    return {{u"idBloco"_s, QString::number(idBloco)}, {u"sequenciaQuadra"_s, QString::number(sequenciaQuadra)}};
}

QString erroColeta()
{
    return tr3(u"Erro ao coletar unit"_s, u"Error al recolectar la unit"_s, u"Error collecting unit"_s);
}

} // namespace

QCoro::Task<QString> ApiRecebimentoAutomatico::getQuadraFinalizada(qint64 idBloco, qint64 sequenciaQuadra)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/RecebimentoAutomatico/IsFinalizado"_s,
                                      secao(idBloco, sequenciaQuadra));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoAutomatico::coletarUnitBufferIn(ColetarUnitBuffer coleta)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/RecebimentoAutomatico/ColetarUnit"_s,
                                      {}, corpo::registro(coleta));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Only a missing reply is caught here: an error status goes on to the line below and its body
    // is returned just like a success. The localized text steps in when the failure brings no
    // message, so the caller still has something to show.
    if (!r.temResposta())
        co_return r.mensagemFalha.isEmpty() ? erroColeta() : r.mensagemFalha;
    co_return resposta::texto(r.corpo);
}

QCoro::Task<QString> ApiRecebimentoAutomatico::resetarBuffer(qint64 idBloco, qint64 sequenciaQuadra, QString usuario)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/RecebimentoAutomatico/ResetaBuffer"_s,
                                      secao(idBloco, sequenciaQuadra) << qMakePair(u"usuario"_s, usuario));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.temResposta())
        co_return r.mensagemFalha;
    // Any other success status, 204 for instance, falls through to the reply's own text.
    if (r.sucesso() && r.status == 200)
        co_return u"OK"_s;
    co_return resposta::texto(r.corpo);
}

QCoro::Task<QString> ApiRecebimentoAutomatico::finalizarBufferIn(qint64 idBloco, qint64 sequenciaQuadra, qint64 idLote,
                                                                 QString usuario)
{
    // The server takes the lot last.
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/RecebimentoAutomatico/LiberaBuffer"_s,
                           secao(idBloco, sequenciaQuadra)
                               << qMakePair(u"usuario"_s, usuario) << qMakePair(u"idLote"_s, QString::number(idLote)));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoAutomatico::putLimparBufferIn(LimparBuffer limpeza)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/RecebimentoAutomatico/LimpaBuffer"_s,
                                      {}, corpo::registro(limpeza));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

} // namespace dromik
