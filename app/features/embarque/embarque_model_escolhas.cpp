// The lists of the sequence loading screen and its readings dialog.
#include "api/api.h"
#include "api/api_embarque.h"
#include "components/ui_port.h"
#include "embarque_entradas.h"
#include "embarque_leituras_utils.h"
#include "embarque_model.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoUnitsLidas(u"qrc:/Dromik/Embarque/EmbarqueUnitsLidasDialog.qml"_s);

EntradaDropdown entradaSequencia(const ItemEmbarque &item)
{
    return embarque::entradaSequencia(item, tr3(u"Sequência "_s, u"Secuencia "_s, u"Sequence "_s));
}

} // namespace

void EmbarqueModel::ligarListas()
{
    ligarListasDeEscolha();
    m_sequencias.setDescricao(&entradaSequencia);
    m_sequencias.setAoEscolher([this](const std::optional<ItemEmbarque> &item) {
        if (m_mostrandoEscolha)
            return;
        lancarEmSegundoPlano(this, u"sequence choice"_s, [this, item] { return setSelectedItemEmbarque(item); });
    });
    connect(this, &EmbarqueModel::escolhaSequenciaLimpa, this, [this] { m_sequencias.limparEscolha(); });

    m_placas.setCarregador(
        [this](QString busca, qsizetype) { return embarque::carregarPlacas(&m_api, std::move(busca)); });
    m_placas.setAoEscolher([this](const std::optional<PlacasSemirreboqueEmbarque> &placa) {
        if (!m_mostrandoEscolha && placa)
            setSelectedPlacaSemirreboque(*placa);
    });

    // The sequence and plate lists open where either was left.
    compartilharRolagem({m_sequencias.controlador(), m_placas.controlador()},
                        [this](qreal posicao) { setPosicaoLista(posicao); });
    connect(this, &EmbarqueModel::changed, this, &EmbarqueModel::mostrarEscolhas);
    mostrarEscolhas();
}

void EmbarqueModel::mostrarOutrasEscolhas()
{
    if (m_exigePlaca)
        mostrar(m_placas, m_placaSelecionada);
}

QString EmbarqueModel::rotuloDescricao() const
{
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
    return abrirDialogoDeLidas(
        dialogoUnitsLidas, [this] { return atualizarUnitsLidas(); }, true);
}

void EmbarqueModel::pressionarUnit(const QString &codigo)
{
    if (m_ui)
        lancarEmSegundoPlano(this, u"copy of a unit"_s,
                             [ui = m_ui, codigo] { return ui->copiarParaAreaDeTransferencia(codigo); });
    if (podeMarcar(codigo))
        selecionarUnits(codigo);
}

QCoro::Task<> EmbarqueModel::doConfirmarLidas()
{
    const QPointer<EmbarqueModel> self(this);
    const ItemEmbarque enviada = m_itemSelecionado;
    const GuardaResposta escolha(this, &m_escolhaSequencia);
    const QString resultado = co_await ConfirmarCarregamento();
    if (!self || !m_ui)
        co_return;
    if (resultado == u"OK"_s) {
        avisarConfirmado();
        if (m_itemSelecionado.quantidade == m_estado->unitsLidas.size())
            marcarCarregado(enviada, escolha);
    } else if (resultado != concorrenciaLeitura) {
        // The readings dialog stays open and the form as it is.
        co_await mostrarErro(resultado);
    }
}

void EmbarqueModel::lidasRemovidas(const QStringList &codigos)
{
    for (const QString &codigo : codigos)
        m_estado->unitsLidas.removeAll(codigo);
    removerUnitsLimpas(codigos);
}

QString EmbarqueModel::textoLidasRemovidas() const
{
    return tr3(u"Unidades removidas com sucesso"_s, u"Units eliminadas con éxito"_s, u"Units removed successfully"_s);
}

} // namespace dromik
