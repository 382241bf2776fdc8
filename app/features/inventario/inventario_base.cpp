#include "inventario_base.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/controles/descricao_padrao.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/numero_digitado.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>
#include <QtNumeric>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcInventario, "dromik.inventario")

constexpr int duracaoSucessoMs = 4000;
constexpr int duracaoRecusaMs = 3000;

EntradaDropdown entradaSku(const InventarioProduto &sku)
{
    EntradaDropdown entrada;
    entrada.chave = sku.toJson();
    entrada.titulo = sku.produto;
    entrada.subtitulo = sku.produto;
    entrada.vazia = sku.idproduto == 0;
    entrada.textoFiltro = sku.toString();
    return entrada;
}

} // namespace

InventarioBase::InventarioBase(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_blocos(this)
    , m_skus(this)
    , m_bloco(Bloco::vazio)
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &InventarioBase::processandoChanged);

    m_blocos.setDescricao(&descreverComStatus);
    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_blocos.controlador()->setFiltroLocal(true);
    m_blocos.setAoEscolher(
        [this](const std::optional<Bloco> &bloco) { setSelectedBloco(bloco.value_or(Bloco::vazio)); });

    m_skus.setDescricao(&entradaSku);
    m_skus.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<InventarioProduto>> {
        // Asked with the choices of the moment the list opens.
        return carregarSkus(m_api);
    });
    m_skus.controlador()->setFiltroLocal(true);
    // Before the handler: the field shows that no product is chosen, and the quantities stay empty.
    m_skus.escolher(InventarioProduto{});
    m_skus.setAoEscolher(
        [this](const std::optional<InventarioProduto> &sku) { setSku(sku.value_or(InventarioProduto{})); });
}

bool InventarioBase::processando() const
{
    return m_acao->ocupada();
}

void InventarioBase::setQtdFisica(const QString &qtdFisica)
{
    if (qtdFisica == m_qtdFisica)
        return;
    m_qtdFisica = qtdFisica;
    calcularDesvio();
    Q_EMIT changed();
}

void InventarioBase::setSelectedBloco(const Bloco &bloco)
{
    m_bloco = bloco;
    aoTrocarBloco();
    limparSku();
    Q_EMIT changed();
}

void InventarioBase::limparSku()
{
    m_skus.escolher(InventarioProduto{});
}

void InventarioBase::setSku(const InventarioProduto &sku)
{
    m_sku = sku;
    m_qtdSistematica = QString::number(sku.units);
    // The deviation follows the product too, or it would belong to the former one.
    calcularDesvio();
    Q_EMIT changed();
}

void InventarioBase::calcularDesvio()
{
    qint64 desvio = 0;
    // Shown while the clerk types: a count not (yet) read counts 0 here; the confirm refuses it.
    if (qSubOverflow(numeroMostrado(m_qtdSistematica).value_or(0), quantidadeDigitada(m_qtdFisica).value_or(0),
                     &desvio))
        desvio = std::numeric_limits<qint64>::min();
    m_desvio = QString::number(desvio);
}

void InventarioBase::confirmar()
{
    m_acao->executar(
        u"inventario"_s, [this]() -> QCoro::Task<> { return setInventario(); }, [this] { recusar(textoFalhaGeral()); });
}

Inventario InventarioBase::pedido() const
{
    Inventario inventario{.idbloco = m_bloco.id,
                          .idquadra = std::nullopt,
                          .idproduto = m_sku.idproduto,
                          .qtdsistematica = m_sku.units,
                          .qtdfisica = quantidadeDigitada(m_qtdFisica).value_or(0), // read: setInventario()
                          .desvio = numeroMostrado(m_desvio).value_or(0),
                          .observacao = QString(),
                          .usuario = m_sessao ? m_sessao->dados().usuario.nome : QString()};
    completar(inventario);
    return inventario;
}

void InventarioBase::recusar(const QString &texto)
{
    m_ui->alertarComToastFalha(texto, duracaoRecusaMs);
}

QCoro::Task<> InventarioBase::setInventario()
{
    if (m_qtdFisica.isEmpty()) {
        recusar(textos().semQtdFisica);
        co_return;
    }
    // A count that does not read as a whole number (one too long for the record, say) would go as 0 with the
    // whole system quantity as its deviation.
    if (!quantidadeDigitada(m_qtdFisica)) {
        recusar(tr3(u"Quantidade física inválida: informe um número inteiro de units"_s,
                    u"Cantidad física inválida: ingrese un número entero de units"_s,
                    u"Invalid physical quantity: enter a whole number of units"_s));
        co_return;
    }
    // A count of no product would post the former product's figures under id 0.
    if (!temSku()) {
        recusar(tr3(u"Selecione o SKU"_s, u"Seleccione el SKU"_s, u"Select the SKU"_s));
        co_return;
    }
    const EntregaAoDono entrega(this, lcInventario, u"answer to the count"_s);
    Api &api = m_api;
    const std::optional<QString> resposta = co_await entrega(enviar(api, pedido()));
    if (!resposta)
        co_return;
    if (*resposta == u"OK")
        m_ui->toastSucesso(textos().sucesso, duracaoSucessoMs);
    else
        recusar(*resposta);
}

} // namespace dromik

#include "moc_inventario_base.cpp"
