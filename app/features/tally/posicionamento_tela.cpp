#include "posicionamento_tela.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "data_tally.h"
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
    pedirPosicionamento();
    lancarEmSegundoPlano(this, u"vagões sem encoste"_s, [this] { return carregarVagoes(); });
}

void PosicionamentoTela::pedirPosicionamento()
{
    lancarEmSegundoPlano(
        this, u"posicionamento recente"_s, [this] { return carregarPosicionamento(); }, {},
        [this] { tally::alertarFalhaAoCarregar(m_ui); });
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
    std::optional<QList<NfxmlTallyViagemModel>> vagoes
        = co_await entrega(m_api.tally().getVagoes(m_viagem.id.value_or(0)));
    if (vagoes)
        m_vagoes = std::move(*vagoes);
}

void PosicionamentoTela::posicionar()
{
    const QDateTime toque = m_agora();
    m_toque = toque;
    Q_EMIT changed();
    // Before the lookup answered, a positioning would count as the first and overwrite the operation's start.
    if (!m_viagem.id || m_modal.id == 0 || !m_pronto)
        return;
    if (!m_carregado) {
        pedirPosicionamento();
        return;
    }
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
    const EntregaAoDono entrega(this, lcPosicionamento, u"positioning"_s);
    const PosicionamentoModel posicionamento{
        .idviagem = m_viagem.id.value_or(0), .dtposicionamento = momento, .usuario = nomeUsuario()};
    const std::optional<QString> resposta = co_await entrega(m_api.tally().postPosicionamentoModel(posicionamento));
    if (!resposta)
        co_return;
    bool esperaEncoste = false;
    if (!m_posicionamento && *resposta == u"OK") {
        // The trip is positioned now: a later tap must not start its operation or its first berthing again.
        m_posicionamento = posicionamento;
        ViagemTallyModel operacao;
        operacao.id = m_viagem.id;
        operacao.dtiniciooperacao = momento;
        // What the start of the operation answers is not shown: the positioning's answer is.
        if (!co_await entrega(m_api.tally().setDataOperacao(operacao)))
            co_return;
        esperaEncoste = !m_vagoes.isEmpty();
        if (esperaEncoste)
            lancarEmSegundoPlano(this, u"primeiro encoste"_s,
                                 [this, momento] { return criacaoPrimeiroEncoste(momento); });
    }
    [[maybe_unused]] auto dialogo = m_ui->resultado(*resposta, EstiloResultado::BotaoElevado);
    // While the first berthing is under way, and after it, a tap sends nothing more.
    m_pronto = !esperaEncoste;
}

QCoro::Task<> PosicionamentoTela::criacaoPrimeiroEncoste(QString momento)
{
    const CreateEncosteModel encoste
        = tally::novoEncoste(momento, nomeUsuario(), 1, m_vagoes.constFirst().id.value_or(0));
    // The clerk is not told: the berthing screen shows what was opened.
    const RespostaHttp resposta = co_await m_api.tally().postAddEncoste(encoste);
    qCInfo(lcPosicionamento) << "first berthing:" << Api::textoDaResposta(resposta).value_or(QString());
}

} // namespace dromik

#include "moc_posicionamento_tela.cpp"
