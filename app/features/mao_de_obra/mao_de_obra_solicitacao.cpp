/*
 * Builds one worker request and sends it. A worker arrives through wrapperFunction(), either from
 * the lookup's choice or from the text typed at confirmar(), and the worker's UA then decides what
 * each of the two UA lists offers. confirmar() runs confirmOnTap() on the labour model's shared
 * runner; it checks the fields, sends them and empties the form only when the answer is "OK". The
 * pickers and the request note m_sessao before they wait, so an answer that arrives after
 * reiniciar() changes nothing.
 */
#include "mao_de_obra_solicitacao.h"

#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_relatorios.h"
#include "api/leitura_resposta.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "escolhas_mao_de_obra.h"
#include "localization/tr3.h"
#include "mao_de_obra_busca.h"
#include "mao_de_obra_model.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/propriedade.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// A team without an id gets the key "0", the same value idEquipe() gives when no team is chosen.
EntradaDropdown descreverEquipe(const EquipeModel &equipe)
{
    return EntradaDropdown{.chave = QString::number(equipe.id.value_or(0)), .titulo = equipe.nome.value_or(QString())};
}

} // namespace

// The model is the parent, and its lookup is used before this constructor ends, so the model must
// have made the lookup before it makes this form.
MaoDeObraSolicitacao::MaoDeObraSolicitacao(Api &api, UiPort *ui, MaoDeObraModel *modelo)
    : QObject(modelo)
    , m_api(api)
    , m_ui(ui)
    , m_modelo(modelo)
    , m_solicitantes(this)
    , m_cedentes(this)
    , m_equipes(this)
{
    m_solicitantes.setDescricao(mao_de_obra::descreverUa);
    m_cedentes.setDescricao(mao_de_obra::descreverUa);
    m_equipes.setDescricao(descreverEquipe);
    // The loaders ignore their second argument: each call fetches the whole list and filters it
    // here by the typed text.
    m_solicitantes.setCarregador([this](QString busca, qsizetype) { return carregarUas(std::move(busca), false); });
    m_cedentes.setCarregador([this](QString busca, qsizetype) { return carregarUas(std::move(busca), true); });
    m_equipes.setCarregador([this](QString busca, qsizetype) { return carregarEquipes(std::move(busca)); });
    const auto avisar = [this](const auto &) { Q_EMIT changed(); };
    m_solicitantes.setAoEscolher(avisar);
    m_cedentes.setAoEscolher(avisar);
    m_equipes.setAoEscolher(avisar);
    m_modelo->busca()->setAoEscolher([this](const ColaboradorMaoDeObra &c) { wrapperFunction(c); });
}

MaoDeObraSolicitacao::~MaoDeObraSolicitacao() = default;

// A chosen team without an id also gives 0, so confirmOnTap() refuses it just as it refuses a
// missing team.
qint64 MaoDeObraSolicitacao::idEquipe() const
{
    const std::optional<EquipeModel> escolhida = equipe();
    return escolhida ? escolhida->id.value_or(0) : 0;
}

void MaoDeObraSolicitacao::limpar()
{
    limparEscolhas();
    Q_EMIT changed();
}

// Leaves the closing changed() to the callers, which lets confirmOnTap() send formularioLimpo()
// ahead of it.
void MaoDeObraSolicitacao::limparEscolhas()
{
    m_re.clear();
    m_colaborador.reset();
    m_solicitantes.limparEscolha();
    m_cedentes.limparEscolha();
    m_equipes.limparEscolha();
    m_dataInicio.clear();
    m_horaInicio.clear();
}

// The session moves on first, so a picker or a request still waiting finds its guard false and
// cannot fill the emptied form.
void MaoDeObraSolicitacao::reiniciar()
{
    m_sessao.avancar();
    limpar();
}

void MaoDeObraSolicitacao::setReText(const QString &re)
{
    definirPropriedade(this, m_re, re, &MaoDeObraSolicitacao::changed);
}

