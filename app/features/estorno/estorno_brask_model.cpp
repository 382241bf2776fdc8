/*
 * Runs the reversal screen for both kinds of block and sends the plain form's request. Choosing a
 * block resets the lot and hands the block to the base class, and formulario() then picks the form
 * from it. CONFIRMAR goes through confirmar() to setEstorno(), which gathers the fields into one
 * record, sends it with enviar() and shows the answer. The buffer form's reads share enviar(),
 * m_lote and m_observacao with it. The block comes first, since carregarLotes() asks for lots by
 * its id.
 */
#include "estorno_brask_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/leitura/unit_input_controller.h"
#include "components/porta/ui_port.h"
#include "estorno_model.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

// The model: its services, the block and the plain form.

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcEstornoBrask, "dromik.estorno.brask")

constexpr int duracaoSucessoMs = 4000;
constexpr int duracaoRecusaMs = 3000;

} // namespace

EstornoBraskModel::EstornoBraskModel(QObject *parent)
    : EstornoBraskModel(Servicos::doProcesso(), parent)
{ }

EstornoBraskModel::EstornoBraskModel(const Servicos &servicos, QObject *parent)
    : BufferDeQuadra(servicos, parent)
    , m_blocos(this)
    , m_lotes(this)
    // 30 free characters in both fields: no ten-character confirmation.
    , m_tela(new TelaDeLeitura(servicos, false, *this, this))
    , m_telaSimples(new TelaDeLeitura(servicos, false, m_codigoSimples, this))
    , m_envio(new AcaoOcupada(this))
{
    m_blocos.setDescricao(&EstornoBraskModel::entradaBloco);
    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_blocos.controlador()->setFiltroLocal(true);
    // The callback cannot await what setSelectedBloco() starts, so that is launched in the
    // background; the block is captured by copy because the work may outlast the reference passed
    // in.
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        lancarEmSegundoPlano(this, u"block choice"_s, [this, bloco] { return setSelectedBloco(bloco); });
    });

    m_lotes.setDescricao(&EstornoModel::entradaLote);
    m_lotes.setCarregador([this](QString, qsizetype) { return carregarLotes(); });
    m_lotes.controlador()->setFiltroLocal(true);
    m_lotes.setAoEscolher([this](const std::optional<Lote> &lote) { setLote(lote.value_or(Lote::empty)); });
    m_lotes.escolher(Lote::empty); // the field shows that no lot is chosen

    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &EstornoBraskModel::focoNaUnit);
}

EntradaDropdown EstornoBraskModel::entradaBloco(const Bloco &bloco)
{
    EntradaDropdown entrada;
    entrada.chave = bloco.toJson();
    entrada.titulo = bloco.nome;
    entrada.subtitulo = bloco.operavelporponte == 1
        ? tr3(u"Operável por ponte"_s, u"Operable por puente"_s, u"Bridge Operable"_s)
        : tr3(u"Não operável por ponte"_s, u"No operable por puente"_s, u"Not Bridge Operable"_s);
    entrada.vazia = bloco.id == 0;
    entrada.textoFiltro = bloco.nome;
    return entrada;
}

BufferDeQuadra::TextosFinalizar EstornoBraskModel::textosFinalizar() const
{
    return TextosFinalizar{
        .titulo = tr3(u"Finalizar Buffer"_s, u"Finalizar Buffer"_s, u"Finalize Buffer"_s),
        .confirmar = tr3(u"Finalizar"_s, u"Finalizar"_s, u"Finalize"_s),
        .falha = tr3(u"Falha ao Finalizar Buffer"_s, u"Fallo al Finalizar Buffer"_s, u"Failed to Finalize Buffer"_s),
        .sucesso = tr3(u"Buffer liberado"_s, u"Buffer liberado"_s, u"Buffer released"_s)};
}

// Worked out from m_bloco at each call, with no copy to keep in step: no block gives Nenhum,
// operavelporponte 1 gives Buffer, and 0 or 2 alike give Simples.
EstornoBraskModel::Formulario EstornoBraskModel::formulario() const
{
    if (!m_bloco)
        return Formulario::Nenhum;
    return m_bloco->operavelporponte == 1 ? Formulario::Buffer : Formulario::Simples;
}

void EstornoBraskModel::setObservacao(const QString &observacao)
{
    definirPropriedade(this, m_observacao, observacao, &EstornoBraskModel::changed);
}

QCoro::Task<> EstornoBraskModel::setSelectedBloco(std::optional<Bloco> bloco)
{
    // An absent choice leaves block, lot and grid as they are; the caller still gets a task to
    // await, one that finishes at once.
    if (!bloco)
        return []() -> QCoro::Task<> { co_return; }();
    m_lotes.escolher(Lote::empty);
    // Every block, bridge-crane or not, leaves the former block's sections, sides and grid behind: a read
    // must never name a position of another block.
    const bool buffer = bloco->operavelporponte == 1;
    // The flag is read into a local first: the move may empty the block it is read from, and
    // arguments have no fixed order of evaluation.
    return carregarBloco(std::move(bloco), buffer);
}

void EstornoBraskModel::setLote(const Lote &lote)
{
    m_lote = lote;
    Q_EMIT changed();
}

QString EstornoBraskModel::nomeDoUsuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

// The record comes in by value, so the coroutine frame owns it until the request ends, whatever
// becomes of the caller's copy.
QCoro::Task<QString> EstornoBraskModel::enviar(EstornoUnit estorno)
{
    Api &api = m_api;
    co_return co_await api.recebimento().RealizarEstornoBrask(std::move(estorno));
}

void EstornoBraskModel::confirmar()
{
    // processando() also covers buffer choices and reads, which m_envio knows nothing of, so it is
    // asked first.
    if (processando())
        return;
    m_envio->executar(u"reversal"_s, [this] { return setEstorno(); });
}

QCoro::Task<> EstornoBraskModel::setEstorno()
{
    const EntregaAoDono entrega(this, lcEstornoBrask, u"answer to the reversal"_s);
    UiPort *ui = m_ui;
    // Until the answer, a second CONFIRMAR would send the same unit once more.
    const auto enviando = m_processo->passo();
    // The fields are read before the wait, so later edits do not reach the request. No block goes
    // as id 0, and surrounding blanks are cut: " 12345 " is sent as "12345".
    EstornoUnit estorno{.idblocorecebimento = m_bloco ? m_bloco->id : 0,
                        .idloterecebimento = m_lote.id,
                        .codigobarraunit = m_telaSimples->unit()->text().trimmed(),
                        .observacao = m_observacao,
                        .usuario = nomeDoUsuario(),
                        .nomeposicao = QString()};
    const std::optional<QString> resposta = co_await entrega(enviar(std::move(estorno)));
    if (!resposta || !ui)
        co_return;
    // Only the exact text OK counts as success; anything else, "ok" in lower case included, is
    // shown to the clerk as the refusal.
    if (*resposta == u"OK"_s) {
        ui->toastSucesso(
            tr3(u"Unit movimentada com sucesso!"_s, u"¡Unit movida con éxito!"_s, u"Unit moved successfully!"_s),
            duracaoSucessoMs);
        Q_EMIT focoNaUnitSimples();
        co_return;
    }
    ui->alertarComToastFalha(*resposta, duracaoRecusaMs);
}

QCoro::Task<QList<Lote>> EstornoBraskModel::carregarLotes()
{
    Api &api = m_api;
    co_return co_await soALista(api.cadastro().CarregarLoteByIdBloco(m_bloco ? m_bloco->id : 0));
}

} // namespace dromik

#include "moc_estorno_brask_model.cpp"
