// The validation of the sequence loading model's reads and the confirmation of a full sequence.
#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_errors.h"
#include "components/ui_port.h"
#include "embarque_leituras_utils.h"
#include "embarque_model.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "theme/app_theme.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

namespace texto = embarque::texto;

namespace {

const QString ok = u"OK"_s;

} // namespace

// With the single-unit feature on, a read is validated against the item as well as the cargo, and
// a refusal may be answered by removing an older reading and validating again. Without it the
// base's request is used, which has no second attempt.
VarianteDeLeitura::Envio EmbarqueModel::validacao(const QString &codigo, bool digitada, const ItemEmbarque &item)
{
    if (!temRecurso(u"func-embarque-unitario"_s))
        return EmbarqueSequenciaBase::validacao(codigo, digitada, item);
    // User, item and flag are fixed when the request is built, so the repeat sends the same values
    // as the first attempt even if the choice has changed. The flag is 0 for a typed code and 1
    // for one that was not typed.
    std::function<QCoro::Task<QString>()> validar
        = [this, codigo, item, quem = usuario(), coletada = qint64(digitada ? 0 : 1)] {
              return validarLeitura(codigo, item, quem, coletada);
          };
    return {.enviar = validar, .reenviar = [this, codigo, validar](QString resposta) {
                return removerLeituraAntiga(std::move(resposta), codigo, validar);
            }};
}

// Code, item and user come by value because the coroutine can still be suspended after the
// caller's own copies are gone.
QCoro::Task<QString> EmbarqueModel::validarLeitura(QString codigo, ItemEmbarque item, QString quem, qint64 coletada)
{
    Api &api = m_api;
    co_return co_await api.embarqueEscrita().ValidarUnitPermissoesLeitura(std::move(codigo), item.idcarga, item.id,
                                                                          std::move(quem), coletada);
}

// Gives the reply the read ends with. The first reply comes back unchanged when it does not ask
// for a removal, when there is no screen, when the clerk says no, when the model is gone or when
// the removal fails; after a removal answered "OK", the reply of the second validation replaces
// it.
QCoro::Task<std::optional<QString>> EmbarqueModel::removerLeituraAntiga(QString resposta, QString codigo,
                                                                        std::function<QCoro::Task<QString>()> validar)
{
    const QPointer<EmbarqueModel> self(this);
    Api &api = m_api;
    if (!embarque::pedeRemoverLeituraAntiga(resposta) || !m_ui)
        co_return resposta;
    QString titulo = texto::atencao();
    QString pergunta = embarque::perguntaRemoverLeituraAntiga(idiomaAtual(), resposta);
    QString botaoSim = textoSim();
    QString botaoNao = textoNao();
    const bool sim
        = co_await m_ui->confirmar(std::move(titulo), std::move(pergunta), std::move(botaoSim), std::move(botaoNao));
    // The model may be destroyed while the question is open, and usuario() below reads its
    // members.
    if (!sim || !self)
        co_return resposta;
    // In a local: g++ 12 mishandles temporaries inside a co_await expression.
    QStringList codigos{codigo};
    QString quem = usuario();
    const QString limpeza = co_await api.embarqueEscrita().LimparSelecionadas(std::move(codigos), std::move(quem));
    // Checked again after the request, since validar captured a plain pointer to the model and
    // calls through it.
    if (!self || limpeza != ok)
        co_return resposta;
    co_return co_await validar();
}

// A reply that the sequence is finished reloads the list and returns false, which leaves the
// screen not ready for another read; after other refusals the clerk can go on reading.
QCoro::Task<bool> EmbarqueModel::leituraRecusada(QString resposta)
{
    if (!embarque::ehSequenciaFinalizada(resposta))
        co_return true;
    // The clerk must choose a sequence again from the reloaded list.
    co_await recarregarSequencias();
    co_return false;
}

