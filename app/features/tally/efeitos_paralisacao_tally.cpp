/*
 * Sends the start or the end of a stoppage and, once the server accepts it, runs the further
 * writes its reason calls for. retratoDe copies the screen's data first; iniciar or finalizar then
 * picks the steps from that copy, and escrever hands them over together with the write. The steps
 * read the trip's berthings from the server again before they close, number or end something. They
 * touch the screen only after asking guarda, because it may be gone by the time they run.
 */
#include "efeitos_paralisacao_tally.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "components/porta/ui_port.h"
#include "data_tally.h"
#include "localization/tr3.h"
#include "paralisacao_tally.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcParalisacaoTally)

namespace {

using Seguir = ConclusaoDaOperacao::Seguir;

// A write of the tally answers "OK" when it was done.
void exigirAceita(const RespostaHttp &resposta)
{
    // The status alone decides here; the answer's text becomes the refusal's message, empty when
    // there is none.
    if (!resposta.sucesso())
        throw ConclusaoDaOperacao::Recusa(Api::textoDaResposta(resposta).value_or(QString()));
}

QString fechamentoDoEncosteTexto()
{
    return tr3(u"o fechamento do encoste"_s, u"el cierre del atraque"_s, u"the berthing's close"_s);
}

} // namespace

EfeitosParalisacaoTally::Efeito EfeitosParalisacaoTally::efeitoDe(const MotivoParalisacaoModel &motivo)
{
    // The comparison is exact: a description in another case or with an accent gives nenhum, so
    // the stoppage is still sent but nothing follows it.
    if (motivo.descricao == u"MANOBRA ENTRE ENCOSTES"_s)
        return Efeito::manobraEntreEncostes;
    if (motivo.descricao == u"ABERTURA DE VAGAO"_s)
        return Efeito::aberturaVagao;
    if (motivo.descricao == u"FECHAMENTO DE VAGAO"_s)
        return Efeito::fechamentoVagao;
    return Efeito::nenhum;
}

EfeitosParalisacaoTally::Retrato EfeitosParalisacaoTally::retratoDe(ParalisacaoTally &tela,
                                                                    const MotivoParalisacaoModel &motivo)
{
    // The trip, texts and lists are copies, so later changes on the screen do not reach the steps.
    // api, ui and tela remain plain pointers, and tela may be followed only after guarda has been
    // checked.
    return Retrato{.efeito = efeitoDe(motivo),
                   .api = &tela.m_api,
                   .ui = tela.m_ui,
                   .guarda = GuardaResposta(&tela),
                   .tela = &tela,
                   .viagem = tela.m_viagem,
                   .usuario = tela.nomeUsuario(),
                   .observacao = tela.m_observacao,
                   .encostes = tela.m_encostes,
                   .vagoes = tela.m_vagoes,
                   .aguardaSaida = tela.m_motivos->comDescricao(u"MANOBRA AGUARD SAIDA"_s),
                   .relogio = tela.m_relogio};
}

void EfeitosParalisacaoTally::aposProximoEncoste(ParalisacaoTally *tela)
{
    // The trip moved on to the next berthing: this screen is done with it.
    tela->m_pronto = false;
    // The reload and the delayed close are launched separately, so the close does not depend on
    // how the reload ends.
    lancarEmSegundoPlano(tela, u"encostes"_s, [tela] { return tela->carregarEncostes(); });
    lancarEmSegundoPlano(tela, u"fechar após o encoste"_s, [tela] { return fecharDepois(tela); });
}

QCoro::Task<> EfeitosParalisacaoTally::fecharDepois(ParalisacaoTally *tela)
{
    const EntregaAoDono entrega(tela, lcParalisacaoTally, u"close after the next berthing"_s);
    // The screen can be destroyed or covered during the pause; going back is then skipped, so that
    // it does not act on another screen.
    if (co_await entrega(tela->m_pausa(ParalisacaoTally::esperaFechar)) && tela->m_noTopo)
        tela->m_ui->voltar();
}

void EfeitosParalisacaoTally::aposParalisacaoAutomatica(ParalisacaoTally *tela, RespostaHttp resposta)
{
    lancarEmSegundoPlano(tela, u"paralisação automática"_s,
                         [tela, resposta] { return mostrarParalisacaoAutomatica(tela, resposta); });
}

