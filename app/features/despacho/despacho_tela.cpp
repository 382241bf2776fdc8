/*
 * Connects the dispatch page to its DespachoModel. A choice in one of the drop-downs starts a
 * model load in the background; the model answers with its changed signal, and the constructor's
 * handler copies the model's state back into the drop-downs and the line view before passing the
 * signal on. Confirming sends the dispatch, asks the page to open its record and suspends until an
 * answer comes through responderRegistro or telaNoTopo. That answer decides between moving to the
 * next pending sequence and loading the current one again.
 */
#include "despacho_tela.h"

#include "api/api.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "dropdowns_despacho.h"
#include "fonte_despacho_api.h"
#include "localization/tr3.h"
#include "rotulos_despacho.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QCoroSignal>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString usuarioDe(const Servicos &servicos)
{
    return servicos.sessao ? servicos.sessao->dados().usuario.username : QString();
}

} // namespace

using namespace dropdowns_despacho;

DespachoTela::DespachoTela(QObject *parent)
    : DespachoTela(Servicos::doProcesso(), std::make_shared<FonteDespachoApi>(Servicos::doProcesso().cliente()), parent)
{ }

// The sub-bay and unit parts are handed the model's pointer, so m_model has to stay declared ahead
// of them in the class.
DespachoTela::DespachoTela(const Servicos &servicos, std::shared_ptr<FonteDespacho> fonte, QObject *parent)
    : QObject(parent)
    , m_model(new DespachoModel(std::move(fonte), usuarioDe(servicos), this))
    , m_vano(new DespachoPorVanoTela(m_model, this))
    , m_leitura(new DespachoLerUnitsTela(m_model, servicos.ui, this))
    , m_ui(servicos.ui)
    // Read once: the right does not change while the screen is open.
    , m_mostrarDespachosDoTurno(servicos.cliente().verificarRecursoUsuario(u"tela-despachos-turno"_s))
    , m_naves(this)
    , m_poroes(this)
    , m_tiers(this)
    , m_sequencias(this)
{
    ligarListas();
    // The drop-downs and the line are brought up to date before changed goes out, so whoever reads
    // the properties on that signal finds them matching the model.
    connect(m_model, &DespachoModel::changed, this, [this] {
        mostrarEscolhas();
        atualizarLinha();
        Q_EMIT changed();
    });
}

void DespachoTela::ligarListas()
{
    m_naves.setDescricao([](const EmbarqueOperacao &op) {
        return entrada(QString::number(op.id), op.nomenavio + u" - "_s + op.numeroviagem);
    });
    m_poroes.setDescricao(&entradaNumero);
    m_tiers.setDescricao(&entradaNumero);
    m_sequencias.setDescricao([](const ItemEmbarque &item) {
        return entrada(QString::number(item.id),
                       QString::number(item.sequencia) + u" · "_s + tr3(u"Remessa"_s, u"Entrega"_s, u"Shipment"_s)
                           + u' ' + item.remessa);
    });

    m_naves.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->embarques()); });
    m_poroes.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->bodegas()); });
    m_tiers.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->camadas()); });
    m_sequencias.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->secuencias()); });
    for (DropdownBusca *d : {naves(), poroes(), tiers(), sequencias()})
        d->setFiltroLocal(true);

    // A choice starts its load without waiting; clearing a drop-down chooses nothing.
    const auto escolha = [this]<class T>(DropdownDe<T> &dropdown, auto acao) {
        dropdown.setAoEscolher([this, acao](const std::optional<T> &valor) {
            if (m_mostrando || !valor)
                return;
            // The chosen value is copied into the closure because the reference belongs to the
            // drop-down's call and the flow may outlive it.
            iniciarFluxo(u"despacho: escolha"_s, [acao, valor = *valor]() { return acao(valor); });
        });
    };
    escolha(m_naves, [this](const EmbarqueOperacao &op) { return m_model->escolherNave(op); });
    escolha(m_poroes, [this](const qint64 &porao) { return m_model->escolherBodega(porao); });
    escolha(m_tiers, [this](const qint64 &tier) { return m_model->escolherCamada(tier); });
    escolha(m_sequencias, [this](const ItemEmbarque &item) { return m_model->escolherSecuencia(item); });
}

void DespachoTela::mostrarEscolhas()
{
    // While this is set the choice handlers return at once; otherwise showing the model's own
    // vessel could choose it again and restart its load.
    m_mostrando = true;
    // Yields the same key that ligarListas gives the entries: id 42 becomes "42" in both places,
    // and the two must stay alike for the choice to be matched.
    const auto porId = [](const auto &r) { return QString::number(r.id); };
    const auto numero = [](const qint64 &n) { return QString::number(n); };
    mostrar(m_naves, m_model->embarque(), porId);
    mostrar(m_poroes, m_model->bodega(), numero);
    mostrar(m_tiers, m_model->camada(), numero);
    mostrar(m_sequencias, m_model->secuencia(), porId);
    m_mostrando = false;
}

void DespachoTela::atualizarLinha()
{
    LinhaDespachoVista linha
        = vistaDaLinha(m_model->linha(), m_model->falhaLinha(), m_model->vano()->unitsLivresDoLote(), porVano());
    if (linha != m_linha) {
        m_linha = std::move(linha);
        Q_EMIT linhaChanged();
    }
}

