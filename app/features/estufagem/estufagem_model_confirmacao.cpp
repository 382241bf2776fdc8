// The stuffing's confirmation: the question, then stuffing the units read into the container or, with none
// left, unstuffing it; a refusal shows in the red toast, a success clears the screen after a pause.
#include "Interfaces/efetuar_estufagem.h"
#include "api/api.h"
#include "api/api_estufagem.h"
#include "estufagem_comum.h"
#include "estufagem_model.h"
#include "localization/tr3.h"
#include "theme/app_theme.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"

#include <QPointer>

#include <chrono>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dromik {

using namespace estufagem;

namespace {

// As long as the success toast stays up (3000 ms), so the screen clears when the message goes.
constexpr std::chrono::milliseconds esperaAposSucesso = 3s;

} // namespace

void EstufagemModel::confirmar()
{
    m_envio->executar(u"stuffing confirmation"_s, [this] { return doConfirmar(); });
}

QCoro::Task<> EstufagemModel::doConfirmar()
{
    // Without a UI port the question cannot be asked, and nothing is sent unasked.
    if (!m_ui)
        co_return;
    // The model may be destroyed while the question is open. The pointer is then null and the
    // answer is dropped.
    const QPointer<EstufagemModel> self(this);
    const QString pergunta = tr3(u"confirmar?"_s, u"¿confirmar?"_s, u"confirm?"_s);
    // Units read decide first: with any in the list the container is stuffed, even if an
    // un-stuffing is waiting. With none, only a waiting un-stuffing asks; otherwise CONFIRMAR does
    // nothing.
    if (m_units.isEmpty() && m_desestufagemPendente) {
        const bool sim = co_await m_ui->confirmar(tr3(u"Confirmar Desestufagem do Contêiner"_s,
                                                      u"Confirmar Desconsolidación del Contenedor"_s,
                                                      u"Confirm Container Unstuffing"_s),
                                                  pergunta, textoSim(), textoNao());
        if (sim && self)
            co_await desestufarContainer();
    } else if (!m_units.isEmpty()) {
        const bool sim
            = co_await m_ui->confirmar(tr3(u"Confirmar Contêiner"_s, u"Confirmar Contenedor"_s, u"Confirm Container"_s),
                                       pergunta, textoSim(), textoNao());
        if (sim && self)
            co_await confirmarEstufagem();
    }
}

QCoro::Task<> EstufagemModel::confirmarEstufagem()
{
    if (processando() || !m_container)
        co_return;
    qCInfo(lcEstufagem) << "Confirmar Estufagem";
    // A copy taken before the wait: units or seal changed afterwards do not alter the request. The
    // pickup code is 0 when no kind is chosen.
    const EfetuarEstufagem estufagem{.idBooking = m_container->idbooking,
                                     .idContainer = m_container->idcontainer,
                                     .idRemessa = 0,
                                     .tara = 0,
                                     .retiradavazio = indiceRetiradaVazio(),
                                     .lacreExportacao = m_lacre,
                                     .unitsCodigoBarra = m_units};
    const QString usuario = this->usuario();
    // The call holds copies and the API pointer, not the model, so it can finish even if the model
    // goes away meanwhile.
    co_await operar(
        [api = &m_api, estufagem, usuario]() -> QCoro::Task<QString> {
            co_return co_await api->estufagem().PostEfetuarEstufagem(estufagem, usuario);
        },
        [](const QString &resposta) {
            // A reply such as "N4 Response: X" is shown in English as "Error processing in N4: N4
            // Response: X"; other refusals are shown as they came.
            if (!resposta.contains(u"N4 Response"_s))
                return resposta;
            return tr3(u"Erro ao processar no N4: "_s, u"Error al procesar en N4: "_s, u"Error processing in N4: "_s)
                + resposta;
        },
        tr3(u"Container %1 estufado."_s, u"Contenedor %1 consolidado."_s, u"Container %1 stuffed."_s)
            .arg(m_container->container));
}

QCoro::Task<> EstufagemModel::desestufarContainer()
{
    if (processando() || !m_container)
        co_return;
    qCInfo(lcEstufagem) << "Confirmar Desestufagem";
    // Read out before the wait, like the stuffing request, so the call does not look at
    // m_container again.
    const qint64 idBooking = m_container->idbooking;
    const qint64 idContainer = m_container->idcontainer;
    const QString usuario = this->usuario();
    co_await operar(
        [api = &m_api, idBooking, idContainer, usuario]() -> QCoro::Task<QString> {
            co_return co_await api->estufagem().PutEfetuarDesestufagem(idBooking, idContainer, usuario);
        },
        [](const QString &resposta) { return resposta; },
        tr3(u"Container %1 desestufado."_s, u"Contenedor %1 desconsolidado."_s, u"Container %1 unstuffed."_s)
            .arg(m_container->container));
}

// Runs chamada under m_processando and judges its text. Exactly "OK" counts as success; any other
// reply, an empty one or an exception's message included, goes through recusa to the red toast.
QCoro::Task<> EstufagemModel::operar(std::function<QCoro::Task<QString>()> chamada,
                                     std::function<QString(const QString &)> recusa, QString sucesso)
{
    const QPointer<EstufagemModel> self(this);
    // An error thrown by the call shows in the same red toast as a refusal; the runner clears the flag.
    co_await m_processando->aguardar(u"stuffing"_s, [self, chamada, recusa, sucesso]() -> QCoro::Task<> {
        QString resposta;
        try {
            resposta = co_await chamada();
        } catch (const std::exception &e) {
            resposta = QString::fromUtf8(e.what());
        }
        // The model may have gone during the call; m_ui is its member, so not even the toast can
        // be shown then.
        if (!self)
            co_return;
        // The pause is awaited inside the same run, so the screen stays locked until it has been
        // cleared and a second confirmation cannot slip in.
        if (resposta == u"OK")
            co_await self->concluirOperacao(sucesso);
        else
            toast(self->m_ui, corFalha(), recusa(resposta), duracaoToastMs);
    });
}

QCoro::Task<> EstufagemModel::concluirOperacao(QString texto)
{
    const EntregaAoDono entrega(this, lcEstufagem, u"clearing after the success"_s);
    toast(m_ui, AppTheme::successColor(), texto, duracaoToastMs, Toast::Posicao::Centro);
    // A false result ends here, before any member is touched again.
    if (!co_await entrega(m_pausa(esperaAposSucesso)))
        co_return;
    // doConfirmar asks to un-stuff whenever this is set and no units are read, so it is lowered
    // together with the choices.
    m_desestufagemPendente = false;
    m_bookings.limparEscolha();
    setBooking(std::nullopt);
}

} // namespace dromik