// The team and the start stay as they were. The closing changed() is what announces the worker,
// since setReText() runs before m_colaborador is replaced.
void MaoDeObraSolicitacao::wrapperFunction(const ColaboradorMaoDeObra &colaborador)
{
    setReText(colaborador.re);
    m_colaborador = colaborador;
    m_solicitantes.limparEscolha();
    m_cedentes.limparEscolha();
    Q_EMIT changed();
}

void MaoDeObraSolicitacao::setDataInicio(const QString &data)
{
    definirPropriedade(this, m_dataInicio, data, &MaoDeObraSolicitacao::changed);
}

void MaoDeObraSolicitacao::setHoraInicio(const QString &hora)
{
    definirPropriedade(this, m_horaInicio, hora, &MaoDeObraSolicitacao::changed);
}

// Splits one list between the two drop-downs. With a worker of UA "NORTE", the provider list keeps
// only "NORTE" and the requester list keeps the others. With no worker the compared name is empty,
// so every UA that has a name falls to the requester's side.
QCoro::Task<QList<UaMaoDeObraModel>> MaoDeObraSolicitacao::carregarUas(QString busca, bool doColaborador)
{
    // The members are read after the wait, so the form must still exist by then. The worker and
    // the choices that count are those of that moment, not of when the list was asked for.
    const GuardaResposta guarda(this);
    const QList<UaMaoDeObraModel> todas = co_await soALista(m_api.relatorios().GetAllUAMaoDeObra());
    if (!guarda)
        co_return {};
    // The provider is the worker's own UA, the requester any other; neither offers the other's choice.
    const QString uaDoColaborador = m_colaborador ? m_colaborador->uanome : QString();
    const std::optional<UaMaoDeObraModel> outra = doColaborador ? uaSolicitante() : uaCedente();
    // 0 stands for no choice in the other list.
    const qint64 idOutra = outra ? outra->id : 0;
    const QString procurado = busca.toUpper();
    QList<UaMaoDeObraModel> mostradas;
    for (const UaMaoDeObraModel &ua : todas) {
        // The line drops a UA when its side and the list's side differ: the worker's own UA gives
        // true, which passes for the provider (true) and is skipped for the requester (false).
        if ((ua.nome == uaDoColaborador) != doColaborador)
            continue;
        // Only the typed text is put in upper case, so the match relies on upper-case names: "nor"
        // finds "NORTE" but would not find "Norte".
        if (ua.id != idOutra && ua.nome.contains(procurado))
            mostradas << ua;
    }
    co_return mostradas;
}

// Needs no guard, because nothing of the form is touched after the wait.
QCoro::Task<QList<EquipeModel>> MaoDeObraSolicitacao::carregarEquipes(QString busca)
{
    const QList<EquipeModel> todas = co_await soALista(m_api.pessoas().GetAllEquipes());
    const QString procurado = busca.toUpper();
    QList<EquipeModel> mostradas;
    for (const EquipeModel &equipe : todas) {
        // A team without a name passes whatever is typed, and is shown with an empty title.
        if (!equipe.nome || equipe.nome->contains(procurado))
            mostradas << equipe;
    }
    co_return mostradas;
}

void MaoDeObraSolicitacao::escolherDataInicio()
{
    lancarEmSegundoPlano(this, u"showDatePickerCustom"_s, [this] { return escolherData(); });
}

void MaoDeObraSolicitacao::escolherHoraInicio()
{
    lancarEmSegundoPlano(this, u"showTimePickerCustom"_s, [this] { return escolherHora(); });
}

// The text is stored as "yyyy-MM-dd", the form horario() parses; changing one means changing the
// other.
QCoro::Task<> MaoDeObraSolicitacao::escolherData()
{
    const GuardaResposta guarda(this, &m_sessao);
    const std::optional<QDate> data = co_await m_modelo->showDatePickerCustom();
    if (guarda && data)
        setDataInicio(data->toString(u"yyyy-MM-dd"_s));
}

// The current field goes to the picker as its starting time. The result is stored as "HH:mm",
// which both the picker and horario() read back.
QCoro::Task<> MaoDeObraSolicitacao::escolherHora()
{
    const GuardaResposta guarda(this, &m_sessao);
    const std::optional<QTime> hora = co_await m_modelo->showTimePickerCustom(m_horaInicio);
    if (guarda && hora)
        setHoraInicio(hora->toString(u"HH:mm"_s));
}

