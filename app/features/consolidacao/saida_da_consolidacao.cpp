/*
 * Decides whether the clerk may leave the wizard while containers still await approval. A request
 * emits confirmada at once when none is pending; otherwise it opens a dialog and waits for the
 * answer. Meanwhile the model may change, and acompanharModelo emits confirmada itself when the
 * last container is approved. The phase held by m_pedido tells the two paths apart.
 */
#include "saida_da_consolidacao.h"

#include "components/porta/dialogo_de.h"
#include "components/porta/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "consolidacao_unificada_remessa.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

namespace {

const QUrl dialogoSaida(u"qrc:/Dromik/Consolidacao/SaidaPendenteDialog.qml"_s);

} // namespace

SaidaDaConsolidacao::SaidaDaConsolidacao(ConsolidacaoUnificadaModel *modelo, UiPort *ui, QObject *parent)
    : QObject(parent)
    , m_modelo(modelo)
    , m_ui(ui)
    , m_pedido(new AcaoOcupada(this))
{
    connect(m_modelo, &ConsolidacaoUnificadaModel::changed, this, &SaidaDaConsolidacao::acompanharModelo);
}

int SaidaDaConsolidacao::pendentes() const
{
    // Counted anew at each call, so the question's text and the checks around the dialog follow
    // the model's current state.
    return int(m_modelo->remessa()->itensPendentes().size());
}

QString SaidaDaConsolidacao::titulo()
{
    return tr3(u"Contêiner pendente"_s, u"Contenedor pendiente"_s, u"Pending container"_s);
}

QString SaidaDaConsolidacao::pergunta() const
{
    return tr3(u"Ainda há "_s, u"Todavía hay "_s, u"There are still "_s) + QString::number(pendentes())
        + tr3(u" contêiner(es) sem a estufagem aprovada nesta Entrega. O que você já confirmou está gravado, mas "
              u"a Entrega continua aberta até o fechamento. Deseja sair mesmo assim?"_s,
              u" contenedor(es) sin el consolidado aprobado en esta Entrega. Lo que ya confirmó está guardado, "
              u"pero la Entrega sigue abierta hasta el cierre. ¿Desea salir de todos modos?"_s,
              u" container(s) without approved stuffing in this Delivery. What you already confirmed is saved, "
              u"but the Delivery stays open until it is closed. Do you want to leave anyway?"_s);
}

void SaidaDaConsolidacao::pedir()
{
    m_pedido->executar(u"consolidacao.saida"_s, [this] { return doPedir(); });
}

QCoro::Task<> SaidaDaConsolidacao::doPedir()
{
    if (pendentes() == 0) {
        Q_EMIT confirmada();
        co_return;
    }
    // Marks the time in which acompanharModelo may settle the request; it has to be set before the
    // wait begins.
    m_pedido->passarA(AcaoOcupada::Fase::perguntando);
    const EntregaAoDono entrega(this, lcConsolidacaoUnificada, u"answer to the leaving question"_s);
    // The dialog reads the question from here, so that its count follows the wizard while it is open.
    const QVariantMap propriedades{{u"saida"_s, QVariant::fromValue(this)}};
    // The outer optional tells whether a result was delivered, the inner one whether the dialog
    // gave an answer at all.
    const std::optional<std::optional<bool>> sair
        = co_await entrega(abrirDialogoDe<bool>(*m_ui, dialogoSaida, propriedades));
    // Leaving needs an explicit yes. The count is read again because, had it dropped to zero with
    // the dialog open, acompanharModelo would already have emitted confirmada, and a second signal
    // would follow here.
    if (sair && *sair && **sair && pendentes() > 0)
        Q_EMIT confirmada();
}

void SaidaDaConsolidacao::acompanharModelo()
{
    Q_EMIT changed();
    // Asked while the closing loop ran, which has now approved the last one: nothing keeps the clerk.
    if (m_pedido->fase() == AcaoOcupada::Fase::perguntando && pendentes() == 0) {
        // The phase changes before the signal, so a further model change no longer meets the
        // condition above and does not confirm the same request again.
        m_pedido->passarA(AcaoOcupada::Fase::trabalhando);
        Q_EMIT confirmada();
    }
}

} // namespace dromik
