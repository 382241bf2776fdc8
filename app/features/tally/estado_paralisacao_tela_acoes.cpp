// The stoppage screen's two time fields and its start and finish presses.
#include "api/api.h"
#include "api/api_tally.h"
#include "components/porta/ui_port.h"
#include "data_tally.h"
#include "estado_paralisacao_tela.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/fim_depois_do_inicio.h"
#include "utils/resultado_acao.h"
#include "utils/string_utils.h"

#include <QLoggingCategory>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcParalisacao)

namespace {

QString textoDaResposta(const RespostaHttp &resposta)
{
    return ApiTally::textoDaRespostaCompleta(resposta).value_or(QString());
}

bool vazio(const std::optional<QString> &texto)
{
    return texto.value_or(QString()).isEmpty();
}

QString mostrado(const IsoDateTime &momento)
{
    return momento.toQDateTime().toString(StringUtils::dateTimePattern);
}

// Among a vehicle's open stoppages, the one this screen started: by its id once known; before that, the one of
// its reason whose start lies nearest the start it was sent with (the service may keep another precision).
std::optional<ParalisacaoGetModel> iniciadaEntre(const QList<ParalisacaoGetModel> &abertas,
                                                 const ParalisacaoGetModel &iniciada)
{
    const std::optional<IsoDateTime> enviado = IsoDateTime::parse(iniciada.dtinicio.value_or(QString()));
    std::optional<ParalisacaoGetModel> achada;
    qint64 distancia = 0;
    for (const ParalisacaoGetModel &aberta : abertas) {
        if (!vazio(aberta.dtfim))
            continue;
        if (iniciada.id.value_or(0) != 0) {
            if (aberta.id == iniciada.id)
                return aberta;
            continue;
        }
        if (aberta.idmotivoparalisacao != iniciada.idmotivoparalisacao)
            continue;
        const std::optional<IsoDateTime> inicio = IsoDateTime::parse(aberta.dtinicio.value_or(QString()));
        const qint64 d = inicio && enviado ? qAbs(inicio->toQDateTime().msecsTo(enviado->toQDateTime()))
                                           : std::numeric_limits<qint64>::max();
        if (!achada || d < distancia) {
            achada = aberta;
            distancia = d;
        }
    }
    return achada;
}

} // namespace

void EstadoParalisacaoTela::escolherInicio()
{
    lancarEmSegundoPlano(this, u"horário de início"_s, [this] { return escolherHorario(true); });
}

void EstadoParalisacaoTela::escolherFim()
{
    lancarEmSegundoPlano(this, u"horário de fim"_s, [this] { return escolherHorario(false); });
}

QCoro::Task<> EstadoParalisacaoTela::escolherHorario(bool inicio)
{
    if (!(inicio ? inicioAtivo() : fimAtivo()))
        co_return;
    const EntregaAoDono entrega(this, lcParalisacao, inicio ? u"start time picker"_s : u"end time picker"_s);
    const std::optional<std::optional<QDateTime>> momento = co_await entrega(
        m_model->showDateTimePicker(QDate(2024, 1, 1), m_relogio().toQDateTime(), QDate(2100, 1, 1)));
    if (!momento || !*momento)
        co_return;
    const IsoDateTime escolhido = IsoDateTime::fromQDateTime(**momento);
    if (inicio) {
        m_model->setHorarioEntrada(mostrado(escolhido));
        m_model->setDtinicio(escolhido.toIsoString());
    } else {
        m_model->setHorarioSaida(mostrado(escolhido));
        m_model->setDtFim(escolhido.toIsoString());
    }
}

void EstadoParalisacaoTela::iniciar()
{
    // Without a responsible, or once finished here, a press sends nothing and says nothing.
    if (m_model->processando() || !m_model->responsavelEscolhido() || m_model->inputBotaoFim())
        return;
    m_model->acao().executar(
        u"início de paralisação"_s, [this, agora = m_relogio()] { return enviarInicio(agora); },
        [this] { falhaAoCarregar(); });
}

void EstadoParalisacaoTela::finalizar()
{
    if (m_model->processando())
        return;
    const ParalisacaoModel &m = *m_model;
    // Only a stoppage started here, or an open one chosen with its start, can be finished.
    const bool iniciadaAqui = m.tipoEscolhido() && m.putOrPost();
    const bool abertaEscolhida = m.emAbertoEscolhida() && !m.horarioEntrada().isEmpty();
    if (!(m.horarioSaida().isEmpty() || !m.inputBotaoFim()) || !(iniciadaAqui || abertaEscolhida))
        return;
    m_model->acao().executar(
        u"fim de paralisação"_s, [this, agora = m_relogio()] { return enviarFim(agora); },
        [this] { falhaAoCarregar(); });
}

