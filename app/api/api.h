#pragma once

#include "api_errors.h"
#include "environment/env_info.h"
#include "http_client.h"
#include "routes/rota.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace dromik {

class ApiAgendamento;
class ApiCadastro;
class ApiEmbarque;
class ApiEmbarqueEscrita;
class ApiEstufagem;
class ApiDespacho;
class ApiImportacao;
class ApiInventario;
class ApiInterrupcaoEmbarque;
class ApiLogin;
class ApiNotaFiscalManual;
class ApiPessoas;
class ApiPlanejamentoControle;
class ApiProduto;
class ApiRecebimento;
class ApiRecebimentoAutomatico;
class ApiRecebimentoSubBloco;
class ApiViagem;
class ApiRelatorios;
class ApiTicketAgendamento;
class ApiTally;
class ApiTallyMultiencoste;
class SessaoUsuario;

// The header sets a request can carry, chosen when it is built.
enum class Cabecalho {
    Comuns, // "Content-type: application/json" and "Authorization: <raw token>"
    Login, // "Content-type: application/json" and "accept: */*": the login service's, no token
    Nenhum, // none at all; a JSON body still says what it is
    Bearer, // "Content-Type: application/json" and "Authorization: Bearer <token>": the service checks
    TenantVazio, // the common ones and "Tenant:" with an empty value
};

// The REST client of the back-end services: the base addresses, the header sets (with the token of the
// user's session), the permission question of the screens, and the call shapes the endpoint methods are
// made of. The endpoint methods live
// in one object per back-end controller family, made and owned by the client (recebimento(), cadastro(),
// login()). A network failure becomes the method's neutral value, marked as a failure (Carregado), a reply of
// the wrong kind is raised.
class Api : public QObject
{
    Q_OBJECT

public:
    // The base addresses: the login service's, then the ten of the feature services.
    using Enderecos = Urls;

    // Without addresses the client takes them from FlavorConfig at their first use. The session, and the
    // observer of the requests when there is one, outlive the client.
    explicit Api(SessaoUsuario &sessao, std::optional<Enderecos> enderecos = std::nullopt,
                 ClienteHttp::Observador *observador = nullptr, QObject *parent = nullptr);
    ~Api() override;

    // The endpoint families; they live as long as the client.
    [[nodiscard]] ApiRecebimento &recebimento();
    [[nodiscard]] ApiCadastro &cadastro();
    [[nodiscard]] ApiLogin &login();
    [[nodiscard]] ApiRecebimentoSubBloco &recebimentoSubBloco();
    [[nodiscard]] ApiNotaFiscalManual &notaFiscalManual();
    [[nodiscard]] ApiPlanejamentoControle &planejamentoControle();
    [[nodiscard]] ApiRecebimentoAutomatico &recebimentoAutomatico();
    [[nodiscard]] ApiImportacao &importacao();
    [[nodiscard]] ApiInventario &inventario();
    [[nodiscard]] ApiProduto &produto();
    [[nodiscard]] ApiEmbarque &embarque();
    [[nodiscard]] ApiEmbarqueEscrita &embarqueEscrita();
    [[nodiscard]] ApiViagem &viagem();
    [[nodiscard]] ApiAgendamento &agendamento();
    [[nodiscard]] ApiEstufagem &estufagem();
    [[nodiscard]] ApiRelatorios &relatorios();
    [[nodiscard]] ApiTicketAgendamento &ticketAgendamento();
    [[nodiscard]] ApiDespacho &despacho();
    [[nodiscard]] ApiInterrupcaoEmbarque &interrupcaoEmbarque();
    [[nodiscard]] ApiPessoas &pessoas();
    [[nodiscard]] ApiTally &tally();
    [[nodiscard]] ApiTallyMultiencoste &tallyMultiencoste();

    // The session whose token the requests carry; the login opens and closes it.
    [[nodiscard]] SessaoUsuario &sessao() const { return m_sessao; }

    // The login service's address is read at each call; the others once, at their first use.
    [[nodiscard]] QString loginUrl() const;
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

    // A header set, made anew at each call so that a new login's token is used at once. The sets with
    // the token throw SemToken before the first login attempt.
    [[nodiscard]] Cabecalhos cabecalhos(Cabecalho conjunto) const;
    [[nodiscard]] Cabecalhos requestHeaders() const { return cabecalhos(Cabecalho::Comuns); }

    // The routes the logged-in user may open, in menu order: those granted by the first of the user's
    // systems with this id (the application's is QV_SYSTEM_ID).
    [[nodiscard]] QList<Rota> getRotas(qint64 idSistema) const;

    // Whether any of the user's systems grants the key (exact, case-sensitive).
    [[nodiscard]] Q_INVOKABLE bool verificarRecursoUsuario(const QString &chave) const;

    // A reply or error body as JSON text: a text as it is, anything else as its JSON text.
    [[nodiscard]] static QString _corpoErroComoTexto(const Corpo &body);

    // The day of a date and time as "yyyy-MM-dd", in the value's own time zone: what dispatch calls send.
    [[nodiscard]] static QString _diaDespacho(const QDateTime &momento);

    // The localized text of a 401 answer to the lookups that raise it.
    [[nodiscard]] static QString mensagemRecursoIndisponivel();

    // --- the shapes every endpoint method is made of

