#include "embarque_carga_solta_model.h"

#include "Interfaces/dromik_embarque_carga_solta.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_embarque_escrita.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"
#include "utils/quantidade_texto.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// The chain of choices, the quantity and its checks, and the loading; the drop-downs are wired in
// embarque_carga_solta_listas.cpp, the truck's gate state and gate-in in embarque_carga_solta_gate.cpp.

namespace dromik {

namespace {

QString tituloFalhaEmbarque()
{
    return tr3(u"Falha ao Embarcar Carga Solta"_s, u"Fallo al Embarcar Carga Suelta"_s,
               u"Failed to Ship Loose Cargo"_s);
}

QString preenchaTodosOsDados()
{
    return tr3(u"Preencha todos os dados antes de confirmar recebimento"_s,
               u"Complete todos los datos antes de confirmar la recepción"_s,
               u"Fill in all data before confirming receipt"_s);
}

std::optional<qint64> inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    return ok ? std::optional<qint64>(valor) : std::nullopt;
}

} // namespace

EmbarqueCargaSoltaModel::EmbarqueCargaSoltaModel(QObject *parent)
    : EmbarqueCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

EmbarqueCargaSoltaModel::EmbarqueCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_viagens(this)
    , m_portos(this)
    , m_cargas(this)
    , m_quadras(this)
    , m_subQuadrasDropdown(this)
    , m_placas(this)
    , m_gatesIn(this)
    , m_gatesOut(this)
    , m_envio(new AcaoOcupada(this))
{
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &EmbarqueCargaSoltaModel::changed);
    ligarDropdowns();
    lancarEmSegundoPlano(this, u"port registry"_s, [this] { return carregarPortos(); });
}

bool EmbarqueCargaSoltaModel::gateInHabilitado() const
{
    return m_selectedPlaca.id != 0 && !m_gateInRealizado && m_idsubbloco != 0;
}

bool EmbarqueCargaSoltaModel::gateOutHabilitado() const
{
    return m_selectedPlaca.id != 0 && m_gateInRealizado;
}

QString EmbarqueCargaSoltaModel::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

void EmbarqueCargaSoltaModel::notificar()
{
    mostrarEscolhas();
    Q_EMIT changed();
}

void EmbarqueCargaSoltaModel::limparTextos()
{
    m_produto.clear();
    m_total.clear();
    m_saldoCarga.clear();
    m_saldoSubQuadra.clear();
    m_quantidade.clear();
}

void EmbarqueCargaSoltaModel::escolherViagem(const EmbarqueOperacao &viagem)
{
    limparTextos();
    setSelectedViagem(viagem);
}

void EmbarqueCargaSoltaModel::escolherPorto(const QString &porto)
{
    limparTextos();
    setSelectedPorto(porto);
}

void EmbarqueCargaSoltaModel::escolherUsCargo(const Carga &carga)
{
    setSelectedUsCargo(carga);
    setProduto(carga.idproduto);
    m_total = QString::number(carga.quantidade);
    clearQuadraSubQuadraPlaca();
}

QCoro::Task<> EmbarqueCargaSoltaModel::escolherQuadra(Bloco quadra)
{
    m_quantidade.clear();
    m_saldoSubQuadra.clear();
    setSelectedQuadra(quadra);
    setIdbloco(quadra.id);
    return getSubQuadras();
}

void EmbarqueCargaSoltaModel::escolherSubQuadra(const Bloco &subQuadra)
{
    setSubQuadra(subQuadra.id);
    setSelectedSubQuadra(subQuadra);
    m_saldoSubQuadra = QString::number(subQuadra.qtdunits);
    notificar();
}