QCoro::Task<> EfeitosParalisacaoTally::mostrarParalisacaoAutomatica(ParalisacaoTally *tela, RespostaHttp resposta)
{
    const EntregaAoDono entrega(tela, lcParalisacaoTally, u"stoppage while waiting to leave"_s);
    // The screen may vanish during either wait. The coroutine then ends before it follows tela
    // again, and no dialog is opened.
    if (!co_await entrega(tela->adotarIniciada()))
        co_return;
    if (!co_await entrega(tela->carregarParalisacaoRecente()))
        co_return;
    UiPort *ui = tela->m_ui;
    const QString texto = tally::textoDaEscrita(resposta);
    // The dialog is not awaited, so m_pronto turns true as soon as it has been opened.
    [[maybe_unused]] auto dialogo = ui->resultado(texto, EstiloResultado::BotaoElevado);
    tela->m_pronto = true;
}

QCoro::Task<RespostaHttp> EfeitosParalisacaoTally::iniciar(Retrato retrato, ParalisacaoPostModel registro)
{
    Api *api = retrato.api;
    // The effects carry the very moment sent as the stoppage's start: a manoeuvre started at 14:32
    // closes the berthing at 14:32.
    Conclusao conclusao = depoisDoInicio(retrato, registro.dtinicio.value_or(QString()));
    return escrever(retrato, std::move(conclusao),
                    [api, registro] { return api->tally().postParalisacaoModel(registro); });
}

QCoro::Task<RespostaHttp> EfeitosParalisacaoTally::finalizar(Retrato retrato, ParalisacaoGetModel registro)
{
    Api *api = retrato.api;
    // The whole record goes along because the end of the operation needs both moments: the
    // berthing closes at the stoppage's start and the operation at its end.
    Conclusao conclusao = depoisDoFim(retrato, registro);
    return escrever(retrato, std::move(conclusao),
                    [api, registro] { return api->tally().putParalisacaoModelGet(registro); });
}

QCoro::Task<RespostaHttp> EfeitosParalisacaoTally::escrever(const Retrato &retrato, Conclusao conclusao,
                                                            std::function<QCoro::Task<RespostaHttp>()> escrita)
{
    std::function<QList<Passo>(const RespostaHttp &)> seguintes
        = [passos = std::move(conclusao.passos)](const RespostaHttp &resposta) {
              // Decided when the answer is in: for a refused write the list is empty and no effect
              // runs.
              return tally::escritaAceita(resposta) ? passos : QList<Passo>();
          };
    // The operation goes under the trip's key, the same kind of key the multi-berth form waits on
    // before it numbers a berthing. The steps were moved out of conclusao above and the name is
    // moved here, so conclusao is spent afterwards.
    return ConclusaoDaOperacao::escrever<RespostaHttp>(*retrato.api, retrato.ui, std::move(conclusao.nome),
                                                       {OperacoesEmCurso::viagem(retrato.viagem.id.value_or(0))},
                                                       std::move(escrita), std::move(seguintes));
}

EfeitosParalisacaoTally::Conclusao EfeitosParalisacaoTally::depoisDoInicio(const Retrato &retrato,
                                                                           const QString &inicio)
{
    // The manoeuvre works in two halves: its start closes the current berthing, and its end, in
    // depoisDoFim, opens the next one.
    if (retrato.efeito == Efeito::manobraEntreEncostes)
        return {&fechamentoDoEncosteTexto, {fechamentoDoEncoste(retrato, inicio)}};
    if (retrato.efeito == Efeito::fechamentoVagao)
        return {[] { return tr3(u"o fim da descarga"_s, u"el fin de la descarga"_s, u"the discharge's end"_s); },
                {fimDaDescarga(retrato, inicio)}};
    // aberturaVagao ends up here too, as it acts at its end and not at its start.
    return {};
}

