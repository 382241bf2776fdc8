/*
 * Builds and sends the requests of container stuffing and turns each reply into what the screens
 * use: a Carregado value, a text to show, or a yes or no. Each method makes a Requisicao through
 * m_api for the loading or the warehouse service, awaits it, and sorts the outcome into success,
 * error answer or no answer, by hand or through an Api helper. The three stuffing writes share
 * okOuRecusa, each with its own localized prefix. The class holds nothing but the reference to
 * Api, which must outlive every task still waiting for a reply.
 */
#include "api_estufagem.h"

#include "api.h"
#include "class/sessao_usuario.h"
#include "formas_de_chamada.h"
#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// What the HTTP client said of the failure, or the word null when it said nothing (an error answer).
QString mensagemDoCliente(const RespostaHttp &r)
{
    // An error answer leaves no client message, so a text built from it ends in "null" rather than
    // in a bare prefix.
    return r.mensagemFalha.isEmpty() ? u"null"_s : r.mensagemFalha;
}

// The stuffing writes: "OK" on status 200 whatever the reply; another success's reply, which must be text;
// a failure reads as the localized prefix and the error body's text form (null for none), or the client's
// message without an answer.
QString okOuRecusa(const RespostaHttp &r, const QString &prefixo)
{
    // On 200 the body is not looked at, so an unexpected shape there cannot spoil a finished
    // write. A 201 with the text "Pendente" gives "Pendente", which the callers show as a reason
    // because it is not "OK".
    if (r.sucesso())
        return r.status == 200 ? u"OK"_s : resposta::texto(r.corpo);
    // The body wins over the client's message whenever the server answered. An error answer
    // without a body under the stuffing prefix reads "Error stowing: null" in English.
    return prefixo + (r.temResposta() ? resposta::formaTexto(r.corpo) : mensagemDoCliente(r));
}

// The prefixes end in a colon and a space because the detail is appended to them directly. The
// callers build them after the reply has come, so the language is the one in use at that moment,
// not when the request was sent.
QString erroEstufagem()
{
    return tr3(u"Erro ao efetuar estufagem: "_s, u"Error al realizar el consolidado: "_s, u"Error stowing: "_s);
}

QString erroDesestufagem()
{
    return tr3(u"Erro ao efetuar desestufagem: "_s, u"Error al realizar la desconsolidación: "_s,
               u"Error unstowing: "_s);
}

QString erroFotos()
{
    return tr3(u"Erro ao atualizar fotos do container: "_s, u"Error al actualizar las fotos del contenedor: "_s,
               u"Error updating container photos: "_s);
}

QString erroConfirmacao()
{
    return tr3(u"Erro ao confirmar a estufagem: "_s, u"Error al confirmar el consolidado: "_s,
               u"Error confirming stuffing: "_s);
}

QString erroValidacao()
{
    return tr3(u"Erro ao validar unit: "_s, u"Error al validar unit: "_s, u"Error validating unit: "_s);
}

// Only an absent photo becomes null; a photo present as an empty text still goes as an empty text.
Json fotoOuNulo(const std::optional<QString> &foto)
{
    return foto ? Json(wire::toUtf8(*foto)) : Json(nullptr);
}

} // namespace

QCoro::Task<Carregado<QList<BookingConsolidado>>> ApiEstufagem::GetBookingConsolidados()
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/PlanejamentoEstufagem/BookingConsolidados"_s);
    co_return co_await m_api.listaOuVazia<BookingConsolidado>(std::move(req));
}

// Narrows the plan to one booking and one sub-bay. The fixed "false" for the photos keeps the
// base64 texts out of the list; they are fetched per container by GetFotosContainerByIdBooking.
QCoro::Task<Carregado<QList<BookingItemConsolidadoModel>>> ApiEstufagem::GetBookingItemConsolidadas(qint64 idBooking,
                                                                                                    qint64 idsubvao)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/PlanejamentoEstufagem/BookingItemConsolidadas"_s,
                           {{u"idBooking"_s, QString::number(idBooking)},
                            {u"idsubvao"_s, QString::number(idsubvao)},
                            {u"incluirFotos"_s, u"false"_s}});
    co_return co_await m_api.listaOuVazia<BookingItemConsolidadoModel>(std::move(req));
}

