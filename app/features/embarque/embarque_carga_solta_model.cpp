/*
 * Joins the cargo, origin and truck parts into one chain of choices and sends the loading they
 * describe. The cargo and origin parts report picks as signals; this model clears what depended on
 * the old pick and then calls the part's setter. confirmar() checks the quantity first and
 * completeness second, then runs registraEmbarqueCargaSolta() through m_envio. An "OK" lowers the
 * balances shown and clears quantity, block and truck, leaving voyage, port and cargo line for the
 * next loading. Changes in the parts are passed on as this model's own changed.
 */
#include "embarque_carga_solta_model.h"

#include "Interfaces/dromik_embarque_carga_solta.h"
#include "api/api.h"
#include "api/api_embarque_escrita.h"
#include "class/sessao_usuario.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"
#include "utils/numero_digitado.h"

using namespace Qt::StringLiterals;

// The chain of choices across the parts, the quantity and its checks, and the loading.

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

} // namespace

EmbarqueCargaSoltaModel::EmbarqueCargaSoltaModel(QObject *parent)
    : EmbarqueCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

// The function given to m_caminhao copies the m_carga pointer as it is built, so m_carga has to be
// initialised first. Members initialise in the order the class declares them, whatever the order
// written here.
EmbarqueCargaSoltaModel::EmbarqueCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_carga(new EmbarqueCargaSoltaCarga(servicos, this))
    , m_origem(new EmbarqueCargaSoltaOrigem(servicos, this))
    , m_caminhao(new EmbarqueCargaSoltaCaminhao(
          servicos,
          [carga = m_carga]() -> std::optional<QString> {
              // Looked up when called, so the truck part gets the shipment of the line chosen at
              // that moment without knowing the cargo part.
              const std::optional<Carga> &escolhida = carga->selectedUsCargo();
              return escolhida ? std::optional<QString>(escolhida->remessa) : std::nullopt;
          },
          this))
    , m_envio(new AcaoOcupada(this))
{
    // The start and end of a sending count as a change too, so the screen can follow the busy
    // state through the one signal.
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &EmbarqueCargaSoltaModel::changed);
    ligarEscolhas();
}

void EmbarqueCargaSoltaModel::ligarEscolhas()
{
    // What the chain opens reads every part: a change of any is the screen's.
    connect(m_carga, &EmbarqueCargaSoltaCarga::changed, this, &EmbarqueCargaSoltaModel::changed);
    connect(m_origem, &EmbarqueCargaSoltaOrigem::changed, this, &EmbarqueCargaSoltaModel::changed);
    connect(m_caminhao, &EmbarqueCargaSoltaCaminhao::changed, this, &EmbarqueCargaSoltaModel::changed);

    connect(m_carga, &EmbarqueCargaSoltaCarga::viagemEscolhida, this, &EmbarqueCargaSoltaModel::escolherViagem);
    connect(m_carga, &EmbarqueCargaSoltaCarga::portoEscolhido, this, &EmbarqueCargaSoltaModel::escolherPorto);
    connect(m_carga, &EmbarqueCargaSoltaCarga::usCargoEscolhido, this, &EmbarqueCargaSoltaModel::escolherUsCargo);
    connect(m_origem, &EmbarqueCargaSoltaOrigem::quadraEscolhida, this, [this](const Bloco &quadra) {
        // The block is captured by copy because the task can outlast the signal's argument.
        lancarEmSegundoPlano(this, u"sub-blocks of the block"_s, [this, quadra] { return escolherQuadra(quadra); });
    });
}

bool EmbarqueCargaSoltaModel::portoHabilitado() const
{
    // Id 0 is the voyage before any choice; the same convention marks an empty cargo line, truck
    // or gate below.
    return m_carga->selectedViagem().id != 0;
}

bool EmbarqueCargaSoltaModel::usCargoHabilitado() const
{
    return !m_carga->selectedPorto().isEmpty();
}

bool EmbarqueCargaSoltaModel::quadraHabilitada() const
{
    const std::optional<Carga> &carga = m_carga->selectedUsCargo();
    return carga && carga->id != 0;
}

bool EmbarqueCargaSoltaModel::quadraEscolhida() const
{
    return m_origem->selectedQuadra().has_value();
}

bool EmbarqueCargaSoltaModel::subQuadraEscolhida() const
{
    return m_origem->idsubbloco() != 0;
}

bool EmbarqueCargaSoltaModel::gateInHabilitado() const
{
    // Until the truck's gate state loads, a truck inside already cannot be told from one without a gate-in.
    return m_caminhao->selectedPlaca().id != 0 && m_caminhao->estadoConhecido() && !m_caminhao->gateInRealizado()
        && m_origem->idsubbloco() != 0;
}