EfeitosParalisacaoTally::Conclusao EfeitosParalisacaoTally::depoisDoFim(const Retrato &retrato,
                                                                        const ParalisacaoGetModel &fim)
{
    // A missing end becomes the empty text for the single-step effects; fimDaOperacao parses dtfim
    // itself and does not send the operation's end without a readable one.
    const QString termino = fim.dtfim.value_or(QString());
    if (retrato.efeito == Efeito::fechamentoVagao)
        return {[] {
                    return tr3(u"o fim da operação da viagem"_s, u"el fin de la operación del viaje"_s,
                               u"the end of the trip's operation"_s);
                },
                fimDaOperacao(retrato, fim)};
    // The discharge starts with the first berthing only.
    if (retrato.efeito == Efeito::aberturaVagao && retrato.encostes.size() == 1)
        return {
            [] { return tr3(u"o início da descarga"_s, u"el inicio de la descarga"_s, u"the discharge's start"_s); },
            {inicioDaDescarga(retrato, termino)}};
    if (retrato.efeito == Efeito::manobraEntreEncostes)
        return {[] {
                    return tr3(u"a abertura do próximo encoste"_s, u"la apertura del próximo atraque"_s,
                               u"the opening of the next berthing"_s);
                },
                {proximoEncoste(retrato, termino)}};
    return {};
}

QCoro::Task<QList<EncosteModel>> EfeitosParalisacaoTally::encostes(Api *api, qint64 idViagem)
{
    // A failed lookup and a trip without berthings stay apart: the first raises below, the second
    // returns an empty list, on which the calling steps stop.
    const Carregado<QList<EncosteModel>> lidos = co_await api->tally().getEncostes(idViagem);
    // Without the berthings nothing that follows can be decided.
    exigirCarga(lidos, "the trip's berthings");
    co_return lidos;
}

QCoro::Task<EfeitosParalisacaoTally::Seguir> EfeitosParalisacaoTally::fecharEncoste(Retrato retrato, QString momento)
{
    Api *api = retrato.api;
    // Read again rather than taken from the snapshot, because the whole record is sent back and
    // has to start from what the server holds now.
    const QList<EncosteModel> lidos = co_await encostes(api, retrato.viagem.id.value_or(0));
    if (lidos.isEmpty())
        co_return Seguir::parar;
    EncosteModel encoste = lidos.constLast();
    encoste.dtfim = momento;
    encoste.usuario = retrato.usuario;
    // The ids are rebuilt from notasvagoes before that list is emptied below. In the other order
    // the berthing would be sent without its invoices.
    encoste.idnotaplacavagao.clear();
    for (const NfxmlTallyViagemModel &nota : encoste.notasvagoes.value_or(QList<NfxmlTallyViagemModel>()))
        encoste.idnotaplacavagao << nota.id;
    encoste.notasvagoes = QList<NfxmlTallyViagemModel>();
    const RespostaHttp resposta = co_await api->tally().putUpdateEncoste(encoste);
    exigirAceita(resposta);
    co_return Seguir::sim;
}

EfeitosParalisacaoTally::Passo EfeitosParalisacaoTally::fechamentoDoEncoste(Retrato retrato, QString momento)
{
    // Captured by copy because the step runs after this function has returned; fecharEncoste takes
    // its own copies in turn, so it does not depend on the lambda staying alive.
    return {.nome = u"berthing close"_s, .executar = [retrato, momento] { return fecharEncoste(retrato, momento); }};
}

EfeitosParalisacaoTally::Passo EfeitosParalisacaoTally::fimDaDescarga(Retrato retrato, QString momento)
{
    // This lambda is itself a coroutine, and its captures live in the closure rather than in the
    // coroutine frame. The Passo therefore has to stay alive until the task it returned has
    // finished; the same holds for the coroutine lambdas in the steps below.
    return {.nome = u"discharge end"_s, .executar = [retrato, momento]() -> QCoro::Task<Seguir> {
                Api *api = retrato.api;
                const qint64 idViagem = retrato.viagem.id.value_or(0);
                const QList<EncosteModel> lidos = co_await encostes(api, idViagem);
                // Only the trip's last berthing ends its discharge.
                if (lidos.isEmpty() || lidos.constLast().ultimoencoste != 1)
                    co_return Seguir::parar;
                Carregado<std::optional<DescargaModel>> descarga = co_await api->tally().getRecentDescarga(idViagem);
                exigirCarga(descarga, "the trip's latest discharge");
                // The lookup worked but the trip has no discharge, so there is nothing to end.
                if (!descarga)
                    co_return Seguir::parar;
                // Just the end and the user change; the remaining fields go back as they were
                // read.
                descarga->dtfim = momento;
                descarga->usuario = retrato.usuario;
                const RespostaHttp resposta = co_await api->tally().updDescarga(*descarga);
                exigirAceita(resposta);
                co_return Seguir::sim;
            }};
}

