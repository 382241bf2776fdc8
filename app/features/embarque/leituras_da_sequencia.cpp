/*
 * Takes each unit code of a sequence screen from the field to the count. lerUnit() lets a code in
 * only while m_pronta is set and hands it to the reading screen, which calls back here for the
 * checks, the request and what follows an accepted or refused reply. The codes counted live in the
 * EstadoEmbarque shared with the model, and it is the model that supplies the validation and
 * notifies. m_prontaAposLeitura carries the outcome of a refusal back to lerUnit(), which sets
 * m_pronta from it at the end.
 */
#include "leituras_da_sequencia.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "embarque_sequencia_base.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

LeiturasDaSequencia::LeiturasDaSequencia(const Servicos &servicos, bool mascara, EmbarqueSequenciaBase &modelo)
    : QObject(&modelo)
    , m_modelo(modelo)
    , m_tela(new TelaDeLeitura(servicos, mascara, *this, this))
    , m_carga(new EstadoCarga(u"readings of the sequence"_s, {}, servicos.ui, this,
                              Desfecho{.falha = Desfecho::Falha::alerta, .tituloFalha = embarque::texto::erro()}))
{
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &LeiturasDaSequencia::focoNaUnit);
    connect(m_carga, &EstadoCarga::mudou, &modelo, &EmbarqueSequenciaBase::notificar);
}

QCoro::Task<> LeiturasDaSequencia::carregarLidas(ItemEmbarque item, GuardaResposta guarda)
{
    // The guard is captured with the item, so lerLidas() can tell after its wait whether the
    // answer still belongs to the choice.
    EstadoCarga::Carga carga = [this, item, guarda] { return lerLidas(item, guarda); };
    QCoro::Task<ResultadoAcao> recarga = m_carga->recarregarEAguardar(std::move(carga));
    co_await std::move(recarga);
}

QCoro::Task<ResultadoAcao> LeiturasDaSequencia::lerLidas(ItemEmbarque item, GuardaResposta guarda)
{
    EmbarqueSequenciaBase &modelo = m_modelo;
    // A reply that does not read raises: the load state counts it as a failure.
    const Carregado<QList<Unit>> units = co_await modelo.m_api.embarque().UnitsItemEmbarque(item.id);
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    EstadoEmbarque *estado = modelo.m_estado;
    // Never a sequence with nothing read for a lookup that failed: no count, and no read checked against it.
    if (units.falhou()) {
        estado->unitsItemEmbarque.clear();
        modelo.unitsDaSequenciaLidas({});
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    }
    estado->unitsItemEmbarque = units;
    modelo.unitsDaSequenciaLidas(units);
    for (const Unit &unit : units)
        if (!estado->units.contains(unit.codigobarra))
            estado->units << unit.codigobarra;
    // The server's list gives the number, while the loop above only adds to estado->units: with 3
    // units from the server and a fourth code counted here, 3 is passed on.
    modelo.contarLidas(units.size());
    modelo.notificar();
    co_return ResultadoAcao::feita();
}

VarianteDeLeitura::Politica LeiturasDaSequencia::politicaDeLeitura() const
{
    return {.aviso = Aviso::Toast, .avisarSucesso = false, .prepararNaVez = true, .largarAoMudarEscolha = true};
}

std::optional<QString> LeiturasDaSequencia::verificarLeitura(const Leitura &leitura)
{
    return m_modelo.verificarLeitura(leitura);
}

std::optional<QString> LeiturasDaSequencia::verificacaoPadrao(const Leitura &leitura)
{
    const EstadoEmbarque *estado = m_modelo.m_estado;
    // Balance before repetition: with a quantity of 5 and 5 codes counted, a code counted already
    // is refused for the balance. The lambdas look at estado->units as it is when they run, not as
    // it was when the checks were built.
    return TelaDeLeitura::primeiraRecusa(
        {
            TelaDeLeitura::semSaldo(
                [this, estado] { return estado->units.size() >= m_modelo.m_itemSelecionado.quantidade; },
                [this] { return m_textos.saldoAtingido(); }),
            TelaDeLeitura::jaLida([estado](const QString &codigo) { return estado->units.contains(codigo); },
                                  [this] { return m_textos.unitRepetida(); }),
        },
        leitura);
}

