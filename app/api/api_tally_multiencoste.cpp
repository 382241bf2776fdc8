/*
 * Serves the multi-berth tally by sending each operation to its endpoint and shaping what comes
 * back. Berthing, stoppage and occurrence writes pass the response on for the caller to inspect,
 * whereas both positioning writes meet in enviarPosicionamento, which builds the body, picks the
 * verb and reduces the outcome to text. The lookups of a positioning and of an open stoppage keep
 * "there is none" apart from "the call failed". Nothing is kept between calls except the Api
 * reference, which must outlive the pending tasks.
 */
#include "api_tally_multiencoste.h"

#include "Interfaces/motivo_paralisacao.h"
#include "api.h"
#include "formas_de_chamada.h"
#include "itens_da_resposta.h"
#include "localization/tr3.h"
#include "regras_status.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The flat body of the positioning writes: the ids of the person responsible and of the crew, the machine
// counts under lower-case keys.
Json corpoDoPosicionamento(const PosicionamentoMultiencosteModel &p, bool comId)
{
    // Each pointer-like member is tested before the id inside it, and all four tests come before
    // the dereferences further down. The throw leaves no half-built body behind.
    if (!p.responsavel || !p.responsavel->id || !p.equipe || !p.equipe->id)
        throw std::invalid_argument("a positioning is sent with the ids of its person responsible and its crew");
    Json corpo = Json::object();
    // A new positioning is sent without the key altogether, not with a null id; only an update
    // names the record it changes.
    if (comId)
        corpo["id"] = record::toJsonValue(p.id);
    corpo["idviagem"] = record::toJsonValue(p.idviagem);
    // Both ids were checked at the top, so they are dereferenced directly, while the remaining
    // fields go through toJsonValue.
    corpo["idresponsavel"] = *p.responsavel->id;
    corpo["idequipe"] = *p.equipe->id;
    corpo["dtposicionamento"] = record::toJsonValue(p.dtposicionamento);
    corpo["qtdauxiliar"] = record::toJsonValue(p.qtdauxiliar);
    corpo["qtdmaq09t"] = record::toJsonValue(p.qtdmaQ09T);
    corpo["qtdmaq16t"] = record::toJsonValue(p.qtdmaQ16T);
    corpo["vistoriador"] = record::toJsonValue(p.vistoriador);
    corpo["usuario"] = record::toJsonValue(p.usuario);
    return corpo;
}

} // namespace

QCoro::Task<Carregado<QList<EncosteMultiencosteModel>>> ApiTallyMultiencoste::getEncostesMultiencoste(qint64 idviagem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/TallyMultiencoste/EncosteByIdViagem"_s,
                                      {{u"idviagem"_s, QString::number(idviagem)}});
    co_return co_await m_api.listaOuVazia<EncosteMultiencosteModel>(std::move(req));
}

// The map's keys and values are not checked here: a key missing from the screen's map is missing
// from the request, and the service's answer is the first to tell.
QCoro::Task<RespostaHttp> ApiTallyMultiencoste::postAddEncosteMultiencoste(Json encoste)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/TallyMultiencoste/Encoste"_s, {},
                                      corpo::objeto(encoste));
    co_return co_await m_api.respostaBruta(std::move(req));
}

// Same path as the insert, so the PUT verb alone marks it as an update. The map itself must
// identify the berthing, since no id is added to the path or query.
QCoro::Task<RespostaHttp> ApiTallyMultiencoste::putUpdateEncosteMultiencoste(Json encoste)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/TallyMultiencoste/Encoste"_s, {},
                                      corpo::objeto(encoste));
    co_return co_await m_api.respostaBruta(std::move(req));
}

