/*
 * Holds what the stoppage screen has chosen and typed, and the flags of its buttons. A pick from a
 * list enters through a change method, which has mudar run the matching setter as a task behind
 * the loading dialog; a failed step resets the choices and alerts. Choices cascade: a new mode
 * clears trip, vehicle and everything after them, a new trip keeps itself, and a new vehicle keeps
 * both. A chosen item lives in its drop-down and in a member here, so a reset has to empty the two
 * together.
 */
#include "paralisacao_model.h"

#include "components/controles/date_time_picker_model.h"
#include "components/porta/ui_port.h"
#include "data_tally.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/iso_date_time.h"
#include "utils/propriedade.h"
#include "utils/string_utils.h"

#include <QCoroSignal>
#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcParalisacao, "dromik.tally.paralisacaooperacional")

namespace {

// An open stoppage with nothing in it: ids 0, texts "", the rest absent.
ParalisacaoGetModel paralisacaoVazia()
{
    ParalisacaoGetModel vazia;
    vazia.id = 0;
    vazia.idviagem = 0;
    vazia.idmotivoparalisacao = 0;
    vazia.descricaomotivoparalisacao = QString();
    vazia.dtinicio = QString();
    vazia.dtfim = QString();
    vazia.usuario = QString();
    vazia.observacao = QString();
    return vazia;
}

MotivoParalisacaoModel tipoVazio()
{
    return MotivoParalisacaoModel{.id = 0, .descricao = {}, .responsavel = {}};
}

Responsavel responsavelVazio()
{
    return Responsavel{.id = 0, .responsavel = QString(), .useradd = QString(), .dtadd = QString()};
}

// Runs a choice's step as a task of the action runner: it never waits, so it has run when the runner returns.
QCoro::Task<> executarPasso(std::function<void()> passo)
{
    // An exception from the step is kept in the task and reaches whoever awaits it, which is how a
    // failing choice gets to the failure branch of mudar.
    passo();
    co_return;
}

} // namespace

