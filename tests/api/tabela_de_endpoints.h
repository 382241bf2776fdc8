#pragma once

// The endpoint table's harness: one row per endpoint method (verb, base, raw path and query, body, failure
// label), each run against a success, a 500 with a text body, a 400 with a JSON body, 400s whose JSON body
// does not read, no response at all and its success cut off mid-body (plain, and compressed although the client
// asked for no compression). What the method gives in each case
// follows from its label, or from the row's own failure rule for a family whose failures read their own way.
// Each family of endpoints keeps its rows in a test program of its own on this harness.

#include "api/api.h"
#include "fake_backend.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace dromik::testing {

using namespace Qt::StringLiterals;

enum class Caso {
    Sucesso,
    Erro500Texto,
    Erro400Json,
    Erro400NumeroEnorme,
    Erro400Profundo,
    SemResposta,
    Cortada,
    CortadaGzip
};

// The cases in which no reply counts as come: none at all, or one cut off mid-body.
[[nodiscard]] inline bool semResposta(Caso caso)
{
    return caso == Caso::SemResposta || caso == Caso::Cortada || caso == Caso::CortadaGzip;
}

// Besides the common labels: "Erro" on every failure; the per-unit results read from a reply and an error
// body alike; the planned receiving's confirmation, written "confirmado: <text>" when it is one; the sub-bay
// occupations, written "idsubbloco/idcarga/remessa" and none on every failure.
enum class Rotulo {
    ListaVazia,
    Nulo,
    TextoDeErro,
    TextoDoServidor,
    DadosUnit,
    Erro,
    ListaDoErro,
    Confirmacao,
    Ocupacao
};

inline QList<std::pair<QByteArray, QByteArray>> cabecalhosComuns()
{
    return {{"Authorization", "tok.en.x"}, {"Content-type", "application/json"}};
}

struct Endpoint {
    const char *nome;
    std::function<QCoro::Task<QString>(Api &)> chamar; // the result written as text
    const char *verbo;
    const char *alvo; // the raw target the server must see, base prefix included
    const char *corpo; // the request body as it goes on the wire, "" for none
    Rotulo rotulo;
    fake::ScriptedReply sucesso;
    QString resultadoSucesso;
    // What the method gives in a failing case, for a family whose failures read their own way ("raised" for
    // a raise, "<message>" for the network failure's message); empty: by the label.
    std::function<QString(Caso)> naFalha = {};
    // The headers the method must send, name and value ("<none>": not sent).
    QList<std::pair<QByteArray, QByteArray>> cabecalhos = cabecalhosComuns();
};

template<class R> QString comoTexto(const QList<R> &items)
{
    QStringList parts;
    for (const R &item : items)
        parts << item.toJson();
    return u'[' + parts.join(u',') + u']';
}

template<class R> QString comoTexto(const std::optional<R> &item)
{
    return item ? item->toJson() : u"absent"_s;
}

// The error body too deep to read, as the server sends it.
const std::string &corpoProfundo();

// What the method gives when the call fails, by its label. "<message>" is the network failure's message.
QString esperadoNaFalha(Rotulo rotulo, Caso caso);

// The data rows of a table: every method against every case ("index", "caso").
void linhasDeEndpoints(const QList<Endpoint> &table);

// Runs one row against the fake back end and checks what the method gave and what went on the wire.
void conferirEndpoint(fake::FakeBackend &server, const Endpoint &e, Caso caso);

// The test object of a family's endpoint program: the fake back end, and every row of the family's table run
// against every case. A program derives from it with its table and adds the rules of its own methods.
class TesteDeEndpoints : public QObject
{
    Q_OBJECT

public:
    explicit TesteDeEndpoints(const QList<Endpoint> &(*tabela)());

protected:
    [[nodiscard]] QString base() const;

    std::unique_ptr<fake::FakeBackend> m_server;

private Q_SLOTS:
    void answersByItsLabel_data();
    void answersByItsLabel();

private:
    const QList<Endpoint> &(*m_tabela)();
};

} // namespace dromik::testing

Q_DECLARE_METATYPE(dromik::testing::Caso)