bool EmbarqueCargaSoltaModel::gateOutHabilitado() const
{
    // Gate-in and gate-out are not enabled together: one needs gateInRealizado() false, the other
    // true. For a truck with a known state and a sub-block chosen, a completed gate-in closes the
    // first and opens the second.
    return m_caminhao->selectedPlaca().id != 0 && m_caminhao->gateInRealizado();
}

QString EmbarqueCargaSoltaModel::usuario() const
{
    // Without a session the name is empty, and the loading would be sent with it that way.
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

void EmbarqueCargaSoltaModel::limparTextos()
{
    m_quantidade.clear();
    m_carga->limparTextos();
    m_origem->setSaldoSubQuadra(QString());
}

void EmbarqueCargaSoltaModel::escolherViagem(const EmbarqueOperacao &viagem)
{
    // Clears the total, the product and both balances as well as the quantity. setSelectedViagem()
    // alone does not touch the sub-block's balance text directly.
    limparTextos();
    setSelectedViagem(viagem);
}

void EmbarqueCargaSoltaModel::escolherPorto(const QString &porto)
{
    // The cargo part's port setter leaves the texts alone, so those of the former line are cleared
    // here first.
    limparTextos();
    m_carga->setSelectedPorto(porto);
}

void EmbarqueCargaSoltaModel::escolherUsCargo(const Carga &carga)
{
    // Starts a new generation of the cargo choice, so the answer to a loading sent for the former
    // line no longer changes balances or clears choices.
    m_carga->escolherUsCargo(carga);
    m_origem->setProduto(carga.idproduto);
    m_origem->clearQuadraSubQuadraPlaca();
}

// Not a coroutine itself: the quantity is cleared at the call, before the returned task has done
// its work. It goes because it was measured against the former sub-block's balance.
QCoro::Task<> EmbarqueCargaSoltaModel::escolherQuadra(Bloco quadra)
{
    m_quantidade.clear();
    return m_origem->escolherQuadra(std::move(quadra));
}

void EmbarqueCargaSoltaModel::setSelectedViagem(const EmbarqueOperacao &viagem)
{
    m_quantidade.clear();
    // Origin and truck let go of their choices before the voyage is set, so the changed that
    // follows from the cargo part finds no block or truck of the old voyage.
    m_origem->esquecerProduto();
    m_caminhao->esquecerPlacaEGateIn();
    m_carga->setSelectedViagem(viagem);
}

void EmbarqueCargaSoltaModel::setQuantidade(const QString &quantidade)
{
    m_quantidade = quantidade;
    // Runs before the signal, so the screen reads back the checked text and not the raw input.
    validarQuantidade();
    Q_EMIT changed();
}

void EmbarqueCargaSoltaModel::validarQuantidade()
{
    // Measured against the sub-block's balance alone; the cargo line's balance is compared later,
    // in confirmar().
    m_quantidade = quantidadeLimitada(m_quantidade, m_origem->saldoSubQuadraController());
}

bool EmbarqueCargaSoltaModel::isInvalid() const
{
    // The quantity must be a number above 0: "0" and "00" alike load nothing. The truck is cleared after each
    // loading while its gates stay chosen, so a next loading without a truck would go out for schedule 0.
    return m_origem->idbloco() == 0 || m_caminhao->selectedPlaca().id == 0 || !m_caminhao->gateInRealizado()
        || m_caminhao->selectedGateOut().id == 0 || !quantidadeAMover(m_quantidade) || !m_origem->selectedSubQuadra()
        || !m_origem->selectedQuadra() || m_carga->selectedViagem().id == 0 || !m_carga->selectedUsCargo();
}

void EmbarqueCargaSoltaModel::confirmar()
{
    UiPort *ui = m_ui;
    // Without a port to the screen a refusal could not be shown, so nothing is checked or sent.
    if (!ui)
        return;
    const QString tituloQuantidade = tr3(u"Quantidade Inválida"_s, u"Cantidad Inválida"_s, u"Invalid Quantity"_s);
    // Typed but not a whole number the record holds (a code scanned into the field, say): refused as such.
    if (quantidadeIlegivel(m_quantidade)) {
        ui->alertar(tituloQuantidade, textoQuantidadeInvalida());
        return;
    }
    // A balance of 40 lets 40 pass and refuses 41. A balance that cannot be read counts as 0,
    // which refuses any positive quantity. A blank quantity also counts as 0, passes here and is
    // stopped by isInvalid() below.
    if (quantidadeAMover(m_quantidade).value_or(0) > numeroMostrado(m_carga->saldoCargaController()).value_or(0)) {
        ui->alertar(tituloQuantidade,
                    tr3(u"Quantidade informada ultrapassa o valor do produto"_s,
                        u"La cantidad informada excede el valor del producto"_s,
                        u"Quantity entered exceeds product value"_s));
        return;
    }
    // Comes last, so a quantity problem gets its own message before the general one about missing
    // data.
    if (isInvalid()) {
        ui->alertar(tituloFalhaEmbarque(), preenchaTodosOsDados());
        return;
    }
    m_envio->executar(u"break-bulk loading"_s, [this] { return registraEmbarqueCargaSolta(); });
}

QCoro::Task<> EmbarqueCargaSoltaModel::registraEmbarqueCargaSolta()
{
    UiPort *ui = m_ui;
    // Tested again although confirmar() has done so, because the optional is dereferenced below
    // and this method does not rely on its caller.
    if (!m_carga->selectedUsCargo()) {
        // Without a cargo line nothing is sent; the clerk is told what is missing.
        if (ui)
            ui->alertar(tituloFalhaEmbarque(), preenchaTodosOsDados());
        co_return;
    }
    // Filled completely before the request, so choices made during the wait do not reach the
    // record.
    DromikEmbarqueCargaSolta embarque;
    embarque.idbloco = m_origem->idbloco();
    embarque.idsubbloco = m_origem->idsubbloco();
    embarque.idcarga = m_carga->selectedUsCargo()->id;
    embarque.idagendamentoveiculo = m_caminhao->selectedPlaca().id;
    embarque.quantidade = quantidadeAMover(m_quantidade).value_or(0); // read, or isInvalid() held it
    embarque.placa = m_caminhao->selectedPlaca().placaveiculo;
    embarque.usuario = usuario();
    embarque.idgeorreferenciamentogateout = m_caminhao->selectedGateOut().id;
    embarque.idviagem = m_carga->selectedViagem().id;
    // Taken before the request and asked two things afterwards: whether the model still exists,
    // and whether the cargo choice is still the one sent.
    const GuardaResposta guarda(this, &m_carga->escolhaCarga());
    // The balances lowered after the answer are those of the press, by the quantity sent.
    const Saldos saldos = saldosAtuais();

    const QString resposta = co_await m_api.embarqueEscrita().postEmbarqueCargaSolta(embarque);
    // With the model gone there are no members left to update, and no message is shown.
    if (!guarda.vivo())
        co_return;
    if (resposta == u"OK"_s) {
        // The balances on screen are the cargo line's it was loaded from, or the clerk has moved on.
        if (guarda.atual()) {
            // Balances first, choices second: the other way round would write a sub-block balance
            // after its block had been dropped.
            refreshSaldos(saldos);
            clearEmbarqueCargaSolta();
        }
        // Outside the test above: the loading is registered even when the clerk has moved on, and
        // the clerk is told so.
        if (ui)
            ui->toastSucesso(tr3(u"Embarque Registrado com sucesso"_s, u"Embarque Registrado con éxito"_s,
                                 u"Shipment Registered successfully"_s),
                             s_duracaoToast);
    } else if (ui) {
        ui->alertar(tituloFalhaEmbarque(), resposta);
    }
}

EmbarqueCargaSoltaModel::Saldos EmbarqueCargaSoltaModel::saldosAtuais() const
{
    // Kept as the texts on screen, blanks included; refreshSaldos() decides which of them can be
    // read as numbers.
    return {.carga = m_carga->saldoCargaController(),
            .subQuadra = m_origem->saldoSubQuadraController(),
            .quantidade = m_quantidade};
}

void EmbarqueCargaSoltaModel::refreshSaldos(const Saldos &saldos)
{
    const std::optional<qint64> saldoCarga = numeroMostrado(saldos.carga);
    const std::optional<qint64> quantidade = quantidadeDigitada(saldos.quantidade);
    const QString &textoSubQuadra = saldos.subQuadra;
    const std::optional<qint64> saldoSubQuadra = numeroMostrado(textoSubQuadra);
    // With no quantity to subtract, both balances stay as shown and the log records why.
    if (!quantidade) {
        qCWarning(lcEmbarqueCargaSolta) << "balances kept: the quantity" << saldos.quantidade << "is no number";
        return;
    }
    // With balances "40" and "15" and a quantity of "5", the screen goes to "35" and "10". The two
    // are handled separately, so one that cannot be read stays as it is while the other is
    // lowered.
    if (saldoCarga)
        m_carga->setSaldoCarga(QString::number(*saldoCarga - *quantidade));
    // A sub-block balance of "0" is left at "0"; subtracting 5 would show "-5".
    if (textoSubQuadra != u"0"_s && saldoSubQuadra)
        m_origem->setSaldoSubQuadra(QString::number(*saldoSubQuadra - *quantidade));
    Q_EMIT changed();
}

void EmbarqueCargaSoltaModel::clearEmbarqueCargaSolta()
{
    m_quantidade.clear();
    m_origem->esquecerQuadra();
    // Drops the truck through a different call from the change of voyage, which uses
    // esquecerPlacaEGateIn(). The next loading therefore needs a truck chosen again before
    // isInvalid() lets it through.
    m_caminhao->esquecerPlaca();
}

} // namespace dromik

#include "moc_embarque_carga_solta_model.cpp"
