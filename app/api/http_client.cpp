#include "http_client.h"

#include "Interfaces/record/record_error.h"
#include "api_errors.h"
#include "utils/apagar_depois.h"
#include "utils/inflate.h"
#include "utils/logging.h"

#include <QCoroNetworkReply>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace dromik {

using namespace Qt::StringLiterals;

namespace {

// A compressed reply may inflate to this much and no more.
constexpr qsizetype maxDecodedReplyBytes = qsizetype(256) * 1024 * 1024;

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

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
        if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`'
            || c == '{' || c == '|' || c == '}')
            appendPercent(out, byte);
        else
            out += c;
    }
    return out;
}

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
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

// Whether a reply that has a status arrived whole. Qt reports no error, or one that only restates a status
// of 400 or more, or a redirect it would not follow: the response is all there. Any other error (the
// connection dropped after the headers, a broken body) leaves a part that must not pass for the answer.
bool chegouInteira(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return true;
    default:
        return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
            || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    }
}

// A request's body as the network stack takes it: read once, never rewound. The stack sends a request again
// when its connection breaks before a reply arrives, and a write that reached the server twice may be stored
// twice; with a body it cannot rewind, that second sending fails instead, and the call reports no reply.
class BodySentOnce final : public QIODevice
{
public:
    explicit BodySentOnce(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, qint64(m_bytes.size()) - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

// Replies the server compressed although the request asked for none: the bytes as they were meant, or
// nothing when the encoding is unknown or the stream is broken or cut short.
std::optional<QByteArray> decodificarConteudo(const QByteArray &encoding, const QByteArray &body, QString &falha)
{
    const QByteArray nome = encoding.trimmed().toLower();
    if (nome.isEmpty() || nome == "identity")
        return body;
    if (nome != "gzip" && nome != "x-gzip" && nome != "deflate") {
        falha = u"reply in an unknown content encoding: "_s + QString::fromLatin1(nome);
        return std::nullopt;
    }
    try {
        return inflateWhole(body, nome == "deflate" ? DeflateWrapper::Zlib : DeflateWrapper::Gzip,
                            maxDecodedReplyBytes);
    } catch (const std::runtime_error &error) {
        falha = u"compressed reply unreadable: "_s + QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

// Cookies set by one reply must not travel with the next request.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
};

} // namespace

QByteArray corpo::lista(const QStringList &items)
{
    Json array = Json::array();
    for (const QString &item : items)
        array.push_back(wire::toUtf8(item));
    return QByteArray::fromStdString(wire::dump(array));
}

QByteArray corpo::objeto(const Json &object)
{
    return QByteArray::fromStdString(wire::dump(object));
}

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
    bool first = !out.contains('?');
    appendConsulta(out, mapaConsulta, first);
    return out;
}

Corpo decodificarCorpo(const QByteArray &contentType, const QByteArray &body)
{
    if (!isJsonType(contentType))
        return Json(wire::toUtf8(QString::fromUtf8(body)));
    if (body.trimmed().isEmpty())
        return std::nullopt;
    try {
        Json value = wire::parse(body);
        if (value.is_null())
            return std::nullopt;
        return value;
    } catch (const RecordError &error) {
        throw RespostaInvalida(std::string("reply declared as JSON is not JSON: ") + error.what());
    }
}

bool corpoIncompleto(const QByteArray &contentLength, qsizetype recebido)
{
    bool ok = false;
    const qlonglong anunciado = contentLength.trimmed().toLongLong(&ok);
    return ok && recebido < anunciado;
}

ClienteHttp::ClienteHttp(QNetworkAccessManager *manager)
    : m_manager(manager)
{
    m_manager->setCookieJar(new NoCookies(m_manager));
    m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

QCoro::Task<RespostaHttp> ClienteHttp::enviar(Requisicao requisicao) const
{
    QNetworkAccessManager *manager = m_manager.data();
    if (!manager)
        co_return RespostaHttp{.mensagemFalha = QStringLiteral("no network access")};

    QNetworkRequest request(QUrl::fromEncoded(requisicao.enderecoCompleto(), QUrl::StrictMode));
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(0);
    for (const auto &[name, value] : std::as_const(requisicao.cabecalhos))
        request.setRawHeader(name, value);
    if (requisicao.corpo && !request.hasRawHeader("Content-Type"))
        request.setRawHeader("Content-Type", "application/json");
    // Uncompressed replies: their length tells a whole reply from one cut off mid-body.
    request.setRawHeader("Accept-Encoding", "identity");
    // One connection per request: none is reused after the server may have closed it.
    request.setRawHeader("Connection", "close");

    // Every request goes with a body that cannot be rewound, so that none leaves twice; a PUT or POST
    // without a body still says so (Content-Length: 0), or the server would wait for one.
    const QByteArray corpo = requisicao.corpo.value_or(QByteArray());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, corpo.size());
    auto *upload = new BodySentOnce(corpo);
    QNetworkReply *sent = manager->sendCustomRequest(request, requisicao.verbo, upload);
    upload->setParent(sent);
    co_await sent;
    const std::unique_ptr<QNetworkReply, ApagarDepois> reply(sent);

    RespostaHttp resposta;
    if (reply->error() == QNetworkReply::ContentReSendError) {
        resposta.mensagemFalha = QStringLiteral("Connection closed before a reply came; the request is not sent again");
        co_return resposta;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || !chegouInteira(reply->error())) {
        resposta.resultado = RespostaHttp::Resultado::SemResposta;
        resposta.mensagemFalha = reply->errorString();
        co_return resposta;
    }
    const QByteArray recebido = reply->readAll();
    if (requisicao.verbo != "HEAD" && corpoIncompleto(reply->rawHeader("Content-Length"), recebido.size())) {
        resposta.resultado = RespostaHttp::Resultado::SemResposta;
        resposta.mensagemFalha = QStringLiteral("Connection closed");
        co_return resposta;
    }
    const std::optional<QByteArray> decodificado
        = decodificarConteudo(reply->rawHeader("Content-Encoding"), recebido, resposta.mensagemFalha);
    if (!decodificado) {
        resposta.resultado = RespostaHttp::Resultado::SemResposta;
        co_return resposta;
    }
    const QByteArray &body = *decodificado;
    resposta.status = status.toInt();
    resposta.cabecalhos = reply->rawHeaderPairs();
    resposta.resultado = resposta.status >= 200 && resposta.status <= 299 ? RespostaHttp::Resultado::Sucesso
                                                                          : RespostaHttp::Resultado::ErroHttp;
    if (resposta.sucesso()) {
        resposta.corpo = decodificarCorpo(reply->rawHeader("Content-Type"), body);
    } else {
        // An error body that claims to be JSON but does not read (not JSON, too deep, a number beyond a
        // double) is still worth showing, and the failure rule still applies: keep it as text.
        try {
            resposta.corpo = decodificarCorpo(reply->rawHeader("Content-Type"), body);
        } catch (const RespostaInvalida &) {
            resposta.corpo = Json(wire::toUtf8(QString::fromUtf8(body)));
        }
    }
    co_return resposta;
}

} // namespace dromik
