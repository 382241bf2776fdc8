/*
 * Wires the block drop-down and the reading screen to the model when it is built. The drop-down's
 * loader fetches the blocks, and a choice starts setSelectedBloco in the background, which passes
 * the block on to the inherited carregarBloco. The reading screen takes the model both as its
 * variant and as its parent.
 */
#include "recebimento_automatico_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carga_e_envio/carregador_api.h"
#include "servicos.h"
#include "utils/acao_tela.h"

using namespace Qt::StringLiterals;

// The model: its services, the block list and the block choice.

namespace dromik {

RecebimentoAutomaticoModel::RecebimentoAutomaticoModel(QObject *parent)
    : RecebimentoAutomaticoModel(Servicos::doProcesso(), parent)
{ }

RecebimentoAutomaticoModel::RecebimentoAutomaticoModel(const Servicos &servicos, QObject *parent)
    : BufferDeQuadra(servicos, parent)
    , m_blocos(this)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
{
    m_blocos.setDescricao([](const Bloco &b) {
        return EntradaDropdown{.chave = b.toJson(),
                               .titulo = b.descricao + u" - "_s + QString::number(b.sequencia),
                               .subtitulo = b.descricaostatusoperacao,
                               .vazia = b.id == 0};
    });
    // The inner lambda is the coroutine and captures nothing: it takes the pointer as a parameter,
    // which is copied into its frame. A capture would be lost with the lambda object during the
    // wait.
    m_blocos.setCarregador([api = &m_api](QString, qsizetype) -> QCoro::Task<QList<Bloco>> {
        return [](Api *api) -> QCoro::Task<QList<Bloco>> {
            QList<Bloco> blocos = co_await soALista(api->cadastro().CarregarBlocoByTipoOperacaoExceptEmbarque());
            // Only blocks with operavelporponte equal to 1 are offered.
            blocos.removeIf([](const Bloco &b) { return b.operavelporponte != 1; });
            co_return blocos;
        }(api);
    });
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        lancarEmSegundoPlano(this, u"block choice"_s, [this, bloco] { return setSelectedBloco(bloco); });
    });

    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &RecebimentoAutomaticoModel::focoNaUnit);
}

QCoro::Task<> RecebimentoAutomaticoModel::setSelectedBloco(std::optional<Bloco> bloco)
{
    return carregarBloco(std::move(bloco));
}

} // namespace dromik

#include "moc_recebimento_automatico_model.cpp"