// Runs the load and turns its text into what the clerk sees: "OK" is a success,
// concorrenciaLeitura has been shown already, and any other text is an error, told according to
// whether the choice is still the same.
QCoro::Task<> EmbarqueModel::confirmarNaLeitura(GuardaResposta guarda)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the confirmation"_s);
    UiPort *ui = m_ui;
    // Copied before the wait, because another choice may replace m_itemSelecionado before the
    // answer comes; marcarCarregado needs the sequence that was sent.
    const ItemEmbarque enviada = m_itemSelecionado;
    const std::optional<QString> resultado = co_await entrega(ConfirmarCarregamento());
    if (!resultado)
        co_return;
    // Success is tested before the guard: the server has loaded the units, so the clerk is told
    // even if the choice has changed since.
    if (*resultado == ok) {
        avisarConfirmado();
        if (m_itemSelecionado.quantidade == m_estado->units.size())
            marcarCarregado(enviada, guarda);
    } else if (*resultado == concorrenciaLeitura) {
        // The clerk has seen the other readings already.
    } else if (!guarda) {
        // The form now belongs to the newer choice: not reset under it.
        avisarEscolhaAlterada(*resultado);
    } else {
        ui->tocarAlerta();
        resetCampos();
        QString titulo = texto::erro();
        QString semBotao; // a tap outside closes it
        co_await ui->mensagemEmCaixa(std::move(titulo), *resultado, std::move(semBotao));
    }
}

// Without a screen to ask on, the answer is no, and the load is cancelled rather than sent
// unasked.
QCoro::Task<bool> EmbarqueModel::pucomexErrorDueDialog(QString pergunta)
{
    if (!m_ui)
        co_return false;
    // Only "Sim" goes on: what follows cannot be undone.
    QString titulo = texto::atencao();
    QString sim = textoSim();
    QString nao = textoNao();
    co_return co_await m_ui->confirmarEmCaixa(std::move(titulo), std::move(pergunta), std::move(sim), std::move(nao));
}

