#include "http_client.h"

#include "Interfaces/record/record_error.h"
#include "api_errors.h"
#include "utils/logging.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace dromik {

namespace {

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

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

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

bool corpoIncompleto(const QByteArray &contentLength, const QByteArray &contentEncoding, qsizetype recebido)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return false;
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

    // A PUT or POST without a body still says so (Content-Length: 0), or the server would wait for one.
    QNetworkReply *sent
        = manager->sendCustomRequest(request, requisicao.verbo, requisicao.corpo.value_or(QByteArray()));
    co_await sent;
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(sent);

    RespostaHttp resposta;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || !chegouInteira(reply->error())) {
        resposta.resultado = RespostaHttp::Resultado::SemResposta;
        resposta.mensagemFalha = reply->errorString();
        co_return resposta;
    }
    const QByteArray body = reply->readAll();
    if (requisicao.verbo != "HEAD"
        && corpoIncompleto(reply->rawHeader("Content-Length"), reply->rawHeader("Content-Encoding"), body.size())) {
        resposta.resultado = RespostaHttp::Resultado::SemResposta;
        resposta.mensagemFalha = QStringLiteral("Connection closed");
        co_return resposta;
    }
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
