// The reads of a loading-sequence screen (each code checked against the chosen sequence, sent, and the
// answer applied) and the dialog of the units read.

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/ui_port.h"
#include "embarque_leituras_utils.h"
#include "embarque_sequencia_base.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QSet>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

VarianteDeLeitura::Politica EmbarqueSequenciaBase::politicaDeLeitura() const
{
    return {.aviso = Aviso::Toast, .avisarSucesso = false, .prepararNaVez = true, .largarAoMudarEscolha = true};
}

// Refuses on the first test that fails, so the order decides the message. With a quantity of 3 and
// A, B and C already read, reading A again reports the quantity as reached (3 >= 3), not the code
// as repeated. A quantity of 0 refuses even the first read.
std::optional<QString> EmbarqueSequenciaBase::verificarLeitura(const Leitura &leitura)
{
    return TelaDeLeitura::primeiraRecusa(
        {
            TelaDeLeitura::semSaldo([this] { return m_estado->units.size() >= m_itemSelecionado.quantidade; },
                                    [this] { return m_textosDeLeitura.saldoAtingido(); }),
            TelaDeLeitura::jaLida([this](const QString &codigo) { return m_estado->units.contains(codigo); },
                                  [this] { return m_textosDeLeitura.unitRepetida(); }),
        },
        leitura);
}

void EmbarqueSequenciaBase::leituraLargada(const Leitura &leitura)
{
    // A later choice does not take the read.
    avisarEscolhaAlterada(embarque::texto::escolhaAlterada(leitura.codigo));
}

void EmbarqueSequenciaBase::setTextosDeLeitura(TextosDeLeitura textos)
{
    m_textosDeLeitura = std::move(textos);
}

// Reopens the gate that lerUnit checks, so typing in the field is one way out after a refused
// answer has left it closed.
void EmbarqueSequenciaBase::unitEditada()
{
    // A keystroke while a read runs leaves the read's flags to the read.
    if (!m_tela->lendo())
        m_prontoParaLeitura = true;
    notificar();
}

// Drops a code that arrived while the gate was closed. It also opens the gate again, so a closed
// gate costs one code and the next one goes through.
void EmbarqueSequenciaBase::recusarLeitura(const QString &codigo)
{
    m_tela->descartar(codigo);
    if (m_ui)
        m_ui->toastFalha(m_textosDeLeitura.processandoAnterior());
    m_prontoParaLeitura = true;
    notificar();
}

// Runs one read from gate to focus. The gate closes while the read is under way, and
// m_prontoAposLeitura holds what it becomes afterwards: true unless recusada sets it to false
// during the await.
QCoro::Task<> EmbarqueSequenciaBase::lerUnit(QString codigo)
{
    if (!m_prontoParaLeitura) {
        recusarLeitura(codigo);
        co_return;
    }
    // The model can be destroyed while the read waits for its answer, so no member may be touched
    // after the await before this pointer is checked.
    const QPointer<EmbarqueSequenciaBase> self(this);
    m_prontoParaLeitura = false;
    m_prontoAposLeitura = true;
    {
        // Held for the inner block only: the busy state ends before the gate is set and the
        // listeners are notified.
        const auto ocupacao = ocupar();
        co_await m_tela->lerPelaEstrada(std::move(codigo));
        if (!self)
            co_return;
    }
    // Taken over only now, because the outcome is known only once the whole read, with any
    // question it raised, has finished.
    m_prontoParaLeitura = m_prontoAposLeitura;
    notificar();
    Q_EMIT focoNaUnit();
}

VarianteDeLeitura::Envio EmbarqueSequenciaBase::prepararLeitura(const Leitura &leitura)
{
    // Copied, because the clerk may choose another sequence while the request is out. Both
    // continuations must count against the sequence the read was made for.
    const ItemEmbarque item = m_itemSelecionado;
    Envio envio = validacao(leitura.codigo, leitura.digitada, item);
    // The captures are values: leitura is a reference that need not outlive this call, while the
    // continuation runs after the answer. The guard travels along so that oferecerConfirmacao can
    // tell whether the choice still stands.
    envio.aposSucesso
        = [this, codigo = leitura.codigo, item, escolha = leitura.guarda] { return lida(codigo, item, escolha); };
    envio.aposRecusa = [this, item, escolha = leitura.guarda](QString resposta) {
        return recusada(std::move(resposta), item, escolha);
    };
    return envio;
}

