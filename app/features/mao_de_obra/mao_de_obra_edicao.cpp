/*
 * Drives the edit page of one worker in use. editarColaborador copies the worker into the edit
 * record and pushes the page, initEdicao fills the visible fields from that record, and the
 * setters then write to both. Confirming or deleting asks the clerk first, sends the call through
 * the model's busy runner, reloads the list and closes the page on success. Every coroutine that
 * awaits a picker, a question or a call checks a session guard afterwards, so nothing asked before
 * reiniciar takes effect later.
 */
#include "mao_de_obra_edicao.h"

#include "api/api.h"
#include "api/api_relatorios.h"
#include "api/leitura_resposta.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "mao_de_obra_em_uso.h"
#include "mao_de_obra_model.h"
#include "regras_da_edicao.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl paginaEditar(u"qrc:/Dromik/MaoDeObra/MaoDeObraEditar.qml"_s);

QString tituloDaPergunta()
{
    // tr3 takes its texts in the order Portuguese, Spanish, English.
    return tr3(u"Confimar atualização"_s, u"Confirmar actualización"_s, u"Confirm update"_s);
}

QString sim()
{
    return tr3(u"Sim"_s, u"Sí"_s, u"Yes"_s);
}

QString nao()
{
    return tr3(u"Não"_s, u"No"_s, u"No"_s);
}

// The question of the edit page's two buttons: only "Sim" goes on; without a UI nothing does.
QCoro::Task<bool> perguntar(UiPort *ui, QString texto)
{
    if (!ui)
        co_return false;
    co_return co_await ui->confirmar(tituloDaPergunta(), texto, sim(), nao());
}

} // namespace

MaoDeObraEdicao::MaoDeObraEdicao(Api &api, UiPort *ui, MaoDeObraModel *modelo)
    : QObject(modelo)
    , m_api(api)
    , m_ui(ui)
    , m_modelo(modelo)
{ }

MaoDeObraEdicao::~MaoDeObraEdicao() = default;

void MaoDeObraEdicao::reiniciar()
{
    // Advanced before the fields are emptied, so that a picker, question or call still pending
    // stops at its guard and can't write into the cleared edit.
    m_sessao.avancar();
    fimEdicao();
}

const ColaboradorMaoDeObraEditInterface &MaoDeObraEdicao::editado() const
{
    // While a worker is edited this is m_registroEditar, and otherwise the blank buffer.
    // editadoAtual must make the same choice, or the setters would change a record other than the
    // one sent.
    return m_editandoRegistro ? m_registroEditar : m_bufferEditar;
}

ColaboradorMaoDeObraEditInterface &MaoDeObraEdicao::editadoAtual()
{
    return m_editandoRegistro ? m_registroEditar : m_bufferEditar;
}

// Splits the worker's start and end into the separate date and time texts that the page edits.
// Times keep minutes only: 07:04:30 is held as "07:04".
void MaoDeObraEdicao::setColaboradorEditar(const ColaboradorMaoDeObra &colaborador)
{
    m_registroEditar.id = colaborador.id;
    m_registroEditar.re = colaborador.re;
    // A missing start reads as the default date, and so opens as 0001-01-01 00:00.
    const auto data = [](const IsoDateTime &d) { return d.date().toString(u"yyyy-MM-dd"_s); };
    const auto hora = [](const IsoDateTime &d) { return d.toQDateTime().time().toString(u"HH:mm"_s); };
    const IsoDateTime inicio = colaborador.dtinicio.value_or(IsoDateTime());
    m_registroEditar.dataInicio = data(inicio);
    m_registroEditar.horaInicio = hora(inicio);
    // A worker still on duty has no end (the default date stands for none): the end fields open empty.
    const bool semFim = !colaborador.dtfim || *colaborador.dtfim == IsoDateTime();
    // Without an end the optional still holds a value, an empty string, rather than nullopt.
    m_registroEditar.dataFim = semFim ? QString() : data(*colaborador.dtfim);
    m_registroEditar.horaFim = semFim ? QString() : hora(*colaborador.dtfim);
}