EfeitosParalisacaoTally::Passo EfeitosParalisacaoTally::inicioDaDescarga(Retrato retrato, QString momento)
{
    return {.nome = u"discharge start"_s, .executar = [retrato, momento]() -> QCoro::Task<Seguir> {
                Api *api = retrato.api;
                DescargaModelPost descarga;
                descarga.idviagem = retrato.viagem.id.value_or(0);
                descarga.dtinicio = momento;
                descarga.usuario = retrato.usuario;
                // A refusal raises.
                [[maybe_unused]] const QList<DescargaModelPost> respostas = co_await api->tally().addDescarga(descarga);
                co_return Seguir::sim;
            }};
}

EfeitosParalisacaoTally::Passo EfeitosParalisacaoTally::proximoEncoste(Retrato retrato, QString momento)
{
    return {.nome = u"next berthing"_s, .executar = [retrato, momento]() -> QCoro::Task<Seguir> {
                Api *api = retrato.api;
                // The first of the invoices still without a berthing goes into the next one.
                if (retrato.vagoes.isEmpty())
                    co_return Seguir::parar;
                // The invoice is the one that was first at the press, even if the screen's list
                // has changed since.
                const qint64 idNota = retrato.vagoes.constFirst().id.value_or(0);
                const QList<EncosteModel> lidos = co_await encostes(api, retrato.viagem.id.value_or(0));
                if (lidos.isEmpty())
                    co_return Seguir::parar;
                // Numbered from the server's last berthing, not from a count: if that one has
                // seqencoste 3, the new one gets 4.
                const CreateEncosteModel encoste
                    = tally::novoEncoste(momento, retrato.usuario, lidos.constLast().seqencoste + 1, idNota);
                // True while the request is out; aposProximoEncoste sets it to false once the
                // berthing is open. If the request raises, it stays true.
                if (retrato.guarda)
                    retrato.tela->m_pronto = true;
                // A refusal raises.
                const RespostaHttp resposta = co_await api->tally().postAddEncoste(encoste);
                qCInfo(lcParalisacaoTally) << "next berthing:" << Api::textoDaResposta(resposta).value_or(QString());
                // Asked again because the screen may have been destroyed while the request was
                // out, and the raw pointer would not show it.
                if (retrato.guarda)
                    aposProximoEncoste(retrato.tela);
                co_return Seguir::sim;
            }};
}

