/*
 * Turns a Requisicao into HTTP/1.1 bytes and the outcome of the exchange into a RespostaHttp.
 * ClienteHttp::enviar counts the call and tells the observer, while trocar loops: it writes the
 * request, has the transport exchange it, and then ends the call, tries again or moves on to a
 * redirect's address. A reply's body is first decompressed and then read by its content type.
 * Connection failures come back as a response without a reply, but a successful reply with broken
 * JSON is thrown as RespostaInvalida. The only state shared between calls is the count of those
 * under way.
 */
#include "http_client.h"

#include "Interfaces/record/record_error.h"
#include "api_errors.h"
#include "localization/tr3.h"
#include "transporte_http.h"
#include "utils/inflate.h"
#include "utils/logging.h"

#include <QScopeGuard>
#include <QUrl>

#include <stdexcept>

namespace dromik {

using namespace Qt::StringLiterals;

namespace {

// A compressed reply may inflate to this much and no more.
constexpr qsizetype maxDecodedReplyBytes = qsizetype(256) * 1024 * 1024;

// The ranges are compared as plain ASCII, so each byte of a multi-byte UTF-8 character fails them
// and gets percent-encoded.
bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

// Takes an unsigned byte because a negative char would index before the start of the table. The
// byte 0xE7 gives %E7: 0xE from the high half, 7 from the low one.
void appendPercent(QByteArray &out, unsigned char byte)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

// Path literals are written as they are, but for what an address cannot hold plainly (a blank, say).
QByteArray codificarCaminho(const QString &path)
{
    QByteArray out;
    for (const char c : path.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        // The percent sign is not in this list, so an escape already written in a path literal is
        // not encoded twice. The question mark passes too, which lets a literal carry its own
        // query.
        if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`'
            || c == '{' || c == '|' || c == '}')
            appendPercent(out, byte);
        else
            out += c;
    }
    return out;
}

// The flag is both read and written, so several lists can be appended in turn: the first pair gets
// "?", and each later one "&", even when it comes from another list. An empty list leaves the flag
// as it was.
void appendConsulta(QByteArray &out, const Consulta &pairs, bool &first)
{
    for (const auto &[key, value] : pairs) {
        out += first ? '?' : '&';
        first = false;
        out += codificarConsulta(key);
        out += '=';
        out += codificarConsulta(value);
    }
}

bool isJsonType(const QByteArray &contentType)
{
    // Parameters after the semicolon are dropped, so "application/json; charset=utf-8" is compared
    // as "application/json".
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

// Replies the server compressed although the request asked for none: the bytes as they were meant, or
// nothing when the encoding is unknown or the stream is broken or cut short.
std::optional<QByteArray> decodificarConteudo(const QByteArray &encoding, const QByteArray &body, QString &falha)
{
    const QByteArray nome = encoding.trimmed().toLower();
    // A reply without the header arrives here as an empty name and counts as uncompressed.
    if (nome.isEmpty() || nome == "identity")
        return body;
    if (nome != "gzip" && nome != "x-gzip" && nome != "deflate") {
        falha = u"reply in an unknown content encoding: "_s + QString::fromLatin1(nome);
        return std::nullopt;
    }
    try {
        // In HTTP, "deflate" means a deflate stream in a zlib wrapper, while gzip has its own
        // header and trailer, so the wrapper must be chosen by name.
        return inflateWhole(body, nome == "deflate" ? DeflateWrapper::Zlib : DeflateWrapper::Gzip,
                            maxDecodedReplyBytes);
    } catch (const std::runtime_error &error) {
        falha = u"compressed reply unreadable: "_s + QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

// A redirect is followed only to the scheme, host and port the request went to.
bool mesmaOrigem(const QUrl &a, const QUrl &b)
{
    const int padrao = a.scheme() == u"https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(padrao) == b.port(padrao);
}

bool eRedirecionamento(int status)
{
    // Other 3xx statuses, such as 304, name no new address to go to and are handed back as
    // answers.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The fields the client writes itself; the same names among a request's own headers are left out.
bool campoDoCliente(const QByteArray &nome)
{
    // A second copy of one of these could contradict the one written by pedidoNoFio, for example a
    // Content-Length that does not match the body.
    for (const char *proprio : {"Host", "Connection", "Content-Length", "Transfer-Encoding", "Accept-Encoding"}) {
        if (nome.compare(proprio, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The request as it goes on the wire, or nothing when a header would break a line of it.
std::optional<QByteArray> pedidoNoFio(const QUrl &endereco, const QByteArray &verbo, const Cabecalhos &cabecalhos,
                                      const std::optional<QByteArray> &corpo)
{
    // The request line carries only path and query: the host goes in its own field, and a fragment
    // is never sent to a server.
    QByteArray alvo = endereco.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (alvo.isEmpty())
        alvo = "/";
    QByteArray host = endereco.host(QUrl::FullyEncoded).toUtf8();
    // QUrl gives an IPv6 host without its brackets. They are put back, or its colons could not be
    // told from the one before the port.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (endereco.port() != -1)
        host += ':' + QByteArray::number(endereco.port());

    QByteArray out = verbo + ' ' + alvo + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto &[nome, valor] : cabecalhos) {
        if (campoDoCliente(nome))
            continue;
        for (const char c : nome + valor) {
            // A line break would end the field early and make the rest of the value a header line
            // of its own, so the whole request is refused rather than sent altered.
            if (c == '\r' || c == '\n' || c == '\0')
                return std::nullopt;
        }
        out += nome + ": " + valor + "\r\n";
    }
    // JSON is only the default: a Content-Type among the request's own headers wins.
    if (corpo && !campoHttp(cabecalhos, "Content-Type"))
        out += "Content-Type: application/json\r\n";
    // Uncompressed replies: their length tells a whole reply from one cut off mid-body.
    out += "Accept-Encoding: identity\r\n";
    out += "Connection: close\r\n";
    // A PUT or POST without a body still says so, or the server would wait for one.
    if (corpo || verbo == "POST" || verbo == "PUT" || verbo == "PATCH")
        out += "Content-Length: " + QByteArray::number(corpo ? corpo->size() : 0) + "\r\n";
    // The blank line ends the headers; what follows is the body, whose size was announced above.
    out += "\r\n";
    if (corpo)
        out += *corpo;
    return out;
}

RespostaHttp semResposta(FalhaDeConexao falha, QString detalhe)
{
    // Result and status keep their defaults, SemResposta and 0, so both sucesso() and
    // temResposta() are false for the caller.
    return RespostaHttp{.mensagemFalha = textoDaFalha(falha), .detalheFalha = std::move(detalhe)};
}

// A reply's body as it was meant, when the connection gave one whole; the failure otherwise.
RespostaHttp respostaDaTroca(const TrocaHttp &troca)
{
    if (!troca.respondida)
        return semResposta(troca.tipoDeFalha, troca.falha);
    // A missing field reads as empty, which the decoders below take as "not compressed" and "not
    // JSON".
    const auto campo
        = [&troca](QByteArrayView nome) { return campoHttp(troca.cabecalhos, nome).value_or(QByteArray()); };
    QString falha;
    const std::optional<QByteArray> body = decodificarConteudo(campo("Content-Encoding"), troca.corpo, falha);
    // Without a readable body the reply counts as none: even a status of 200 is dropped, so that a
    // damaged answer cannot pass for a success.
    if (!body)
        return semResposta(FalhaDeConexao::RespostaIlegivel, falha);
    RespostaHttp resposta;
    resposta.status = troca.status;
    resposta.cabecalhos = troca.cabecalhos;
    // A redirect that was not followed also lands in ErroHttp, as its status lies outside 200-299.
    resposta.resultado = resposta.status >= 200 && resposta.status <= 299 ? RespostaHttp::Resultado::Sucesso
                                                                          : RespostaHttp::Resultado::ErroHttp;
    if (resposta.sucesso()) {
        // Not guarded, unlike the error branch: a successful reply whose JSON does not read throws
        // RespostaInvalida out of the awaited call.
        resposta.corpo = decodificarCorpo(campo("Content-Type"), *body);
    } else {
        // An error body that claims to be JSON but does not read (not JSON, too deep, a number beyond a
        // double) is still worth showing, and the failure rule still applies: keep it as text.
        try {
            resposta.corpo = decodificarCorpo(campo("Content-Type"), *body);
        } catch (const RespostaInvalida &) {
            resposta.corpo = Json(wire::toUtf8(QString::fromUtf8(*body)));
        }
    }
    return resposta;
}

} // namespace

QString textoDaFalha(FalhaDeConexao falha)
{
    // There is no default label, so a compiler with switch warnings on can point out a new
    // enumerator without a text. Rede leaves the switch for the general message at the end.
    switch (falha) {
    case FalhaDeConexao::Recusada:
        // The texts are given in the order Portuguese, Spanish, English.
        return tr3(u"O servidor recusou a conexão."_s, u"El servidor rechazó la conexión."_s,
                   u"The server refused the connection."_s);
    case FalhaDeConexao::ServidorNaoEncontrado:
        return tr3(u"Servidor não encontrado na rede."_s, u"Servidor no encontrado en la red."_s,
                   u"Server not found on the network."_s);
    case FalhaDeConexao::SemResposta:
        return tr3(u"A conexão com o servidor caiu antes da resposta."_s,
                   u"La conexión con el servidor se cortó antes de la respuesta."_s,
                   u"The connection to the server dropped before its answer."_s);
    case FalhaDeConexao::RespostaIlegivel:
        return tr3(u"A resposta do servidor chegou incompleta ou ilegível."_s,
                   u"La respuesta del servidor llegó incompleta o ilegible."_s,
                   u"The server's answer came incomplete or unreadable."_s);
    case FalhaDeConexao::SemTls:
        return tr3(u"Conexão segura indisponível neste computador."_s,
                   u"Conexión segura no disponible en este equipo."_s,
                   u"A secure connection is not available on this computer."_s);
    case FalhaDeConexao::EnderecoInvalido:
        return tr3(u"Endereço do servidor inválido na configuração."_s,
                   u"Dirección del servidor inválida en la configuración."_s,
                   u"Invalid server address in the configuration."_s);
    case FalhaDeConexao::PedidoInvalido:
        return tr3(u"Requisição inválida: não foi enviada."_s, u"Solicitud inválida: no fue enviada."_s,
                   u"Invalid request: it was not sent."_s);
    case FalhaDeConexao::Redirecionamentos:
        return tr3(u"O servidor redirecionou a requisição vezes demais."_s,
                   u"El servidor redirigió la solicitud demasiadas veces."_s,
                   u"The server redirected the request too many times."_s);
    case FalhaDeConexao::Rede:
        break;
    }
    return tr3(u"Falha na conexão com o servidor."_s, u"Fallo en la conexión con el servidor."_s,
               u"The connection to the server failed."_s);
}

QByteArray corpo::lista(const QStringList &items)
{
    // Starting from an explicit array makes an empty list come out as [].
    Json array = Json::array();
    for (const QString &item : items)
        array.push_back(wire::toUtf8(item));
    return QByteArray::fromStdString(wire::dump(array));
}

QByteArray corpo::objeto(const Json &object)
{
    return QByteArray::fromStdString(wire::dump(object));
}

// Works on the UTF-8 bytes, so "São 1" becomes S%C3%A3o+1. A plus sign in the value becomes %2B
// and cannot be mistaken for a blank.
QByteArray codificarConsulta(const QString &value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (isUnreserved(c))
            out += c;
        else if (c == ' ')
            out += '+';
        else
            appendPercent(out, static_cast<unsigned char>(c));
    }
    return out;
}

QByteArray Requisicao::endereco() const
{
    QByteArray out = base.toUtf8() + codificarCaminho(caminho);
    // When the literal path already holds a query, the pairs continue it with "&" instead of
    // opening a second one.
    bool first = !caminho.contains(u'?');
    appendConsulta(out, consulta, first);
    return out;
}

QByteArray Requisicao::enderecoNoRegistro() const
{
    return sigilosa ? base.toUtf8() + codificarCaminho(caminho) : endereco();
}

QByteArray Requisicao::enderecoCompleto() const
{
    QByteArray out = endereco();
    // Looks at the address built so far, because either the path or the first list may have opened
    // the query. With a=1 in consulta and b=2 in mapaConsulta the result ends in ?a=1&b=2.
    bool first = !out.contains('?');
    appendConsulta(out, mapaConsulta, first);
    return out;
}

Corpo decodificarCorpo(const QByteArray &contentType, const QByteArray &body)
{
    // Any body that is not JSON gives a text, even an empty one; only JSON replies can give
    // nothing.
    if (!isJsonType(contentType))
        return Json(wire::toUtf8(QString::fromUtf8(body)));
    if (body.trimmed().isEmpty())
        return std::nullopt;
    try {
        Json value = wire::parse(body);
        // A JSON null is treated like an empty body, so callers have a single form of "nothing" to
        // test for.
        if (value.is_null())
            return std::nullopt;
        return value;
    } catch (const RecordError &error) {
        // The parser's error is renamed so that respostaDaTroca can catch it for error replies and
        // keep the body as text.
        throw RespostaInvalida(std::string("reply declared as JSON is not JSON: ") + error.what());
    }
}

namespace {
// A plain int without a lock: calls have to start and end on one thread for the count to hold.
int g_chamadasEmCurso = 0;
} // namespace

int ClienteHttp::chamadasEmCurso()
{
    return g_chamadasEmCurso;
}

// The request is taken by value and lives in this coroutine's frame. trocar only holds a reference
// to it, which stays valid because it is awaited here before the frame ends.
QCoro::Task<RespostaHttp> ClienteHttp::enviar(Requisicao requisicao) const
{
    ++g_chamadasEmCurso;
    // Also when the call is dropped on its way, its caller gone.
    const auto fim = qScopeGuard([] { --g_chamadasEmCurso; });
    if (m_observador)
        m_observador->saiu(requisicao);
    RespostaHttp resposta = co_await trocar(requisicao);
    if (m_observador)
        m_observador->terminou(requisicao, resposta);
    co_return resposta;
}

QCoro::Task<RespostaHttp> ClienteHttp::trocar(const Requisicao &requisicao) const
{
    constexpr int maxRedirecionamentos = 5;
    const QByteArray noRegistro = requisicao.enderecoNoRegistro();
    // Strict parsing makes a malformed address invalid instead of quietly repairing it, so the
    // check below can refuse it before a connection is opened.
    QUrl endereco = QUrl::fromEncoded(requisicao.enderecoCompleto(), QUrl::StrictMode);
    if (!endereco.isValid() || endereco.host().isEmpty()
        || (endereco.scheme() != u"http" && endereco.scheme() != u"https")) {
        qCDebug(lcHttp).noquote() << requisicao.verbo << noRegistro << "not sent: not an http(s) address";
        co_return semResposta(FalhaDeConexao::EnderecoInvalido, u"Invalid address"_s);
    }

    // Verb and body are copied because a redirect may change them, while the request itself stays
    // as the caller made it for the observer and the log.
    QByteArray verbo = requisicao.verbo;
    std::optional<QByteArray> corpo = requisicao.corpo;
    bool jaRepetida = false;
    // The counter moves only when a redirect is followed, so the single retry does not use one up.
    for (int redirecionamentos = 0;;) {
        // Written anew on each round, since a redirect can change the target, the verb and the
        // body.
        const std::optional<QByteArray> pedido = pedidoNoFio(endereco, verbo, requisicao.cabecalhos, corpo);
        if (!pedido) {
            qCWarning(lcHttp).noquote() << verbo << noRegistro << "not sent: a header holds a line break";
            co_return semResposta(FalhaDeConexao::PedidoInvalido, u"A request header holds a line break"_s);
        }
        // Worked out on each round: a POST that a redirect turned into a GET counts as a read from
        // then on.
        const bool leitura = verbo == "GET" || verbo == "HEAD";
        const TrocaHttp troca = co_await trocarNumaConexaoPropria(m_dono, endereco, *pedido, verbo == "HEAD");
        if (!troca.respondida) {
            // All three conditions are needed: a write is not repeated even if nothing went out, a
            // read is not repeated once bytes have left, and the flag stops a second retry to the
            // same address.
            if (leitura && !troca.pedidoSaiu && !jaRepetida) {
                qCDebug(lcHttp).noquote()
                    << verbo << noRegistro
                    << "failed before any byte of it went out:" << troca.falha + u"; trying once more"_s;
                jaRepetida = true;
                continue;
            }
            qCDebug(lcHttp).noquote() << verbo << noRegistro << "got no reply:"
                                      << troca.falha
                    + (troca.pedidoSaiu ? u"; the request went out and is not sent again"_s : QString());
            co_return respostaDaTroca(troca);
        }
        if (!eRedirecionamento(troca.status))
            co_return respostaDaTroca(troca);

        const QByteArray local = campoHttp(troca.cabecalhos, "Location").value_or(QByteArray());
        const QUrl destino = endereco.resolved(QUrl::fromEncoded(local, QUrl::StrictMode));
        // The empty case needs its own test, because an empty reference resolves to the current
        // address and would simply be asked for again.
        if (local.isEmpty() || !destino.isValid() || !mesmaOrigem(endereco, destino)) {
            // Not followed: the token never travels to another host. The redirect is the answer.
            qCDebug(lcHttp).noquote() << verbo << noRegistro << troca.status << "to another origin, not followed";
            co_return respostaDaTroca(troca);
        }
        // Counted before the comparison, so five redirects are followed and the sixth ends the
        // call.
        if (++redirecionamentos > maxRedirecionamentos) {
            qCDebug(lcHttp).noquote() << verbo << noRegistro << "redirect loop: more than" << maxRedirecionamentos
                                      << "redirects";
            co_return semResposta(FalhaDeConexao::Redirecionamentos, u"Too many redirects"_s);
        }
        // A 303 asks for the result with a GET; so do a 301 and a 302 after a POST, as every client does. A
        // 307 and a 308 keep the method and the body: sending them to the new address is the server's asking.
        if ((troca.status == 303 && verbo != "HEAD")
            || ((troca.status == 301 || troca.status == 302) && verbo == "POST")) {
            verbo = "GET";
            // The body goes with the old verb, so the GET is written without a body or a
            // Content-Length.
            corpo.reset();
        }
        // For a confidential request only the new path is logged, since the redirect's query may
        // repeat what the original one held.
        qCDebug(lcHttp).noquote() << requisicao.verbo << noRegistro << troca.status << "followed to"
                                  << (requisicao.sigilosa ? destino.path() : destino.toString());
        endereco = destino;
        // The retry is granted per address, so the new one may again fail once before any byte
        // goes out.
        jaRepetida = false;
    }
}

} // namespace dromik