// Does not use okOuRecusa, since its rules differ: an empty success counts as "Erro", a success of
// any shape is turned into text instead of having to be text, and a refusal's body is shown
// without the prefix.
QCoro::Task<QString> ApiEstufagem::PutConfirmarEstufagem(ConfirmarEstufagemRequest request)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(),
                                      u"/api/PlanejamentoEstufagem/ConfirmarEstufagem"_s, {}, corpo::registro(request));
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    if (r.sucesso()) {
        if (r.status == 200)
            co_return u"OK"_s;
        // A reply with no content (204 above all) is no reply.
        const bool vazia = !r.corpo || (r.corpo->is_string() && r.corpo->get_ref<const std::string &>().empty());
        // Only a missing body or an empty string counts as empty. A 204 without a body therefore
        // gives "Erro", although its status is a success, and the caller does not take it as done.
        co_return vazia ? u"Erro"_s : resposta::formaTexto(r.corpo);
    }
    // Trimming makes a body of blanks count as saying nothing. A 400 whose body is two spaces ends
    // up empty here, and the next line answers with the localized prefix and the client's message,
    // or "null" when there is none.
    const QString corpo = r.temResposta() && r.corpo ? resposta::formaTexto(r.corpo).trimmed() : QString();
    co_return corpo.isEmpty() ? erroConfirmacao() + mensagemDoCliente(r) : corpo;
}

// Gives only a yes or no, so the reason of a refusal is not passed on. A 204 gives false even
// though sucesso() holds for it.
QCoro::Task<bool> ApiEstufagem::PutAprovarEstufagem(AprovarEstufagemRequest request)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(), u"/api/PlanejamentoEstufagem/AprovarEstufagem"_s,
                                      {}, corpo::registro(request));
    // The service wants the content type under this spelling; one header, not a second beside the common one.
    req.cabecalhos.removeIf(
        [](const auto &header) { return header.first.compare("content-type", Qt::CaseInsensitive) == 0; });
    // Has to follow the removal: the comparison there ignores case and would take this header out
    // as well.
    req.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    co_return r.sucesso() && r.status == 200;
}

QCoro::Task<Carregado<QList<BookingAgrupado>>> ApiEstufagem::GetBookingsAgrupadosPorNome()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsArmazemRead(), u"/api/Booking/GetBookingsAgrupadosPorNome"_s);
    co_return co_await m_api.listaOuVazia<BookingAgrupado>(std::move(req));
}

QCoro::Task<Carregado<QList<ContainerPorNomeBooking>>> ApiEstufagem::GetContainersPorNomeBooking(QString nomebooking)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsArmazemRead(), u"/api/BookingItem/GetContainersPorNomeBooking"_s,
                                      {{u"nomebooking"_s, nomebooking}});
    co_return co_await m_api.listaOuVazia<ContainerPorNomeBooking>(std::move(req));
}

