/*
 * Drives a form that records one stoppage of a trip under a chosen reason. Opening it loads the
 * reasons into a drop-down; choosing one looks up the trip's open stoppage of that reason, and the
 * answer fills the form and decides between an update and a new record. Sending checks the form
 * with primeiraFalha(), and registrar() then copies it, has the trip checked, writes it and
 * empties it on success. The counter m_escolha ties each lookup to the choice that asked for it,
 * and m_inicioDaAberta holds the server's own start beside the one shown.
 */
#include "paralisacao_multiencoste_tela.h"

#include "api/api.h"
#include "api/api_tally_multiencoste.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/fim_depois_do_inicio.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcParalisacaoMultiencoste, "dromik.tally.paralisacaomultiencoste")

namespace {

EntradaDropdown entradaDe(const ItemDropdown &item)
{
    EntradaDropdown entrada;
    entrada.titulo = item.rotulo;
    entrada.textoFiltro = item.rotulo;
    entrada.chave = item.rotulo;
    // The id is the key when there is one, so two reasons with the same description stay apart: id
    // 7 gives "7", whatever its label. Without an id the label stays the key.
    if (const std::optional<MotivoParalisacaoModel> motivo = item.valorComo<MotivoParalisacaoModel>();
        motivo && motivo->id)
        entrada.chave = QString::number(*motivo->id);
    return entrada;
}

// Both ends of a record go out in local time, whatever time zone the picked moment carries.
QString textoIso(const QDateTime &momento)
{
    return IsoDateTime::fromQDateTime(momento.toLocalTime()).toIsoString();
}

} // namespace

// The constructor QML can call, with the process-wide services and a Qt timer; the other takes
// both from its caller.
ParalisacaoMultiencosteTela::ParalisacaoMultiencosteTela(QObject *parent)
    : ParalisacaoMultiencosteTela(Servicos::doProcesso(), std::make_unique<TemporizadorQt>(), parent)
{ }

ParalisacaoMultiencosteTela::ParalisacaoMultiencosteTela(const Servicos &servicos,
                                                         std::unique_ptr<Temporizador> temporizador, QObject *parent)
    : FormularioMultiencoste(servicos, std::move(temporizador), parent)
    , m_motivoDropdown(this)
{
    m_motivoDropdown.setDescricao(&entradaDe);
    // The loader below ignores the typed text and hands over the whole list, so the filtering has
    // to happen in the drop-down.
    m_motivoDropdown.controlador()->setFiltroLocal(true);
    m_motivoDropdown.setCarregador([this](QString, qsizetype) { return listaPronta(m_motivos); });
    m_motivoDropdown.setAoEscolher([this](const std::optional<ItemDropdown> &item) {
        const std::optional<MotivoParalisacaoModel> motivo
            = item ? item->valorComo<MotivoParalisacaoModel>() : std::nullopt;
        if (motivo) {
            getParalisacaoByMotivo(*motivo);
            return;
        }
        // Cleared: the rest of the form stays, and nothing is sent under the reason no longer shown.
        m_escolha.avancar();
        m_motivo.reset();
        Q_EMIT changed();
    });
}

void ParalisacaoMultiencosteTela::setObservacao(const QString &observacao)
{
    definirPropriedade(this, m_observacao, observacao, &ParalisacaoMultiencosteTela::changed);
}

// m_inicioDaAberta is left alone here: registrar() compares the two, so picking the original
// moment again brings the server's own text back.
void ParalisacaoMultiencosteTela::setInicio(const QDateTime &inicio)
{
    if (trocarMomento(m_inicio, inicio))
        Q_EMIT changed();
}

void ParalisacaoMultiencosteTela::setFim(const QDateTime &fim)
{
    if (trocarMomento(m_fim, fim))
        Q_EMIT changed();
}

// Goes through the drop-down rather than straight to the lookup, so that the list holds the choice
// too.
void ParalisacaoMultiencosteTela::escolherMotivo(const MotivoParalisacaoModel &motivo)
{
    m_motivoDropdown.escolher(ItemDropdown::de(motivo, motivo.descricao));
}

