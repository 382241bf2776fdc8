/*
 * Gathers the codes of units of one product and moves them into a lot with a single request.
 * onEnterUnit() looks up the product of each code: the first accepted one sets m_produto, which
 * later codes must match and which carregarLotes() uses to find the lots. confirmar() runs
 * processarMovimentacao() under m_acao; it sends a copy of the list, sorts the reply into moved
 * and refused units, and rebuilds m_lista from the refused ones and the codes read meanwhile. If
 * the request fails or the reply is unreadable or empty, list, lot and product stay for another
 * try.
 */
#include "movimentacao_em_massa_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTimer>
#include <QLoggingCategory>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dromik {

Q_LOGGING_CATEGORY(lcMovimentacaoEmMassa, "dromik.movimentacao.massa")

namespace {

constexpr int duracaoCurtaMs = 2000;
constexpr int duracaoLongaMs = 6000;
// Between the moved units' toast and the refused units' one, so that the clerk reads both.
constexpr std::chrono::milliseconds pausaEntreToasts = 4s;

// One unit's result as the reply gives it.
struct Resultado {
    QString unit;
    // A double, since is_number() accepts integers and fractions alike and the range tests work on
    // both.
    double httpCode = 0;
};

// The reply read whole before anything is shown: an element without a text "unit" or a numeric "httpCode"
// makes it unreadable.
QList<Resultado> lerResultados(const Json &resposta)
{
    // What is thrown here ends in the catch of processarMovimentacao(), which shows the general
    // error. An empty array is readable and gives an empty list, which the caller handles on its
    // own.
    if (!resposta.is_array())
        throw std::runtime_error("the movement's reply is not a list");
    QList<Resultado> resultados;
    for (const Json &elemento : resposta) {
        if (!elemento.is_object())
            throw std::runtime_error("an element of the movement's reply is not a map");
        const auto unit = elemento.find("unit");
        const auto codigo = elemento.find("httpCode");
        // Each end() test stands before the use of its iterator; the other way round, a missing
        // key would dereference end().
        if (unit == elemento.end() || !unit->is_string() || codigo == elemento.end() || !codigo->is_number())
            throw std::runtime_error("an element of the movement's reply lacks its unit or its httpCode");
        resultados.append({QString::fromStdString(unit->get<std::string>()), codigo->get<double>()});
    }
    return resultados;
}

} // namespace

MovimentacaoEmMassaModel::MovimentacaoEmMassaModel(QObject *parent)
    : MovimentacaoEmMassaModel(Servicos::doProcesso(), parent)
{ }

MovimentacaoEmMassaModel::MovimentacaoEmMassaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    // 30 free characters, no ten-character confirmation; codes are taken one at a time, in read order.
    , m_tela(new TelaDeLeitura(servicos, false, *this, this))
    , m_acao(new AcaoOcupada(this))
    , m_lotes(this)
    , m_pausa([](std::chrono::milliseconds duracao) { return QCoro::sleepFor(duracao); })
{
    // processando() reads m_acao, so its change of state is passed on as the model's own signal.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &MovimentacaoEmMassaModel::processandoChanged);

    m_lotes.setCarregador([this](QString, qsizetype) { return carregarLotes(); });
    m_lotes.controlador()->setFiltroLocal(true);
    // A cleared choice is stored as Lote::empty, so m_lote can be read without a test for absence.
    m_lotes.setAoEscolher([this](const std::optional<Lote> &lote) { setSelectedLote(lote.value_or(Lote::empty)); });
    m_lotes.escolher(Lote::empty); // the field shows that no lot is chosen
}

UnitInputController *MovimentacaoEmMassaModel::unitController() const
{
    return m_tela->unit();
}

bool MovimentacaoEmMassaModel::processando() const
{
    return m_acao->ocupada();
}

void MovimentacaoEmMassaModel::setSelectedLote(const Lote &lote)
{
    m_lote = lote;
    Q_EMIT changed();
}

