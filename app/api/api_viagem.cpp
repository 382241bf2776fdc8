/*
 * Asks the back end for trips, a trip's invoices and the transport modes, and registers gate times
 * by plate. Each request is built from a verb, a service's base address and a literal path, then
 * handed to an Api helper that sends it. The trip and invoice lists go through listaOuVazia, so a
 * failed call comes back as falha() and can be told from a successful reply without rows. The two
 * gate registrations share registrarDataPortaria and return a text. Nothing is kept between calls,
 * so asking twice sends two requests.
 */
#include "api_viagem.h"

#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<Carregado<QList<ModalModel>>> ApiViagem::getModais()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Modal"_s);
    // The modes are asked for on every gate and receiving screen; their failure is not worth a log line.
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    // enviarSemRegistro hands back the raw response, so the check that listaOuVazia makes for the
    // other lists is written out here: no reply, or a status outside 200-299, gives falha() and
    // not a plain empty list.
    if (!r.sucesso())
        co_return Carregado<QList<ModalModel>>::falha();
    co_return resposta::lista<ModalModel>(r.corpo);
}

QCoro::Task<Carregado<QList<Viagem>>> ApiViagem::ViagemGetNaoPossuiDataFinalSemNF()
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Viagem/ViagemGetNaoPossuiDataFinalSemNF"_s);
    co_return co_await m_api.listaOuVazia<Viagem>(std::move(req));
}

QCoro::Task<Carregado<QList<Viagem>>> ApiViagem::ViagemGetPossuiDataInicialNaoPossuiDataFinal()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/Viagem/ViagemGetPossuiDataInicialNaoPossuiDataFinal"_s);
    co_return co_await m_api.listaOuVazia<Viagem>(std::move(req));
}

QCoro::Task<Carregado<QList<Viagem>>> ApiViagem::ViagemGetComAgendamentoRodo()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Viagem/ViagemGetComAgendamentoRodo"_s);
    co_return co_await m_api.listaOuVazia<Viagem>(std::move(req));
}

QCoro::Task<Carregado<QList<Viagem>>> ApiViagem::ViagemGetByModalNaoPossuiDataFinalsemNF(qint64 idmodal)
{
    // The id travels as decimal text, so 3 becomes idmodal=3. The choice of trips is left to the
    // server; the list is not filtered again here.
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNF"_s,
                           {{u"idmodal"_s, QString::number(idmodal)}});
    co_return co_await m_api.listaOuVazia<Viagem>(std::move(req));
}

// The path says "GateIn" where the method's name says "Gatein".
QCoro::Task<Carregado<QList<Viagem>>> ApiViagem::ViagemGetByModalNaoPossuiDataFinalsemNFGatein(qint64 idmodal)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNFGateIn"_s,
                                      {{u"idmodal"_s, QString::number(idmodal)}});
    co_return co_await m_api.listaOuVazia<Viagem>(std::move(req));
}

QCoro::Task<Carregado<QList<Nfxml>>> ApiViagem::nfxmlGetByViagem(qint64 idViagem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/NfxmlGetByViagem"_s,
                                      {{u"idViagem"_s, QString::number(idViagem)}});
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<Carregado<QList<Nfxml>>> ApiViagem::nfxmlGetByViagemSimp(qint64 idViagem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/NfxmlGetByViagemSimplificado"_s,
                                      {{u"idViagem"_s, QString::number(idViagem)}});
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

// Differs from the exit registration only in the path and in the key of the time, since each
// endpoint has its own name for that parameter.
QCoro::Task<QString> ApiViagem::RegistrarDataEntradaPortariaNfxml(QString dataEntradaPortaria, QString placa,
                                                                  qint64 idViagem)
{
    co_return co_await registrarDataPortaria(u"/api/Nfxml/RegistrarDataEntradaPortariaNfxml"_s,
                                             u"dataEntradaPortaria"_s, std::move(dataEntradaPortaria), std::move(placa),
                                             idViagem);
}

QCoro::Task<QString> ApiViagem::RegistrarDataSaidaPortariaNfxml(QString dataSaidaPortaria, QString placa,
                                                                qint64 idViagem)
{
    co_return co_await registrarDataPortaria(u"/api/Nfxml/RegistrarDataSaidaPortariaNfxml"_s, u"dataSaidaPortaria"_s,
                                             std::move(dataSaidaPortaria), std::move(placa), idViagem);
}

// Everything, the time included, travels in the query; there is no body. "force" is always false.
QCoro::Task<QString> ApiViagem::registrarDataPortaria(QString caminho, QString chaveData, QString data, QString placa,
                                                      qint64 idViagem)
{
    // The values are form-encoded when the address is built: a time of 08:30 goes out as 08%3A30,
    // and the plus sign of a time offset as %2B, because a bare plus would be read as a blank.
    Requisicao req = m_api.requisicao(
        "PUT", m_api.wmsRecebimentoCrud(), caminho,
        {{chaveData, data}, {u"placa"_s, placa}, {u"idViagem"_s, QString::number(idViagem)}, {u"force"_s, u"false"_s}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

} // namespace dromik
