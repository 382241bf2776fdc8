// The lists of the sequence loading screen and its readings dialog.
#include "api/api.h"
#include "api/api_embarque.h"
#include "components/porta/ui_port.h"
#include "embarque_entradas.h"
#include "embarque_leituras_utils.h"
#include "embarque_model.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Shared by each opening of the readings dialog, which doAbrirUnitsLidas hands to m_lidas together
// with the refresh that fills it.
const QUrl dialogoUnitsLidas(u"qrc:/Dromik/Embarque/EmbarqueUnitsLidasDialog.qml"_s);

EntradaDropdown entradaSequencia(const ItemEmbarque &item)
{
    return embarque::entradaSequencia(item, tr3(u"Sequência "_s, u"Secuencia "_s, u"Sequence "_s));
}

} // namespace

// Wires the sequence list both ways: a pick in the list goes to setSelectedItemEmbarque, and a
// change in the model comes back to the lists through mostrarEscolhas.
void EmbarqueModel::ligarListas()
{
    m_listas->ligar();
    m_listas->sequencias().setDescricao(&entradaSequencia);
    m_listas->sequencias().setAoEscolher([this](const std::optional<ItemEmbarque> &item) {
        // mostrarEscolhas runs on each changed(); a pick reported while mostrandoEscolha() holds
        // is dropped, so showing the model's choice does not choose it again.
        if (m_listas->mostrandoEscolha())
            return;
        // The item is captured by copy because the task can outlive the callback's reference, and
        // as an optional, so an emptied choice reaches the model too.
        lancarEmSegundoPlano(this, u"sequence choice"_s, [this, item] { return setSelectedItemEmbarque(item); });
    });
    connect(this, &EmbarqueModel::escolhaSequenciaLimpa, this, [this] { m_listas->sequencias().limparEscolha(); });

    // The sequence and plate lists open where either was left.
    m_listas->compartilharRolagem({m_listas->sequencias().controlador(), m_placa->dropdown()},
                                  [this](qreal posicao) { setPosicaoLista(posicao); });
    connect(this, &EmbarqueModel::changed, m_listas, &ListasDaEscolha::mostrarEscolhas);
    // Connected first and then called once by hand, so the lists show what the model already holds
    // before the first changed().
    m_listas->mostrarEscolhas();
}

QString EmbarqueModel::rotuloDescricao() const
{
    // With the feature on, the label is the same word in the three languages, so tr3 is not asked.
    if (temRecurso(u"func-habilita-nome-material"_s))
        return u"Material"_s;
    return tr3(u"Descrição"_s, u"Descripción"_s, u"Description"_s);
}

qsizetype EmbarqueModel::lidasNoDialogo() const
{
    return m_estado->unitsLidas.size();
}

bool EmbarqueModel::mostrarRemover() const
{
    return embarque::mostrarLimpar(m_itemSelecionado.estado, m_estado->unitsItemEmbarque, m_estado->unitsLidas);
}

bool EmbarqueModel::podeMarcar(const QString &codigo) const
{
    return embarque::podeLimparUnit(codigo, m_estado->unitsItemEmbarque);
}

QCoro::Task<> EmbarqueModel::doAbrirUnitsLidas()
{
    return m_lidas->abrir(
        dialogoUnitsLidas, [this] { return atualizarUnitsLidas(); }, true);
}

void EmbarqueModel::pressionarUnit(const QString &codigo)
{
    // The copy is made for whatever code was pressed, while the marking below needs podeMarcar to
    // accept it: a unit that cannot be marked can still be copied. The pointer is captured by
    // value, so the task reads nothing from the model.
    if (m_ui)
        lancarEmSegundoPlano(this, u"copy of a unit"_s,
                             [ui = m_ui, codigo] { return ui->copiarParaAreaDeTransferencia(codigo); });
    if (podeMarcar(codigo))
        m_lidas->selecionarUnits(codigo);
}

void EmbarqueModel::lidasRemovidas(const QStringList &codigos)
{
    // The codes leave the shared unitsLidas first, each with its repeats; removerUnitsLimpas then
    // gets the same list.
    for (const QString &codigo : codigos)
        m_estado->unitsLidas.removeAll(codigo);
    removerUnitsLimpas(codigos);
}

QString EmbarqueModel::textoLidasRemovidas() const
{
    return tr3(u"Unidades removidas com sucesso"_s, u"Units eliminadas con éxito"_s, u"Units removed successfully"_s);
}

} // namespace dromik
