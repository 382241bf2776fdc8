#include "posicionamento_tela.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "data_tally.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/iso_date_time.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcPosicionamento, "dromik.tally.posicionamento")

PosicionamentoTela::PosicionamentoTela(QObject *parent)
    : PosicionamentoTela(Servicos::doProcesso(), parent)
{ }

PosicionamentoTela::PosicionamentoTela(const Servicos &servicos, QObject *parent)
    : EscolhaTally(servicos, parent)
    , m_acao(new AcaoOcupada(this))
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &PosicionamentoTela::changed);
}

QString PosicionamentoTela::textoData() const
{
    if (m_toque)
        return tally::textoDataTally(*m_toque);
    if (!m_textoCarregado.isEmpty())
        return m_textoCarregado;
    return tally::semData.toString();
}

bool PosicionamentoTela::incluindo() const
{
    return m_acao->ocupada();
}

void PosicionamentoTela::abrir()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!logado())
        return;
    carregarAEspera(u"posicionamento recente"_s, [this] { return carregarDados(); });
}

void PosicionamentoTela::pedirPosicionamento()
{
    // A lookup still out is waited for, never asked twice; one that failed is asked again, and told again.
    lancarEmSegundoPlano(this, u"posicionamento recente"_s, [this]() -> QCoro::Task<> { co_await cargaGarantida(); });
}

QCoro::Task<> PosicionamentoTela::carregarDados()
{
    const GuardaResposta tela(this);
    // The wagons first: the positioning, once in, lets a tap send, and the first one opens a berthing on them.
    co_await carregarVagoes();
    if (tela)
        co_await carregarPosicionamento();
}

QCoro::Task<> PosicionamentoTela::carregarPosicionamento()
{
    const EntregaAoDono entrega(this, lcPosicionamento, u"latest positioning"_s);
    const std::optional<Carregado<std::optional<PosicionamentoModel>>> lida
        = co_await entrega(m_api.tally().getRecentDataPosicionamento(QString::number(m_viagem.id.value_or(0))));
    if (!lida)
        co_return;
    // A lookup that failed says nothing of a positioning: a tap would count as the first and overwrite the
    // operation's start. Told, and asked again at the next tap.
    exigirCarga(*lida, "the trip's latest positioning");
    m_carregado = true;
    const std::optional<PosicionamentoModel> &recente = *lida;
    if (recente) {
        m_posicionamento = PosicionamentoModel{
            .idviagem = recente->idviagem, .dtposicionamento = recente->dtposicionamento, .usuario = nomeUsuario()};
        if (const std::optional<IsoDateTime> data = IsoDateTime::parse(recente->dtposicionamento))
            m_textoCarregado = tally::textoDataTally(data->toQDateTime());
    }
    Q_EMIT changed();
}

QCoro::Task<> PosicionamentoTela::carregarVagoes()
{
    const EntregaAoDono entrega(this, lcPosicionamento, u"wagons of the trip"_s);
    std::optional<Carregado<QList<NfxmlTallyViagemModel>>> vagoes
        = co_await entrega(m_api.tally().getVagoes(m_viagem.id.value_or(0)));
    if (!vagoes)
        co_return;
    // Never a trip without free wagons for a lookup that failed: its operation would start without a berthing.
    exigirCarga(*vagoes, "the trip's free wagons");
    m_vagoes = std::move(*vagoes);
}

void PosicionamentoTela::posicionar()
{
    const QDateTime toque = m_agora();
    const bool podeEnviar = m_viagem.id && m_modal.id != 0 && m_pronto;
    // Before the lookup answered, a positioning would count as the first and overwrite the operation's start.
    // Such a tap only loads again: its time was recorded nowhere, so it is not shown as the positioning's.
    if (podeEnviar && !m_carregado) {
        pedirPosicionamento();
        return;
    }
    m_toque = toque;
    Q_EMIT changed();
    if (!podeEnviar)
        return;
    m_pronto = false;
    const QString momento = tally::isoAoMinuto(toque);
    m_acao->executar(
        u"posicionamento"_s, [this, momento] { return enviar(momento); },
        [this] {
            m_pronto = true;
            Q_EMIT changed();
        });
}

