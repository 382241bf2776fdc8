#include "desembarque_carga_solta_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_importacao.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "registro_da_descarga.h"
#include "saldo_da_remessa.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/numero_digitado.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <exception>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcDesembarqueCargaSolta, "dromik.desembarque.cargasolta")

constexpr int duracaoFalhaMs = 5000;
constexpr int duracaoSucessoMs = 3000;

} // namespace

DesembarqueCargaSoltaModel::DesembarqueCargaSoltaModel(QObject *parent)
    : DesembarqueCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

DesembarqueCargaSoltaModel::DesembarqueCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_envio(new AcaoOcupada(this))
    , m_saldoDaRemessa(new SaldoDaRemessa(m_api, servicos.ui, this))
    , m_viagens(this)
    , m_remessas(this)
    , m_placas(this)
    , m_destino(new DestinoDaDescarga(m_api, this))
{
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &DesembarqueCargaSoltaModel::changed);
    connect(m_saldoDaRemessa->carga(), &EstadoCarga::mudou, this, &DesembarqueCargaSoltaModel::changed);
    connect(m_destino, &DestinoDaDescarga::changed, this, &DesembarqueCargaSoltaModel::changed);
    ligarDropdowns();
}

bool DesembarqueCargaSoltaModel::processando() const
{
    return m_envio->ocupada();
}

void DesembarqueCargaSoltaModel::setQuantidade(const QString &quantidade)
{
    definirPropriedade(this, m_quantidade, quantidade, &DesembarqueCargaSoltaModel::changed);
}

void DesembarqueCargaSoltaModel::esquecerRemessa()
{
    // An invoice or a registration still on its way is for a consignment the clerk has left.
    m_escolhaRemessa.avancar();
    m_saldoDaRemessa->carga()->parar();
    m_produto.clear();
    m_quantidade.clear();
    m_saldo.clear();
    m_selectedRemessa.reset();
    m_nfxmlComUnits.reset();
    m_remessas.limparEscolha();
    m_destino->esquecer();
}

void DesembarqueCargaSoltaModel::setSelectedEmbarque(const std::optional<ViagemOperacaoSimplificada> &viagem)
{
    if (viagem) {
        m_selectedEmbarque = viagem;
        esquecerRemessa(); // the plates stay: the same truck may carry another voyage's cargo
    }
    Q_EMIT changed();
}

QCoro::Task<> DesembarqueCargaSoltaModel::setSelectedRemessa(std::optional<RemessaImportacao> remessa)
{
    if (!remessa) {
        Q_EMIT changed();
        co_return;
    }
    m_escolhaRemessa.avancar();
    const GuardaResposta guarda(this, &m_escolhaRemessa);
    m_selectedRemessa = remessa;
    m_nfxmlComUnits.reset();
    m_produto = remessa->produto.descricao;
    m_quantidade = QString::number(remessa->quantidade);
    m_saldo.clear();
    Q_EMIT changed();
    // Also run by a reload of a failed balance at the confirm: a quantity the clerk typed meanwhile stands.
    std::function<void(const SaldoDaRemessa::Saldo &)> aplicar
        = [this, inicial = m_quantidade](const SaldoDaRemessa::Saldo &saldo) {
              m_saldo = QString::number(saldo.saldo);
              if (saldo.nf) {
                  m_nfxmlComUnits = saldo.nf;
                  if (m_quantidade == inicial)
                      m_quantidade = m_saldo; // the whole balance, unless the clerk typed another quantity
              }
              Q_EMIT changed();
          };
    QCoro::Task<> carga = m_saldoDaRemessa->carregar(*remessa, guarda, std::move(aplicar));
    co_await std::move(carga);
}

void DesembarqueCargaSoltaModel::setSelectedPlacaSemirreboque(const std::optional<PlacasSemirreboqueEmbarque> &placa)
{
    if (placa)
        m_selectedPlacaSemirreboque = *placa;
    Q_EMIT changed();
}

DesembarqueImportacao DesembarqueCargaSoltaModel::desembarque(qint64 quantidade) const
{
    return DesembarqueImportacao{
        .idvao = m_destino->selectedBloco().id,
        .idsubvao = m_destino->selectedSubBloco().id,
        .idremessaplanner = m_selectedRemessa ? m_selectedRemessa->id : 0,
        .quantidade = quantidade,
        .placaveiculo = m_selectedPlacaSemirreboque.placaveiculo,
        .placacarreta = m_selectedPlacaSemirreboque.placacarreta,
        .usuario = m_sessao ? m_sessao->dados().usuario.nome : QString(),
    };
}

bool DesembarqueCargaSoltaModel::faltamDados() const
{
    return m_selectedPlacaSemirreboque.id == 0 || !m_selectedEmbarque || !m_selectedRemessa
        || m_destino->selectedBloco().id == 0 || m_destino->selectedSubBloco().id == 0
        || m_quantidade.trimmed().isEmpty();
}

