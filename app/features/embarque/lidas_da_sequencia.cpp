/*
 * Runs the actions of the readings dialog: marking codes, confirming the sequence and removing the
 * marked units. Marks and lists live in the model's shared state, so a change to them ends in the
 * model's notification, which comes back as this object's own changed(). Confirming and removing
 * go through naVez() to wait their turn, and a removal takes codes off the lists only after the
 * server has answered OK.
 */
#include "lidas_da_sequencia.h"

#include "components/porta/ui_port.h"
#include "embarque_leituras_utils.h"
#include "embarque_sequencia_base.h"
#include "estado_embarque.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace dromik {

LidasDaSequencia::LidasDaSequencia(EmbarqueSequenciaBase &modelo)
    : QObject(&modelo)
    , m_modelo(modelo)
    , m_dialogo(new AcaoOcupada(this))
    , m_acao(new AcaoOcupada(this))
{
    connect(&modelo, &EmbarqueSequenciaBase::changed, this, &LidasDaSequencia::changed);
}

const QStringList &LidasDaSequencia::unitsSelecionadas() const
{
    return m_modelo.m_estado->unitsSelecionadas;
}

bool LidasDaSequencia::podeConfirmarLidas() const
{
    const ItemEmbarque &item = m_modelo.m_itemSelecionado;
    // The count must match exactly: with 10 planned, 9 or 11 read do not qualify. The id test
    // keeps out an item of quantity 0 with nothing read when no sequence is chosen.
    return item.id != 0 && item.quantidade == m_modelo.lidasNoDialogo() && !item.estado
        && !m_modelo.m_confirmacao->confirmando();
}

void LidasDaSequencia::selecionarUnits(const QString &codigo)
{
    QStringList &marcadas = m_modelo.m_estado->unitsSelecionadas;
    if (marcadas.contains(codigo))
        marcadas.removeAll(codigo);
    else
        marcadas << codigo;
    m_modelo.notificar();
}

void LidasDaSequencia::abrirUnitsLidas()
{
    // An action apart from m_acao: abrir() ends only once the dialog closes, and confirming or
    // removing must be able to start while it is open.
    m_dialogo->executar(u"readings dialog"_s, [this] { return m_modelo.doAbrirUnitsLidas(); });
}

void LidasDaSequencia::confirmarLidas()
{
    // The dialog may still show the button for a moment after it stopped offering it.
    if (!podeConfirmarLidas())
        return;
    m_acao->executar(u"confirmation from the readings"_s, [this] { return confirmarDasLidas(); });
}

QCoro::Task<> LidasDaSequencia::confirmarDasLidas()
{
    EmbarqueSequenciaBase &modelo = m_modelo;
    // Under way from the tap on: while it waits for the read before it, the sequence is not offered again.
    std::function<QCoro::Task<>()> passo
        = [&modelo] { return modelo.naVez([&modelo] { return modelo.doConfirmarLidas(); }); };
    (void)co_await modelo.m_confirmacao->executar(std::move(passo));
}

void LidasDaSequencia::removerLidas()
{
    m_acao->executar(u"removal from the readings"_s,
                     [this] { return m_modelo.naVez([this] { return removerMarcadas(); }); });
}

QCoro::Task<> LidasDaSequencia::removerMarcadas()
{
    const EntregaAoDono entrega(this, lcEmbarque, u"removal of the marked units"_s);
    EstadoEmbarque *estado = m_modelo.m_estado;
    // Copied before the request, since the marks can be toggled while the server answers; what
    // leaves the lists below is this copy.
    const QStringList marcadas = estado->unitsSelecionadas;
    const std::optional<QString> resposta = co_await entrega(m_modelo.pedirRemocao());
    if (!resposta)
        co_return;
    // On another reply the lists and the marks stay as they are.
    if (*resposta != u"OK"_s) {
        co_await m_modelo.mostrarErro(*resposta);
        co_return;
    }
    for (const QString &codigo : marcadas)
        estado->units.removeAll(codigo);
    // Gone from the server too: read again, they are new codes to send.
    estado->unitsItemEmbarque
        = embarque::semUnitsLimpas(estado->unitsItemEmbarque, QSet<QString>(marcadas.begin(), marcadas.end()));
    m_modelo.lidasRemovidas(marcadas);
    estado->unitsSelecionadas.clear();
    // Counted after the lists and the model have dropped the codes, or the old number would show.
    m_modelo.contarLidas(m_modelo.lidasNoDialogo());
    m_modelo.notificar();
    if (m_modelo.m_ui)
        m_modelo.m_ui->toastSucesso(m_modelo.textoLidasRemovidas());
}

QCoro::Task<> LidasDaSequencia::abrir(QUrl dialogo, std::function<QCoro::Task<>()> atualizar, bool limparMarcas)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"refresh of the readings dialog"_s);
    // The dialog opens only after atualizar() has finished; without a UiPort the refresh is all
    // that happens.
    if (!co_await entrega(atualizar()) || !m_modelo.m_ui)
        co_return;
    UiPort *ui = m_modelo.m_ui;
    const QVariantMap propriedades{{u"modelo"_s, QVariant::fromValue(static_cast<QObject *>(&m_modelo))}};
    const EntregaAoDono fechado(this, lcEmbarque, u"the readings dialog's close"_s);
    if (co_await fechado(ui->abrirDialogo(std::move(dialogo), propriedades)) && limparMarcas) {
        m_modelo.m_estado->unitsSelecionadas.clear();
        m_modelo.notificar();
    }
}

} // namespace dromik

#include "moc_lidas_da_sequencia.cpp"