// Builds the request for one code. The cargo id and the user are fixed here, when the request is
// prepared, and not when it is sent. Whether the code was typed makes no difference in this
// implementation.
VarianteDeLeitura::Envio EmbarqueSequenciaBase::validacao(const QString &codigo, bool digitada,
                                                          const ItemEmbarque &item)
{
    Q_UNUSED(digitada)
    return {.enviar = [this, codigo, idcarga = item.idcarga, quem = usuario()] {
        return validarPermissoes(codigo, idcarga, quem);
    }};
}

// The strings are taken by value so that they live in the coroutine's frame for as long as the
// request is suspended.
QCoro::Task<QString> EmbarqueSequenciaBase::validarPermissoes(QString codigo, qint64 idcarga, QString quem)
{
    Api &api = m_api;
    co_return co_await api.embarqueEscrita().ValidarUnitPermissoes(std::move(codigo), idcarga, std::move(quem));
}

QCoro::Task<> EmbarqueSequenciaBase::lida(QString codigo, ItemEmbarque item, GuardaResposta escolha)
{
    m_estado->units << codigo;
    // Keeps the first occurrence, so the count below is of distinct codes: A, B plus A again
    // becomes A, B and counts 2.
    m_estado->units.removeDuplicates();
    contarLidas(m_estado->units.size());
    notificar();
    // Must follow the insertion, since the offer compares the size of the list with the sequence's
    // quantity.
    co_await oferecerConfirmacao(std::move(item), std::move(escolha));
}

QCoro::Task<> EmbarqueSequenciaBase::recusada(QString resposta, ItemEmbarque item, GuardaResposta escolha)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the refused read"_s);
    // Three outcomes: no value means the owner is gone and nothing may be touched, false stops the
    // reading, and true carries on.
    const std::optional<bool> segue = co_await entrega(leituraRecusada(std::move(resposta)));
    if (!segue)
        co_return;
    if (!*segue) {
        // Set on the "after" flag, not on the gate itself: lerUnit overwrites the gate with this
        // flag when the read ends, so a direct change would be lost.
        m_prontoAposLeitura = false;
        co_return;
    }
    // The refused code is not added here, yet the list may already be complete, so the offer is
    // still considered.
    co_await oferecerConfirmacao(std::move(item), std::move(escolha));
}

// Asks whether to confirm the sequence once it is complete. The test is equality with the quantity
// of the item read: for 12 units it asks at 12, not at 11 or 13.
QCoro::Task<> EmbarqueSequenciaBase::oferecerConfirmacao(ItemEmbarque item, GuardaResposta escolha)
{
    const QPointer<EmbarqueSequenciaBase> self(this);
    UiPort *ui = m_ui;
    // Not asked while a confirmation of the sequence is under way: that one loads it.
    if (!confirmaAoCompletar() || item.quantidade != m_estado->units.size() || !ui || confirmando())
        co_return;
    QString titulo = m_textosDeLeitura.confirmarSequencia();
    QString pergunta = m_textosDeLeitura.desejaConfirmar();
    QString sim = textoSim();
    QString nao = textoNao();
    const bool confirmar
        = co_await ui->confirmarEmCaixa(std::move(titulo), std::move(pergunta), std::move(sim), std::move(nao));
    if (!self || !confirmar)
        co_return;
    // The clerk may have switched sequence while the question was open. A yes given for the old
    // one must not confirm the new one, so a notice is shown instead.
    if (!escolha) {
        avisarEscolhaAlterada(embarque::texto::escolhaAlteradaNaConfirmacao());
        co_return;
    }
    // emConfirmacao answers false when another confirmation already holds the turn; that is logged
    // and not treated as an error.
    std::function<QCoro::Task<>()> confirmacao = [this, escolha] { return confirmarNaLeitura(escolha); };
    if (!co_await emConfirmacao(std::move(confirmacao)))
        qCInfo(lcEmbarque) << "the sequence's confirmation was under way already";
}

// --- Readings dialog -----------------------------------------------------------------------------------

void EmbarqueSequenciaBase::selecionarUnits(const QString &codigo)
{
    // A reference, so the toggle edits the loading state itself. removerMarcadas later takes its
    // codes from this same list.
    QStringList &marcadas = m_estado->unitsSelecionadas;
    if (marcadas.contains(codigo))
        marcadas.removeAll(codigo);
    else
        marcadas << codigo;
    notificar();
}

void EmbarqueSequenciaBase::abrirUnitsLidas()
{
    m_dialogoLidas->executar(u"readings dialog"_s, [this] { return doAbrirUnitsLidas(); });
}