const GeracaoEscolha *LeiturasDaSequencia::escolhaDaLeitura() const
{
    return &m_modelo.m_escolhaSequencia;
}

EstadoCarga *LeiturasDaSequencia::cargaDaLeitura() const
{
    return m_carga;
}

void LeiturasDaSequencia::leituraLargada(const Leitura &leitura)
{
    // A later choice does not take the read.
    m_modelo.avisarEscolhaAlterada(embarque::texto::escolhaAlterada(leitura.codigo));
}

void LeiturasDaSequencia::aoTerminarLeitura()
{
    m_modelo.aoTerminarLeitura();
}

void LeiturasDaSequencia::aoEditarUnit()
{
    // A keystroke while a read runs leaves the read's flags to the read.
    if (!m_tela->lendo())
        m_pronta = true;
    m_modelo.notificar();
}

void LeiturasDaSequencia::recusarLeitura(const QString &codigo)
{
    m_tela->descartar(codigo);
    if (m_modelo.m_ui)
        m_modelo.m_ui->toastFalha(m_textos.processandoAnterior());
    // The refusal itself readies the screen: the next code passes the check at the top of
    // lerUnit().
    m_pronta = true;
    m_modelo.notificar();
}

QCoro::Task<> LeiturasDaSequencia::lerUnit(QString codigo)
{
    if (!m_pronta) {
        recusarLeitura(codigo);
        co_return;
    }
    m_pronta = false;
    // Assumed until recusada() says otherwise, so a false left by the read before does not carry
    // over to this one.
    m_prontaAposLeitura = true;
    {
        // The inner block ends before m_pronta is set and the screen notified, so the busy mark is
        // no longer held by then.
        const auto ocupacao = m_modelo.ocupar();
        const EntregaAoDono entrega(this, lcEmbarque, u"read of unit %1"_s.arg(codigo));
        if (!co_await entrega(m_tela->lerPelaEstrada(std::move(codigo))))
            co_return;
    }
    m_pronta = m_prontaAposLeitura;
    m_modelo.notificar();
    Q_EMIT focoNaUnit();
}

VarianteDeLeitura::Envio LeiturasDaSequencia::prepararLeitura(const Leitura &leitura)
{
    // A copy: the choice may change while the server answers, and both callbacks must go on with
    // the sequence the code was validated for.
    const ItemEmbarque item = m_modelo.m_itemSelecionado;
    Envio envio = m_modelo.validacao(leitura.codigo, leitura.digitada, item);
    envio.aposSucesso
        = [this, codigo = leitura.codigo, item, escolha = leitura.guarda] { return lida(codigo, item, escolha); };
    envio.aposRecusa = [this, item, escolha = leitura.guarda](QString resposta) {
        return recusada(std::move(resposta), item, escolha);
    };
    return envio;
}

QCoro::Task<> LeiturasDaSequencia::lida(QString codigo, ItemEmbarque item, GuardaResposta escolha)
{
    EstadoEmbarque *estado = m_modelo.m_estado;
    estado->units << codigo;
    // A code accepted twice counts once: 4 codes plus one of them again still give 4.
    estado->units.removeDuplicates();
    m_modelo.contarLidas(estado->units.size());
    m_modelo.notificar();
    // Reached after each accepted read, with no test of the balance here.
    co_await oferecerConfirmacao(std::move(item), std::move(escolha));
}

QCoro::Task<> LeiturasDaSequencia::recusada(QString resposta, ItemEmbarque item, GuardaResposta escolha)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the refused read"_s);
    const std::optional<bool> segue = co_await entrega(m_modelo.leituraRecusada(std::move(resposta)));
    // Three outcomes: no value ends here without touching a member, false leaves the screen
    // unready after the read, and true goes on to the offer as an accepted read does.
    if (!segue)
        co_return;
    if (!*segue) {
        m_prontaAposLeitura = false;
        co_return;
    }
    co_await oferecerConfirmacao(std::move(item), std::move(escolha));
}

QCoro::Task<> LeiturasDaSequencia::oferecerConfirmacao(ItemEmbarque item, GuardaResposta escolha)
{
    co_await m_modelo.m_confirmacao->oferecer(std::move(item), std::move(escolha), m_textos.confirmarSequencia,
                                              m_textos.desejaConfirmar);
}

} // namespace dromik

#include "moc_leituras_da_sequencia.cpp"