void DespachoTela::iniciarFluxo(const QString &nome, std::function<QCoro::Task<>()> fluxo)
{
    lancarEmSegundoPlano(this, nome, std::move(fluxo));
}

void DespachoTela::iniciar()
{
    iniciarFluxo(u"despacho: início"_s, [this] { return m_model->iniciar(); });
}

QString DespachoTela::textoFalha() const
{
    return m_model->falha() ? textoDaFalha(*m_model->falha()) : QString();
}

QString DespachoTela::textoFalhaConfirmacao() const
{
    return m_falhaConfirmacao ? textoDaFalha(*m_falhaConfirmacao) : QString();
}

QStringList DespachoTela::caminhoes() const
{
    QStringList numeros;
    for (const CaminhaoDespacho &c : m_model->caminhoes())
        numeros.append(c.numerocaminhao);
    return numeros;
}

void DespachoTela::escolherModo(DespachoModo modo)
{
    if (!enviando())
        m_model->trocarModo(modo);
}

void DespachoTela::setNumeroCaminhao(const QString &texto)
{
    m_model->setNumeroCaminhao(texto);
}

void DespachoTela::confirmar()
{
    iniciarFluxo(u"despacho: confirmação"_s, [this] { return doConfirmar(); });
}

QCoro::Task<> DespachoTela::doConfirmar()
{
    const EntregaAoDono entrega(this, lcDespacho, u"answer to the dispatch"_s);
    // An earlier failure is taken off the page before the request goes out, so it can't be read as
    // the answer to this one.
    m_falhaConfirmacao.reset();
    Q_EMIT changed();
    const std::optional<ResultadoDespacho> resultado = co_await entrega(m_model->confirmar());
    if (!resultado || resultado->ignorado)
        co_return;
    if (!resultado->registrado) {
        m_falhaConfirmacao = FalhaApiDespacho(resultado->mensagem);
        Q_EMIT changed();
        co_return;
    }
    // The typed input is dropped after a registration and not after a failure, so the clerk can
    // confirm again without retyping.
    m_leitura->esquecerDigitado();
    co_await abrirRegistroEAguardar(*resultado->registrado);
}

QCoro::Task<> DespachoTela::abrirRegistroEAguardar(DespachoRegistrado registrado)
{
    const EntregaAoDono entrega(this, lcDespacho, u"answer of the dispatch record"_s);
    const std::optional<EmbarqueOperacao> embarque = m_model->embarque();
    // The flag is raised and the wait begun before the signal is emitted: an answer given during
    // the emit would otherwise be missed, and this flow would stay suspended.
    m_aguardandoRegistro = true;
    auto resposta = qCoro(this, &DespachoTela::registroRespondido);
    Q_EMIT abrirRegistro(QVariant::fromValue(registrado), embarque ? embarque->nomenavio : QString(),
                         embarque ? int(embarque->id) : 0, m_mostrarDespachosDoTurno);
    const std::optional<QVariant> dada = co_await entrega(std::move(resposta));
    if (!dada)
        co_return;
    // The type is checked as well because toBool also converts numbers and strings: it takes a
    // real true to start the next dispatch, while false or an empty answer reloads the line.
    if (dada->typeId() == QMetaType::Bool && dada->toBool())
        co_await novoDespacho();
    else
        co_await recarregarLinha();
}

// The first answer takes the flag down and later ones are dropped. If the page answers true and
// telaNoTopo then posts its empty QVariant, that second call returns here and the new dispatch
// goes on.
void DespachoTela::responderRegistro(const QVariant &resposta)
{
    if (!std::exchange(m_aguardandoRegistro, false))
        return;
    Q_EMIT registroRespondido(resposta);
}

void DespachoTela::telaNoTopo()
{
    // The page's own answer comes with its closing; whatever has not come by the next turn never will.
    QTimer::singleShot(0, this, [this] { responderRegistro(QVariant()); });
}

QCoro::Task<> DespachoTela::novoDespacho()
{
    const EntregaAoDono entrega(this, lcDespacho, u"next pending sling"_s);
    m_leitura->limparFalha();
    m_vano->esquecerLoteEscolhido();
    m_model->reiniciarParaNovoDespacho();
    const std::optional<ProximaLingada> proxima = co_await entrega(m_model->proximaLingadaPendente());
    // An answer for a hold or tier the clerk has since left starts nothing.
    if (!proxima || proxima->descartada)
        co_return;
    if (proxima->item) {
        co_await m_model->escolherSecuencia(*proxima->item);
        co_return;
    }
    if (m_ui) {
        if (proxima->falhou)
            m_ui->toastFalha(proxima->mensagem.value_or(textoFalhaDespacho()), 3000);
        else
            m_ui->toastAviso(tr3(u"Não restam sequências pendentes neste tier"_s,
                                 u"No quedan secuencias pendientes en esta camada"_s,
                                 u"No pending sequences left in this tier"_s),
                             3000);
    }
    // With no next sequence to choose, the current one is loaded again so that the line follows
    // the dispatch just registered.
    co_await recarregarLinha();
}

QCoro::Task<> DespachoTela::recarregarLinha()
{
    // A copy is taken because choosing a sequence can replace the one the model holds while the
    // coroutine still uses it. Without a sequence nothing happens.
    if (const std::optional<ItemEmbarque> secuencia = m_model->secuencia())
        co_await m_model->escolherSecuencia(*secuencia);
}

} // namespace dromik