// Checks in order the plate, the planner, the server's readings, the codes to send and, where
// required, the export declaration, then hands over to carregar. Returns "OK", a text for the
// clerk, or the concorrenciaLeitura marker. The guard is tested after the waits, before the
// model's state is used again.
QCoro::Task<QString> EmbarqueModel::ConfirmarCarregamento()
{
    const QPointer<EmbarqueModel> self(this);
    Api &api = m_api;
    UiPort *ui = m_ui;
    // The choice is copied before the first wait, so the later steps and the load itself speak of
    // one sequence, plate and hold.
    const ItemEmbarque item = m_itemSelecionado;
    const QString placa = m_placaSelecionada.placaveiculo;
    const qint64 idEmbarque = m_embarqueSelecionado.id;
    const qint64 porao = m_poraoSelecionado;
    // Everything up to the load belongs to this sequence: another choice meanwhile stops it.
    const GuardaResposta guarda(this, &m_escolhaSequencia);

    if (m_exigePlaca && placa.isEmpty()) {
        if (ui) {
            QString titulo = texto::atencao();
            QString aviso = texto::selecionePlaca();
            QString botao = u"Ok"_s;
            co_await ui->mensagemEmCaixa(std::move(titulo), std::move(aviso), std::move(botao));
        }
        co_return texto::selecionePlaca();
    }

    QList<SeqPlanner> planejador;
    try {
        // Handlers are tried in order: an ApiException gives its own message(), and the wider
        // handler below takes the remaining standard exceptions.
        planejador = co_await api.embarque().GetSequenciaPlanner(item.iditem);
    } catch (const ApiException &e) {
        co_return e.message();
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    if (!guarda)
        co_return texto::escolhaAlteradaNaConfirmacao();
    // A planner record of 4 rows of 5 units matches a quantity of 20; with a quantity of 24 the
    // load stops here as modified.
    switch (embarque::conferirPlanejador(planejador, item)) {
    case embarque::EstadoNoPlanejador::Desativada:
        co_return texto::sequenciaDesativada();
    case embarque::EstadoNoPlanejador::Modificada:
        co_return texto::sequenciaModificada();
    case embarque::EstadoNoPlanejador::Confere:
        break;
    }

    QList<Unit> noServidor;
    try {
        noServidor = co_await api.embarque().UnitsItemEmbarque(item.id);
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    if (!guarda)
        co_return texto::escolhaAlteradaNaConfirmacao();
    // The fresh list is compared with the units this model knows, so a reading another user made
    // meanwhile stops the load before anything is sent.
    if (embarque::temLeituraNovaDeOutroUsuario(noServidor, m_unitsConhecidas, usuario())) {
        if (ui) {
            QString titulo = texto::atencao();
            QString aviso = embarque::mensagemConcorrenciaLeitura(idiomaAtual(), int(item.quantidade), noServidor);
            QString botao = u"Ok"_s;
            co_await ui->mensagem(std::move(titulo), std::move(aviso), std::move(botao));
        }
        // The message may have stayed open while another sequence was chosen, so the fresh units
        // are applied under a valid guard alone. The marker is returned either way, and
        // confirmarNaLeitura then shows nothing more.
        if (guarda)
            aplicarRecarga(noServidor);
        co_return concorrenciaLeitura;
    }

    // Taken right after the guard's test with no wait between, so the shared lists still belong to
    // item. The result is a copy: later changes to those lists do not alter what is sent.
    const QStringList codigos = embarque::codigosParaEmbarcar(m_estado->units, m_estado->unitsItemEmbarque);
    if (codigos.isEmpty())
        co_return texto::erroProcessarUnits();

    if (m_validaDue) {
        qCInfo(lcEmbarque).noquote() << "export declaration check of" << item.toString();
        const std::optional<RespostaHttp> due = co_await api.embarqueEscrita().ValidarDueEmbarque(item.iditem);
        // The question below is asked through the model, so its life is tested first; the choice
        // is tested once, after the question, which covers both waits.
        if (!self)
            co_return texto::canceladaPeloUsuario();
        // No reply counts as status 0 and therefore asks the clerk, like each status other than
        // 200; 412 asks with the text for a missing declaration.
        const int status = due ? due->status : 0;
        if (status != 200) {
            QString pergunta = status == 412 ? texto::semDue() : texto::erroDue();
            const bool seguir = co_await pucomexErrorDueDialog(std::move(pergunta));
            if (!seguir)
                co_return texto::canceladaPeloUsuario();
        }
        if (!guarda)
            co_return texto::escolhaAlteradaNaConfirmacao();
    }

    co_return co_await carregar(item, codigos, placa, idEmbarque, porao);
}

// Sends the load and returns "OK" once the server accepts it, even if the model is gone by then or
// the pending items cannot be read. Works on its own copies of the choice.
QCoro::Task<QString> EmbarqueModel::carregar(ItemEmbarque item, QStringList codigos, QString placa, qint64 idEmbarque,
                                             qint64 porao)
{
    const QPointer<EmbarqueModel> self(this);
    Api &api = m_api;
    // Cleared before sending, so a tier finished by an earlier load is not announced for this one.
    m_tierFinalizado = false;
    DromikDadosEmbarque dados;
    dados.iditemembarque = item.id;
    dados.codigobarraunits = codigos;
    dados.iditv = 0;
    dados.usuario = nomeUsuario();
    dados.placa = placa;
    dados.embarqueduasetapas = m_embarqueDuasEtapas;
    // Kept in a local because it is read after the wait, when the model may no longer exist; for
    // the same reason the planner confirmation is started on the Api and not on the model.
    const bool duasEtapas = m_embarqueDuasEtapas;

    const QString resposta = co_await api.embarqueEscrita().RealizarEmbarque(dados);
    if (resposta != ok) {
        if (embarque::ehConcorrencia(resposta))
            co_return embarque::textoDeConcorrencia(resposta);
        co_return texto::erroConfirmacao(resposta);
    }

    // Loaded: nothing below can undo it, and nothing below turns it into a failure.
    if (!duasEtapas)
        lancarEmSegundoPlano(&api, u"planner confirmation"_s,
                             [api = &api, iditem = item.iditem] { return confirmarNoPlanejador(api, iditem); });
    QList<ItemEmbarque> pendentes;
    try {
        pendentes = co_await api.embarque().GetItemsEmbarquePendentesPorao(idEmbarque, porao);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "pending items of the hold unreadable:" << e.what();
        co_return ok;
    }
    if (!self)
        co_return ok;
    // The tier is finished when no pending item has both the hold and the tier of this one. An
    // empty list counts as finished; one pending item in the same hold but another tier does not
    // prevent it.
    m_tierFinalizado = std::none_of(pendentes.begin(), pendentes.end(), [&item](const ItemEmbarque &p) {
        return p.porao == item.porao && p.tierporao == item.tierporao;
    });
    notificar();
    co_return ok;
}

void EmbarqueModel::avisarConfirmado()
{
    if (!m_ui)
        return;
    m_ui->toastSucesso(texto::confirmado());
    // Reads and clears the flag in one step, so one load announces its tier at most once.
    if (!std::exchange(m_tierFinalizado, false))
        return;
    // Shown after the success toast, which would otherwise dismiss it at once.
    m_ui->mostrarToast(Toast{.cor = AppTheme::successColor(),
                             .texto = u"Tier Finalizado"_s,
                             .duracaoMs = 10000,
                             .posicao = Toast::Posicao::Centro,
                             .manterOutros = true});
}

} // namespace dromik
