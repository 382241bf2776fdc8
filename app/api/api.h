#pragma once

#include "Interfaces/consulta_unit.h"
#include "Interfaces/dromik_recebimento.h"
#include "Interfaces/lote.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/produto.h"
#include "Interfaces/unit.h"
#include "api_errors.h"
#include "class/login_completo_v3.h"
#include "class/session.h"
#include "class/token_v3.h"
#include "class/user_login.h"
#include "environment/env_info.h"
#include "http_client.h"
#include "leitura_resposta.h"
#include "routes/rota.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class QNetworkAccessManager;

namespace dromik {

// The REST client of the back-end services: the user's session for the life of the process (the session
// record read from the token and the token itself), the base addresses, the common headers, the
// permission question of the screens, and one method per back-end call. Endpoint methods make one request
// each; a network failure becomes the method's neutral value, a reply of the wrong kind is raised.
class Api : public QObject
{
    Q_OBJECT

public:
    // The base addresses: the login service's, then the ten of the feature services.
    using Enderecos = Urls;

    // Without addresses the client takes them from FlavorConfig at their first use.
    Api(LoginCompletoV3 dados, QNetworkAccessManager *manager, std::optional<Enderecos> enderecos = std::nullopt,
        QObject *parent = nullptr);

    // The process-wide client, made once by the start-up; later calls return it unchanged.
    static Api &create(const LoginCompletoV3 &dados);
    [[nodiscard]] static Api *instance(); // null before the start-up made it

    // The empty session at start, after a refused login and after every logout; the user's in between.
    LoginCompletoV3 dados;
    // Unset until the first login attempt; never cleared.
    std::optional<TokenV3> tokenV3;
    // The error code of the last credential check the login service refused; "" at each new check.
    QString loginErrorCode;

    [[nodiscard]] QString wmsCadastroRead() const { return enderecos().wmsCadastroRead; }
    [[nodiscard]] QString wmsCadastroCrud() const { return enderecos().wmsCadastroCrud; }
    [[nodiscard]] QString wmsEmbarqueRead() const { return enderecos().wmsEmbarqueRead; }
    [[nodiscard]] QString wmsEmbarqueCrud() const { return enderecos().wmsEmbarqueCrud; }
    [[nodiscard]] QString wmsRecebimentoRead() const { return enderecos().wmsRecebimentoRead; }
    [[nodiscard]] QString wmsRecebimentoCrud() const { return enderecos().wmsRecebimentoCrud; }
    [[nodiscard]] QString wmsArmazemRead() const { return enderecos().wmsArmazemRead; }
    [[nodiscard]] QString planejadorUrl() const { return enderecos().planejadorUrl; }
    [[nodiscard]] QString agendamentoUrl() const { return enderecos().agendamentoUrl; }
    [[nodiscard]] QString relatoriosUrl() const { return enderecos().relatoriosUrl; }

    // "Content-type: application/json" and "Authorization: <raw token>", made anew at each call so that a
    // new login's token is used at once. Throws SemToken before the first login attempt.
    [[nodiscard]] Cabecalhos requestHeaders() const;

    // The routes the logged-in user may open, in menu order: those granted by the first of the user's
    // systems with this application's id (QV_SYSTEM_ID, or the id given).
    [[nodiscard]] QList<Rota> getRotas() const;
    [[nodiscard]] QList<Rota> getRotas(qint64 idSistema) const { return rotasPermitidas(dados, idSistema); }

    // Whether any of the user's systems grants the key (exact, case-sensitive).
    [[nodiscard]] Q_INVOKABLE bool verificarRecursoUsuario(const QString &chave) const;

    // --- login service
    [[nodiscard]] QCoro::Task<RespostaVerificaLoginV3> VerificaLoginV3(UserLoginV3 userLoginV3);
    [[nodiscard]] QCoro::Task<TokenV3> LoginRequestV3(UserLogin userLogin);
    [[nodiscard]] QCoro::Task<ldap::Session> LoginRequestLDAP(QString usuario, QString senha);
    [[nodiscard]] QCoro::Task<TokenV3> SystemRequest(QString sessao, qint64 idsistema);
    [[nodiscard]] QCoro::Task<QString> TrocarSenhaObrigatoria(QString usuario, QString senha, QString senhanova);
    // Ends the session on the server and empties `dados`, whatever the server said; always "OK".
    [[nodiscard]] QCoro::Task<QString> logout();
    [[nodiscard]] QCoro::Task<QString> killSession(QString sessionID);
    [[nodiscard]] QCoro::Task<bool> AtualizarPerfilPreferencias(Json body);