// Ends in one of three ways: a record, a success holding none, or a failure. A screen can then
// offer a new positioning only when there really is none, and not after a lost connection.
QCoro::Task<Carregado<std::optional<PosicionamentoMultiencosteModel>>>
ApiTallyMultiencoste::getPosicionamentoMultiencosteByViagem(QString idViagem)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/TallyMultiencoste/PosicionamentoByIdViagem"_s,
                           {{u"idViagem"_s, idViagem}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Some unsuccessful responses mean that the record is absent. ausenteNaResposta picks those
    // out and they give an empty result; the others are marked as failed.
    if (!r.sucesso())
        co_return ausenteNaResposta(r) ? Carregado<std::optional<PosicionamentoMultiencosteModel>>()
                                       : Carregado<std::optional<PosicionamentoMultiencosteModel>>::falha();
    // A trip without a positioning comes back empty: no body, null or an empty text.
    if (!r.corpo || r.corpo->is_null() || (r.corpo->is_string() && r.corpo->get_ref<const std::string &>().empty()))
        co_return std::nullopt;
    // Reached only with a body that has content. The tests above run in a fixed order, body
    // present, then null, then string, because get_ref to a string may be called only on a JSON
    // string.
    co_return resposta::registro<PosicionamentoMultiencosteModel>(r.corpo);
}

// Registro makes this a POST whose body has no "id", even if the record holds one.
QCoro::Task<QString> ApiTallyMultiencoste::postPosicionamentMultiEncoste(PosicionamentoMultiencosteModel posicionamento)
{
    co_return co_await enviarPosicionamento(Escrita::Registro, std::move(posicionamento));
}

// Atualizacao makes this a PUT whose body carries the record's id, so the record should be one
// that was read from the service.
QCoro::Task<QString> ApiTallyMultiencoste::updPosicionamentMultiEncoste(PosicionamentoMultiencosteModel posicionamento)
{
    co_return co_await enviarPosicionamento(Escrita::Atualizacao, std::move(posicionamento));
}

// The one flag derived from `escrita` sets both the verb and the presence of the id, which keeps
// them from disagreeing. The record is taken by value, so it lives in the coroutine's own frame.
QCoro::Task<QString> ApiTallyMultiencoste::enviarPosicionamento(Escrita escrita,
                                                                PosicionamentoMultiencosteModel posicionamento)
{
    const bool atualizacao = escrita == Escrita::Atualizacao;
    // Built before the request, so a record without its ids stops here and nothing is sent. The
    // std::invalid_argument passes through the calling write and reaches whoever awaits it; it is
    // not turned into an error text.
    const Json objeto = corpoDoPosicionamento(posicionamento, atualizacao);
    Requisicao req = m_api.requisicao(atualizacao ? "PUT" : "POST", m_api.wmsRecebimentoCrud(),
                                      u"/api/TallyMultiencoste/Posicionamento"_s, {}, corpo::objeto(objeto));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Failure and success both end as a QString, so the caller can tell them apart only by the
    // text.
    if (!r.sucesso())
        co_return textoDaFalhaDoPosicionamento(r, escrita);
    co_return resposta::formaTexto(r.corpo);
}

// Goes from the most specific text to the most general: the service's detail, the whole error
// body, the failure's message, then a fixed text. Only that last one depends on `escrita` and on
// the current language.
QString ApiTallyMultiencoste::textoDaFalhaDoPosicionamento(const RespostaHttp &r, Escrita escrita)
{
    if (r.temResposta()) {
        if (r.corpo && r.corpo->is_object()) {
            const auto detalhe = r.corpo->find("detalhe");
            // The end check must come before the iterator is read. {"detalhe":"Sem equipe"} gives
            // Sem equipe, while {"detalhe":5} or an object without the key falls through to the
            // text of the whole body.
            if (detalhe != r.corpo->end() && detalhe->is_string())
                return wire::toQString(detalhe->get_ref<const std::string &>());
        }
        return Api::textoDaResposta(r).value_or(QString());
    }
    // The prefix is the same in every language: a failure with the message "timeout" gives "Erro:
    // timeout".
    if (!r.mensagemFalha.isEmpty())
        return u"Erro: "_s + r.mensagemFalha;
    if (escrita == Escrita::Registro)
        return tr3(u"Erro ao registrar posicionamento"_s, u"Error al registrar posicionamiento"_s,
                   u"Error registering positioning"_s);
    return tr3(u"Erro ao atualizar posicionamento"_s, u"Error al actualizar posicionamiento"_s,
               u"Error updating positioning"_s);
}