void ParalisacaoMultiencosteTela::abrir()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!m_sessao || !m_sessao->token())
        return;
    carregar(u"motivos de paralisação"_s, [this] { return getMotivosParalisacao(); });
}

// Without a delivered answer the reasons already held stay as they are.
QCoro::Task<> ParalisacaoMultiencosteTela::getMotivosParalisacao()
{
    const EntregaAoDono entrega(this, lcParalisacaoMultiencoste, u"stoppage reasons"_s);
    std::optional<QList<ItemDropdown>> motivos
        = co_await entrega(m_api.tallyMultiencoste().getMotivosParalisacaoMultiencoste());
    if (motivos)
        m_motivos = std::move(*motivos);
}

void ParalisacaoMultiencosteTela::getParalisacaoByMotivo(const MotivoParalisacaoModel &motivo)
{
    // Advanced before the lookup starts: buscarAberta() takes its guard from the new count. The
    // other way round, it would drop its own answer.
    m_escolha.avancar();
    carregar(u"paralisação aberta do motivo"_s, [this, motivo] { return buscarAberta(motivo); });
}

// The reason is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
QCoro::Task<> ParalisacaoMultiencosteTela::buscarAberta(MotivoParalisacaoModel motivo)
{
    const GuardaResposta guarda(this, &m_escolha);
    Carregado<std::optional<ParalisacaoMultiencosteGetModel>> aberta;
    try {
        aberta = co_await m_api.tallyMultiencoste().getParalisacaMultiencosteAbertaByViagemMotivo(
            m_viagem.id.value_or(0), motivo.id.value_or(0));
    } catch (const std::exception &e) {
        // An answer that does not read says nothing of an open stoppage either.
        qCWarning(lcParalisacaoMultiencoste) << "open stoppage unreadable:" << e.what();
        aberta = Carregado<std::optional<ParalisacaoMultiencosteGetModel>>::falha();
    }
    // Comes before any member is touched: during the wait the screen may have gone or another
    // reason been chosen.
    if (!guarda)
        co_return;
    // A lookup that failed says nothing of an open stoppage: the reason is not taken, so nothing is registered
    // under it (a second stoppage); choosing it again asks again.
    if (aberta.falhou()) {
        m_motivoDropdown.limparEscolha();
        showAlertError(textoFalhaAoCarregar());
        co_return;
    }
    // Reason and stoppage are stored together, only once the answer is known, so an update cannot
    // pair this reason with another one's record.
    m_motivo = motivo;
    m_aberta = aberta;
    if (!aberta) {
        m_observacao.clear();
        m_inicio = QDateTime();
        m_inicioDaAberta.reset();
        m_fim = QDateTime();
    } else {
        // The end the clerk picked stays; a start the server wrote unreadably must be given again.
        m_observacao = aberta->observacao;
        m_inicioDaAberta = aberta->dtinicio ? IsoDateTime::parse(*aberta->dtinicio) : std::nullopt;
        // A start in UTC is turned to local time, like the times textoIso() writes: 15:00 UTC
        // becomes 12:00 at three hours behind.
        if (m_inicioDaAberta && m_inicioDaAberta->isUtc())
            m_inicioDaAberta = IsoDateTime::fromQDateTime(m_inicioDaAberta->toQDateTime().toLocalTime());
        m_inicio = m_inicioDaAberta ? m_inicioDaAberta->toQDateTime() : QDateTime();
    }
    Q_EMIT changed();
}

// Gives the first thing missing, in the order below, or an empty text when nothing is. The two
// ends are compared last, once both are known to be valid.
QString ParalisacaoMultiencosteTela::primeiraFalha() const
{
    if (!m_motivo)
        return tr3(u"Selecione um Motivo de Paralisação"_s, u"Seleccione un Motivo de Interrupción"_s,
                   u"Select a Stoppage Reason"_s);
    if (!m_inicio.isValid())
        return tr3(u"Insira a Data de Inicio da Paralisação"_s, u"Ingrese la Fecha de Inicio de la Interrupción"_s,
                   u"Enter Stoppage Start Date"_s);
    if (!m_fim.isValid())
        return tr3(u"Insira a Data Final da Paralisação"_s, u"Ingrese la Fecha Final de la Interrupción"_s,
                   u"Enter Stoppage End Date"_s);
    return recusaDoFim(m_inicio, m_fim).value_or(QString());
}

