#pragma once

#include "Interfaces/record/json.h"
#include "transporte_http.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace dromik {

using Consulta = QList<QPair<QString, QString>>;

// A decoded reply body: a JSON value for JSON replies, a JSON text for every other body, nothing for an
// empty JSON reply.
using Corpo = std::optional<Json>;

// One request to a back-end service: base address, literal path and query, headers and body.
struct Requisicao {
    QByteArray verbo; // "GET", "POST", "PUT", "DELETE"
    QString base; // a base address, used as written
    QString caminho; // literal path beginning "/api/"
    Consulta consulta; // the query written into the address, in order
    Consulta mapaConsulta; // the query passed as a map, appended after it
    Cabecalhos cabecalhos;
    std::optional<QByteArray> corpo; // JSON text in UTF-8, or no body
    // The request names a person or answers with people (an R.E, a CPF, workers): its failures are logged
    // with the path and status only, never the query or a body.
    bool sigilosa = false;

    // Base, path and the address's own query.
    [[nodiscard]] QByteArray endereco() const;
    // What the failure logs name: the address, or only its base and path for a confidential request.
    [[nodiscard]] QByteArray enderecoNoRegistro() const;
    // The whole address as it goes on the wire.
    [[nodiscard]] QByteArray enderecoCompleto() const;
};

// What came back: a reply with a status in 200-299, a reply with any other status, or no reply at all (a
// reply cut off before its end is none: its part must never pass for the answer).
struct RespostaHttp {
    enum class Resultado { Sucesso, ErroHttp, SemResposta };

    Resultado resultado = Resultado::SemResposta;
    int status = 0; // 0 without a reply
    Cabecalhos cabecalhos;
    Corpo corpo;
    // Without a reply: what the clerk is told of the failure, in the current language, and the English
    // account of it for the log.
    QString mensagemFalha;
    QString detalheFalha;

    [[nodiscard]] bool sucesso() const { return resultado == Resultado::Sucesso; }
    [[nodiscard]] bool temResposta() const { return resultado != Resultado::SemResposta; }
};

// The body forms of the requests, as JSON text in UTF-8.
namespace corpo {
template<class R> QByteArray registro(const R &record) // the record's JSON text
{
    return record.toJson().toUtf8();
}
template<class R> QByteArray registroEmColchetes(const R &record) // an array of the one record
{
    return '[' + record.toJson().toUtf8() + ']';
}
[[nodiscard]] QByteArray lista(const QStringList &items); // a JSON array of texts
[[nodiscard]] QByteArray objeto(const Json &object); // a literal object built by the method
} // namespace corpo

// Form-encodes a query key or value: UTF-8; letters, digits and "-._~" plain; blank as "+"; the rest %XX.
[[nodiscard]] QByteArray codificarConsulta(const QString &value);

// What the clerk is told of a call that got no reply, in the current language.
[[nodiscard]] QString textoDaFalha(FalhaDeConexao falha);

// Reads a body by its content type: JSON types ("application/json", "text/json", "...+json") are decoded
// (an empty one is nothing), any other body is UTF-8 text with malformed bytes replaced.
[[nodiscard]] Corpo decodificarCorpo(const QByteArray &contentType, const QByteArray &body);

// Sends requests with no time-out, following at most five redirects and only within the same origin, so
// the token never travels to another host. No cookies are kept between calls. Each request goes on a
// connection opened for it and closed after its reply, so none is ever written on a connection the server
// may be closing, and none is written twice: a write whose connection breaks is a failure without a reply.
// A read whose connection failed before any byte of it went out is tried once more.
class ClienteHttp
{
public:
    // Sees each request as it leaves and each call as it ends: the benchmarks' clock, and the tests' sight of
    // an answer that no caller is left to read. It outlives the client.
    class Observador
    {
    public:
        virtual ~Observador() = default;
        virtual void saiu(const Requisicao &requisicao) = 0;
        virtual void terminou(const Requisicao &requisicao, const RespostaHttp &resposta) = 0;
    };

    // With a `dono`, the calls on their way when it goes are dropped with it: closed, and never resumed.
    explicit ClienteHttp(QObject *dono = nullptr, Observador *observador = nullptr)
        : m_dono(dono)
        , m_observador(observador)
    { }

    [[nodiscard]] QCoro::Task<RespostaHttp> enviar(Requisicao requisicao) const;

    // The calls of every client of the process that have started and not yet ended (the main thread's).
    [[nodiscard]] static int chamadasEmCurso();

private:
    [[nodiscard]] QCoro::Task<RespostaHttp> trocar(const Requisicao &requisicao) const;

    QPointer<QObject> m_dono;
    Observador *m_observador;
};

} // namespace dromik
