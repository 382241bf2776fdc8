/*
 * Calls a Sandbox directly through box.answer and turns its replies back into what a test
 * compares: parsed JSON, the client's own records, or one field. The builders of bodies and
 * targets fix the ids and the user, so that a test names just the values it varies. On the login
 * side, credentials and sessionBody write the requests, tokenOf takes the token out of the reply,
 * sessionOf unpacks it and holdsResource looks a right up in the result. A test that alters the
 * seed must do so before it builds its Sandbox from it.
 */
#pragma once

// What the sandbox's tests share: the seed, one call of a route, and the client's own request bodies and
// record readers.
#include "Interfaces/consulta_unit.h"
#include "Interfaces/lote.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/produto.h"
#include "Interfaces/record/record.h"
#include "Interfaces/unit.h"
#include "class/login_completo_v3.h"
#include "class/session.h"
#include "class/token_v3.h"
#include "class/user_login.h"
#include "fake_backend.h"
#include "sandbox.h"
#include "sandbox_seed.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <zlib.h>

namespace dromik::testing::sandbox_tests {

using namespace dromik;
using namespace dromik::fake;
using sandbox::Json;
using sandbox::Sandbox;
using namespace Qt::StringLiterals;

// Returned by value, so a test that alters its seed, as seedWithRoomInLot12 does, leaves the
// loaded one as it was for the next caller.
inline sandbox::Seed seed()
{
    // A function-local static: the seed is loaded on the first call, and an exception from
    // loadSeed surfaces in the test that asked first.
    static const sandbox::Seed loaded = sandbox::loadSeed(DROMIK_SANDBOX_SEED);
    return loaded;
}

inline ScriptedReply call(Sandbox &box, const std::string &method, const std::string &target,
                          const std::string &body = {}, std::vector<std::pair<std::string, std::string>> headers = {})
{
    return box.answer({method, target, std::move(headers), body});
}

// Throws when the body is not JSON, so a refusal in plain text ends in an exception here and not
// in a comparison with an empty value.
inline Json json(const ScriptedReply &reply)
{
    return Json::parse(reply.body);
}

// Encodes the UTF-8 bytes, not the QString's UTF-16 units: "é" is C3 A9 and gives "w6k=".
inline std::string b64(const QString &text)
{
    return text.toUtf8().toBase64().toStdString();
}

inline std::string credentials(const QString &login, const QString &password)
{
    return UserLoginV3{{login, QString::fromStdString(b64(password))}}.toJson().toStdString();
}

inline std::string sessionBody(const QString &login, const QString &password)
{
    return UserLogin{{}, login, QString::fromStdString(b64(password)), 12, 12}.toJson().toStdString();
}

inline std::string gunzip(const QByteArray &compressed)
{
    z_stream stream{};
    // 15 is zlib's largest window; adding 32 makes it detect a gzip or zlib header by itself.
    // Without that, inflate would expect a zlib header and reject gzip data.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        throw std::runtime_error("inflateInit2");
    // zlib declares its input pointer non-const by default, but inflate just reads through it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    std::string out;
    char chunk[4096];
    int status = Z_OK;
    // Each round yields at most one chunk: 10000 bytes come out as 4096, 4096 and 1808. Truncated
    // input cannot loop for ever, because a round without progress returns Z_BUF_ERROR, which ends
    // the loop just as a data error does.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    }
    // Freed before the status is judged, so that the throw below does not leak zlib's state.
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("not one gzip stream");
    return out;
}

// What the client does with a token: three parts, the second base64url JSON whose first member is base64 of
// gzip of the session record's JSON. Says why on the test's log when that fails.
inline std::optional<LoginCompletoV3> sessionOf(const std::string &token)
{
    try {
        const QList<QByteArray> parts = QByteArray::fromStdString(token).split('.');
        if (parts.size() != 3)
            throw std::runtime_error("not three parts");
        // Without the abort flag Qt skips characters outside the alphabet and decodes the rest,
        // which would let a damaged token through to the JSON parser.
        const auto payload = QByteArray::fromBase64Encoding(
            parts[1],
            QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals | QByteArray::AbortOnBase64DecodingErrors);
        if (!payload)
            throw std::runtime_error("payload is not base64url");
        const Json object = Json::parse((*payload).toStdString());
        // Tested by position and not by key, so a payload that puts another member in front of the
        // session text fails even though the text is still in it.
        if (!object.is_object() || object.empty() || !object.begin()->is_string())
            throw std::runtime_error("the payload's first member is not text");
        // The standard alphabet with padding, unlike the payload around it, which is base64url
        // without padding.
        const auto compressed = QByteArray::fromBase64Encoding(
            QByteArray::fromStdString(object.begin()->get<std::string>()), QByteArray::AbortOnBase64DecodingErrors);
        if (!compressed)
            throw std::runtime_error("the first member is not base64");
        return LoginCompletoV3::fromJson(gunzip(*compressed));
    } catch (const std::exception &e) {
        qWarning("token not readable: %s", e.what());
        return std::nullopt;
    }
}

inline std::string tokenOf(const ScriptedReply &reply)
{
    return TokenV3::fromJson(reply.body).usertoken.token.toStdString();
}

// A system without the key does not end the search, so a right is also found when the same
// idsistema occurs twice in the session.
inline bool holdsResource(const LoginCompletoV3 &session, qint64 idsistema, const QString &key)
{
    for (const Sistema &sistema : session.usuario.sistemas) {
        if (sistema.idsistema != idsistema)
            continue;
        for (const Recurso &recurso : sistema.recursos) {
            if (recurso.chave == key)
                return true;
        }
    }
    return false;
}

// A null Json unless the lookup gives exactly one invoice; none and several look the same to the
// caller.
inline Json invoice(Sandbox &box, int id)
{
    const Json list = json(call(box, "GET", "/recebimentoread/api/Nfxml/GetNfxmlByID/" + std::to_string(id)));
    return list.size() == 1 ? list[0] : Json();
}

// "" stands for no unit, several units and a unit without a status. The code goes into the query
// as it is, so pass one that needs no escaping.
inline std::string unitStatus(Sandbox &box, const std::string &code)
{
    const Json list = json(call(box, "GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit?codigobarra=" + code));
    return list.size() == 1 ? list[0].value("status", "") : "";
}

// The body for coletarUnit. A unit's body sends "seqvagao" as null, while massa, for a whole
// invoice, sends 0.
inline std::string coleta(const std::string &code, int idnfxml, int idlote = 12)
{
    Json body;
    body["idblocorecebimento"] = 3;
    body["idloterecebimento"] = idlote;
    body["codigobarraunit"] = code;
    body["seqvagao"] = nullptr;
    body["idnfxml"] = idnfxml;
    body["usuario"] = "Operador Sandbox";
    return body.dump();
}

inline std::string massa(int idnfxml, int idlote)
{
    Json body;
    body["idblocorecebimento"] = 3;
    body["idloterecebimento"] = idlote;
    body["idnfxml"] = idnfxml;
    body["seqvagao"] = 0;
    body["usuario"] = "Operador Sandbox";
    return body.dump();
}

const std::string coletarUnit = "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N";
const std::string coletarMassa = "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa";

// "+" is a blank in a query, so this names the same user as the bodies of coleta and massa.
inline std::string limpar(const std::string &code)
{
    return "/recebimentocrud/api/DromikRecebimento/LimparUnitArmazenada?codigoBarraUnit=" + code
        + "&usuario=Operador+Sandbox";
}

// The lot movement of a unit, plain and Brask.
inline std::string mover(const std::string &code, int idlote)
{
    return "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagem?codigoBarraUnit=" + code
        + "&idLoteDestino=" + std::to_string(idlote) + "&usuario=operador";
}

inline std::string moverBrask(const std::string &code, int idlote, int idbloco)
{
    return "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemBrask?codigoBarraUnit=" + code
        + "&idLoteDestino=" + std::to_string(idlote) + "&usuario=operador&idbloco=" + std::to_string(idbloco);
}

// The lot as the client reads it; a default lot (id 0) when the lookup does not give exactly one.
inline Lote lote(Sandbox &box, int id)
{
    const QList<Lote> found = record::listFromJsonText<Lote>(
        call(box, "GET", "/cadastroread/api/Lote/GetById?idLote=" + std::to_string(id)).body);
    return found.size() == 1 ? found[0] : Lote();
}

// The seed with `free` positions left in lot 12 (product 301, the product of invoice 9001's four units).
inline sandbox::Seed seedWithRoomInLot12(int free)
{
    // Works on the copy that seed() hands out. With 50 positions and `free` 2, "qtdunits" becomes
    // 48, whatever count was seeded.
    sandbox::Seed changed = seed();
    for (Json &lot : changed.lots) {
        if (lot.at("id") == 12)
            lot["qtdunits"] = lot.at("qtdposicoes").get<int>() - free;
    }
    return changed;
}

// Read with the client's record and written back: equal only when every key is there, typed and in order.
template<class R> std::string listRoundTrip(std::string_view text)
{
    Json list = Json::array();
    for (const R &record : record::listFromJsonText<R>(text))
        list.push_back(record.toMap());
    return list.dump();
}

// The same check for a reply that is one object. dump writes no blanks between members, so a text
// that has them differs although its values are equal.
template<class R> std::string objectRoundTrip(std::string_view text)
{
    return R::fromJson(text).toMap().dump();
}

} // namespace dromik::testing::sandbox_tests