// Four steps tied together by lidos. For a stoppage from 14:00 to 14:20, the berthing is closed at
// 14:00, the operation ends at 14:20, and the waiting stoppage starts at whatever the clock reads
// when its step runs.
QList<EfeitosParalisacaoTally::Passo> EfeitosParalisacaoTally::fimDaOperacao(Retrato retrato, ParalisacaoGetModel fim)
{
    Api *api = retrato.api;
    // The trip's berthings as the first step read them: the automatic stoppage goes on the last of them.
    auto lidos = std::make_shared<std::optional<QList<EncosteModel>>>();
    const qint64 idViagem = retrato.viagem.id.value_or(0);
    // Stores the berthings only when the conditions hold. The later steps test lidos for
    // themselves, so they do nothing if this one stopped or raised, even when they are still run.
    Passo ultimoEncoste{.nome = u"berthings of the trip"_s,
                        .executar = [api, retrato, idViagem, lidos]() -> QCoro::Task<Seguir> {
                            // The check below also requires the screen's own list to be non-empty,
                            // because the next step calls constLast() on it without asking.
                            QList<EncosteModel> encostesDaViagem = co_await encostes(api, idViagem);
                            // Only the trip's last berthing ends its operation.
                            if (encostesDaViagem.isEmpty() || encostesDaViagem.constLast().ultimoencoste != 1
                                || retrato.encostes.isEmpty())
                                co_return Seguir::parar;
                            *lidos = std::move(encostesDaViagem);
                            co_return Seguir::sim;
                        }};
    // Takes the stoppage's start, not its end, as the moment the berthing closed.
    Passo fechamento{.nome = u"berthing close"_s,
                     .executar = [retrato, lidos, inicio = fim.dtinicio.value_or(QString())]() -> QCoro::Task<Seguir> {
                         if (!*lidos)
                             co_return Seguir::parar;
                         // The screen's own last berthing tells whether it is still open to be closed.
                         if (retrato.encostes.constLast().ultimoencoste == 1)
                             co_await fecharEncoste(retrato, inicio);
                         // Goes on even when there was no berthing to close, since the operation
                         // still has to end.
                         co_return Seguir::sim;
                     }};
    Passo operacao{.nome = u"operation end"_s,
                   .executar = [api, retrato, idViagem, lidos, fim]() -> QCoro::Task<Seguir> {
                       if (!*lidos)
                           co_return Seguir::parar;
                       const Carregado<QList<ViagemTallyModel>> viagens = co_await api->tally().getViagembyID(idViagem);
                       exigirCarga(viagens, "the trip");
                       // Parsed before anything is sent: an empty or unreadable end stops the step
                       // and leaves the trip unchanged.
                       const std::optional<IsoDateTime> termino = IsoDateTime::parse(fim.dtfim.value_or(QString()));
                       if (viagens.isEmpty() || !termino)
                           co_return Seguir::parar;
                       ViagemTallyModel registro;
                       registro.id = retrato.viagem.id;
                       // The two dates this step does not change are taken from the trip just
                       // read, so that they go back with the values the server has.
                       registro.dtprevchegada = viagens.constLast().dtprevchegada;
                       registro.dtiniciooperacao = viagens.constLast().dtiniciooperacao;
                       // Written to the second, without milliseconds: 2024-05-01T14:20:00.
                       registro.dtfinaloperacao = termino->toQDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s);
                       registro.numviagem = retrato.viagem.numviagem;
                       // This call answers with a plain text instead of a status and body, so
                       // exigirOk judges it and not exigirAceita.
                       const QString resposta = co_await api->tally().setDataOperacao(registro);
                       ConclusaoDaOperacao::exigirOk(resposta);
                       co_return Seguir::sim;
                   }};
    Passo aguardaSaida{.nome = u"stoppage while waiting to leave"_s,
                       .executar = [api, retrato, idViagem, lidos]() -> QCoro::Task<Seguir> {
                           // Without the reason "MANOBRA AGUARD SAIDA" there is no id to send, so
                           // no waiting stoppage is started.
                           if (!*lidos || (*lidos)->isEmpty() || !retrato.aguardaSaida)
                               co_return Seguir::parar;
                           ParalisacaoPostModel registro;
                           registro.idviagem = idViagem;
                           registro.idmotivoparalisacao = retrato.aguardaSaida->id.value_or(0);
                           registro.dtinicio = retrato.relogio().toIsoString();
                           registro.usuario = retrato.usuario;
                           registro.observacao = retrato.observacao;
                           registro.idencoste = (*lidos)->constLast().id;
                           // The id above comes from the list read by the first step, while this
                           // number is the count of berthings the screen held at the press: three
                           // berthings give 3.
                           registro.seqencoste = retrato.encostes.size();
                           const RespostaHttp resposta = co_await api->tally().postParalisacaoModel(registro);
                           // The screen shows the answer, whatever it is; without the screen a refusal is told here.
                           if (retrato.guarda)
                               aposParalisacaoAutomatica(retrato.tela, resposta);
                           else
                               exigirAceita(resposta);
                           co_return Seguir::sim;
                       }};
    // The order matters: the first step fills the lidos the others read, and the berthing is
    // closed before the operation ends and the wait begins.
    return {std::move(ultimoEncoste), std::move(fechamento), std::move(operacao), std::move(aguardaSaida)};
}

} // namespace dromik
