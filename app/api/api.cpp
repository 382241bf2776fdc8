/*
 * The core of the REST client: it resolves base addresses, builds requests with the header set of
 * the moment, sends them through one HTTP client and turns replies into text. The endpoint
 * families are created with a reference to this object and build their calls from its shapes. A
 * call usually goes through requisicao(), which may throw for want of a token, then enviar(),
 * which logs failures but returns them, and then a shape that picks the text. The session is
 * shared and not owned; the addresses are cached at first use unless given at construction.
 */
#include "api.h"

#include "api_agendamento.h"
#include "api_cadastro.h"
#include "api_despacho.h"
#include "api_embarque.h"
#include "api_embarque_escrita.h"
#include "api_estufagem.h"
#include "api_importacao.h"
#include "api_interrupcao_embarque.h"
#include "api_inventario.h"
#include "api_login.h"
#include "api_nota_fiscal_manual.h"
#include "api_pessoas.h"
#include "api_planejamento_controle.h"
#include "api_produto.h"
#include "api_recebimento.h"
#include "api_recebimento_automatico.h"
#include "api_recebimento_sub_bloco.h"
#include "api_relatorios.h"
#include "api_tally.h"
#include "api_tally_multiencoste.h"
#include "api_ticket_agendamento.h"
#include "api_viagem.h"
#include "class/sessao_usuario.h"
#include "environment/env_info.h"
#include "environment/flavor_config.h"
#include "leitura_resposta.h"
#include "localization/tr3.h"
#include "utils/logging.h"

