/*
 * Connects four dropdowns to the sequence loading model in both directions. A pick in the
 * operation, hold or tier list sets the model's choice and then starts, in the background, the
 * load of the next level down. The hold, tier and sequence lists are served from what the model
 * already holds. The other way, mostrarEscolhas writes the model's choice into the fields while a
 * flag is up, and the hold and tier handlers stay out as long as it is.
 */
#include "listas_da_escolha.h"

#include "embarque_entradas.h"
#include "embarque_sequencia_base.h"
#include "estado_embarque.h"
#include "utils/acao_tela.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The list is taken by value so the coroutine owns its copy, whatever becomes of the caller's.
template<class T> QCoro::Task<QList<T>> prontos(QList<T> lista)
{
    co_return lista;
}

} // namespace

ListasDaEscolha::ListasDaEscolha(EmbarqueSequenciaBase &modelo)
    : QObject(&modelo)
    , m_modelo(modelo)
    , m_embarques(this)
    , m_poroes(this)
    , m_tiers(this)
    , m_sequencias(this)
{ }

void ListasDaEscolha::ligar()
{
    EmbarqueSequenciaBase *modelo = &m_modelo;
    m_embarques.setCarregador([modelo](QString, qsizetype) { return embarque::carregarEmbarques(&modelo->m_api); });
    m_embarques.controlador()->setFiltroLocal(true);
    // The operation field keeps its own last choice: the model never sets it.
    m_embarques.setAoEscolher([modelo](const std::optional<EmbarqueOperacao> &embarque) {
        // An emptied field leaves the model's choice as it was.
        if (!embarque)
            return;
        modelo->setSelectedEmbarque(*embarque);
        // The operation is captured by value: the reference belongs to the caller of this handler,
        // while the work may go on after it returns.
        lancarEmSegundoPlano(modelo, u"holds of the loading"_s,
                             [modelo, e = *embarque] { return modelo->getPoroes(e); });
    });

    m_poroes.setDescricao(&embarque::entradaNumero);
    m_poroes.setCarregador([modelo](QString, qsizetype) { return prontos(modelo->poroes()); });
    m_poroes.controlador()->setFiltroLocal(true);
    m_poroes.setAoEscolher([this, modelo](const std::optional<qint64> &porao) {
        // Without the flag, showing the model's own hold would set it again and load its tiers
        // once more.
        if (m_mostrandoEscolha || !porao)
            return;
        modelo->setSelectedPorao(*porao);
        lancarEmSegundoPlano(modelo, u"tiers of the hold"_s, [modelo, p = *porao] { return modelo->getTiers(p); });
    });

    m_tiers.setDescricao(&embarque::entradaNumero);
    m_tiers.setCarregador([modelo](QString, qsizetype) { return prontos(modelo->tiers()); });
    m_tiers.controlador()->setFiltroLocal(true);
    m_tiers.setAoEscolher([this, modelo](const std::optional<qint64> &tier) {
        if (m_mostrandoEscolha || !tier)
            return;
        modelo->setSelectedTier(*tier);
        lancarEmSegundoPlano(modelo, u"sequences of the tier"_s, [modelo] { return modelo->getItensEmbarque(); });
    });

    m_sequencias.setCarregador([modelo](QString, qsizetype) { return prontos(modelo->itensSequencia()); });
    m_sequencias.controlador()->setFiltroLocal(true);
}

void ListasDaEscolha::mostrarEscolhas()
{
    // A nested call, set off by a field being filled, would start the same round again.
    if (m_mostrandoEscolha)
        return;
    // The flag drops on every way out, an exception included; left up, it would silence later
    // picks.
    const QScopedValueRollback mostrando(m_mostrandoEscolha, true);
    mostrar(m_poroes, m_modelo.poraoSelecionado());
    mostrar(m_tiers, m_modelo.tierSelecionado());
    mostrar(m_sequencias, m_modelo.itemSelecionado());
    // Still under the flag, so the screen's own handlers can tell a shown value from a pick
    // through mostrandoEscolha().
    m_modelo.mostrarOutrasEscolhas();
}

void ListasDaEscolha::compartilharRolagem(QList<DropdownBusca *> listas, std::function<void(qreal)> guardar)
{
    // The comparison ends the echo between lists. With three lists at 0 and the first scrolled to
    // 120, the others are set to 120; a signal they send back finds lists already at 120 and sets
    // nothing there. `guardar` may therefore run several times with the same position.
    for (DropdownBusca *origem : listas)
        connect(origem, &DropdownBusca::posicaoRolagemChanged, this, [origem, listas, guardar] {
            const qreal posicao = origem->posicaoRolagem();
            guardar(posicao);
            for (DropdownBusca *lista : listas)
                if (lista != origem && !qFuzzyCompare(lista->posicaoRolagem(), posicao))
                    lista->setPosicaoRolagem(posicao);
        });
}

} // namespace dromik

#include "moc_listas_da_escolha.cpp"
