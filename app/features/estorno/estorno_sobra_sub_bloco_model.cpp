/*
 * Turns the mode, the chosen bay or sub-bay, the chosen loading item and the codes read into one
 * form that QML watches. The chain, the vessel part and the sending part each report changes, and
 * all of them are passed on as this model's single changed signal. Codes confirmed in the unit
 * field come in through ler, which routes them by mode. The leftover refresh is a coroutine
 * guarded by m_escolhaVao, so code that changes the bay or sub-bay has to advance that generation,
 * or a late answer could overwrite the new choice.
 */
#include "estorno_sobra_sub_bloco_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>
#include <QMetaEnum>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcEstornoSobra, "dromik.estorno.sobra")

EstornoSobraSubBlocoModel::EstornoSobraSubBlocoModel(QObject *parent)
    : EstornoSobraSubBlocoModel(Servicos::doProcesso(), parent)
{ }

// The children have this object as parent, so the raw pointers need no delete. TelaDeLeitura
// receives *this while the model is still being built: m_navio, m_envio and the form state are
// declared after m_tela and are not initialised at that point.
EstornoSobraSubBlocoModel::EstornoSobraSubBlocoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_cadeia(new CadeiaSubBlocos(servicos.cliente(), this))
    , m_tela(new TelaDeLeitura(servicos, *this, this))
    , m_navio(new NavioDoEstorno(servicos, this))
    , m_envio(new EnvioDoEstorno(servicos, this))
{
    connect(m_navio, &NavioDoEstorno::changed, this, &EstornoSobraSubBlocoModel::changed);
    connect(m_envio, &EnvioDoEstorno::changed, this, &EstornoSobraSubBlocoModel::changed);
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &EstornoSobraSubBlocoModel::focoNaUnit);
    ligarVaos();
}

EstornoSobraSubBlocoModel::~EstornoSobraSubBlocoModel() = default;

QString EstornoSobraSubBlocoModel::texto(ESTORNOCOLETAMODO modo)
{
    // COLETA_SOBRA gives "ESTORNOCOLETAMODO.COLETA_SOBRA". For a number outside the enum
    // valueToKey returns null, and only the prefix remains.
    return u"ESTORNOCOLETAMODO."_s + QString::fromLatin1(QMetaEnum::fromType<ESTORNOCOLETAMODO>().valueToKey(modo));
}

QList<int> EstornoSobraSubBlocoModel::cartoes() const
{
    QList<int> cartoes;
    // The first resource opens three cards and the second opens the fourth, so a user with both
    // gets 1, 2, 3, 4 and one with only recursoUnitario gets 4. The property is CONSTANT: QML is
    // not told if the rights change later.
    if (m_api.verificarRecursoUsuario(recursoMassa))
        cartoes << COLETA_SOBRA << ESTORNO << ESTORNO_SEQUENCIA;
    if (m_api.verificarRecursoUsuario(recursoUnitario))
        cartoes << ESTORNO_UNITARIO;
    return cartoes;
}

UnitInputController *EstornoSobraSubBlocoModel::unitController() const
{
    return m_tela->unit();
}

QString EstornoSobraSubBlocoModel::nomeSobra() const
{
    return m_subBloco ? m_subBloco->nome : m_bloco ? m_bloco->nome : QString();
}

qint64 EstornoSobraSubBlocoModel::saldoSobra() const
{
    // 0 also comes back when nothing is chosen; mostrarSobra is what tells that apart from an
    // empty balance.
    return m_subBloco ? m_subBloco->saldosobra : m_bloco ? m_bloco->saldosobra : 0;
}

// --- Modes and validity --------------------------------------------------------------------------------

void EstornoSobraSubBlocoModel::setDevolucaoColetaModo(int modo)
{
    // QML passes a plain int, so the range is checked before the cast: -1 or 5 is ignored and no
    // signal goes out.
    if (modo < ESCOLHA || modo > ESTORNO_UNITARIO)
        return;
    m_modo = static_cast<ESTORNOCOLETAMODO>(modo);
    // Only the return to ESCOLHA clears the fields; going straight from one operation to another
    // keeps the bay and the unit field.
    if (m_modo == ESCOLHA) {
        limparCampos();
        // The vessel field opens empty next time; the vessel stays the current one underneath.
        m_navio->esvaziarCampoNavio();
    }
    Q_EMIT changed();
}

void EstornoSobraSubBlocoModel::limparCampos()
{
    // From here on a refresh still waiting for the server fails its guard and leaves the cleared
    // form alone.
    m_escolhaVao.avancar();
    m_saldoDesatualizado = false;
    m_cadeia->limpar();
    m_bloco.reset();
    m_subBloco.reset();
    m_tela->unit()->reescrever(QString());
    m_unitLida = false;
    Q_EMIT changed();
}