ParalisacaoModel::ParalisacaoModel(UiPort *ui, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_seletor(new DateTimePickerModel(this))
    , m_acao(new AcaoOcupada(this))
    , m_viagemKey(this)
    , m_nfKey(this)
    , m_tipoParalisacaoKey(this)
    , m_paralisacaoEmAbertoKey(this)
    , m_responsavelKey(this)
    , m_tipoParalisacao(tipoVazio())
    , m_emAberto{.objeto = 0, .registro = paralisacaoVazia()}
    , m_paralisacaoRecente(paralisacaoVazia())
    , m_responsavel(responsavelVazio())
    , m_defaultTipoParalisacao(tipoVazio())
    , m_defaultParalisacaoEmAberto{.objeto = 0, .registro = paralisacaoVazia()}
{
    m_seletor->setHoraOpcional(true);
    // processando reads the busy flag directly, so its changes must be passed on as a change of
    // the model.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ParalisacaoModel::changed);
    // Wrapped again so that the record held gets a number of its own in place of the 0 from the
    // initializer list.
    m_emAberto = novoEmAberto(paralisacaoVazia());
}

ParalisacaoEmAberto ParalisacaoModel::novoEmAberto(ParalisacaoGetModel registro)
{
    // The number goes up with each call, so wrapping the same record twice gives two distinct
    // entries. It tells entries apart where the server's id cannot, as with several records of id
    // 0.
    return ParalisacaoEmAberto{.objeto = ++m_objetos, .registro = std::move(registro)};
}

void ParalisacaoModel::updateDefaults()
{
    // Until this has run, the placeholders have no text. It replaces only the defaults: a
    // placeholder already held as the current choice keeps its old text and number.
    ParalisacaoGetModel aberta;
    aberta.id = 0;
    aberta.idviagem = 0;
    aberta.descricaomotivoparalisacao = tr3(u"SELECIONE UMA PARALISAÇÃO EM ABERTO"_s,
                                            u"SELECCIONE UNA INTERRUPCIÓN ABIERTA"_s, u"SELECT AN OPEN STOPPAGE"_s);
    aberta.dtinicio = QString();
    aberta.dtfim = QString();
    aberta.usuario = QString();
    aberta.responsavel = QString();
    m_defaultParalisacaoEmAberto = novoEmAberto(std::move(aberta));
    m_defaultTipoParalisacao
        = MotivoParalisacaoModel{.id = 0,
                                 .descricao = tr3(u"SELECIONE UM TIPO DE PARALISAÇÃO"_s,
                                                  u"SELECCIONE UN TIPO DE INTERRUPCIÓN"_s, u"SELECT A STOPPAGE TYPE"_s),
                                 .responsavel = {}};
    Q_EMIT changed();
}

void ParalisacaoModel::setSelectedTipoViagem(const ModalModel &modal)
{
    m_selectedTipoViagem = modal;
    // The total reset leaves the mode alone, so the one just stored survives it.
    resetDadosTotal();
}

void ParalisacaoModel::setViagem(const Viagem &viagem)
{
    m_viagem = viagem;
    // The partial reset keeps m_viagem; a total one would wipe the trip just stored.
    resetDadosParcial();
}

void ParalisacaoModel::setNF(const Nfxml &nf)
{
    m_nf = nf;
    // Only the vehicle reset may follow here, as the other two would clear m_nf again.
    resetDadosVeiculo();
}

void ParalisacaoModel::setTipoParalisacao(const MotivoParalisacaoModel &tipo)
{
    m_escolha.avancar();
    m_tipoParalisacao = tipo;
    // A new type starts a new stoppage: the start and the end shown go, and with them those held for the server
    // (an end kept from the stoppage before would finish this one before it began).
    m_horarioEntrada.clear();
    m_horarioSaida.clear();
    // Only the times of the held record go; its other fields stay.
    m_emAberto.registro.dtinicio = QString();
    m_emAberto.registro.dtfim = QString();
    Q_EMIT changed();
}

void ParalisacaoModel::setParalisacaoEmAbertoSelected(const ParalisacaoEmAberto &paralisacao)
{
    m_escolha.avancar();
    // The record keeps the start and end it came with; only the texts shown are cleared, and
    // changeParalisacaoAberto then writes the start text anew.
    m_emAberto = paralisacao;
    m_horarioEntrada.clear();
    m_horarioSaida.clear();
    Q_EMIT changed();
}

void ParalisacaoModel::setResponsavel(const Responsavel &responsavel)
{
    m_responsavel = responsavel;
    Q_EMIT changed();
}

void ParalisacaoModel::setParalisacaoRecente(const ParalisacaoGetModel &paralisacao)
{
    m_paralisacaoRecente = paralisacao;
    Q_EMIT changed();
}

void ParalisacaoModel::setDtinicio(const QString &dtinicio)
{
    definirPropriedade(this, m_emAberto.registro.dtinicio, dtinicio, &ParalisacaoModel::changed);
}

void ParalisacaoModel::setDtFim(const QString &dtfim)
{
    definirPropriedade(this, m_emAberto.registro.dtfim, dtfim, &ParalisacaoModel::changed);
}

void ParalisacaoModel::setHorarioEntrada(const QString &texto)
{
    definirPropriedade(this, m_horarioEntrada, texto, &ParalisacaoModel::changed);
}

void ParalisacaoModel::setHorarioSaida(const QString &texto)
{
    definirPropriedade(this, m_horarioSaida, texto, &ParalisacaoModel::changed);
}

bool ParalisacaoModel::processando() const
{
    return m_acao->ocupada();
}

void ParalisacaoModel::setPutOrPost(bool putOrPost)
{
    definirPropriedade(this, m_putOrPost, putOrPost, &ParalisacaoModel::changed);
}

void ParalisacaoModel::setinputBotaoFim(bool inputBotaoFim)
{
    m_inputBotaoFim = inputBotaoFim;
    Q_EMIT changed();
}

void ParalisacaoModel::resetButtons()
{
    // Both flags go back together, so a new choice does not inherit the button state of the
    // stoppage before it.
    setinputBotaoFim(false);
    setPutOrPost(false);
}

void ParalisacaoModel::resetDadosTotal()
{
    resetDados(Limpeza::total);
}

void ParalisacaoModel::resetDadosParcial()
{
    resetDados(Limpeza::parcial);
}

void ParalisacaoModel::resetDadosVeiculo()
{
    resetDados(Limpeza::veiculo);
}

void ParalisacaoModel::resetDados(Limpeza limpeza)
{
    m_escolha.avancar();
    // What goes depends on the level: total clears trip and vehicle, parcial only the vehicle,
    // veiculo neither. Type, open stoppage and responsible are cleared at all three levels.
    if (limpeza == Limpeza::total && viagemEscolhida()) {
        m_viagemKey.limparEscolha();
        m_viagem = Viagem();
    }
    if (limpeza != Limpeza::veiculo && veiculoEscolhido()) {
        m_nfKey.limparEscolha();
        m_nf = Nfxml();
    }
    if (tipoEscolhido()) {
        m_tipoParalisacaoKey.limparEscolha();
        // Both replacements have id 0. After a total reset the model holds the placeholder with
        // its text, otherwise a type without any.
        m_tipoParalisacao = limpeza == Limpeza::total ? m_defaultTipoParalisacao : tipoVazio();
    }
    if (emAbertoEscolhida()) {
        m_paralisacaoEmAbertoKey.limparEscolha();
        m_emAberto = limpeza == Limpeza::total ? m_defaultParalisacaoEmAberto : novoEmAberto(paralisacaoVazia());
    }
    if (responsavelEscolhido())
        m_responsavelKey.limparEscolha();
    // Emptied even when the list has no choice, because an open stoppage fills the responsible
    // without going through the list.
    m_responsavel = responsavelVazio();
    // Nothing the clerk no longer sees may reach the server: the held start and end go with the texts.
    m_horarioEntrada.clear();
    m_horarioSaida.clear();
    // This comes after the record may have been replaced, so the times are emptied on whichever
    // record is held now.
    m_emAberto.registro.dtinicio = QString();
    m_emAberto.registro.dtfim = QString();
    setinputBotaoFim(false);
    setPutOrPost(false);
    Q_EMIT changed();
}

void ParalisacaoModel::mudar(QString nome, std::function<void()> passo)
{
    // Without a UiPort the step still runs, just without the loading dialog.
    if (m_ui)
        m_ui->abrirCarregando();
    lancarEmSegundoPlano(
        this, std::move(nome),
        [passo = std::move(passo), this] {
            // executarPasso takes the step by value, so the coroutine's frame owns it. A lambda
            // that was itself the coroutine would read its captures from an object that may
            // already be gone.
            return executarPasso([passo, this] {
                passo();
                Q_EMIT changed();
            });
        },
        [this] {
            if (m_ui)
                m_ui->fecharCarregando();
        },
        [this] {
            // A step can fail halfway, for example with the open stoppage set but its start
            // unreadable, so everything from the trip down is cleared rather than left mixed.
            resetDadosTotal();
            tally::alertarFalhaAoCarregar(m_ui);
        });
}

void ParalisacaoModel::changeViagem(const Viagem &viagem)
{
    // The trip is captured by copy, because the step is stored and must not depend on the caller's
    // reference.
    mudar(u"viagem"_s, [this, viagem] { setViagem(viagem); });
}

void ParalisacaoModel::changeVeiculo(const std::optional<Nfxml> &nf)
{
    // Without a vehicle nothing is set, though the loading dialog and the signal still take place.
    mudar(u"veículo"_s, [this, nf] {
        if (nf)
            setNF(*nf);
    });
}

void ParalisacaoModel::changeTipoParalisacao(const MotivoParalisacaoModel &tipo)
{
    mudar(u"tipo de paralisação"_s, [this, tipo] { setTipoParalisacao(tipo); });
}

void ParalisacaoModel::changeParalisacaoAberto(const ParalisacaoEmAberto &paralisacao)
{
    mudar(u"paralisação em aberto"_s, [this, paralisacao] {
        // This must come first, since it clears the start text that the last line of the step
        // fills in.
        setParalisacaoEmAbertoSelected(paralisacao);
        if (paralisacao.registro.id.value_or(0) == 0) {
            // The responsible of a stoppage left goes with it: a new stoppage takes the one its list shows.
            setResponsavel(m_responsavelKey.escolhido().value_or(responsavelVazio()));
            return;
        }
        // The id is 1 whoever the person is; only the name comes from the stoppage, so this value
        // cannot be matched by id with the people list.
        setResponsavel(Responsavel{.id = 1, .responsavel = paralisacao.registro.responsavel.value_or(QString())});
        const std::optional<IsoDateTime> inicio = IsoDateTime::parse(paralisacao.registro.dtinicio.value_or(QString()));
        // Throwing hands the case to the failure branch of mudar, which resets the choices and
        // alerts instead of showing a stoppage without a start.
        if (!inicio)
            throw std::runtime_error("the open stoppage's start is no date-time");
        // Only the text shown is formatted; the record keeps the start as the server wrote it.
        setHorarioEntrada(inicio->toQDateTime().toString(StringUtils::dateTimePattern));
    });
}

QCoro::Task<std::optional<QDateTime>> ParalisacaoModel::showDateTimePicker(QDate primeira, QDateTime inicial,
                                                                           QDate ultima)
{
    const QPointer<DateTimePickerModel> seletor = m_seletor;
    // The range is set before the picker opens, so it already applies to the opening date-time.
    seletor->setIntervalo(primeira, ultima);
    seletor->openAt(inicial);
    // The coroutine waits for the picker's signal and afterwards uses only this local value, no
    // member of the model.
    const QDateTime escolhido = co_await qCoro(seletor.get(), &DateTimePickerModel::choiceEnded);
    // An invalid date-time means that nothing was chosen and becomes an empty optional, so the
    // caller has one case to test.
    co_return escolhido.isValid() ? std::optional(escolhido) : std::nullopt;
}

} // namespace dromik

#include "moc_paralisacao_model.cpp"