// Reads the list by hand because a single field of each unit is wanted. A failed request comes
// back as a failed Carregado, while a successful reply of the wrong shape raises RespostaInvalida.
QCoro::Task<Carregado<QStringList>> ApiEstufagem::GetUnitsByBookingItem(qint64 idBookingItem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsArmazemRead(), u"/api/Booking/GetUnitsByBookingItem"_s,
                                      {{u"idBookingItem"_s, QString::number(idBookingItem)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Comes before the shape check, so that an error body, often an object, is told as a failed
    // call and not as an unreadable list.
    if (!r.sucesso())
        co_return Carregado<QStringList>::falha();
    // A success without a body raises too; it must not pass for a container with no units in it.
    if (!r.corpo || !r.corpo->is_array())
        throw RespostaInvalida(std::string("expected a list, got ") + resposta::tipoDe(r.corpo));
    QStringList codigos;
    for (const Json &unit : *r.corpo) {
        if (!unit.is_object())
            throw RespostaInvalida(std::string("expected a list of objects, found ") + resposta::tipoDe(unit));
        const auto codigo = unit.find("codigobarra");
        // A unit without the key still adds an entry, so the result has as many entries as the
        // reply has units. The pointer leads into r.corpo, which stays alive for the whole loop.
        codigos << record::rule::TextOfAnyValue::read(codigo == unit.end() ? nullptr : &*codigo);
    }
    co_return codigos;
}

// Accepted and refused units come back the same way, as the body's text, so the caller can tell
// them apart only by comparing with "OK". The user is read from the session when the request is
// built.
QCoro::Task<QString> ApiEstufagem::GetValidarUnitEstufagem(QString codigobarra, qint64 idBooking, qint64 idBookingItem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsArmazemRead(), u"/api/BookingItem/ValidarUnit"_s,
                                      {{u"codigobarra"_s, codigobarra},
                                       {u"idBooking"_s, QString::number(idBooking)},
                                       {u"idBookingItem"_s, QString::number(idBookingItem)},
                                       {u"usuario"_s, m_api.sessao().dados().usuario.username}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Only a missing answer is handled apart. The status is not tested, because a refusal's body
    // is the verdict to show.
    if (!r.temResposta())
        co_return erroValidacao() + mensagemDoCliente(r);
    co_return resposta::texto(r.corpo);
}

QCoro::Task<Carregado<QList<BookingItem>>> ApiEstufagem::GetBookingItem(qint64 id)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsArmazemRead(), u"/api/BookingItem/GetById"_s,
                                      {{u"id"_s, QString::number(id)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Must come before the success test, which also fails without an answer: the other order would
    // raise for a lost connection instead of giving a failed, empty list.
    if (!r.temResposta())
        co_return Carregado<QList<BookingItem>>::falha();
    // An error answer's body never passes for the booking item.
    if (!r.sucesso())
        throw RespostaInvalida("expected a list of booking items, got the error body of status "
                               + std::to_string(r.status));
    co_return resposta::lista<BookingItem>(r.corpo);
}

// The user travels in the query and the stuffing record in the body.
QCoro::Task<QString> ApiEstufagem::PostEfetuarEstufagem(EfetuarEstufagem estufagem, QString usuario)
{
    // A write, although on the read service.
    Requisicao req = m_api.requisicao("POST", m_api.wmsArmazemRead(), u"/api/BookingItem/EfetuarEstufagem"_s,
                                      {{u"usuario"_s, usuario}}, corpo::registro(estufagem));
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    co_return okOuRecusa(r, erroEstufagem());
}

// Sends no body: booking, container and user all go in the query.
QCoro::Task<QString> ApiEstufagem::PutEfetuarDesestufagem(qint64 idBooking, qint64 idContainer, QString usuario)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsArmazemRead(), u"/api/BookingItem/EfetuarDesestufagem"_s,
                                      {{u"idBooking"_s, QString::number(idBooking)},
                                       {u"idContainer"_s, QString::number(idContainer)},
                                       {u"usuario"_s, usuario}});
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    co_return okOuRecusa(r, erroDesestufagem());
}

// Sends the whole set of six in one body, along with the user who made the change.
QCoro::Task<QString> ApiEstufagem::AtualizarFotosContainer(qint64 idbookingitem, FotosContainer fotos, QString userupd)
{
    // Every photo key goes, null for a photo not taken; photos 4 to 6 under keys ending in B64 here.
    Json body = Json::object();
    // The place in the array alone decides the key, so a caller that fills FotosContainer in
    // another order files the photos under the wrong names without any error.
    body["portafechadaB64"] = fotoOuNulo(fotos[0]);
    body["containerfechadoB64"] = fotoOuNulo(fotos[1]);
    body["meiacargainicialB64"] = fotoOuNulo(fotos[2]);
    body["foto4B64"] = fotoOuNulo(fotos[3]);
    body["foto5B64"] = fotoOuNulo(fotos[4]);
    body["foto6B64"] = fotoOuNulo(fotos[5]);
    body["userupd"] = wire::toUtf8(userupd);
    Requisicao req = m_api.requisicao("PUT", m_api.wmsArmazemRead(), u"/api/BookingItem/AtualizarFotosContainer"_s,
                                      {{u"idbookingitem"_s, QString::number(idbookingitem)}}, corpo::objeto(body));
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    co_return okOuRecusa(r, erroFotos());
}

// Hands the JSON over unread, since the reply may be an object or a list; the caller has to look
// at its shape.
QCoro::Task<Carregado<std::optional<Json>>> ApiEstufagem::GetFotosContainerByIdBooking(qint64 idbookingItem)
{
    using Fotos = Carregado<std::optional<Json>>;
    // The key is spelled "idbookingItem" here, "idbookingitem" in the photo write and
    // "idBookingItem" in the unit calls; each route keeps its own spelling.
    Requisicao req = m_api.requisicao("GET", m_api.wmsArmazemRead(), u"/api/BookingItem/GetFotosContainerByIdBooking"_s,
                                      {{u"idbookingItem"_s, QString::number(idbookingItem)}});
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    if (!r.temResposta())
        co_return Fotos::falha(Json::object());
    // A missing body becomes a JSON null inside the optional. The caller must therefore test the
    // JSON for null, as the optional itself is filled in every case.
    const Json corpo = r.corpo.value_or(Json(nullptr));
    co_return r.sucesso() ? Fotos(corpo) : Fotos::falha(corpo);
}

// Takes the same record as the stuffing transfer below; only the route tells the two operations
// apart, so a mix-up of the two would compile.
QCoro::Task<QString> ApiEstufagem::DromikEmbarqueLiberarEstufagem(LiberarEstufagem request)
{
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsEmbarqueCrud(), u"/api/DromikEmbarque/DromikEmbarqueLiberarEstufagem"_s, {},
                           corpo::registro(request));
    co_return co_await m_api.textoDeErro(std::move(req));
}

// Leaves the reading of the reply to textoDeErro, as the partner withdrawal does, so both report
// their outcome in the same form.
QCoro::Task<QString> ApiEstufagem::DromikEmbarqueTransferenciaEstufagem(LiberarEstufagem request)
{
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsEmbarqueCrud(),
                           u"/api/DromikEmbarque/DromikEmbarqueTransferenciaEstufagem"_s, {}, corpo::registro(request));
    co_return co_await m_api.textoDeErro(std::move(req));
}

} // namespace dromik