void MaoDeObraSolicitacao::confirmar(const QString &textoDoCampo)
{
    // Checked before the typed text is looked at, because adopting a worker would change the form
    // while its request is still out.
    if (m_modelo->processando())
        return;
    // A complete R.E typed without choosing its option counts when the last lookup found it once.
    const QString digitado = textoDoCampo.trimmed();
    // A worker already chosen is kept whatever the field says. Adopting one here empties both UA
    // choices, so they must be made again from the lists that fit that worker.
    if (!m_colaborador && !digitado.isEmpty()) {
        if (const std::optional<ColaboradorMaoDeObra> achado = m_modelo->busca()->unicoComRe(digitado))
            wrapperFunction(*achado);
    }
    m_modelo->acaoProcessando()->executar(u"solicitarMaoDeObra"_s, [this] { return confirmOnTap(); });
}

// Text that does not parse as a date gives an invalid moment, and so an empty string. The result
// carries no time zone offset.
QString MaoDeObraSolicitacao::horario(const QString &data, const QString &hora)
{
    const QDateTime momento(QDate::fromString(data, u"yyyy-MM-dd"_s), QTime::fromString(hora, u"HH:mm"_s));
    return momento.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

// The checks stop at the first missing field, so one press shows one message, and nothing is sent
// until all of them pass.
QCoro::Task<> MaoDeObraSolicitacao::confirmOnTap()
{
    const auto recusar = [this](const QString &texto) {
        if (m_ui)
            m_ui->toastFalha(texto, MaoDeObraModel::duracaoToast);
        Q_EMIT changed();
    };
    if (m_re.isEmpty())
        co_return recusar(
            tr3(u"Preencha o campo de R.E./CPF"_s, u"Complete el campo R.E./CPF"_s, u"Fill in the R.E./CPF field"_s));
    if (!uaSolicitante())
        co_return recusar(tr3(u"Preencha o campo de Solicitante"_s, u"Complete el campo Solicitante"_s,
                              u"Fill in the Requester field"_s));
    if (!uaCedente())
        co_return recusar(
            tr3(u"Preencha o campo de Cedente"_s, u"Complete el campo Cedente"_s, u"Fill in the Provider field"_s));
    if (idEquipe() == 0)
        co_return recusar(
            tr3(u"Preencha o campo de Equipe"_s, u"Complete el campo Equipo"_s, u"Fill in the Team field"_s));
    if (m_dataInicio.isEmpty())
        co_return recusar(
            tr3(u"Selecione uma data inicial."_s, u"Seleccione una fecha de inicio."_s, u"Select a start date."_s));
    if (m_horaInicio.isEmpty())
        co_return recusar(
            tr3(u"Selecione um horário inicial."_s, u"Seleccione una hora de inicio."_s, u"Select a start time."_s));

    // Taken before the wait: if the session changes meanwhile, the request has already gone out,
    // but its answer neither shows a message nor empties the new session's form.
    const GuardaResposta guarda(this, &m_sessao);
    // Both UAs are read without a test because the checks above found them and nothing waits in
    // between.
    const Corpo resposta = co_await m_api.relatorios().solicitarMaoDeObra(
        m_re, horario(m_dataInicio, m_horaInicio), uaSolicitante()->id, uaCedente()->id, idEquipe());
    if (!guarda)
        co_return;
    const QString texto = resposta::formaTexto(resposta);
    // Any answer other than exactly "OK" is shown as the refusal's text, and the form keeps its
    // values so the request can be corrected and sent again.
    if (texto != u"OK") {
        recusar(texto);
        co_return;
    }
    if (m_ui)
        m_ui->toastSucesso(tr3(u"R.E/CPF cadastrado com sucesso!"_s, u"¡R.E/CPF registrado con éxito!"_s,
                               u"R.E/CPF registered successfully!"_s),
                           MaoDeObraModel::duracaoToast);
    // Emptied before the signals, so whoever reacts to them already reads blank fields.
    limparEscolhas();
    Q_EMIT formularioLimpo();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_mao_de_obra_solicitacao.cpp"