#include <QCoroTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Gives "name: value" pairs joined by "; ", in the order received and with repeated names kept.
// Latin-1 maps each byte to one character, so no header value can fail to decode.
QString cabecalhosComoTexto(const Cabecalhos &headers)
{
    QStringList lines;
    for (const auto &[name, value] : headers)
        lines << QString::fromLatin1(name) + u": "_s + QString::fromLatin1(value);
    return lines.join(u"; "_s);
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// m_enderecosFixos asks the member because the parameter has been moved from by then. The families
// receive a client still under construction, so their constructors may keep the reference but must
// not call through it.
Api::Api(SessaoUsuario &sessao, std::optional<Enderecos> enderecos, ClienteHttp::Observador *observador,
         QObject *parent)
    : QObject(parent)
    , m_sessao(sessao)
    , m_http(this, observador)
    , m_enderecos(std::move(enderecos))
    , m_enderecosFixos(m_enderecos.has_value())
    , m_recebimento(std::make_unique<ApiRecebimento>(*this))
    , m_cadastro(std::make_unique<ApiCadastro>(*this))
    , m_login(std::make_unique<ApiLogin>(*this))
    , m_recebimentoSubBloco(std::make_unique<ApiRecebimentoSubBloco>(*this))
    , m_notaFiscalManual(std::make_unique<ApiNotaFiscalManual>(*this))
    , m_planejamentoControle(std::make_unique<ApiPlanejamentoControle>(*this))
    , m_recebimentoAutomatico(std::make_unique<ApiRecebimentoAutomatico>(*this))
    , m_importacao(std::make_unique<ApiImportacao>(*this))
    , m_inventario(std::make_unique<ApiInventario>(*this))
    , m_produto(std::make_unique<ApiProduto>(*this))
    , m_embarque(std::make_unique<ApiEmbarque>(*this))
    , m_embarqueEscrita(std::make_unique<ApiEmbarqueEscrita>(*this))
    , m_viagem(std::make_unique<ApiViagem>(*this))
    , m_agendamento(std::make_unique<ApiAgendamento>(*this))
    , m_estufagem(std::make_unique<ApiEstufagem>(*this))
    , m_relatorios(std::make_unique<ApiRelatorios>(*this))
    , m_ticketAgendamento(std::make_unique<ApiTicketAgendamento>(*this))
    , m_despacho(std::make_unique<ApiDespacho>(*this))
    , m_interrupcaoEmbarque(std::make_unique<ApiInterrupcaoEmbarque>(*this))
    , m_pessoas(std::make_unique<ApiPessoas>(*this))
    , m_tally(std::make_unique<ApiTally>(*this))
    , m_tallyMultiencoste(std::make_unique<ApiTallyMultiencoste>(*this))
{ }

// Defined here because the header only forward-declares the families, and unique_ptr needs the
// complete types to delete them. The families are destroyed before m_http, which is declared ahead
// of them.
Api::~Api() = default;

// This accessor and the other family accessors dereference without a check: the constructor fills
// each pointer and nothing resets it.
ApiRecebimento &Api::recebimento()
{
    return *m_recebimento;
}

ApiCadastro &Api::cadastro()
{
    return *m_cadastro;
}

ApiLogin &Api::login()
{
    return *m_login;
}

ApiRecebimentoSubBloco &Api::recebimentoSubBloco()
{
    return *m_recebimentoSubBloco;
}

ApiNotaFiscalManual &Api::notaFiscalManual()
{
    return *m_notaFiscalManual;
}

ApiPlanejamentoControle &Api::planejamentoControle()
{
    return *m_planejamentoControle;
}

ApiRecebimentoAutomatico &Api::recebimentoAutomatico()
{
    return *m_recebimentoAutomatico;
}

ApiImportacao &Api::importacao()
{
    return *m_importacao;
}

ApiInventario &Api::inventario()
{
    return *m_inventario;
}

ApiProduto &Api::produto()
{
    return *m_produto;
}

ApiEmbarque &Api::embarque()
{
    return *m_embarque;
}

ApiEmbarqueEscrita &Api::embarqueEscrita()
{
    return *m_embarqueEscrita;
}

ApiViagem &Api::viagem()
{
    return *m_viagem;
}

ApiAgendamento &Api::agendamento()
{
    return *m_agendamento;
}

ApiEstufagem &Api::estufagem()
{
    return *m_estufagem;
}

ApiRelatorios &Api::relatorios()
{
    return *m_relatorios;
}

ApiTicketAgendamento &Api::ticketAgendamento()
{
    return *m_ticketAgendamento;
}

// The replacement function stays in m_pausa while its task is pending, which keeps alive what a
// coroutine lambda captured; do not call setPausa() during a pause.
QCoro::Task<> Api::pausar(std::chrono::milliseconds duracao) const
{
    if (m_pausa)
        co_await m_pausa(duracao);
    else
        co_await QCoro::sleepFor(duracao);
}

void Api::registrarErro(const QByteArray &endereco, const std::exception &error, bool sigilosa)
{
    // A confidential request's error may quote what it read: the address alone then.
    if (sigilosa)
        qCDebug(lcApi).noquote() << "Falha em" << endereco;
    else
        qCDebug(lcApi).noquote() << "Falha em" << endereco << ":" << error.what();
}

ApiDespacho &Api::despacho()
{
    return *m_despacho;
}

ApiInterrupcaoEmbarque &Api::interrupcaoEmbarque()
{
    return *m_interrupcaoEmbarque;
}

ApiPessoas &Api::pessoas()
{
    return *m_pessoas;
}

ApiTally &Api::tally()
{
    return *m_tally;
}

ApiTallyMultiencoste &Api::tallyMultiencoste()
{
    return *m_tallyMultiencoste;
}

const Api::Enderecos &Api::enderecos() const
{
    // Read once, at the first use, and kept for the life of the client.
    if (!m_enderecos) {
        // Without a FlavorConfig the default-constructed addresses are cached just the same, so
        // the flavor must be in place before the first address is asked for.
        const FlavorConfig *flavor = FlavorConfig::instance();
        const Enderecos e = flavor ? flavor->values.urls() : Enderecos{};
        m_enderecos = e;
    }
    return *m_enderecos;
}

QString Api::loginUrl() const
{
    // Addresses given at construction win over the flavor. Without a flavor this call goes through
    // the cache too, and so settles the other addresses as well.
    if (m_enderecosFixos || !FlavorConfig::instance())
        return enderecos().loginUrl;
    return FlavorConfig::instance()->values.loginUrl;
}

// Only an absent token throws; one with empty text is returned as it is.
QByteArray Api::tokenOuFalha() const
{
    const std::optional<TokenV3> &token = m_sessao.token();
    if (!token)
        throw SemToken();
    return token->usertoken.token.toUtf8();
}

Cabecalhos Api::cabecalhos(Cabecalho conjunto) const
{
    // There is no default case, so a compiler that checks enum switches can point out a header set
    // added without its case.
    switch (conjunto) {
    case Cabecalho::Comuns:
        return {{"Content-type", "application/json"}, {"Authorization", tokenOuFalha()}};
    case Cabecalho::Login:
        return {{"Content-type", "application/json"}, {"accept", "*/*"}};
    case Cabecalho::Nenhum:
        return {};
    case Cabecalho::Bearer:
        return {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + tokenOuFalha()}};
    case Cabecalho::TenantVazio: {
        Cabecalhos comuns = cabecalhos(Cabecalho::Comuns);
        // An empty value, not a null one: Qt drops a header whose value is null.
        comuns.append({"Tenant", QByteArray("")});
        return comuns;
    }
    }
    // Reached only by a value outside the enumerators, as each case returns.
    return {};
}

QList<Rota> Api::getRotas(qint64 idSistema) const
{
    return rotasPermitidas(m_sessao.dados(), idSistema);
}

