#pragma once

// The endpoint table's rows of a family that raises its own failure instead of giving a neutral value (dispatch,
// loading interruption): the call's result as text or the failure's text form, what the failure holds in each
// failing case, and the one log line the family writes for a failed request.

#include "Interfaces/falha_api.h"
#include "support/api_de_teste.h"
#include "support/captura_de_log.h"
#include "tabela_de_endpoints.h"

#include <QFile>
#include <QTest>

#include <string>

namespace dromik::testing {

// The result written by `escrever`, or the text form of the family's failure. Any other error passes.
template<class T, class F> QCoro::Task<QString> textoOuFalha(QCoro::Task<T> chamada, F escrever)
{
    QString texto;
    try {
        texto = escrever(co_await std::move(chamada));
    } catch (const FalhaApi &falha) {
        texto = falha.toString();
    }
    co_return texto;
}

// The failure in each failing case: the error body as its message when the body is text, no message for a
// JSON body or no response.
inline QString falhaNoCaso(const QString &nome, Caso caso)
{
    switch (caso) {
    case Caso::Erro400Json:
    case Caso::SemResposta:
    case Caso::Cortada:
    case Caso::CortadaGzip:
        return nome + u"()"_s;
    default: // the text bodies, as the server text label reads them
        return nome + u'(' + esperadoNaFalha(Rotulo::TextoDoServidor, caso) + u')';
    }
}

// A row whose every failing case gives the family's failure, `falha` being its class name.
inline Endpoint linhaQueFalha(const char *falha, const char *nome, std::function<QCoro::Task<QString>(Api &)> chamar,
                              const char *verbo, const char *alvo, const char *corpo, fake::ScriptedReply sucesso,
                              QString resultado)
{
    return Endpoint{.nome = nome,
                    .chamar = std::move(chamar),
                    .verbo = verbo,
                    .alvo = alvo,
                    .corpo = corpo,
                    .rotulo = Rotulo::Erro, // unused: naFalha says what each failure gives
                    .sucesso = std::move(sucesso),
                    .resultadoSucesso = std::move(resultado),
                    .naFalha
                    = [nomeDaFalha = QString::fromLatin1(falha)](Caso caso) { return falhaNoCaso(nomeDaFalha, caso); }};
}

// A record fixture of tests/data/records, as the server sends it.
inline std::string fixtureDeRegistro(const char *name)
{
    QFile file(QStringLiteral(DROMIK_TEST_DATA "/records/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll().toStdString();
}

// Rows of the log check: every method with a 500 reply and with no response ("index", "status").
inline void linhasDeRegistro(const QList<Endpoint> &table)
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("status");
    for (int i = 0; i < table.size(); ++i) {
        QTest::addRow("%s: 500", table[i].nome) << i << u"500"_s;
        QTest::addRow("%s: no response", table[i].nome) << i << u"null"_s;
    }
}

// The method's one log line under `categoria`: "Falha em ", its address without the query map, ": " and the
// status, or null without a response.
inline void conferirRegistro(fake::FakeBackend &server, const Endpoint &e, const QString &status,
                             const QString &categoria)
{
    const std::string path = std::string(e.alvo).substr(0, std::string(e.alvo).find('?'));
    const bool semResposta = status == u"null";
    server.setReply(e.verbo, path, fake::textReply("servidor caiu", 500));
    const QString base = semResposta ? closedBase() : QString::fromStdString(server.baseUrl());
    ApiDeTeste t(base);
    QStringList linhas;
    {
        const CapturaDeLog captura;
        (void)aguardar(e.chamar(t.api));
        linhas = captura.linhas();
    }
    const QString esperada = categoria + u": Falha em "_s + base + QString::fromStdString(path) + u": "_s + status;
    QVERIFY2(linhas == QStringList{esperada}, qPrintable(linhas.join(u'\n') + u"\nexpected: "_s + esperada));
}

} // namespace dromik::testing