QCoro::Task<> PosicionamentoTela::enviar(QString momento)
{
    Api &api = m_api;
    UiPort *ui = m_ui;
    const PosicionamentoModel posicionamento{
        .idviagem = m_viagem.id.value_or(0), .dtposicionamento = momento, .usuario = nomeUsuario()};
    const GuardaResposta tela(this);
    // An operation on the trip that went out after the lookup (another screen's) may have positioned it and
    // opened its first berthing: once it ends, the tap decides on what the main load reads then. A load that
    // fails again is told by the main load, and the tap sends nothing.
    const bool carregada = co_await cargaAposOperacoes();
    if (!tela || !carregada)
        co_return;
    const bool primeiro = !m_posicionamento;
    const QList<NfxmlTallyViagemModel> vagoes = m_vagoes;
    // The first positioning starts the trip's operation under the client, whatever becomes of the screen.
    // Named: g++ 12 mishandles temporaries inside a co_await expression.
    ConclusaoDaOperacao::Nome operacao = [] {
        return tr3(u"o início da operação da viagem"_s, u"el inicio de la operación del viaje"_s,
                   u"the start of the trip's operation"_s);
    };
    std::function<QCoro::Task<QString>()> posicionar
        = [api = &api, posicionamento] { return api->tally().postPosicionamentoModel(posicionamento); };
    std::function<QList<ConclusaoDaOperacao::Passo>(const QString &)> seguintes
        = [api = &api, primeiro, posicionamento, vagoes](const QString &resposta) {
              if (!primeiro || resposta != u"OK"_s)
                  return QList<ConclusaoDaOperacao::Passo>();
              return inicioDaOperacao(api, posicionamento.idviagem, posicionamento.dtposicionamento,
                                      posicionamento.usuario.value_or(QString()), vagoes);
          };
    QCoro::Task<QString> escrita = ConclusaoDaOperacao::escrever<QString>(
        api, ui, std::move(operacao), {OperacoesEmCurso::viagem(posicionamento.idviagem)}, std::move(posicionar),
        std::move(seguintes));
    const QString resposta = co_await std::move(escrita);
    if (!tela)
        co_return;
    const bool comecou = primeiro && resposta == u"OK"_s;
    // The trip is positioned now: a later tap must not start its operation or its first berthing again.
    if (comecou)
        m_posicionamento = posicionamento;
    [[maybe_unused]] auto dialogo = m_ui->resultado(resposta, EstiloResultado::BotaoElevado);
    // While the first berthing is under way, and after it, a tap sends nothing more.
    m_pronto = !(comecou && !vagoes.isEmpty());
}

QList<ConclusaoDaOperacao::Passo> PosicionamentoTela::inicioDaOperacao(Api *api, qint64 idViagem, QString momento,
                                                                       QString usuario,
                                                                       QList<NfxmlTallyViagemModel> vagoes)
{
    using Seguir = ConclusaoDaOperacao::Seguir;
    ConclusaoDaOperacao::Passo operacao{.nome = u"operation start"_s,
                                        .executar = [api, idViagem, momento]() -> QCoro::Task<Seguir> {
                                            ViagemTallyModel registro;
                                            registro.id = idViagem;
                                            registro.dtiniciooperacao = momento;
                                            const QString resposta = co_await api->tally().setDataOperacao(registro);
                                            ConclusaoDaOperacao::exigirOk(resposta);
                                            co_return Seguir::sim;
                                        }};
    ConclusaoDaOperacao::Passo encoste{
        .nome = u"first berthing"_s, .executar = [api, momento, usuario, vagoes]() -> QCoro::Task<Seguir> {
            if (vagoes.isEmpty())
                co_return Seguir::parar;
            const CreateEncosteModel primeiro
                = tally::novoEncoste(momento, usuario, 1, vagoes.constFirst().id.value_or(0));
            // A refusal raises; the berthing screen shows what was opened.
            const RespostaHttp resposta = co_await api->tally().postAddEncoste(primeiro);
            qCInfo(lcPosicionamento) << "first berthing:" << Api::textoDaResposta(resposta).value_or(QString());
            co_return Seguir::sim;
        }};
    return {std::move(operacao), std::move(encoste)};
}

} // namespace dromik

#include "moc_posicionamento_tela.cpp"