QCoro::Task<std::optional<ParalisacaoGetModel>> EstadoParalisacaoTela::iniciadaAqui()
{
    // A stoppage the clerk has left since is neither stored nor told about.
    const GuardaResposta guarda(this, &m_model->escolha());
    Api &api = m_api;
    // The vehicle's own: the trip's latest stoppage may be another vehicle's, started on another device. A
    // reply that does not read raises, and so does a read that failed: the press tells that the data failed to
    // load, never that the vehicle has no open stoppage, and sends nothing.
    const Nfxml nf = m_model->nf();
    const Carregado<QList<ParalisacaoGetModel>> abertas
        = co_await api.tally().getRecentParalisacaoByOperacional(m_model->viagem().id, nf.id);
    if (!guarda)
        co_return std::nullopt;
    exigirCarga(abertas, "the vehicle's open stoppages");
    const std::optional<ParalisacaoGetModel> iniciada = iniciadaEntre(abertas, m_model->paralisacaoRecente());
    // Finished meanwhile, or never taken: there is nothing of this vehicle's to rewrite or to end.
    if (!iniciada) {
        if (m_ui)
            m_ui->alertar(textosDoDromik().errorLabel(),
                          tr3(u"O veículo %1 não tem paralisação em aberto"_s,
                              u"El vehículo %1 no tiene interrupción abierta"_s, u"Vehicle %1 has no open stoppage"_s)
                              .arg(nf.placaValida()));
        co_return std::nullopt;
    }
    m_model->setParalisacaoRecente(*iniciada);
    co_return iniciada;
}

QCoro::Task<> EstadoParalisacaoTela::enviarInicio(IsoDateTime agora)
{
    const GuardaResposta guarda(this, &m_model->escolha());
    Api &api = m_api;
    // What goes out is what the screen holds at the press.
    const bool putOrPost = m_model->putOrPost();
    const bool escolhida = m_model->emAbertoEscolhida();
    const bool edicao = putOrPost || escolhida;
    const ParalisacaoGetModel aberta = m_model->paralisacaoEmAbertoSelected();
    const qint64 idViagem = m_model->viagem().id;
    const qint64 idMotivo = m_model->tipoParalisacao().id.value_or(0);
    const qint64 idNota = m_model->nf().id;
    const std::optional<qint64> idResponsavel = m_model->responsavel().id;
    const QString usuario = nomeUsuario();
    RespostaHttp resposta;
    ParalisacaoGetModel iniciada;
    if (edicao) {
        std::optional<ParalisacaoGetModel> recente;
        if (putOrPost) {
            recente = co_await iniciadaAqui();
            if (!guarda || !recente)
                co_return;
        }
        ParalisacaoGetModel corpo;
        corpo.id = escolhida ? aberta.id : (recente ? recente->id : std::nullopt);
        corpo.idviagem
            = aberta.idviagem.value_or(0) != 0 ? aberta.idviagem : (recente ? recente->idviagem : std::nullopt);
        corpo.idmotivoparalisacao
            = escolhida ? aberta.idmotivoparalisacao : (recente ? recente->idmotivoparalisacao : std::nullopt);
        corpo.dtinicio = !vazio(aberta.dtinicio) ? aberta.dtinicio : (recente ? recente->dtinicio : std::nullopt);
        corpo.usuario = usuario;
        resposta = co_await api.tally().putParalisacaoModelGet(corpo);
    } else {
        ParalisacaoPostModel corpo;
        corpo.idviagem = idViagem;
        corpo.idmotivoparalisacao = idMotivo;
        corpo.dtinicio = !vazio(aberta.dtinicio) ? *aberta.dtinicio : agora.toIsoString();
        corpo.usuario = usuario;
        corpo.idnfxml = idNota;
        corpo.idresponsavel = idResponsavel;
        // What tells this stoppage among the vehicle's open ones later: the answer carries no id.
        iniciada.idviagem = corpo.idviagem;
        iniciada.idmotivoparalisacao = corpo.idmotivoparalisacao;
        iniciada.dtinicio = corpo.dtinicio;
        iniciada.idnfxml = corpo.idnfxml;
        resposta = co_await api.tally().postParalisacaoSimultaneaModel(corpo);
    }
    if (!guarda.vivo())
        co_return;
    // Under a stoppage the clerk has left since, the answer is only shown.
    if (guarda) {
        // Only a stoppage the server took can be edited afterwards; after a refusal the next press creates again.
        if (!edicao && textoDaResposta(resposta) == u"OK") {
            m_model->setParalisacaoRecente(iniciada);
            m_model->setPutOrPost(true);
        }
        if (m_model->horarioEntrada().isEmpty()) {
            m_model->setHorarioEntrada(mostrado(agora));
            m_model->setDtinicio(agora.toIsoString());
        }
    }
    mostrarResposta(resposta,
                    tr3(u"Paralisação registrada com sucesso"_s, u"Interrupción registrada con éxito"_s,
                        u"Stoppage successfully registered"_s));
}

