/*
 * Decides whether a picked sequence may be taken and, once it is, warns of readings already in it.
 * escolher runs naOrdem first when the ordered loading right is present, then leaves the choice
 * itself to EmbarqueModel::escolherSequencia. Refusals go through recusar, which empties the
 * selection in the model. The counter m_escolhaSequencia, shared with the model, tells whether a
 * newer pick arrived during a wait.
 */
#include "escolha_de_sequencia.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "components/porta/ui_port.h"
#include "embarque_model.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "theme/app_theme.h"
#include "utils/carregado.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

EscolhaDeSequencia::EscolhaDeSequencia(EmbarqueModel &modelo)
    : QObject(&modelo)
    , m_modelo(modelo)
{ }

QCoro::Task<> EscolhaDeSequencia::escolher(std::optional<ItemEmbarque> escolhido)
{
    if (!escolhido)
        co_return;
    const ItemEmbarque item = *escolhido;
    EmbarqueModel &modelo = m_modelo;
    if (modelo.temRecurso(u"func-embarque-ordenado-sequencia"_s) && !co_await naOrdem(item))
        co_return;

    const bool escolhida = co_await modelo.escolherSequencia(item);
    if (!escolhida)
        co_return;

    // Must follow escolherSequencia: the readers are taken from the units held in the model's
    // state at this point, after the choice was made.
    const embarque::MapaDeLeitores leitores = embarque::leitoresParaAvisoDeContinuidade(
        modelo.m_estado->unitsItemEmbarque, modelo.usuario(), item.embarcado == "S"_L1);
    if (!leitores.isEmpty())
        co_await avisarContinuidadeLeitura(leitores);
}

QCoro::Task<bool> EscolhaDeSequencia::naOrdem(ItemEmbarque item)
{
    EmbarqueModel &modelo = m_modelo;
    const GuardaResposta pedido(&modelo, &modelo.m_escolhaSequencia);
    Carregado<QList<ItemEmbarque>> lidos;
    try {
        const qint64 idEmbarque = modelo.m_embarqueSelecionado.id;
        const qint64 porao = modelo.m_poraoSelecionado;
        lidos = co_await modelo.m_api.embarque().GetItemsEmbarqueLidosPorao(idEmbarque, porao);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "open sequences of the hold unreadable:" << e.what();
        // Turns an exception into a failed load, so both kinds of failure meet the same guard test
        // and the same refusal below.
        lidos = Carregado<QList<ItemEmbarque>>::falha();
    }
    // Leaves without recusar, which would wipe out the newer pick.
    if (!pedido)
        co_return false; // another choice came meanwhile
    // Without the hold's open sequences the order cannot be told: the choice is not taken, and choosing it
    // again asks again.
    if (lidos.falhou()) {
        if (modelo.m_ui)
            modelo.m_ui->alertarEmToast(textoFalhaAoCarregar());
        recusar();
        co_return false;
    }
    // The first open sequence decides, by number and tier together. With sequence 4 on tier 2
    // open, picking exactly that passes, while sequence 5, or sequence 4 on tier 3, is refused. An
    // item already marked "S" passes, and so does any pick when nothing is open.
    const bool recusada = item.embarcado != "S"_L1 && !lidos.isEmpty()
        && (lidos.first().sequencia != item.sequencia || lidos.first().tierporao != item.tierporao);
    if (!recusada)
        co_return true;
    const ItemEmbarque &aberto = lidos.first();
    if (modelo.m_ui)
        modelo.m_ui->mostrarToast(
            Toast{.cor = AppTheme::failureColor(),
                  .texto = embarque::texto::sequenciaEmAberto(aberto.sequencia, aberto.porao, aberto.tierporao),
                  .duracaoMs = 8000,
                  .manterOutros = true});
    recusar();
    co_return false;
}

void EscolhaDeSequencia::recusar()
{
    EmbarqueModel &modelo = m_modelo;
    modelo.novaSequencia();
    modelo.m_itemSelecionado = ItemEmbarque{};
    modelo.m_figuras->limparContagem();
    // Emitted after the item and its count are emptied, so whoever reacts to it finds no sequence
    // selected.
    Q_EMIT modelo.escolhaSequenciaLimpa();
    modelo.notificar();
}

QCoro::Task<> EscolhaDeSequencia::avisarContinuidadeLeitura(embarque::MapaDeLeitores leitores)
{
    UiPort *ui = m_modelo.m_ui;
    if (!ui)
        co_return;
    QStringList linhas;
    // One line per reader, gathered into a single message: two readers give one box with two
    // lines.
    for (const auto &[leitor, n] : leitores)
        linhas << embarque::texto::continuidade(leitor, n);
    QString titulo = embarque::texto::atencao();
    QString texto = linhas.join(u'\n');
    QString botao = u"Ok"_s;
    co_await ui->mensagem(std::move(titulo), std::move(texto), std::move(botao));
}

} // namespace dromik

#include "moc_escolha_de_sequencia.cpp"
