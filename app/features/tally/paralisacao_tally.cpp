#include "paralisacao_tally.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "class/sessao_usuario.h"
#include "components/porta/ui_port.h"
#include "data_tally.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/fim_depois_do_inicio.h"
#include "utils/propriedade.h"

#include <QCoroTimer>
#include <QLoggingCategory>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcParalisacaoTally, "dromik.tally.paralisacao")

ParalisacaoTally::ParalisacaoTally(QObject *parent)
    : ParalisacaoTally(Servicos::doProcesso(), parent)
{ }

ParalisacaoTally::ParalisacaoTally(const Servicos &servicos, QObject *parent)
    : EscolhaTally(servicos, parent)
    , m_acao(new AcaoOcupada(this))
    , m_motivos(new MotivosParalisacaoTally(m_api, this))
    , m_pausa([](std::chrono::milliseconds duracao) { return QCoro::sleepFor(duracao); })
    , m_inicio(tally::semData.toString())
    , m_fim(tally::semData.toString())
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ParalisacaoTally::changed);
    connect(m_motivos, &MotivosParalisacaoTally::changed, this, &ParalisacaoTally::changed);
    connect(this, &EscolhaTally::aEsperaChanged, this, &ParalisacaoTally::changed);
    connect(this, &ParalisacaoTally::changed, m_motivos, &MotivosParalisacaoTally::mostrarNaLista);
}

void ParalisacaoTally::setNoTopo(bool noTopo)
{
    definirPropriedade(this, m_noTopo, noTopo, &ParalisacaoTally::escolhaChanged);
}

bool ParalisacaoTally::motivoHabilitado() const
{
    return !iniciada();
}

bool ParalisacaoTally::iniciada() const
{
    return m_inicio != tally::semData;
}

QString ParalisacaoTally::responsavel() const
{
    return m_motivos->motivo() ? m_motivos->motivo()->responsavel : u" "_s;
}

QString ParalisacaoTally::tituloEncoste() const
{
    // While a started stoppage shows without its reason, the berthing it belongs to is the one before.
    const qsizetype n = m_encostes.size() - (!m_motivos->motivo() && iniciada() ? 1 : 0);
    return QString::number(n) + tr3(u"º Encoste"_s, u"º Atraque"_s, u"º Docking"_s);
}

bool ParalisacaoTally::observacaoVisivel() const
{
    return m_modal.descricao == u"FERROVIARIO"_s;
}

void ParalisacaoTally::setObservacao(const QString &observacao)
{
    definirPropriedade(this, m_observacao, observacao, &ParalisacaoTally::changed);
}

bool ParalisacaoTally::incluindo() const
{
    return m_acao->ocupada();
}

void ParalisacaoTally::abrir()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!logado())
        return;
    carregarAEspera(u"dados da paralisação"_s, [this] { return carregarDados(); });
}

QCoro::Task<> ParalisacaoTally::carregarDados()
{
    // A lookup that failed raises: the load fails, told once, and a START or an END loads it all again before it
    // decides (no wagons: a manoeuvre's end opens no berthing; no trip: a START does nothing). The open stoppage
    // comes last, after the reasons it is shown by.
    const GuardaResposta guarda(this, &m_carga);
    Api &api = m_api;
    const qint64 idViagem = m_viagem.id.value_or(0);
    co_await m_motivos->carregar();
    if (guarda)
        co_await carregarEncostes();
    if (!guarda)
        co_return;
    Carregado<QList<NfxmlTallyViagemModel>> vagoes = co_await api.tally().getVagoes(idViagem);
    exigirCarga(vagoes, "the trip's free wagons");
    const Carregado<QList<ViagemTallyModel>> viagens = co_await api.tally().getViagembyID(idViagem);
    exigirCarga(viagens, "the current trip");
    if (!guarda)
        co_return;
    m_vagoes = std::move(vagoes);
    if (!viagens.isEmpty())
        m_viagemAtual = viagens.constFirst();
    co_await carregarParalisacaoRecente();
}

QCoro::Task<> ParalisacaoTally::carregarEncostes()
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"berthings of the trip"_s);
    std::optional<Carregado<QList<EncosteModel>>> lidos
        = co_await entrega(m_api.tally().getEncostes(m_viagem.id.value_or(0)));
    if (!lidos)
        co_return;
    exigirCarga(*lidos, "the trip's berthings");
    m_encostes = std::move(*lidos);
    Q_EMIT changed();
}

QCoro::Task<> ParalisacaoTally::carregarParalisacaoRecente()
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"latest stoppage"_s);
    const std::optional<Carregado<std::optional<ParalisacaoGetModel>>> lida
        = co_await entrega(m_api.tally().getRecentParalisacao(QString::number(m_viagem.id.value_or(0))));
    if (!lida)
        co_return;
    exigirCarga(*lida, "the trip's latest stoppage");
    const std::optional<ParalisacaoGetModel> &recente = *lida;
    if (!recente || !recente->dtfim.value_or(QString()).isEmpty())
        co_return;
    mostrarAberta(*recente);
}

