/*
 * Asks the clerk, then stuffs or un-stuffs the selected container and restarts the form once the
 * server has accepted. doConfirmar picks the operation from the codes read; each operation
 * prepares its server call, its wording for a refusal and its success text, and operar and chamar
 * treat both alike from there. Two busy flags overlap: m_envio spans the whole run with the
 * question, m_processando only the call and the pause after a success. The server answers in text,
 * and anything but "OK" is shown as a refusal.
 */
#include "confirmacao_da_estufagem.h"

#include "Interfaces/efetuar_estufagem.h"
#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/carga_e_envio/estado_carga.h"
#include "estufagem_comum.h"
#include "estufagem_model.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "theme/app_theme.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"

#include <QCoroTimer>

#include <chrono>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dromik {

using namespace estufagem;

namespace {

// How long the success message stands before the form is cleared.
constexpr std::chrono::milliseconds esperaAposSucesso = 3s;

// The call's answer, or the text of the error it raised: both show the same way.
QCoro::Task<QString> respostaOuErro(std::function<QCoro::Task<QString>()> chamada)
{
    // The callable is held by value in this coroutine on purpose: a lambda coroutine reads its
    // captures from the closure, which must therefore live until the call has finished. Only
    // exceptions derived from std::exception become text; others pass on to the caller.
    try {
        co_return co_await chamada();
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
}

} // namespace

ConfirmacaoDaEstufagem::ConfirmacaoDaEstufagem(const Servicos &servicos, EstufagemModel *model)
    : QObject(model)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_model(model)
    , m_processando(new AcaoOcupada(this))
    , m_envio(new AcaoOcupada(this))
    , m_pausa([](std::chrono::milliseconds duracao) { return QCoro::sleepFor(duracao); })
{
    // Either flag changing makes QML read both again, since they share one signal.
    for (AcaoOcupada *acao : {m_processando, m_envio})
        connect(acao, &AcaoOcupada::ocupadaChanged, this, &ConfirmacaoDaEstufagem::changed);
}

ConfirmacaoDaEstufagem::~ConfirmacaoDaEstufagem() = default;

bool ConfirmacaoDaEstufagem::processando() const
{
    return m_processando->ocupada();
}

bool ConfirmacaoDaEstufagem::enviando() const
{
    return m_envio->ocupada();
}

void ConfirmacaoDaEstufagem::confirmar()
{
    m_envio->executar(u"stuffing confirmation"_s, [this] { return doConfirmar(); });
}

QCoro::Task<> ConfirmacaoDaEstufagem::doConfirmar()
{
    // The content list lacks the codes the server had when they did not load: it is never sent so.
    if (!m_ui || m_model->leitura()->carga()->falhou())
        co_return;
    const QString pergunta = tr3(u"confirmar?"_s, u"¿confirmar?"_s, u"confirm?"_s);
    // The codes decide the operation. With at least one code it is a stuffing, even if an
    // un-stuffing is pending; with none it is an un-stuffing if one is pending, and otherwise
    // nothing is asked or sent.
    const bool vazio = m_model->leitura()->units().isEmpty();
    if (vazio && m_model->leitura()->desestufagemPendente()) {
        const EntregaAoDono entrega(this, lcEstufagem, u"the un-stuffing question"_s);
        const std::optional<bool> sim = co_await entrega(
            m_ui->confirmar(tr3(u"Confirmar Desestufagem do Contêiner"_s,
                                u"Confirmar Desconsolidación del Contenedor"_s, u"Confirm Container Unstuffing"_s),
                            pergunta, textoSim(), textoNao()));
        // A question that ends without an answer counts as no.
        if (sim.value_or(false))
            co_await desestufarContainer();
    } else if (!vazio) {
        const EntregaAoDono entrega(this, lcEstufagem, u"the stuffing question"_s);
        const std::optional<bool> sim = co_await entrega(
            m_ui->confirmar(tr3(u"Confirmar Contêiner"_s, u"Confirmar Contenedor"_s, u"Confirm Container"_s), pergunta,
                            textoSim(), textoNao()));
        if (sim.value_or(false))
            co_await confirmarEstufagem();
    }
}

QCoro::Task<> ConfirmacaoDaEstufagem::confirmarEstufagem()
{
    // Checked here, after the question, because the selection may have changed while it was open.
    // The container is dereferenced just below, so this check has to come first.
    if (processando() || !m_model->temContainer())
        co_return;
    // A copy, so the request and the success text name the same container even if another is
    // selected during the call.
    const ContainerPorNomeBooking container = *m_model->containerSelecionado();
    qCInfo(lcEstufagem) << "Confirmar Estufagem";
    // The shipment and the tare are fixed at 0, not taken from the form. The seal, the
    // empty-pickup index and the codes are read from the model now; later edits do not reach this
    // request.
    const EfetuarEstufagem estufagem{.idBooking = container.idbooking,
                                     .idContainer = container.idcontainer,
                                     .idRemessa = 0,
                                     .tara = 0,
                                     .retiradavazio = m_model->indiceRetiradaVazio(),
                                     .lacreExportacao = m_model->lacre(),
                                     .unitsCodigoBarra = m_model->leitura()->units()};
    const QString usuario = m_model->usuario();
    const QString sucesso
        = tr3(u"Container %1 estufado."_s, u"Contenedor %1 consolidado."_s, u"Container %1 stuffed."_s)
              .arg(container.container);
    // Captures the API pointer and copies of the data but not this object, so a request under way
    // does not read members of it.
    std::function<QCoro::Task<QString>()> chamada = [api = &m_api, estufagem, usuario]() -> QCoro::Task<QString> {
        co_return co_await api->estufagem().PostEfetuarEstufagem(estufagem, usuario);
    };
    // An answer containing "N4 Response" gets a translated lead-in with the full answer after it;
    // any other refusal is shown as it came.
    std::function<QString(const QString &)> recusa = [](const QString &resposta) {
        if (!resposta.contains(u"N4 Response"_s))
            return resposta;
        return tr3(u"Erro ao processar no N4: "_s, u"Error al procesar en N4: "_s, u"Error processing in N4: "_s)
            + resposta;
    };
    QCoro::Task<> operacao = operar(std::move(chamada), std::move(recusa), sucesso);
    co_await std::move(operacao);
}

QCoro::Task<> ConfirmacaoDaEstufagem::desestufarContainer()
{
    if (processando() || !m_model->temContainer())
        co_return;
    const ContainerPorNomeBooking container = *m_model->containerSelecionado();
    qCInfo(lcEstufagem) << "Confirmar Desestufagem";
    const qint64 idBooking = container.idbooking;
    const qint64 idContainer = container.idcontainer;
    const QString usuario = m_model->usuario();
    const QString sucesso
        = tr3(u"Container %1 desestufado."_s, u"Contenedor %1 desconsolidado."_s, u"Container %1 unstuffed."_s)
              .arg(container.container);
    // Un-stuffing sends only the booking, the container and the user; no codes go with it.
    std::function<QCoro::Task<QString>()> chamada
        = [api = &m_api, idBooking, idContainer, usuario]() -> QCoro::Task<QString> {
        co_return co_await api->estufagem().PutEfetuarDesestufagem(idBooking, idContainer, usuario);
    };
    std::function<QString(const QString &)> recusa = [](const QString &resposta) { return resposta; };
    QCoro::Task<> operacao = operar(std::move(chamada), std::move(recusa), sucesso);
    co_await std::move(operacao);
}

QCoro::Task<> ConfirmacaoDaEstufagem::operar(std::function<QCoro::Task<QString>()> chamada,
                                             std::function<QString(const QString &)> recusa, QString sucesso)
{
    // The runner clears the flag however the call ends.
    AcaoOcupada::Tarefa tarefa = [this, chamada, recusa, sucesso] { return chamar(chamada, recusa, sucesso); };
    // The task includes the pause after a success, so processando stays true until the form has
    // restarted, and both operations turn away a new attempt until then.
    QCoro::Task<bool> acao = m_processando->aguardar(u"stuffing"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> ConfirmacaoDaEstufagem::chamar(std::function<QCoro::Task<QString>()> chamada,
                                             std::function<QString(const QString &)> recusa, QString sucesso)
{
    // An error thrown by the call shows in the same red toast as a refusal.
    const EntregaAoDono entrega(this, lcEstufagem, u"the stuffing call"_s);
    const std::optional<QString> resposta = co_await entrega(respostaOuErro(std::move(chamada)));
    // No value means there is no answer to act on: no message is shown and the form stays as it
    // is.
    if (!resposta)
        co_return;
    // The match is exact: "ok", or "OK" with a trailing space, goes down the refusal path.
    if (*resposta == u"OK")
        co_await concluirOperacao(sucesso);
    else
        toast(m_ui, corFalha(), recusa(*resposta), duracaoToastMs);
}

QCoro::Task<> ConfirmacaoDaEstufagem::concluirOperacao(QString texto)
{
    const EntregaAoDono entrega(this, lcEstufagem, u"clearing after the success"_s);
    // Shown before the pause, so the clerk reads the result while the container and its codes are
    // still on screen.
    toast(m_ui, AppTheme::successColor(), texto, duracaoToastMs, Toast::Posicao::Centro);
    // If the pause gives nothing back, the run ends here and the model is not touched.
    if (!co_await entrega(m_pausa(esperaAposSucesso)))
        co_return;
    m_model->recomecar();
}

} // namespace dromik

#include "moc_confirmacao_da_estufagem.cpp"