void EmbarqueSequenciaBase::confirmarLidas()
{
    // The dialog may still show the button for a moment after it stopped offering it.
    if (!podeConfirmarLidas())
        return;
    m_acaoLidas->executar(u"confirmation from the readings"_s, [this] { return confirmarDasLidas(); });
}

QCoro::Task<> EmbarqueSequenciaBase::confirmarDasLidas()
{
    // Under way from the tap on: while it waits for the read before it, the sequence is not offered again.
    std::function<QCoro::Task<>()> passo = [this] { return naVez([this] { return doConfirmarLidas(); }); };
    (void)co_await emConfirmacao(std::move(passo));
}

void EmbarqueSequenciaBase::removerLidas()
{
    // Waits its turn through naVez, as the confirmation does, so that a removal does not cut into
    // a read still under way.
    m_acaoLidas->executar(u"removal from the readings"_s,
                          [this] { return naVez([this] { return removerMarcadas(); }); });
}

QCoro::Task<> EmbarqueSequenciaBase::removerMarcadas()
{
    const EntregaAoDono entrega(this, lcEmbarque, u"removal of the marked units"_s);
    // A copy of the marks as the request goes out. They can change during the wait, and only the
    // units marked at this point may leave the lists.
    const QStringList marcadas = m_estado->unitsSelecionadas;
    const std::optional<QString> resposta = co_await entrega(pedirRemocao());
    if (!resposta)
        co_return;
    // Only the exact text OK counts as success. Any other reply is shown to the clerk as it came,
    // and the units and marks stay as they were.
    if (*resposta != u"OK"_s) {
        co_await mostrarErro(*resposta);
        co_return;
    }
    for (const QString &codigo : marcadas)
        m_estado->units.removeAll(codigo);
    // Gone from the server too: read again, they are new codes to send.
    m_estado->unitsItemEmbarque
        = embarque::semUnitsLimpas(m_estado->unitsItemEmbarque, QSet<QString>(marcadas.begin(), marcadas.end()));
    lidasRemovidas(marcadas);
    m_estado->unitsSelecionadas.clear();
    contarLidas(lidasNoDialogo());
    notificar();
    if (m_ui)
        m_ui->toastSucesso(textoLidasRemovidas());
}

QCoro::Task<> EmbarqueSequenciaBase::abrirDialogoDeLidas(QUrl dialogo, std::function<QCoro::Task<>()> atualizar,
                                                         bool limparMarcas)
{
    const QPointer<EmbarqueSequenciaBase> self(this);
    // Refreshed before the dialog opens, so that it starts from current readings. The model or the
    // UI may be gone by the time this returns.
    co_await atualizar();
    if (!self || !m_ui)
        co_return;
    UiPort *ui = m_ui;
    // The dialog works on this model directly. The cast stores it in the variant as a plain
    // QObject pointer instead of the derived type.
    const QVariantMap propriedades{{u"modelo"_s, QVariant::fromValue(static_cast<QObject *>(this))}};
    co_await ui->abrirDialogo(std::move(dialogo), propriedades);
    if (self && limparMarcas) {
        m_estado->unitsSelecionadas.clear();
        notificar();
    }
}

void EmbarqueSequenciaBase::compartilharRolagem(QList<DropdownBusca *> listas, std::function<void(qreal)> guardar)
{
    // Setting another list's position makes that list signal in turn, and the comparison ends the
    // echo. If A moves to 120, B is set to 120; B's own signal then finds A already at 120 and
    // sets nothing.
    for (DropdownBusca *origem : listas)
        connect(origem, &DropdownBusca::posicaoRolagemChanged, this, [origem, listas, guardar] {
            const qreal posicao = origem->posicaoRolagem();
            guardar(posicao);
            for (DropdownBusca *lista : listas)
                if (lista != origem && !qFuzzyCompare(lista->posicaoRolagem(), posicao))
                    lista->setPosicaoRolagem(posicao);
        });
}

QCoro::Task<> EmbarqueSequenciaBase::mostrarErro(QString texto)
{
    // Without a UI the message is dropped, and callers carry on as if it had been shown.
    if (!m_ui)
        co_return;
    m_ui->tocarAlerta();
    QString titulo = embarque::texto::erro();
    QString semBotao; // a tap outside closes it
    co_await m_ui->mensagemEmCaixa(std::move(titulo), std::move(texto), std::move(semBotao));
}

} // namespace dromik