    // --- receiving: units into lots, invoices and unit lookups
    // `coletada` is "S" for a scanned unit, "N" for a typed one. "OK" is the only success.
    [[nodiscard]] QCoro::Task<QString> ColetarUnit(DromikRecebimento recebimento, QString coletada);
    [[nodiscard]] QCoro::Task<QString> ColetarUnitsMassa(DromikRecebimentoMassa recebimento);
    [[nodiscard]] QCoro::Task<QString> LimparUnitArmazenada(QString codigoBarraUnit, QString usuario);
    [[nodiscard]] QCoro::Task<QList<Nfxml>> getNFXMLById(qint64 id);
    [[nodiscard]] QCoro::Task<QList<Nfxml>> getNFXMLByIdLight(qint64 id);
    // A 401 answer raises ApiException with the localized text.
    [[nodiscard]] QCoro::Task<QList<Nfxml>> getNfXmlByCodigoBarra(QString codigobarra);
    [[nodiscard]] QCoro::Task<std::optional<NfxmlComUnits>> GetNfxmlByDANFEComUnits(QString danfe);
    [[nodiscard]] QCoro::Task<QList<UnitsNF>> UnitNotaByNfxml(qint64 idNFXML);
    // A 401 answer raises ApiException with the localized text.
    [[nodiscard]] QCoro::Task<QList<ConsultaUnit>> getConsultaUnit(QString codigobarra);
    // Never nothing: a failed lookup gives product 0 with the localized error text as its description.
    [[nodiscard]] QCoro::Task<DetalhesUnit> getDadosUnitByCodigobarra(QString codigobarra);
    [[nodiscard]] QCoro::Task<std::optional<ProdutoSimplesUnit>> ProdutoByCodigoBarraUnit(QString codigobarra);
    // The invoices whose plate contains `placa` (in capitals), among all, those in operation, or those in
    // rail operation.
    [[nodiscard]] QCoro::Task<QList<Nfxml>> PesquisarNFs(QString placa);
    [[nodiscard]] QCoro::Task<QList<Nfxml>> PesquisarNFsEmOperacao(QString placa);
    [[nodiscard]] QCoro::Task<QList<Nfxml>> PesquisarNFsEmOperacaoFerro(QString placa);

    // --- registry: storage lots
    [[nodiscard]] QCoro::Task<QList<Lote>> CarregarLotes();
    // A list holding the lot, empty when it is unknown or the call failed.
    [[nodiscard]] QCoro::Task<QList<Lote>> getLoteById(qint64 idLote);

    // The error code of a login-service error body: a text without its quotes, an object's "code",
    // "error" or "message", anything else's readable form.
    [[nodiscard]] static QString _extractLoginErrorCode(const Corpo &body);
    // A reply or error body as JSON text: a text as it is, anything else as its JSON text.
    [[nodiscard]] static QString _corpoErroComoTexto(const Corpo &body);

    // The day of a date and time as "yyyy-MM-dd", in the value's own time zone: what dispatch calls send.
    [[nodiscard]] static QString _diaDespacho(const QDateTime &momento);

    // The runners of the dispatch and loading-interruption families: the response on success; on any
    // network failure one log line ("Falha em <address>: <status or null>") and FalhaApiDespacho /
    // FalhaApiInterrupcao made from the error body, or from nothing without a reply.
    [[nodiscard]] QCoro::Task<RespostaHttp> _requisicaoDespacho(Requisicao requisicao) const;
    [[nodiscard]] QCoro::Task<RespostaHttp> _requisicaoInterrupcao(Requisicao requisicao) const;

    // The localized text of a 401 answer to the lookups that raise it.
    [[nodiscard]] static QString mensagemRecursoIndisponivel();

protected:
    // --- the shapes every endpoint method is made of
    [[nodiscard]] QCoro::Task<RespostaHttp> enviar(Requisicao requisicao) const;
    // A request of a feature service: the common headers of the moment, a JSON body when given. Endpoint
    // methods build it in a local before awaiting: g++ 12 miscompiles string literals used inside a
    // co_await expression ("array used as initializer").
    [[nodiscard]] Requisicao requisicao(const char *verbo, const QString &base, const QString &caminho,
                                        Consulta consulta = {}, std::optional<QByteArray> corpo = {}) const;

    // Failure label "empty list"; with `regra401` a 401 answer raises ApiException instead.
    template<class R>
    [[nodiscard]] QCoro::Task<QList<R>> listaOuVazia(Requisicao requisicao, bool regra401 = false) const
    {
        const RespostaHttp r = co_await enviar(std::move(requisicao));
        if (r.sucesso())
            co_return resposta::lista<R>(r.corpo);
        if (regra401 && r.status == 401)
            throw ApiException(mensagemRecursoIndisponivel());
        co_return QList<R>{};
    }

    // Failure label "null": the record, or nothing for an empty reply or any network failure.
    template<class R>
    [[nodiscard]] QCoro::Task<std::optional<R>> registroOuNulo(Requisicao requisicao, bool aceitaAusente) const
    {
        const RespostaHttp r = co_await enviar(std::move(requisicao));
        if (!r.sucesso())
            co_return std::nullopt;
        co_return aceitaAusente ? resposta::registroOuAusente<R>(r.corpo)
                                : std::optional<R>(resposta::registro<R>(r.corpo));
    }

    // Failure label "error text": the reply's readable form; the error body's; "Erro." without a reply.
    [[nodiscard]] QCoro::Task<QString> textoDeErro(Requisicao requisicao) const;
    // Failure label "server text": the reply, which must be text; the error body, which must be text; the
    // failure's message without a reply.
    [[nodiscard]] QCoro::Task<QString> textoDoServidor(Requisicao requisicao) const;

    // Failure label "reply": whatever came back, the error response included; without a reply, the
    // failure's message (see textoDaResposta).
    [[nodiscard]] QCoro::Task<RespostaHttp> respostaBruta(Requisicao requisicao) const;
    // A raw reply read as text: an error response's body as JSON text when it is an object, else its
    // readable form; without a reply the failure's message, or nothing when there is none.
    [[nodiscard]] static std::optional<QString> textoDaResposta(const RespostaHttp &r);

private:
    [[nodiscard]] const Enderecos &enderecos() const;
    [[nodiscard]] QString loginBase() const;
    [[nodiscard]] static Cabecalhos loginHeaders();
    [[nodiscard]] Requisicao requisicaoLogin(const char *caminho, std::optional<QByteArray> corpo) const;

    ClienteHttp m_http;
    mutable std::optional<Enderecos> m_enderecos;
    bool m_enderecosFixos = false;
};

} // namespace dromik