void ParalisacaoTally::mostrarAberta(const ParalisacaoGetModel &recente)
{
    m_aberta = tally::abertaDe(recente, nomeUsuario());
    m_aberta->observacao = recente.observacao;
    m_aberta->dtfim = tally::semData.toString();
    const std::optional<MotivoParalisacaoModel> motivo = m_motivos->comId(recente.idmotivoparalisacao);
    // A start the client cannot read shows as not started: an end could not tell whether it comes after.
    const std::optional<IsoDateTime> inicio = IsoDateTime::parse(recente.dtinicio.value_or(QString()));
    m_inicio = tally::semData.toString();
    if (!motivo || !inicio)
        return Q_EMIT changed();
    // Its own reason, never the one chosen for a start the server refused: the end and its effects follow it.
    m_motivos->definir(motivo);
    m_inicio = tally::textoDataTally(inicio->toQDateTime());
    m_observacao = recente.observacao.value_or(QString());
    Q_EMIT changed();
}

void ParalisacaoTally::iniciar()
{
    // The moment of the press, whatever a reload of the data takes.
    const IsoDateTime momento = m_relogio();
    lancarEmSegundoPlano(this, u"início de paralisação"_s, [this, momento] { return iniciarCarregada(momento); });
}

QCoro::Task<> ParalisacaoTally::iniciarCarregada(IsoDateTime momento)
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"stoppage start"_s);
    const bool iniciadaAntes = iniciada();
    // Loaded: at once. Failed, or another START or END on the trip was out: loaded again first (told when it
    // fails again); a stoppage it finds open is shown, and the press starts no second one.
    const std::optional<bool> carregada = co_await entrega(m_pronto ? cargaAposOperacoes() : cargaGarantida());
    if (!carregada || !*carregada || (iniciada() && !iniciadaAntes))
        co_return;
    const bool emOperacao = m_viagemAtual && !m_viagemAtual->dtiniciooperacao.value_or(QString()).isEmpty()
        && m_viagemAtual->dtsaidaportaria.value_or(QString()).isEmpty();
    if (!emOperacao)
        co_return;
    if (!m_motivos->motivo()) {
        [[maybe_unused]] auto dialogo
            = m_ui->resultado(tr3(u"Selecione o motivo paralisação"_s, u"Seleccione el motivo de la interrupción"_s,
                                  u"Select stoppage reason"_s),
                              EstiloResultado::BotaoElevado);
        co_return;
    }
    if (!m_pronto) {
        [[maybe_unused]] auto dialogo = m_ui->resultado(
            tr3(u"Viagem ainda não inicializada"_s, u"Viaje aún no inicializado"_s, u"Trip not yet initialized"_s),
            EstiloResultado::BotaoElevado);
        co_return;
    }
    if (m_encostes.isEmpty())
        co_return;
    m_pronto = false;
    ParalisacaoPostModel registro;
    registro.idviagem = m_viagem.id.value_or(0);
    registro.idmotivoparalisacao = m_motivos->motivo()->id;
    registro.dtinicio = momento.toIsoString();
    registro.usuario = nomeUsuario();
    registro.observacao = m_observacao;
    registro.idencoste = m_encostes.constLast().id;
    registro.seqencoste = m_encostes.size();
    const auto retrato = EfeitosParalisacaoTally::retratoDe(*this, *m_motivos->motivo());
    m_acao->executar(
        u"início de paralisação"_s, [this, registro, retrato] { return enviarInicio(registro, retrato); },
        [this] {
            m_pronto = true;
            tally::alertarFalhaAoCarregar(m_ui);
        });
}

QCoro::Task<> ParalisacaoTally::enviarInicio(ParalisacaoPostModel registro, EfeitosParalisacaoTally::Retrato retrato)
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"stoppage start"_s);
    if (retrato.efeito == Efeito::fechamentoVagao) {
        // Closing the wagons needs the berthing's auxiliaries, recorded in the berthing screen meanwhile.
        const std::optional<Carregado<QList<EncosteModel>>> lidos
            = co_await entrega(m_api.tally().getEncostes(registro.idviagem));
        if (!lidos)
            co_return;
        // Raised: the action's failure tells it, and the start is not sent.
        exigirCarga(*lidos, "the berthing's auxiliaries");
        if (lidos->isEmpty() || lidos->constLast().qtdauxiliar == 0) {
            if (!lidos->isEmpty()) {
                [[maybe_unused]] auto dialogo
                    = m_ui->mensagem(textosDoDromik().errorLabel(),
                                     tr3(u"Atualize as informações do encoste"_s,
                                         u"Actualice la información del atraque"_s, u"Update docking information"_s),
                                     u"Ok"_s);
            }
            m_pronto = true;
            co_return;
        }
    }
    // Stored, the reason's effects follow the write itself, not what the screen reads back of it.
    const RespostaHttp resposta = co_await EfeitosParalisacaoTally::iniciar(retrato, std::move(registro));
    if (!retrato.guarda)
        co_return;
    co_await adotarIniciada();
    if (!retrato.guarda)
        co_return;
    [[maybe_unused]] auto dialogo = m_ui->resultado(tally::textoDaEscrita(resposta), EstiloResultado::BotaoElevado);
    m_pronto = true;
}