// Searches all the user's systems, not just the application's, and stops at the first match. A
// user without systems gets false.
bool Api::verificarRecursoUsuario(const QString &chave) const
{
    for (const Sistema &sistema : m_sessao.dados().usuario.sistemas) {
        for (const Recurso &recurso : sistema.recursos) {
            if (recurso.chave == chave)
                return true;
        }
    }
    return false;
}

QString Api::mensagemRecursoIndisponivel()
{
    return tr3(u"Recurso não encontrado ou indisponível para concluir a operação."_s,
               u"Recurso no encontrado o no disponible para completar la operación."_s,
               u"Resource not found or unavailable to complete the operation."_s);
}

QString Api::_corpoErroComoTexto(const Corpo &body)
{
    return resposta::textoJson(body);
}

// Not a coroutine: a missing token throws here, while the request is being built, before anything
// is sent. The sigilosa mark is not set here, so a confidential call must set it on the result
// before sending.
Requisicao Api::requisicao(const char *verbo, const QString &base, const QString &caminho, Consulta consulta,
                           std::optional<QByteArray> corpo, Cabecalho conjunto) const
{
    return Requisicao{.verbo = verbo,
                      .base = base,
                      .caminho = caminho,
                      .consulta = std::move(consulta),
                      .cabecalhos = cabecalhos(conjunto),
                      .corpo = std::move(corpo)};
}

QCoro::Task<RespostaHttp> Api::enviar(Requisicao requisicao) const
{
    // Both are taken before the request is moved into the HTTP client; afterwards it can no longer
    // be relied on.
    const QByteArray endereco = requisicao.enderecoNoRegistro();
    const bool sigilosa = requisicao.sigilosa;
    RespostaHttp r = co_await m_http.enviar(std::move(requisicao));
    // Diagnostics for the developer only; request headers and bodies (tokens, passwords) are never written.
    if (r.resultado == RespostaHttp::Resultado::ErroHttp && sigilosa)
        qCWarning(lcApi).noquote() << "Falha em" << endereco << ": status" << r.status;
    else if (r.resultado == RespostaHttp::Resultado::ErroHttp)
        qCWarning(lcApi).noquote() << "Falha em" << endereco << ": status" << r.status << "body"
                                   << resposta::textoJson(r.corpo) << "headers" << cabecalhosComoTexto(r.cabecalhos);
    else if (r.resultado == RespostaHttp::Resultado::SemResposta)
        qCWarning(lcApi).noquote() << "Falha em" << endereco << ": no response:" << r.detalheFalha;
    // Failures are returned like successes, so the caller has to look at the result itself.
    co_return r;
}

QCoro::Task<RespostaHttp> Api::enviarSemRegistro(Requisicao requisicao) const
{
    co_return co_await m_http.enviar(std::move(requisicao));
}

QCoro::Task<QString> Api::textoDeErro(Requisicao requisicao) const
{
    const RespostaHttp r = co_await enviar(std::move(requisicao));
    // An error reply with a body takes the same path as a success, so the caller cannot tell them
    // apart by the text.
    if (!r.temResposta())
        co_return u"Erro."_s;
    co_return resposta::formaTexto(r.corpo);
}

QCoro::Task<QString> Api::textoDoServidor(Requisicao requisicao) const
{
    const RespostaHttp r = co_await enviar(std::move(requisicao));
    if (!r.temResposta())
        co_return r.mensagemFalha;
    // Stricter than textoDeErro: a body that is not text is raised rather than converted.
    co_return resposta::texto(r.corpo);
}

// No conversion to UTC: 23:30 at UTC-3 keeps its own day, though UTC is already at 02:30 of the
// next. An invalid value gives an empty string.
QString Api::_diaDespacho(const QDateTime &momento)
{
    return momento.date().toString(u"yyyy-MM-dd"_s);
}

QCoro::Task<RespostaHttp> Api::respostaBruta(Requisicao requisicao) const
{
    co_return co_await enviar(std::move(requisicao));
}

std::optional<QString> Api::textoDaResposta(const RespostaHttp &r)
{
    if (!r.temResposta())
        return r.mensagemFalha.isEmpty() ? std::nullopt : std::optional(r.mensagemFalha);
    // An answer without a body says nothing: its text form, the word null, is no text for the clerk.
    if (!r.corpo)
        return std::nullopt;
    // With the body {"erro": "x"}, a status 400 gives the object's JSON text, while a 200 goes on
    // to the readable form below. The check for a missing body must come first, since this line
    // dereferences it.
    if (!r.sucesso() && r.corpo->is_object())
        return resposta::textoJson(r.corpo);
    return resposta::formaTexto(r.corpo);
}

} // namespace dromik

#include "moc_api.cpp"