ColaboradorMaoDeObraEditInterface MaoDeObraEdicao::resetEditado()
{
    // Only the buffer is blanked. m_registroEditar keeps its contents, so the id that atualizar
    // and deletar compare after their calls is still there.
    m_bufferEditar = ColaboradorMaoDeObraEditInterface{};
    m_editandoRegistro = false;
    return m_bufferEditar;
}

void MaoDeObraEdicao::initEditado()
{
    m_editandoRegistro = true;
}

void MaoDeObraEdicao::editarColaborador(int indice)
{
    // The index is checked against the list as it stands now, since a reload may have shortened it
    // after the tile was drawn.
    if (indice < 0 || indice >= m_modelo->emUso()->listaMaoDeObraUso().size())
        return;
    // The record must be filled before the page is pushed, because initEdicao reads it when the
    // page is made.
    setColaboradorEditar(m_modelo->emUso()->listaMaoDeObraUso().at(indice));
    initEditado();
    m_edicaoAberta = true;
    if (m_ui)
        m_ui->empilhar(paginaEditar);
}

void MaoDeObraEdicao::initEdicao()
{
    // The page binds to plain strings, so a missing date or time becomes an empty field.
    m_campos = CamposEdicao{
        .re = m_registroEditar.re,
        .dataInicio = m_registroEditar.dataInicio.value_or(QString()),
        .horaInicio = m_registroEditar.horaInicio.value_or(QString()),
        .dataFim = m_registroEditar.dataFim.value_or(QString()),
        .horaFim = m_registroEditar.horaFim.value_or(QString()),
    };
    Q_EMIT edicaoChanged();
}

// Shared by the four date and time setters. The two member pointers name the same field in the
// record to send and in the visible fields, and must be passed as a matching pair. For example,
// setEditadoDateFim("2024-03-05") stores that text in both dataFim members. An empty value is
// stored as an empty string, not as nullopt.
void MaoDeObraEdicao::setEditado(std::optional<QString> ColaboradorMaoDeObraEditInterface::*campo,
                                 QString CamposEdicao::*texto, const QString &valor)
{
    editadoAtual().*campo = valor;
    m_campos.*texto = valor;
    Q_EMIT edicaoChanged();
}

void MaoDeObraEdicao::setEditadoRe(const QString &re)
{
    // The record's R.E is a plain string and not an optional, so it can't go through setEditado.
    editadoAtual().re = re;
    m_campos.re = re;
    Q_EMIT edicaoChanged();
}

void MaoDeObraEdicao::setEditadoDateInicio(const QString &data)
{
    setEditado(&ColaboradorMaoDeObraEditInterface::dataInicio, &CamposEdicao::dataInicio, data);
}

void MaoDeObraEdicao::setEditadoTempoInicio(const QString &hora)
{
    setEditado(&ColaboradorMaoDeObraEditInterface::horaInicio, &CamposEdicao::horaInicio, hora);
}

void MaoDeObraEdicao::setEditadoDateFim(const QString &data)
{
    setEditado(&ColaboradorMaoDeObraEditInterface::dataFim, &CamposEdicao::dataFim, data);
}

void MaoDeObraEdicao::setEditadoTempoFim(const QString &hora)
{
    setEditado(&ColaboradorMaoDeObraEditInterface::horaFim, &CamposEdicao::horaFim, hora);
}

void MaoDeObraEdicao::fimEdicao()
{
    // Empties the visible fields and goes back to the blank buffer, but leaves the page itself and
    // m_edicaoAberta alone.
    m_campos = CamposEdicao{};
    resetEditado();
    Q_EMIT edicaoChanged();
}

void MaoDeObraEdicao::voltarDaEdicao()
{
    // The page is popped first, while m_edicaoAberta still tells whether there is one to pop.
    fecharEdicao();
    resetEditado();
    fimEdicao();
}

void MaoDeObraEdicao::edicaoFechada()
{
    m_edicaoAberta = false;
}

// Only the edit page is closed: once the clerk has left it by the app bar, the page beneath stays.
void MaoDeObraEdicao::fecharEdicao()
{
    if (!m_edicaoAberta)
        return;
    // Cleared before voltar, so that a second close, or edicaoFechada called during the pop, finds
    // the page already marked as gone and no other page is popped.
    m_edicaoAberta = false;
    if (m_ui)
        m_ui->voltar();
}