void MovimentacaoEmMassaModel::removeUnit(const QString &codigo)
{
    qCInfo(lcMovimentacaoEmMassa).noquote() << "Removendo Unit:" << codigo;
    m_lista.removeAll(codigo);
    Q_EMIT changed();
}

// Appends without looking for duplicates: onEnterUnit() has refused a code already listed before
// it gets here.
void MovimentacaoEmMassaModel::addUnitLista(const QString &codigo)
{
    m_lista.append(codigo);
    Q_EMIT changed();
}

void MovimentacaoEmMassaModel::showCustomAlert(const QString &texto, bool isError, bool isLong)
{
    const int duracao = isLong ? duracaoLongaMs : duracaoCurtaMs;
    // A short error gets the alert with its toast, a long error the toast alone, and a success its
    // toast for either duration. The refused units of a partly successful movement thus show for
    // 6000 ms without the alert.
    if (isError && !isLong)
        m_ui->alertarComToastFalha(texto, duracao);
    else if (isError)
        m_ui->toastFalha(texto, duracao);
    else
        m_ui->toastSucesso(texto, duracao);
}

QCoro::Task<> MovimentacaoEmMassaModel::onEnterUnit(QString codigo)
{
    const GuardaResposta guarda(this);
    if (codigo.isEmpty()) {
        Q_EMIT changed();
        co_return;
    }
    try {
        // Tested before the lookup, so a repeated code costs no request.
        if (m_lista.contains(codigo)) {
            showCustomAlert(
                tr3(u"Unit %1 já adicionada"_s, u"Unit %1 ya agregada"_s, u"Unit %1 already added"_s).arg(codigo),
                true);
            co_return;
        }
        Api &api = m_api;
        // The result has three states, tested in this order: the load failed, it worked but found
        // no product, or it holds the product.
        const Carregado<std::optional<ProdutoSimplesUnit>> produto
            = co_await api.recebimento().ProdutoByCodigoBarraUnit(codigo);
        if (!guarda)
            co_return;
        // Refused as the failure it is, never as a unit without a product.
        if (produto.falhou()) {
            showCustomAlert(textoFalhaAoCarregar(), true);
        } else if (!produto) {
            showCustomAlert(tr3(u"Produto da unit não Encontrado"_s, u"Producto de la unit no encontrado"_s,
                                u"Unit product not found"_s),
                            true);
        } else if (!m_produto) {
            // The first accepted unit fixes the product of the whole list: after one of product 5,
            // a unit of product 7 is refused and the list stays as it was. It is set before
            // addUnitLista(), whose signal then finds list and product in agreement.
            m_produto = produto;
            addUnitLista(codigo);
        } else if (produto->idproduto == m_produto->idproduto) {
            addUnitLista(codigo);
        } else {
            showCustomAlert(tr3(u"Produto da Unit Diferente do Selecionado"_s,
                                u"Producto de la Unit diferente del seleccionado"_s,
                                u"Unit product different from selected"_s),
                            true);
        }
    } catch (const std::exception &erro) {
        // The exception may arrive after the wait, when the model is gone, so the guard is tested
        // on this path too.
        if (!guarda)
            co_return;
        qCWarning(lcMovimentacaoEmMassa) << "taking" << codigo << "failed:" << erro.what();
        // A reply that does not read says nothing of the unit: never "not found".
        showCustomAlert(textoFalhaAoCarregar(), true);
    }
    Q_EMIT changed();
}

void MovimentacaoEmMassaModel::confirmar()
{
    m_acao->executar(u"movimentação em massa"_s, [this]() -> QCoro::Task<> { return processarMovimentacao(); });
}