bool EstornoSobraSubBlocoModel::isInvalid() const
{
    // While a send is running the form counts as invalid in every mode, which blocks a second
    // confirmation.
    if (m_envio->processando())
        return true;
    // Each mode names what it still lacks. An item id of 0 means no sequence is chosen, and
    // ESTORNO needs nothing but that item. ESTORNO_UNITARIO with a bay and one code is valid, with
    // an empty list it is not. ESCOLHA has nothing to send and falls through to true. Without a
    // default label the compiler can warn when a new mode is not handled here.
    switch (m_modo) {
    case COLETA_SOBRA:
        return !m_bloco || !m_unitLida;
    case ESTORNO:
        return m_navio->itemEmbarque().id == 0;
    case ESTORNO_SEQUENCIA:
        return !m_bloco || m_navio->itemEmbarque().id == 0;
    case ESTORNO_UNITARIO:
        return !m_bloco || m_units.isEmpty();
    case ESCOLHA:
        break;
    }
    return true;
}

// --- Bay and sub-bays ----------------------------------------------------------------------------------

void EstornoSobraSubBlocoModel::ligarVaos()
{
    m_cadeia->blocos().setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    connect(m_cadeia, &CadeiaSubBlocos::changed, this, &EstornoSobraSubBlocoModel::changed);
    connect(m_cadeia, &CadeiaSubBlocos::blocoEscolhido, this, &EstornoSobraSubBlocoModel::blocoEscolhido);
    connect(m_cadeia, &CadeiaSubBlocos::subBlocoEscolhido, this, &EstornoSobraSubBlocoModel::subBlocoEscolhido);
}

void EstornoSobraSubBlocoModel::blocoEscolhido()
{
    // The chain has let the sub-bay go with the bay it belonged to.
    m_escolhaVao.avancar();
    m_saldoDesatualizado = false;
    m_bloco = m_cadeia->blocos().escolhido();
    m_subBloco.reset();
    Q_EMIT changed();
}

void EstornoSobraSubBlocoModel::subBlocoEscolhido(qint64 id)
{
    m_escolhaVao.avancar();
    m_saldoDesatualizado = false;
    // Returns a copy, so the result stays good when the chain reloads its levels.
    const auto procurar = [id](const QList<Bloco> &nivel) -> std::optional<Bloco> {
        for (const Bloco &bloco : nivel)
            if (bloco.id == id)
                return bloco;
        return std::nullopt;
    };
    // The signal carries only an id, so the record is looked up in the first level and then in the
    // child levels; once it is found, the remaining levels are skipped.
    std::optional<Bloco> escolhido = procurar(m_cadeia->subvaos());
    for (const auto &[pai, nivel] : m_cadeia->subvaosFilhos())
        if (!escolhido)
            escolhido = procurar(nivel);
    // An id found in no level leaves this empty, and the leftover box and the refresh then fall
    // back to the bay.
    m_subBloco = escolhido;
    // The codes read belong to the sub-bay they were read for.
    m_units.clear();
    Q_EMIT changed();
}

// --- Reads ---------------------------------------------------------------------------------------------

QCoro::Task<> EstornoSobraSubBlocoModel::ler(QString codigo)
{
    // In ESCOLHA and in the two reversals by loading item a confirmed code is dropped without a
    // message.
    if (m_modo == COLETA_SOBRA)
        co_await onEnterUnit(std::move(codigo));
    else if (m_modo == ESTORNO_UNITARIO)
        co_await onEnterUnitEstornoUnitario(std::move(codigo));
}

QCoro::Task<> EstornoSobraSubBlocoModel::onEnterUnit(QString codigo)
{
    // The field cleared itself at the confirmation: the code goes back in, to be sent as it then stands.
    m_tela->unit()->reescrever(codigo);
    // Confirming an empty field counts as nothing read, so isInvalid keeps the leftover collection
    // blocked.
    m_unitLida = !codigo.isEmpty();
    Q_EMIT changed();
    co_return;
}

QCoro::Task<> EstornoSobraSubBlocoModel::onEnterUnitEstornoUnitario(QString codigo)
{
    // Keeps the list free of duplicates. The comparison is exact, so "ab1" and "AB1" count as two
    // codes.
    if (m_units.contains(codigo)) {
        if (m_ui)
            m_ui->alertarComToastFalha(tr3(u"Unit Já Lida"_s, u"Unit Ya Leída"_s, u"Unit Already Read"_s), 4000);
    } else {
        m_units << codigo;
    }
    Q_EMIT changed();
    // Asked for after a repeated code as well, so the clerk can go on reading without touching the
    // field.
    Q_EMIT focoNaUnit();
    co_return;
}