void MaoDeObraEdicao::escolherDataInicioEditada()
{
    lancarEmSegundoPlano(this, u"showDatePickerCustom"_s, [this] { return escolherEditado(CampoEditado::DataInicio); });
}

void MaoDeObraEdicao::escolherHoraInicioEditada()
{
    lancarEmSegundoPlano(this, u"showTimePickerCustom"_s, [this] { return escolherEditado(CampoEditado::HoraInicio); });
}

void MaoDeObraEdicao::escolherDataFimEditada()
{
    lancarEmSegundoPlano(this, u"showDatePickerCustom"_s, [this] { return escolherEditado(CampoEditado::DataFim); });
}

void MaoDeObraEdicao::escolherHoraFimEditada()
{
    lancarEmSegundoPlano(this, u"showTimePickerCustom"_s, [this] { return escolherEditado(CampoEditado::HoraFim); });
}

// Opens the picker that fits the field and hands the choice to that field's setter. The texts use
// the formats of setColaboradorEditar, "yyyy-MM-dd" and "HH:mm", so picked and loaded values look
// alike.
QCoro::Task<> MaoDeObraEdicao::escolherEditado(CampoEditado campo)
{
    const GuardaResposta guarda(this, &m_sessao);
    switch (campo) {
    case CampoEditado::DataInicio:
    case CampoEditado::DataFim: {
        const bool inicio = campo == CampoEditado::DataInicio;
        // Only a title is passed: the calendar opens on the current day, not on the date in the
        // field.
        const std::optional<QDate> data
            = co_await m_modelo->showDatePickerCustom(inicio ? u"Data de início"_s : u"Data Fim"_s);
        if (!guarda || !data)
            co_return;
        const QString texto = data->toString(u"yyyy-MM-dd"_s);
        if (inicio)
            setEditadoDateInicio(texto);
        else
            setEditadoDateFim(texto);
        co_return;
    }
    case CampoEditado::HoraInicio:
    case CampoEditado::HoraFim: {
        const bool inicio = campo == CampoEditado::HoraInicio;
        // The field's present text goes along, so the picker opens on that time. With an empty
        // field it opens on the current one.
        const std::optional<QTime> hora = co_await m_modelo->showTimePickerCustom(
            inicio ? m_campos.horaInicio : m_campos.horaFim, inicio ? u"Tempo Início"_s : u"Tempo Fim"_s);
        if (!guarda || !hora)
            co_return;
        const QString texto = hora->toString(u"HH:mm"_s);
        if (inicio)
            setEditadoTempoInicio(texto);
        else
            setEditadoTempoFim(texto);
        co_return;
    }
    }
}

void MaoDeObraEdicao::confirmarEdicao()
{
    // The model's runner is shared, so any action it is busy with blocks this press, not just an
    // earlier confirmation.
    if (m_modelo->processando())
        return;
    lancarEmSegundoPlano(this, u"getConfirmOnTap"_s, [this] { return getConfirmOnTap(); });
}

void MaoDeObraEdicao::deletarEdicao()
{
    if (m_modelo->processando())
        return;
    lancarEmSegundoPlano(this, u"getDeleteOnTap"_s, [this] { return getDeleteOnTap(); });
}

QCoro::Task<> MaoDeObraEdicao::getConfirmOnTap()
{
    // The record is checked before the question is asked: a refused edit shows its reason and
    // neither asks nor sends.
    if (const std::optional<QString> falha = recusaDaEdicao(editado())) {
        if (m_ui)
            m_ui->toastFalha(*falha, MaoDeObraModel::duracaoToast);
        co_return;
    }
    const GuardaResposta guarda(this, &m_sessao);
    const bool aceito = co_await perguntar(m_ui,
                                           tr3(u"Deseja atualizar os dados do colaborador atual?"_s,
                                               u"¿Desea actualizar los datos del colaborador actual?"_s,
                                               u"Do you want to update the current collaborator's data?"_s));
    if (!guarda || !aceito)
        co_return;
    // From "Sim" until the answer is handled the buttons spin and another press sends nothing.
    const ColaboradorMaoDeObraEditInterface enviado = editado();
    // The copy fixes what is sent. Later changes to the fields, or another worker opened for
    // editing, alter neither the body, nor the id compared afterwards, nor the R.E named in the
    // message.
    AcaoOcupada::Tarefa tarefa = [this, enviado] { return atualizar(enviado); };
    QCoro::Task<bool> acao = m_modelo->acaoProcessando()->aguardar(u"atualizarMaoDeObra"_s, std::move(tarefa));
    (void)co_await std::move(acao);
}