void EmbarqueCargaSoltaModel::clearForm()
{
    limparTextos();
    m_selectedUsCargo.reset();
    m_selectedQuadra.reset();
    m_selectedSubQuadra.reset();
    m_idbloco = 0;
    m_idsubbloco = 0;
    m_idproduto = 0;
    m_idGateInEvento = 0;
    m_idGateOutEvento = 0;
    m_gateInRealizado = false;
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedViagem(const EmbarqueOperacao &viagem)
{
    clearForm();
    m_escolhaCarga.avancar();
    m_escolhaQuadra.avancar();
    m_escolhaPlaca.avancar();
    m_cargasViagem.clear();
    m_subQuadras.clear();
    m_selectedSubQuadra.reset();
    m_idsubbloco = 0;
    m_selectedPlaca = PlacasSemirreboqueEmbarque{};
    m_selectedUsCargo.reset();
    m_selectedQuadra.reset();

    m_selectedViagem = viagem;
    m_selectedPorto.clear();
    m_cargasViagem = viagem.cargas;

    // The registry's port names in its own order, matched by exact code: "ssz" is no port "SSZ".
    QSet<QString> codigos;
    for (const Carga &carga : viagem.cargas)
        codigos.insert(carga.porto);
    m_portosViagem.clear();
    for (const Porto &porto : std::as_const(m_registroPortos)) {
        if (codigos.contains(porto.trigrama))
            m_portosViagem.append(porto.nome);
    }
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedPorto(const QString &porto)
{
    m_escolhaCarga.avancar();
    m_selectedUsCargo.reset();
    m_selectedPorto = porto;
    notificar();
}

QList<Carga> EmbarqueCargaSoltaModel::cargasDoPorto() const
{
    const auto porto = std::find_if(m_registroPortos.cbegin(), m_registroPortos.cend(),
                                    [this](const Porto &p) { return p.nome == m_selectedPorto; });
    if (porto == m_registroPortos.cend())
        return {};
    const QString trigrama = porto->trigrama.toLower();
    QList<Carga> cargas;
    for (const Carga &carga : m_cargasViagem) {
        if (carga.porto.toLower().contains(trigrama))
            cargas.append(carga);
    }
    return cargas;
}

void EmbarqueCargaSoltaModel::setSelectedUsCargo(const Carga &carga)
{
    m_escolhaCarga.avancar();
    m_selectedUsCargo = carga;
    // The balance of a shipment is its first line's: two lines of one shipment show the same.
    const auto primeira = std::find_if(m_selectedViagem.cargas.cbegin(), m_selectedViagem.cargas.cend(),
                                       [&](const Carga &c) { return c.remessa == carga.remessa; });
    if (primeira != m_selectedViagem.cargas.cend()) {
        m_saldoCarga = QString::number(primeira->saldo);
        m_produto = primeira->descricao;
    }
    notificar();
}

void EmbarqueCargaSoltaModel::setProduto(qint64 idproduto)
{
    m_idproduto = idproduto;
    notificar();
}

void EmbarqueCargaSoltaModel::clearQuadraSubQuadraPlaca()
{
    m_escolhaQuadra.avancar();
    m_selectedQuadra.reset();
    m_subQuadras.clear();
    m_idbloco = 0;
    m_idsubbloco = 0;
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedQuadra(const Bloco &quadra)
{
    m_escolhaQuadra.avancar();
    m_subQuadras.clear();
    m_selectedQuadra = quadra;
    m_selectedSubQuadra.reset();
    m_idsubbloco = 0;
    notificar();
}

void EmbarqueCargaSoltaModel::setIdbloco(qint64 idbloco)
{
    m_idbloco = idbloco;
    notificar();
}

QCoro::Task<> EmbarqueCargaSoltaModel::getSubQuadras()
{
    UiPort *ui = m_ui;
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    if (ui)
        ui->abrirCarregando();
    const auto fechar = qScopeGuard([ui] {
        if (ui)
            ui->fecharCarregando();
    });
    QList<Bloco> subQuadras = co_await m_api.cadastro().CarregarSubVaoByBlocoByProdutos(m_idbloco, m_idproduto);
    if (!guarda)
        co_return;
    subQuadras.removeIf([](const Bloco &b) { return b.qtdunits == 0; });
    m_subQuadras = std::move(subQuadras);
    notificar();
}

void EmbarqueCargaSoltaModel::setSubQuadra(qint64 idsubbloco)
{
    m_idsubbloco = idsubbloco;
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedSubQuadra(const Bloco &subQuadra)
{
    m_selectedSubQuadra = subQuadra;
    notificar();
}

QCoro::Task<> EmbarqueCargaSoltaModel::setSelectedPlaca(PlacasSemirreboqueEmbarque placa)
{
    m_escolhaPlaca.avancar();
    m_selectedPlaca = std::move(placa);
    notificar();
    co_await getAgendamentoEntradaSaida();
}

void EmbarqueCargaSoltaModel::setQuantidade(const QString &quantidade)
{
    m_quantidade = quantidade;
    validarQuantidade();
    Q_EMIT changed();
}

void EmbarqueCargaSoltaModel::validarQuantidade()
{
    m_quantidade = quantidadeLimitada(m_quantidade, m_saldoSubQuadra);
}

bool EmbarqueCargaSoltaModel::isInvalid() const
{
    // The quantity must be a number above 0: "0" and "00" alike load nothing. The truck is cleared after each
    // loading while its gates stay chosen, so a next loading without a truck would go out for schedule 0.
    return m_idbloco == 0 || m_selectedPlaca.id == 0 || !m_gateInRealizado || m_selectedGateOut.id == 0
        || inteiroOuZero(m_quantidade) <= 0 || !m_selectedSubQuadra || !m_selectedQuadra || m_selectedViagem.id == 0
        || !m_selectedUsCargo;
}

void EmbarqueCargaSoltaModel::confirmar()
{
    UiPort *ui = m_ui;
    if (!ui)
        return;
    if (inteiroOuZero(m_quantidade) > inteiroOuZero(m_saldoCarga)) {
        ui->alertar(tr3(u"Quantidade Inválida"_s, u"Cantidad Inválida"_s, u"Invalid Quantity"_s),
                    tr3(u"Quantidade informada ultrapassa o valor do produto"_s,
                        u"La cantidad informada excede el valor del producto"_s,
                        u"Quantity entered exceeds product value"_s));
        return;
    }
    if (isInvalid()) {
        ui->alertar(tituloFalhaEmbarque(), preenchaTodosOsDados());
        return;
    }
    m_envio->executar(u"break-bulk loading"_s, [this] { return registraEmbarqueCargaSolta(); });
}

QCoro::Task<> EmbarqueCargaSoltaModel::registraEmbarqueCargaSolta()
{
    UiPort *ui = m_ui;
    if (!m_selectedUsCargo) {
        // Without a cargo line nothing is sent; the clerk is told what is missing.
        if (ui)
            ui->alertar(tituloFalhaEmbarque(), preenchaTodosOsDados());
        co_return;
    }
    DromikEmbarqueCargaSolta embarque;
    embarque.idbloco = m_idbloco;
    embarque.idsubbloco = m_idsubbloco;
    embarque.idcarga = m_selectedUsCargo->id;
    embarque.idagendamentoveiculo = m_selectedPlaca.id;
    embarque.quantidade = inteiroOuZero(m_quantidade);
    embarque.placa = m_selectedPlaca.placaveiculo;
    embarque.usuario = usuario();
    embarque.idgeorreferenciamentogateout = m_selectedGateOut.id;
    embarque.idviagem = m_selectedViagem.id;
    const GuardaResposta guarda(this, &m_escolhaCarga);

    const QString resposta = co_await m_api.embarqueEscrita().postEmbarqueCargaSolta(embarque);
    if (!guarda.vivo())
        co_return;
    if (resposta == u"OK"_s) {
        // The balances on screen are the cargo line's it was loaded from, or the clerk has moved on.
        if (guarda.atual()) {
            refreshSaldos();
            clearEmbarqueCargaSolta();
        }
        if (ui)
            ui->toastSucesso(tr3(u"Embarque Registrado com sucesso"_s, u"Embarque Registrado con éxito"_s,
                                 u"Shipment Registered successfully"_s),
                             s_duracaoToast);
    } else if (ui) {
        ui->alertar(tituloFalhaEmbarque(), resposta);
    }
}

void EmbarqueCargaSoltaModel::refreshSaldos()
{
    const std::optional<qint64> saldoCarga = inteiro(m_saldoCarga);
    const std::optional<qint64> quantidade = inteiro(m_quantidade);
    const std::optional<qint64> saldoSubQuadra = inteiro(m_saldoSubQuadra);
    if (!quantidade) {
        qCWarning(lcEmbarqueCargaSolta) << "balances kept: the quantity" << m_quantidade << "is no number";
        return;
    }
    if (saldoCarga)
        m_saldoCarga = QString::number(*saldoCarga - *quantidade);
    if (m_saldoSubQuadra != u"0"_s && saldoSubQuadra)
        m_saldoSubQuadra = QString::number(*saldoSubQuadra - *quantidade);
    notificar();
}

void EmbarqueCargaSoltaModel::clearEmbarqueCargaSolta()
{
    m_escolhaQuadra.avancar();
    m_escolhaPlaca.avancar();
    m_quantidade.clear();
    m_selectedSubQuadra.reset();
    m_selectedQuadra.reset();
    m_idbloco = 0;
    m_idsubbloco = 0;
    m_idGateInEvento = 0;
    m_idGateOutEvento = 0;
    m_subQuadras.clear();
    m_selectedPlaca = PlacasSemirreboqueEmbarque{};
    notificar();
}

} // namespace dromik

#include "moc_embarque_carga_solta_model.cpp"