// Asks the same endpoint as ApiTally::getMotivosParalisacao but adds no prompt, so index 0 is
// already a real reason and a screen that wants a prompt has to add it.
QCoro::Task<Carregado<QList<ItemDropdown>>> ApiTallyMultiencoste::getMotivosParalisacaoMultiencoste()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally"_s);
    // Captures nothing, so the task it is handed to does not depend on this frame's variables
    // through it.
    const auto rotulo = [](const MotivoParalisacaoModel &m) { return std::optional(m.descricao); };
    QCoro::Task<Carregado<QList<ItemDropdown>>> tarefa
        = resposta::itensOuVazia<MotivoParalisacaoModel>(m_api, std::move(req), rotulo);
    co_return co_await std::move(tarefa);
}

// Both ids are needed, since a trip may have stoppages open for different reasons at once; trip 12
// with reason 3 says nothing about its other reasons.
QCoro::Task<Carregado<std::optional<ParalisacaoMultiencosteGetModel>>>
ApiTallyMultiencoste::getParalisacaMultiencosteAbertaByViagemMotivo(qint64 idViagem, qint64 idMotivoParalisacao)
{
    Requisicao req = m_api.requisicao(
        "GET", m_api.wmsRecebimentoRead(), u"/api/TallyMultiencoste/ParalisacaoAbertaByViagemMotivo"_s,
        {{u"idViagem"_s, QString::number(idViagem)}, {u"idMotivoParalisacao"_s, QString::number(idMotivoParalisacao)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Same split as in the positioning lookup: an absent record is an empty result, any other
    // unsuccessful response a failure.
    if (!r.sucesso())
        co_return ausenteNaResposta(r) ? Carregado<std::optional<ParalisacaoMultiencosteGetModel>>()
                                       : Carregado<std::optional<ParalisacaoMultiencosteGetModel>>::falha();
    // Must come before the record is read, because a reply without content has nothing to build it
    // from.
    if (regra::semConteudo(r))
        co_return std::nullopt;
    co_return resposta::registro<ParalisacaoMultiencosteGetModel>(r.corpo);
}

// Takes its own insert record, distinct from the put and get models, so a field meant for all
// three has to be added to each of them.
QCoro::Task<RespostaHttp>
ApiTallyMultiencoste::postAddParalisacaoMultiencoste(ParalisacaoMultiencostePostModel paralisacao)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/TallyMultiencoste/Paralisacao"_s, {},
                                      corpo::registro(paralisacao));
    co_return co_await m_api.respostaBruta(std::move(req));
}

// The record names the stoppage to change; the path and query carry no id.
QCoro::Task<RespostaHttp>
ApiTallyMultiencoste::putUpdParalisacaoMultiencoste(ParalisacaoMultiencostePutModel paralisacao)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/TallyMultiencoste/Paralisacao"_s, {},
                                      corpo::registro(paralisacao));
    co_return co_await m_api.respostaBruta(std::move(req));
}

// Passes the map on unchecked, like the berthing writes, and gives back the response even on an
// error status, so the caller must check it before it reports the occurrence as saved.
QCoro::Task<RespostaHttp> ApiTallyMultiencoste::postAddOcorrenciaMultiencoste(Json ocorrencia)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/TallyMultiencoste/Ocorrencia"_s, {},
                                      corpo::objeto(ocorrencia));
    co_return co_await m_api.respostaBruta(std::move(req));
}

} // namespace dromik