void EstornoSobraSubBlocoModel::removeUnit(const QString &codigo)
{
    m_units.removeAll(codigo);
    Q_EMIT changed();
}

void EstornoSobraSubBlocoModel::limparUnit(const QString &codigo)
{
    m_units.removeAll(codigo);
    // Must follow the removal, since the new list size goes into the balance: with a quantity of
    // 10 and 3 codes read, taking one out gives 10 - 2 = 8. removeUnit leaves the balance as it
    // is.
    m_navio->recontarSaldo(m_units.size());
    Q_EMIT changed();
}

void EstornoSobraSubBlocoModel::perguntarRemocao(const QString &codigo)
{
    // The code is captured by value because the question stays open after the caller's reference
    // is gone.
    lancarEmSegundoPlano(this, u"removal of a read unit"_s, [this, codigo] { return doPerguntarRemocao(codigo); });
}

QCoro::Task<> EstornoSobraSubBlocoModel::doPerguntarRemocao(QString codigo)
{
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    QString titulo = tr3(u"Remover"_s, u"Eliminar"_s, u"Remove"_s);
    QString pergunta = tr3(u"Deseja remover a unit: %1 da lista?"_s, u"¿Desea eliminar la unit: %1 de la lista?"_s,
                           u"Do you want to remove unit: %1 from the list?"_s)
                           .arg(codigo);
    const EntregaAoDono entrega(this, lcEstornoSobra, u"the removal question of %1"_s.arg(codigo));
    const std::optional<bool> sim
        = co_await entrega(ui->confirmar(std::move(titulo), std::move(pergunta), textoSim(), textoNao()));
    // No answer counts as no; the code leaves the list only on a clear yes.
    if (sim.value_or(false))
        removeUnit(codigo);
}

QString EstornoSobraSubBlocoModel::usuario() const
{
    // m_sessao is a QPointer and turns null when the session object is destroyed; the name is then
    // empty.
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

void EstornoSobraSubBlocoModel::esvaziarCampoUnit()
{
    m_tela->unit()->reescrever(QString());
    m_unitLida = false;
}

// --- The leftover refresh ------------------------------------------------------------------------------

QCoro::Task<> EstornoSobraSubBlocoModel::updateDataBlocoSubBloco()
{
    // The guard is taken as the refresh starts, so a bay or sub-bay chosen while the answer is on
    // its way makes it false.
    co_await doUpdateDataBlocoSubBloco(GuardaResposta(this, &m_escolhaVao));
}

void EstornoSobraSubBlocoModel::atualizarSaldoSobra()
{
    lancarEmSegundoPlano(this, u"leftover refresh"_s, [this] { return updateDataBlocoSubBloco(); });
}

QCoro::Task<> EstornoSobraSubBlocoModel::doUpdateDataBlocoSubBloco(GuardaResposta guarda)
{
    Api &api = m_api;
    if (m_subBloco) {
        // Copied before the wait, because m_subBloco may be reset or replaced while the coroutine
        // is suspended.
        const qint64 id = m_subBloco->id;
        const Carregado<QList<Bloco>> lista = co_await api.cadastro().getSubBlocoById(id);
        // A refresh for a sub-bay the clerk has left since changes nothing.
        if (!guarda || !m_subBloco)
            co_return;
        // The balance stays, marked as not brought up to date: never taken for the server's current one.
        m_saldoDesatualizado = lista.falhou();
        // An empty list, whether the call failed or found nothing, keeps the record already on
        // screen.
        if (!lista.isEmpty()) {
            // More leftover than the screen knew: the codes read so far no longer stand.
            if (lista.first().saldosobra > m_subBloco->saldosobra)
                m_units.clear();
            // Replaced only after the comparison above, which needs the old balance. With 5 on
            // screen, an answer of 8 clears the codes and an answer of 3 keeps them.
            m_subBloco = lista.first();
        }
    } else if (m_bloco) {
        const qint64 id = m_bloco->id;
        const Carregado<QList<Bloco>> lista = co_await api.cadastro().getBlocoById(id);
        if (!guarda || !m_bloco)
            co_return;
        m_saldoDesatualizado = lista.falhou();
        if (!lista.isEmpty())
            m_bloco = lista.first();
    }
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_estorno_sobra_sub_bloco_model.cpp"