QCoro::Task<> MaoDeObraEdicao::atualizar(ColaboradorMaoDeObraEditInterface enviado)
{
    const GuardaResposta guarda(this, &m_sessao);
    const Corpo resposta = co_await m_api.relatorios().atualizarMaoDeObra(enviado.id, corpoDaEdicao(enviado));
    if (!guarda)
        co_return;
    // The list behind the page is current whatever the answer.
    co_await m_modelo->emUso()->getListaMaoDeObraUso();
    // The session may also change during the reload, so the guard is tested again before any
    // message names the worker.
    if (!guarda)
        co_return;
    const QString texto = resposta::formaTexto(resposta);
    // Only the exact text "OK" is a success. Any other answer is shown to the clerk as it came,
    // and the page stays open for another try.
    if (texto != u"OK") {
        if (m_ui)
            m_ui->toastFalha(texto, MaoDeObraModel::duracaoToast);
        co_return;
    }
    const QString &re = enviado.re;
    if (m_ui)
        m_ui->toastSucesso(tr3(re + u" atualizado com sucesso!"_s, u"¡"_s + re + u" actualizado con éxito!"_s,
                               re + u" updated successfully!"_s),
                           MaoDeObraModel::duracaoToast);
    // Another worker's page opened meanwhile stays open.
    if (m_registroEditar.id == enviado.id)
        fecharEdicao();
}

QCoro::Task<> MaoDeObraEdicao::getDeleteOnTap()
{
    const GuardaResposta guarda(this, &m_sessao);
    const bool aceito
        = co_await perguntar(m_ui,
                             tr3(u"Deseja deletar o colaborador atual?"_s, u"¿Desea eliminar el colaborador actual?"_s,
                                 u"Do you want to delete the current collaborator?"_s));
    if (!guarda || !aceito)
        co_return;
    // Id and R.E are copied before the call, as the record may hold another worker by the time the
    // answer arrives.
    const qint64 id = editado().id;
    const QString re = editado().re;
    AcaoOcupada::Tarefa tarefa = [this, id, re] { return deletar(id, re); };
    QCoro::Task<bool> acao = m_modelo->acaoProcessando()->aguardar(u"deletarMaoDeObra"_s, std::move(tarefa));
    (void)co_await std::move(acao);
}

QCoro::Task<> MaoDeObraEdicao::deletar(qint64 id, QString re)
{
    const GuardaResposta guarda(this, &m_sessao);
    const QString resposta = co_await m_api.relatorios().deletarMaoDeObra(id);
    if (!guarda)
        co_return;
    // Reloaded before the answer is judged, so the list is refreshed after a refusal too.
    co_await m_modelo->emUso()->getListaMaoDeObraUso();
    if (!guarda)
        co_return;
    // The server's own refusal is left to the call's log, which names no worker.
    if (resposta != u"OK") {
        if (m_ui)
            m_ui->toastFalha(tr3(u"Houve um erro ao deletar "_s + re + u"."_s,
                                 u"Hubo un error al eliminar "_s + re + u"."_s,
                                 u"There was an error deleting "_s + re + u"."_s),
                             MaoDeObraModel::duracaoToast);
        co_return;
    }
    // If the clerk has already left the page, the id can still match, but fecharEdicao then finds
    // m_edicaoAberta false and pops nothing.
    if (m_registroEditar.id == id)
        fecharEdicao();
    if (m_ui)
        m_ui->toastSucesso(tr3(re + u" deletado com sucesso!"_s, u"¡"_s + re + u" eliminado con éxito!"_s,
                               re + u" deleted successfully!"_s),
                           MaoDeObraModel::duracaoToast);
}

} // namespace dromik

#include "moc_mao_de_obra_edicao.cpp"