QCoro::Task<> MovimentacaoEmMassaModel::processarMovimentacao()
{
    const GuardaResposta guarda(this);
    // A copy, because m_lista can grow during the wait; it later tells the codes that were sent
    // from those read since.
    const QStringList enviados = m_lista;
    QList<Resultado> resultados;
    try {
        Api &api = m_api;
        const Json resposta = co_await api.recebimento().RealizarMovimentacaoEmMassa(enviados, m_lote.id);
        // Parsed inside the try, so an unreadable reply is handled like a failed request and the
        // list is not touched.
        resultados = lerResultados(resposta);
    } catch (const std::exception &erro) {
        if (!guarda)
            co_return;
        qCWarning(lcMovimentacaoEmMassa) << "the movement failed:" << erro.what();
        showCustomAlert(tr3(u"Erro ao Processar Movimentação"_s, u"Error al procesar el movimiento"_s,
                            u"Error processing movement"_s),
                        true);
        co_return;
    }
    if (!guarda)
        co_return;
    // A reply without results says nothing about the units, so none is taken off the list.
    if (resultados.isEmpty()) {
        showCustomAlert(tr3(u"Erro ao Realizar Movimentação"_s, u"Error al realizar el movimiento"_s,
                            u"Error performing movement"_s),
                        true);
        co_return;
    }

    QStringList movidas;
    QStringList recusadas;
    for (const Resultado &r : resultados) {
        // A 200 or 201 counts as moved, a 404 or 500 as refused.
        if (r.httpCode >= 200 && r.httpCode < 300)
            movidas << r.unit;
        else if (r.httpCode >= 400)
            recusadas << r.unit;
    }

    if (!movidas.isEmpty()) {
        showCustomAlert(
            recusadas.isEmpty()
                ? tr3(u"Units movimentadas com sucesso"_s, u"Units movidas con éxito"_s, u"Units moved successfully"_s)
                : tr3(u"Movimentação das units: %1 \ncom Sucesso"_s, u"Movimiento de las units: %1 \ncon éxito"_s,
                      u"Movement of units: %1 \nSuccessful"_s)
                      .arg(movidas.join(u", "_s)),
            false, true);
        // The lot is released when no unit was refused; otherwise it stays chosen, so that the
        // refused units can be sent again to the same one.
        if (recusadas.isEmpty())
            m_lotes.escolher(Lote::empty);
        Q_EMIT changed();
    }
    if (!recusadas.isEmpty()) {
        if (!movidas.isEmpty()) {
            // The pause applies when both toasts are shown. The model may go away during it, hence
            // the second guard, and codes read meanwhile are still picked up, as the list is
            // rebuilt afterwards.
            co_await m_pausa(pausaEntreToasts);
            if (!guarda)
                co_return;
        }
        showCustomAlert(movidas.isEmpty()
                            ? tr3(u"Erro ao movimentar Units"_s, u"Error al mover Units"_s, u"Error moving Units"_s)
                            : tr3(u"Erro ao Processar Movimentação das Units: %1 \n"_s,
                                  u"Error al procesar el movimiento de Units: %1 \n"_s,
                                  u"Error processing movement of Units: %1 \n"_s)
                                  .arg(recusadas.join(u", "_s)),
                        true, true);
    }
    if (!recusadas.isEmpty() || !movidas.isEmpty()) {
        // Codes read while the request ran were not in it: they stay, after the refused ones.
        QStringList lista = recusadas;
        for (const QString &codigo : std::as_const(m_lista)) {
            // With A, B and C sent, B refused and D read meanwhile, the list becomes B, D: A and C
            // are dropped as already sent. The second test keeps a code from being listed twice.
            if (!enviados.contains(codigo) && !lista.contains(codigo))
                lista << codigo;
        }
        m_lista = lista;
        // The product is released with the list: a code read meanwhile still carries it.
        if (recusadas.isEmpty() && m_lista.isEmpty())
            m_produto.reset();
    }
    Q_EMIT changed();
}

QCoro::Task<QList<Lote>> MovimentacaoEmMassaModel::carregarLotes()
{
    Api &api = m_api;
    // Without a product there is nothing to search lots by, so the list is empty and no request is
    // made.
    if (!m_produto)
        co_return {};
    co_return co_await api.cadastro().getLoteByIdProduto(m_produto->idproduto);
}

} // namespace dromik

#include "moc_movimentacao_em_massa_model.cpp"