QCoro::Task<> EstadoParalisacaoTela::enviarFim(IsoDateTime agora)
{
    const GuardaResposta guarda(this, &m_model->escolha());
    Api &api = m_api;
    // What goes out is what the screen holds at the press.
    const bool escolhida = m_model->emAbertoEscolhida();
    const ParalisacaoGetModel aberta = m_model->paralisacaoEmAbertoSelected();
    const bool fimMostrado = !m_model->horarioSaida().isEmpty();
    const bool putOrPost = m_model->putOrPost();
    const QString usuario = nomeUsuario();
    std::optional<ParalisacaoGetModel> recente;
    if (!escolhida) {
        recente = co_await iniciadaAqui();
        if (!guarda || !recente)
            co_return;
    }
    ParalisacaoGetModel corpo;
    corpo.id = escolhida ? aberta.id : recente->id;
    corpo.idviagem = aberta.idviagem.value_or(0) != 0 ? aberta.idviagem : (recente ? recente->idviagem : std::nullopt);
    corpo.idmotivoparalisacao = escolhida ? aberta.idmotivoparalisacao : recente->idmotivoparalisacao;
    corpo.dtinicio = vazio(aberta.dtinicio) && putOrPost && recente ? recente->dtinicio : aberta.dtinicio;
    corpo.dtfim = fimMostrado ? aberta.dtfim : agora.toIsoString();
    corpo.usuario = usuario;
    // An end picked before the start (or a start picked after now) would store a stoppage that ends before it
    // begins, and one whose start does not read could not be told from such: refused, nothing sent.
    const std::optional<IsoDateTime> inicio = IsoDateTime::parse(corpo.dtinicio.value_or(QString()));
    const std::optional<IsoDateTime> fim = IsoDateTime::parse(corpo.dtfim.value_or(QString()));
    const std::optional<QString> recusa
        = recusaDoFim(inicio ? inicio->toQDateTime() : QDateTime(), fim ? fim->toQDateTime() : QDateTime());
    if (recusa) {
        if (m_ui)
            m_ui->alertar(textosDoDromik().errorLabel(), *recusa);
        co_return;
    }
    const RespostaHttp resposta = co_await api.tally().putParalisacaoModelGet(corpo);
    if (!guarda.vivo())
        co_return;
    if (guarda && textoDaResposta(resposta) == u"OK") {
        if (m_model->horarioSaida().isEmpty()) {
            m_model->setHorarioSaida(mostrado(agora));
            m_model->setDtFim(agora.toIsoString());
        }
        m_model->setinputBotaoFim(true);
    }
    mostrarResposta(resposta,
                    tr3(u"Paralisação finalizada com sucesso"_s, u"Interrupción finalizada con éxito"_s,
                        u"Stoppage successfully finished"_s));
}

void EstadoParalisacaoTela::mostrarResposta(const RespostaHttp &resposta, const QString &sucesso)
{
    if (!m_ui)
        return;
    const QString texto = textoDaResposta(resposta);
    if (texto == u"OK")
        m_ui->toastSucesso(sucesso, 4000);
    else
        m_ui->alertar(textosDoDromik().errorLabel(),
                      u"apirecebimentocrud: "_s + (texto.isEmpty() ? textoFalhaGeral() : texto));
}

void EstadoParalisacaoTela::falhaAoCarregar()
{
    tally::alertarFalhaAoCarregar(m_ui);
}

} // namespace dromik
