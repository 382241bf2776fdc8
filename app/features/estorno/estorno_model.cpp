/*
 * Drives the plain reversal screen: the two dropdowns fill m_bloco and m_lote, and confirmar()
 * sends them with the typed code. pedido() builds the record, setEstorno() awaits the answer and
 * turns it into a message, and m_acao marks the form busy in between. The block comes first,
 * because carregarLotes() asks for lots by its id and a new block drops the chosen lot.
 */
#include "estorno_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/controles/descricao_padrao.h"
#include "components/leitura/unit_input_controller.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcEstorno, "dromik.estorno")

constexpr int duracaoSucessoMs = 4000;
constexpr int duracaoRecusaMs = 3000;

} // namespace

// QML creates the model through this constructor, with the services of the running process; the
// other one takes them from its caller.
EstornoModel::EstornoModel(QObject *parent)
    : EstornoModel(Servicos::doProcesso(), parent)
{ }

EstornoModel::EstornoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    // 30 free characters: no ten-character confirmation, and the code kept for the button, so Enter only
    // trims.
    , m_tela(new TelaDeLeitura(servicos, false, m_codigo, this))
    , m_blocos(this)
    , m_lotes(this)
    , m_bloco(Bloco::vazio)
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &EstornoModel::processandoChanged);

    m_blocos.setDescricao(&descreverComStatus);
    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_blocos.controlador()->setFiltroLocal(true);
    // A cleared field turns into Bloco::vazio, so m_bloco holds a record and its id can be read
    // without a test.
    m_blocos.setAoEscolher(
        [this](const std::optional<Bloco> &bloco) { setSelectedBloco(bloco.value_or(Bloco::vazio)); });

    m_lotes.setDescricao(&EstornoModel::entradaLote);
    // Both arguments go unused: the request takes just the block's id, and typing narrows the
    // loaded list through the local filter.
    m_lotes.setCarregador([this](QString, qsizetype) { return carregarLotes(); });
    m_lotes.controlador()->setFiltroLocal(true);
    m_lotes.setAoEscolher([this](const std::optional<Lote> &lote) { setSelectedLote(lote.value_or(Lote::empty)); });
    m_lotes.escolher(Lote::empty); // the field shows that no lot is chosen
}

bool EstornoModel::processando() const
{
    return m_acao->ocupada();
}

// EstornoBraskModel builds its lot entries with this too, so a change shows on both screens. Id 0
// marks the entry as empty.
EntradaDropdown EstornoModel::entradaLote(const Lote &lote)
{
    EntradaDropdown entrada;
    entrada.chave = lote.toJson();
    entrada.titulo = lote.descricao;
    entrada.subtitulo = lote.descricaoproduto;
    entrada.vazia = lote.id == 0;
    entrada.textoFiltro = lote.toString();
    return entrada;
}

void EstornoModel::setObservacao(const QString &observacao)
{
    definirPropriedade(this, m_observacao, observacao, &EstornoModel::changed);
}

void EstornoModel::setSelectedBloco(const Bloco &bloco)
{
    // The block is stored before the lot is reset, so a lot list loaded from here on is asked for
    // with the new block's id.
    m_bloco = bloco;
    m_lotes.escolher(Lote::empty);
    Q_EMIT changed();
}

void EstornoModel::setSelectedLote(const Lote &lote)
{
    m_lote = lote;
    Q_EMIT changed();
}

void EstornoModel::confirmar()
{
    m_acao->executar(u"estorno"_s, [this]() -> QCoro::Task<> { return setEstorno(); });
}

EstornoUnit EstornoModel::pedido() const
{
    return EstornoUnit{.idblocorecebimento = m_bloco.id,
                       .idloterecebimento = m_lote.id,
                       .codigobarraunit = m_tela->unit()->text(),
                       .observacao = m_observacao,
                       .usuario = m_sessao ? m_sessao->dados().usuario.nome : QString(),
                       .nomeposicao = QString()};
}

QCoro::Task<> EstornoModel::setEstorno()
{
    const EntregaAoDono entrega(this, lcEstorno, u"answer to the reversal"_s);
    Api &api = m_api;
    // pedido() runs before the wait, so edits made while the request is out do not change what was
    // sent.
    const std::optional<QString> resposta = co_await entrega(api.recebimento().RealizarEstorno(pedido()));
    if (!resposta)
        co_return;
    // Just the exact text OK is a success; any other answer is passed on as the text of the
    // refusal.
    if (*resposta == u"OK") {
        m_ui->toastSucesso(
            tr3(u"Unit movimentada com sucesso!"_s, u"¡Unit movida con éxito!"_s, u"Unit moved successfully!"_s),
            duracaoSucessoMs);
        Q_EMIT focoNaUnit();
        co_return;
    }
    m_ui->alertarComToastFalha(*resposta, duracaoRecusaMs);
}

QCoro::Task<QList<Lote>> EstornoModel::carregarLotes()
{
    Api &api = m_api;
    co_return co_await soALista(api.cadastro().CarregarLoteByIdBloco(m_bloco.id));
}

} // namespace dromik

#include "moc_estorno_model.cpp"