QCoro::Task<> ParalisacaoTally::adotarIniciada()
{
    const GuardaResposta guarda(this);
    const EntregaAoDono entrega(guarda, lcParalisacaoTally, u"stoppage just started"_s);
    std::optional<Carregado<std::optional<ParalisacaoGetModel>>> lida;
    try {
        lida = co_await entrega(m_api.tally().getRecentParalisacao(QString::number(m_viagem.id.value_or(0))));
    } catch (const std::exception &e) {
        // A reply that does not read tells no more than one that failed.
        qCWarning(lcParalisacaoTally) << "stoppage just started unreadable:" << e.what();
        if (guarda)
            lida = Carregado<std::optional<ParalisacaoGetModel>>::falha();
    }
    if (!lida)
        co_return;
    m_fim = tally::semData.toString();
    // Started, but not known as open: shown as none until the opening's data loads again (told if it fails
    // again), and a START or an END waits for it; the next START would otherwise be a second stoppage.
    if (lida->falhou()) {
        m_aberta.reset();
        m_inicio = tally::semData.toString();
        Q_EMIT changed();
        abrir();
        co_return;
    }
    const std::optional<ParalisacaoGetModel> &recente = *lida;
    // As the opening shows it, the one just started or one a refused start found open (another screen's or
    // device's); one not given as open shows as not started: an end would rewrite a closed one.
    if (recente && recente->dtfim.value_or(QString()).isEmpty())
        co_return mostrarAberta(*recente);
    m_aberta.reset();
    m_inicio = tally::semData.toString();
    Q_EMIT changed();
}

void ParalisacaoTally::finalizar()
{
    // The moment of the press, whatever a reload of the data takes.
    const IsoDateTime agora = m_relogio();
    lancarEmSegundoPlano(this, u"fim de paralisação"_s, [this, agora] { return finalizarCarregada(agora); });
}

QCoro::Task<> ParalisacaoTally::finalizarCarregada(IsoDateTime agora)
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"stoppage end"_s);
    // Loaded: at once. Failed, or an operation on the trip was out: loaded again first, and told, never "no
    // stoppage started", when it fails again.
    const std::optional<bool> carregada = co_await entrega(cargaAposOperacoes());
    if (!carregada || !*carregada)
        co_return;
    if (!iniciada()) {
        m_ui->mostrarToast(Toast{.cor = QColor(0x32, 0x32, 0x32),
                                 .texto = tr3(u"Não há uma paralisação iniciada."_s,
                                              u"No hay una interrupción iniciada."_s, u"No stoppage started."_s)});
        co_return;
    }
    if (!m_motivos->motivo() || !m_pronto)
        co_return;
    m_pronto = false;
    // The reason now decides every side effect of this end, whatever is chosen later.
    const MotivoParalisacaoModel motivo = *m_motivos->motivo();
    const std::optional<IsoDateTime> inicio
        = m_aberta ? IsoDateTime::parse(m_aberta->dtinicio.value_or(QString())) : std::nullopt;
    if (const std::optional<QString> recusa
        = recusaDoFim(inicio ? inicio->toQDateTime() : QDateTime(), agora.toQDateTime())) {
        m_pronto = true;
        [[maybe_unused]] auto dialogo = m_ui->resultado(*recusa, EstiloResultado::BotaoElevado);
        co_return;
    }
    const ParalisacaoGetModel registro
        = tally::fimDe(*m_aberta, m_viagem.id, motivo, agora.toIsoString(), nomeUsuario());
    m_inicio = tally::textoDataTally(inicio->toQDateTime());
    m_fim = tally::textoDataTally(agora.toQDateTime());
    Q_EMIT changed();
    const auto retrato = EfeitosParalisacaoTally::retratoDe(*this, motivo);
    m_acao->executar(
        u"fim de paralisação"_s, [this, registro, retrato] { return enviarFim(registro, retrato); },
        [this] { m_pronto = true; });
}

QCoro::Task<> ParalisacaoTally::enviarFim(ParalisacaoGetModel registro, EfeitosParalisacaoTally::Retrato retrato)
{
    // Ended: the reason's effects follow whatever becomes of the screen.
    const RespostaHttp resposta = co_await EfeitosParalisacaoTally::finalizar(retrato, std::move(registro));
    if (!retrato.guarda)
        co_return;
    if (!tally::escritaAceita(resposta)) {
        [[maybe_unused]] auto dialogo = m_ui->resultado(tally::textoDaEscrita(resposta), EstiloResultado::BotaoElevado);
    }
    m_pronto = true;
    lancarEmSegundoPlano(this, u"reinício após o fim"_s, [this] { return reiniciar(); });
}

QCoro::Task<> ParalisacaoTally::reiniciar()
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"restart after the stoppage end"_s);
    if (!co_await entrega(m_pausa(esperaReinicio)))
        co_return;
    m_aberta.reset();
    m_inicio = tally::semData.toString();
    m_fim = tally::semData.toString();
    m_motivos->definir(std::nullopt);
    Q_EMIT changed();
    co_await carregarParalisacaoRecente();
}

} // namespace dromik

#include "moc_paralisacao_tally.cpp"