void DesembarqueCargaSoltaModel::confirmar()
{
    lancarEmSegundoPlano(this, u"import discharge"_s, [this] { return confirmarEAguardar(); });
}

QCoro::Task<> DesembarqueCargaSoltaModel::confirmarEAguardar()
{
    if (!m_ui)
        co_return;
    if (faltamDados()) {
        m_ui->alertar(
            tr3(u"Falha ao Realizar Desembarque"_s, u"Fallo al Realizar Desembarque"_s, u"Failed to Disembark"_s),
            tr3(u"Preencha todos os dados antes de confirmar desembarque"_s,
                u"Complete todos los datos antes de confirmar el desembarque"_s,
                u"Fill in all data before confirming discharge"_s));
        co_return;
    }
    if (processando())
        co_return;
    const EntregaAoDono entrega(this, lcDesembarqueCargaSolta, u"answer to the discharge question"_s);
    // The balance decides what may be discharged: a lookup that failed is made again first.
    const std::optional<bool> saldo = co_await entrega(m_saldoDaRemessa->garantir());
    if (!saldo || !*saldo)
        co_return;
    const QString titulo = tr3(u"Realizar o Desembarque?"_s, u"¿Realizar el Desembarque?"_s, u"Confirm Discharge?"_s);
    const QString texto = tr3(u"Confirmar?"_s, u"¿Confirmar?"_s, u"Confirm?"_s);
    const std::optional<bool> sim = co_await entrega(m_ui->confirmar(titulo, texto, textoSim(), textoNao()));
    if (!sim || !*sim)
        co_return;
    co_await Confirmar();
}

QCoro::Task<> DesembarqueCargaSoltaModel::Confirmar()
{
    // A quantity that does not read (a code scanned into the field, say) is refused, never posted as 0.
    const std::optional<qint64> quantidade = quantidadeDigitada(m_quantidade);
    // What this discharge sends and the balance it lowers are those of the press.
    const qint64 saldo = numeroMostrado(m_saldo).value_or(0);
    // Nothing discharged is refused while cargo remains; at a balance of 0 it is how a consignment whose invoice
    // already holds all its units gets its discharge registered.
    const bool nadaComSaldo = quantidade && *quantidade == 0 && saldo > 0;
    if (!quantidade || nadaComSaldo || saldo < *quantidade) {
        if (m_ui)
            m_ui->toastFalha(!quantidade || nadaComSaldo ? textoQuantidadeInvalida()
                                                         : tr3(u"Quantidade informada excede o saldo disponível."_s,
                                                               u"La cantidad informada excede el saldo disponible."_s,
                                                               u"Quantity exceeds available balance."_s),
                             duracaoFalhaMs);
        co_return;
    }
    const DesembarqueImportacao pedido = desembarque(*quantidade);
    Api &api = m_api;
    UiPort *ui = m_ui;
    // The screen, and the consignment it shows: the balance is lowered only under the one it was posted for.
    const GuardaResposta remessa(this, &m_escolhaRemessa);
    const qint64 restante = saldo - pedido.quantidade;
    // Discharged whole, the consignment's discharge is registered with the planner under the client, whatever
    // becomes of the screen; afterwards the form starts over only while it still shows that consignment.
    std::function<void()> aoRegistrar = [remessa, this] {
        if (remessa)
            reiniciarFormulario();
    };
    // Only the post runs under the busy flag; an exception leaves the answer empty.
    const auto resposta = std::make_shared<QString>();
    AcaoOcupada::Tarefa post
        = [api = &api, ui, pedido, inteira = restante == 0, aoRegistrar, resposta]() -> QCoro::Task<> {
        *resposta = co_await desembarque::desembarcar(api, ui, pedido, inteira, aoRegistrar);
    };
    QCoro::Task<bool> acao = m_envio->aguardar(u"import discharge post"_s, std::move(post));
    const bool postou = co_await std::move(acao);
    const bool aceito = postou && *resposta == u"OK";
    if (postou && remessa.vivo() && ui) {
        if (!aceito) {
            ui->toastFalha(resposta->isEmpty() ? textoFalhaGeral() : *resposta, duracaoFalhaMs);
            co_return;
        }
        ui->toastSucesso(tr3(u"Desembarque realizado com sucesso"_s, u"Desembarque realizado con éxito"_s,
                             u"Discharged Successful"_s),
                         duracaoSucessoMs);
        // Lowered only under the consignment it was posted for.
        if (remessa) {
            m_saldo = QString::number(restante);
            Q_EMIT changed();
        }
    }
}

void DesembarqueCargaSoltaModel::reiniciarFormulario()
{
    m_selectedPlacaSemirreboque = PlacasSemirreboqueEmbarque{};
    m_placas.limparEscolha();
    esquecerRemessa();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_desembarque_carga_solta_model.cpp"