// Needs a form that primeiraFalha() has passed, since the reason is dereferenced unchecked.
QCoro::Task<> ParalisacaoMultiencosteTela::registrar()
{
    const EntregaAoDono entrega(this, lcParalisacaoMultiencoste, u"stoppage record"_s);
    // The record as the form stands when the clerk taps, before the trip's lookup.
    ParalisacaoMultiencostePostModel nova;
    nova.idviagem = m_viagem.id;
    nova.idmotivoparalisacao = m_motivo->id;
    // The open stoppage's start goes back as the server wrote it, unless the clerk picked another.
    nova.dtinicio = m_inicioDaAberta && m_inicioDaAberta->toQDateTime() == m_inicio ? m_inicioDaAberta->toIsoString()
                                                                                    : textoIso(m_inicio);
    nova.dtfim = textoIso(m_fim);
    nova.observacao = m_observacao;
    nova.usuario = username();
    // Copied before the first wait, like the record, so both describe the same tap. An open
    // stoppage without an id counts as none and leads to a new record.
    const std::optional<qint64> idAberta = m_aberta ? m_aberta->id : std::nullopt;

    const std::optional<QString> falhaViagem = co_await entrega(falhaDaViagem());
    if (!falhaViagem)
        co_return;
    // Two levels: no value at all ends it silently above, while a text that is not empty is the
    // trip's failure to show.
    if (!falhaViagem->isEmpty()) {
        showAlertError(*falhaViagem);
        co_return;
    }
    const bool atualizacao = idAberta.has_value();
    m_prefixoFalha = atualizacao ? tr3(u"Erro ao atualizar Paralisação: "_s, u"Error al actualizar Interrupción: "_s,
                                       u"Error updating Stoppage: "_s)
                                 : tr3(u"Erro ao registrar Paralisação: "_s, u"Error al registrar Interrupción: "_s,
                                       u"Error registering Stoppage: "_s);
    ApiTallyMultiencoste &tally = m_api.tallyMultiencoste();
    std::optional<RespostaHttp> resposta;
    if (atualizacao) {
        // Filled by position, so the values must follow the order of the model's fields.
        ParalisacaoMultiencostePutModel existente{*idAberta,     nova.idviagem, nova.idmotivoparalisacao,
                                                  nova.dtinicio, nova.dtfim,    nova.observacao,
                                                  nova.usuario};
        resposta = co_await entrega(tally.putUpdParalisacaoMultiencoste(std::move(existente)));
    } else {
        resposta = co_await entrega(tally.postAddParalisacaoMultiencoste(nova));
    }
    if (!resposta)
        co_return;
    const QString texto = Api::textoDaResposta(*resposta).value_or(QString());
    // Only the exact text "OK" is a success; a reply without text becomes empty and counts as
    // refused. The form then keeps its values for another try.
    if (texto != u"OK") {
        qCWarning(lcParalisacaoMultiencoste) << "stoppage refused:" << texto;
        showAlertError(m_prefixoFalha + texto);
        co_return;
    }
    showAlertSuccess(atualizacao ? tr3(u"Paralisação atualizada com sucesso"_s, u"Interrupción actualizada con éxito"_s,
                                       u"Stoppage updated successfully"_s)
                                 : tr3(u"Paralisação registrada com sucesso"_s, u"Interrupción registrada con éxito"_s,
                                       u"Stoppage registered successfully"_s),
                     true);
    clearForm();
}

// With the reason gone, primeiraFalha() stops at its first check, so the stoppage still held
// cannot be updated from the emptied form.
void ParalisacaoMultiencosteTela::clearForm()
{
    // The open stoppage held stays until the next reason is chosen.
    m_motivo.reset();
    m_motivoDropdown.limparEscolha();
    m_observacao.clear();
    m_inicio = QDateTime();
    m_inicioDaAberta.reset();
    m_fim = QDateTime();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_paralisacao_multiencoste_tela.cpp"
