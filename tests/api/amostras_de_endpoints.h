#pragma once

// What several endpoint programs share: the invoice record of more than one family's replies, a reply of one
// element and the list it reads as, a row of a table by its name, a session that grants keys, the rows whose
// call sends a "Tenant" header, and a row's call answered with a reply of another kind.

#include "class/login_completo_v3.h"
#include "fake_backend.h"
#include "support/api_de_teste.h"
#include "tabela_de_endpoints.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>

#include <exception>
#include <string>

namespace dromik::testing {

inline constexpr const char *nfxmlJson = R"({"id":3301,"danfe":"D1","placacavalo":"ABC1D23"})";

// One element read as R, written back as the list the row expects.
template<class R> QString umElemento(const char *element)
{
    return comoTexto(QList<R>{R::fromJson(element)});
}

template<class R> fake::ScriptedReply listaDe(const char *element)
{
    return fake::jsonReply(std::string("[") + element + "]");
}

// The row of `table` named `nome`; a name the table does not hold ends the program.
inline int indice(const QList<Endpoint> &table, const char *nome)
{
    for (int i = 0; i < table.size(); ++i) {
        if (qstrcmp(table[i].nome, nome) == 0)
            return i;
    }
    qFatal("no row %s", nome);
    return -1;
}

// The user's session: `username`, and one system granting `chaves`.
inline LoginCompletoV3 sessaoCom(const QString &username, const QStringList &chaves)
{
    LoginCompletoV3 dados = sessaoVazia();
    dados.usuario.username = username;
    Sistema sistema;
    for (const QString &chave : chaves) {
        Recurso recurso;
        recurso.chave = chave;
        sistema.recursos << recurso;
    }
    dados.usuario.sistemas << sistema;
    return dados;
}

// Runs every row of `table` once on its success and adds to `enviaram` the names of those that send a "Tenant"
// header, which must be empty.
inline void linhasComTenant(fake::FakeBackend &server, const QList<Endpoint> &table, QSet<QString> &enviaram)
{
    for (const Endpoint &e : table) {
        const std::string alvo(e.alvo);
        server.setReply(e.verbo, alvo.substr(0, alvo.find('?')), e.sucesso);
        server.clearRequests();
        ApiDeTeste t(QString::fromStdString(server.baseUrl()));
        (void)aguardar(e.chamar(t.api));
        const auto request = server.lastRequest();
        QVERIFY2(request, e.nome);
        if (const auto tenant = request->header("Tenant")) {
            QVERIFY2(tenant->empty(), e.nome);
            enviaram << QString::fromLatin1(e.nome);
        }
    }
}

// Answers row `e`'s call with a reply of another kind than it reads, which the call must raise.
inline void conferirRespostaDeOutroTipo(fake::FakeBackend &server, const Endpoint &e, const QByteArray &contentType,
                                        const QByteArray &body)
{
    const std::string alvo(e.alvo);
    server.setReply(e.verbo, alvo.substr(0, alvo.find('?')),
                    {.contentType = contentType.toStdString(), .body = body.toStdString()});
    ApiDeTeste t(QString::fromStdString(server.baseUrl()));
    QVERIFY_THROWS_EXCEPTION(std::exception, (void)aguardar(e.chamar(t.api)));
}

} // namespace dromik::testing
