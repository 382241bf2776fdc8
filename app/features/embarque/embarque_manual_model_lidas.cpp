// The readings dialog of the manual loading screen: the codes counted on the screen, marks for removal,
// and the confirmation of a full sequence.
#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/porta/ui_port.h"
#include "embarque_manual_model.h"
#include "embarque_manual_textos.h"
#include "estado_embarque.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace texto = embarque::manual::texto;

namespace {

const QUrl dialogoUnitsLidas(u"qrc:/Dromik/Embarque/EmbarqueManualUnitsLidasDialog.qml"_s);

} // namespace

qsizetype EmbarqueManualModel::lidasNoDialogo() const
{
    return m_estado->units.size();
}

bool EmbarqueManualModel::mostrarRemover() const
{
    return !m_estado->units.isEmpty() && !m_estado->unitsSelecionadas.isEmpty();
}

QCoro::Task<> EmbarqueManualModel::atualizarUnitsLidas()
{
    QString nome = u"readings of the item"_s;
    std::function<QCoro::Task<>()> acao = [this] { return recarregarUnitsLidas(); };
    co_await m_atualizacaoLidas->aguardar(std::move(nome), std::move(acao));
}

QCoro::Task<> EmbarqueManualModel::recarregarUnitsLidas()
{
    const GuardaResposta guarda(this);
    const qint64 idItem = m_itemSelecionado.id;
    Carregado<QList<Unit>> units;
    try {
        units = co_await m_api.embarque().UnitsItemEmbarque(idItem);
    } catch (const std::exception &e) {
        // Unreadable is no answer either: the readings known stay, or the confirmation would send them again.
        qCWarning(lcEmbarque) << "readings of the item unreadable:" << e.what();
        units = Carregado<QList<Unit>>::falha();
    }
    if (!guarda)
        co_return;
    if (idItem != m_itemSelecionado.id)
        co_return; // the clerk chose another sequence meanwhile
    // Never an empty list of readings for a lookup that failed: those shown stay, and the clerk is told.
    if (units.falhou()) {
        if (m_ui)
            m_ui->alertarEmToast(textoFalhaAoCarregar());
        co_return;
    }
    m_estado->unitsLidas.clear();
    m_estado->unitsItemEmbarque = units;
    for (const Unit &unit : units)
        m_estado->unitsLidas << unit.codigobarra;
    notificar();
}

QCoro::Task<QString> EmbarqueManualModel::removerLeitura()
{
    if (m_estado->unitsSelecionadas.isEmpty())
        co_return texto::nenhumaSelecionada();
    QStringList marcadas = m_estado->unitsSelecionadas;
    QString quem = usuario();
    co_return co_await m_api.embarqueEscrita().removerLeituraEmbarqueManual(std::move(marcadas), std::move(quem));
}

QCoro::Task<> EmbarqueManualModel::doAbrirUnitsLidas()
{
    return m_lidas->abrir(
        dialogoUnitsLidas, [this] { return atualizarUnitsLidas(); }, false);
}

QCoro::Task<> EmbarqueManualModel::doConfirmarLidas()
{
    const EntregaAoDono entrega(this, lcEmbarque, u"confirmation from the readings dialog"_s);
    const ItemEmbarque enviada = m_itemSelecionado;
    const GuardaResposta escolha(this, &m_escolhaSequencia);
    const std::optional<QString> resultado = co_await entrega(ConfirmarCarregamento());
    if (!resultado || !m_ui)
        co_return;
    if (*resultado != u"OK"_s) {
        co_await mostrarErro(*resultado);
        co_return;
    }
    m_ui->toastSucesso(texto::confirmado());
    // Marked loaded, so that the dialog no longer offers "Confirmar" for it.
    if (m_itemSelecionado.quantidade == m_estado->units.size())
        m_confirmacao->marcarCarregado(enviada, escolha);
    Q_EMIT focoNaUnit();
}

void EmbarqueManualModel::lidasRemovidas(const QStringList &)
{
    Q_EMIT focoNaUnit();
}

QString EmbarqueManualModel::textoLidasRemovidas() const
{
    return texto::leituraRemovida();
}

} // namespace dromik