    // A request: the header set of the moment, a JSON body when given. Endpoint methods build it in a
    // local before awaiting: g++ 12 miscompiles string literals used inside a co_await expression ("array
    // used as initializer").
    [[nodiscard]] Requisicao requisicao(const char *verbo, const QString &base, const QString &caminho,
                                        Consulta consulta = {}, std::optional<QByteArray> corpo = {},
                                        Cabecalho conjunto = Cabecalho::Comuns) const;

    // Sends and logs a failure for the developer (never headers or request bodies).
    [[nodiscard]] QCoro::Task<RespostaHttp> enviar(Requisicao requisicao) const;
    // Sends without that log, for the calls whose failure is not worth one.
    [[nodiscard]] QCoro::Task<RespostaHttp> enviarSemRegistro(Requisicao requisicao) const;

    // The call shapes below are defined in formas_de_chamada.h, which only the endpoint families include: a
    // change to one of them rebuilds the families, not everything that calls the client.

    // The neutral shapes below mark the value a failure gives (Carregado::falhou), for the callers that must
    // tell a failed lookup from an empty answer.

    // Failure label "empty list"; with `regra401` a 401 answer raises ApiException instead.
    template<class R>
    [[nodiscard]] QCoro::Task<Carregado<QList<R>>> listaOuVazia(Requisicao requisicao, bool regra401 = false) const;

    // Failure label "empty list" on a paged reply: an array, else its "data" array, or with `aceitaItems`
    // its "items" array; any other reply is an empty list too.
    template<class R>
    [[nodiscard]] QCoro::Task<Carregado<QList<R>>> listaPaginadaOuVazia(Requisicao requisicao, bool aceitaItems) const;

    // Failure label "null": the record, or nothing for an empty reply or any network failure; a 404 is the
    // service's "none", not a failure.
    template<class R>
    [[nodiscard]] QCoro::Task<Carregado<std::optional<R>>> registroOuNulo(Requisicao requisicao,
                                                                          bool aceitaAusente) const;

    // Failure label "neutral record": the record, or the default-constructed one on any network failure.
    template<class R> [[nodiscard]] QCoro::Task<Carregado<R>> registroOuPadrao(Requisicao requisicao) const;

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

    // Failure label "raise": the response on success; on any network failure one log line ("Falha em
    // <address>: <status or null>") under the failure's own category, and the failure made from the error
    // body, or from nothing without a reply. Falha gives `categoriaLog` and `deResposta`.
    template<class Falha> [[nodiscard]] QCoro::Task<RespostaHttp> requisicaoOuFalha(Requisicao requisicao) const;

    // A pause on the event loop. The client's own runs on a timer; tests put one of their own in place.
    using Pausa = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    void setPausa(Pausa pausa) { m_pausa = std::move(pausa); }
    [[nodiscard]] QCoro::Task<> pausar(std::chrono::milliseconds duracao) const;

    // Failure label "any error": what `ler` makes of a successful reply. Any error, a network failure, a
    // reply of the wrong kind or a record that does not read alike, is written to the console and gives
    // `neutro`, but only one second later: the call stays pending meanwhile. For a record or nothing, a 404 is
    // the service's "none", not a failure.
    template<class T>
    [[nodiscard]] QCoro::Task<Carregado<T>> neutroAposUmSegundo(Requisicao requisicao,
                                                                std::function<T(const Corpo &)> ler, T neutro) const;

    // For the call shapes: the request sent as it is, and an error written to the console.
    [[nodiscard]] const ClienteHttp &clienteHttp() const { return m_http; }
    static void registrarErro(const QByteArray &endereco, const std::exception &error, bool sigilosa = false);

private:
    [[nodiscard]] const Enderecos &enderecos() const;
    [[nodiscard]] QByteArray tokenOuFalha() const;

    SessaoUsuario &m_sessao;
    ClienteHttp m_http;
    mutable std::optional<Enderecos> m_enderecos;
    bool m_enderecosFixos = false;
    std::unique_ptr<ApiRecebimento> m_recebimento;
    std::unique_ptr<ApiCadastro> m_cadastro;
    std::unique_ptr<ApiLogin> m_login;
    std::unique_ptr<ApiRecebimentoSubBloco> m_recebimentoSubBloco;
    std::unique_ptr<ApiNotaFiscalManual> m_notaFiscalManual;
    std::unique_ptr<ApiPlanejamentoControle> m_planejamentoControle;
    std::unique_ptr<ApiRecebimentoAutomatico> m_recebimentoAutomatico;
    std::unique_ptr<ApiImportacao> m_importacao;
    std::unique_ptr<ApiInventario> m_inventario;
    std::unique_ptr<ApiProduto> m_produto;
    std::unique_ptr<ApiEmbarque> m_embarque;
    std::unique_ptr<ApiEmbarqueEscrita> m_embarqueEscrita;
    std::unique_ptr<ApiViagem> m_viagem;
    std::unique_ptr<ApiAgendamento> m_agendamento;
    std::unique_ptr<ApiEstufagem> m_estufagem;
    std::unique_ptr<ApiRelatorios> m_relatorios;
    std::unique_ptr<ApiTicketAgendamento> m_ticketAgendamento;
    Pausa m_pausa;
    std::unique_ptr<ApiDespacho> m_despacho;
    std::unique_ptr<ApiInterrupcaoEmbarque> m_interrupcaoEmbarque;
    std::unique_ptr<ApiPessoas> m_pessoas;
    std::unique_ptr<ApiTally> m_tally;
    std::unique_ptr<ApiTallyMultiencoste> m_tallyMultiencoste;
};

} // namespace dromik
