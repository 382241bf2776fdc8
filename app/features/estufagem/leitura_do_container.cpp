#include "leitura_do_container.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "environment/flavor_config.h"
#include "estufagem_comum.h"
#include "estufagem_model.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"
#include "utils/texto_real.h"

#include <cmath>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

using namespace estufagem;

namespace {

constexpr int duracaoRecusaServidorMs = 5000;

// The shortest text that reads back as the same real, with a decimal part; Infinity and NaN spelt out.
QString textoDoLimite(double limite)
{
    if (std::isnan(limite))
        return u"NaN"_s;
    if (std::isinf(limite))
        return limite > 0 ? u"Infinity"_s : u"-Infinity"_s;
    return textoDoReal(limite);
}

} // namespace

LeituraDoContainer::LeituraDoContainer(const Servicos &servicos, EstufagemModel *model)
    : QObject(model)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_model(model)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
    // A failure in the alert and the failure line; the reads that wait for the codes tell it again themselves.
    , m_carga(new EstadoCarga(u"stuffed units of the container"_s, {}, servicos.ui, this,
                              Desfecho{.falha = Desfecho::Falha::alerta, .tituloFalha = textosDoDromik().errorLabel()}))
{
    connect(m_carga, &EstadoCarga::mudou, this, &LeituraDoContainer::changed);
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &LeituraDoContainer::focoNaUnit);
}

LeituraDoContainer::~LeituraDoContainer() = default;

bool LeituraDoContainer::copiaHabilitada()
{
    return !FlavorConfig::isProduction();
}

std::optional<double> LeituraDoContainer::limiteUnits(const ContainerPorNomeBooking &container)
{
    bool inteiro = false;
    const qint64 quantidade = container.qntdporcntr.trimmed().toLongLong(&inteiro);
    if (!inteiro)
        return std::nullopt;
    return static_cast<double>(quantidade) / static_cast<double>(container.productweight.value_or(2));
}

QString LeituraDoContainer::limiteUnitsLabel() const
{
    const std::optional<ContainerPorNomeBooking> &container = m_model->containerSelecionado();
    const std::optional<double> limite = container ? limiteUnits(*container) : std::nullopt;
    return limite ? textoDoLimite(*limite) : u"0"_s;
}

QCoro::Task<> LeituraDoContainer::carregarUnits(qint64 idBookingItem, GuardaResposta guarda)
{
    EstadoCarga::Carga carga = [this, idBookingItem, guarda] { return lerUnits(idBookingItem, guarda); };
    QCoro::Task<ResultadoAcao> recarga = m_carga->recarregarEAguardar(std::move(carga));
    co_await std::move(recarga);
}

QCoro::Task<ResultadoAcao> LeituraDoContainer::lerUnits(qint64 idBookingItem, GuardaResposta guarda)
{
    Api &api = m_api;
    // A reply that does not read raises: the load state counts it as a failure.
    const Carregado<QStringList> stuffed = co_await api.estufagem().GetUnitsByBookingItem(idBookingItem);
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    // Never a content list without the codes the container already holds: CONFIRMAR would take them out.
    if (stuffed.falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    // The reads wait for this list and a new container clears it, so the server's list is the content so far.
    m_units = stuffed;
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

void LeituraDoContainer::esquecer()
{
    m_carga->parar();
    m_units.clear();
    m_unitsSelecionadas.clear();
    Q_EMIT changed();
}

const GeracaoEscolha *LeituraDoContainer::escolhaDaLeitura() const
{
    return &m_model->escolha();
}

VarianteDeLeitura::Politica LeituraDoContainer::politicaDeLeitura() const
{
    // An answer for a container no longer chosen belongs to nothing on screen.
    return {.duracaoToastsMs = duracaoToastMs, .largarAoMudarEscolha = true};
}

VarianteDeLeitura::Textos LeituraDoContainer::textosDaLeitura() const
{
    return Textos{.tituloFalha = tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Collection Failure"_s),
                  .prefixoRecusa = {},
                  .sucesso = tr3(u"Unit Coletada com sucesso"_s, u"Unit Recolectada con éxito"_s,
                                 u"Unit Collected successfully"_s),
                  .ocupada = {}};
}

std::optional<QString> LeituraDoContainer::verificarLeitura(const Leitura &leitura)
{
    return TelaDeLeitura::primeiraRecusa(
        {TelaDeLeitura::jaLida(
            [this](const QString &codigo) { return m_units.contains(codigo); },
            [] { return tr3(u"Unit Já Coletada"_s, u"Unit ya recolectada"_s, u"Unit already collected"_s); })},
        leitura);
}

VarianteDeLeitura::Envio LeituraDoContainer::prepararLeitura(const Leitura &leitura)
{
    // The steps may come after the screen went: they ask whether this part is still there.
    const GuardaResposta dono(this);
    const ContainerPorNomeBooking container = *m_model->containerSelecionado();
    return Envio{
        .enviar = [dono, api = &m_api, codigo = leitura.codigo, container]() -> QCoro::Task<QString> {
            if (!dono.vivo())
                throw std::runtime_error("the screen is gone");
            co_return co_await api->estufagem().GetValidarUnitEstufagem(codigo, container.idbooking, container.id);
        },
        // A refusal shows in a red toast, and the read ends there; one for a container left says nothing.
        .reenviar
        = [dono, ui = m_ui, guarda = leitura.guarda](QString resposta) -> QCoro::Task<std::optional<QString>> {
            if (dono.vivo() && guarda)
                toast(ui, corFalha(), resposta, duracaoRecusaServidorMs);
            co_return std::nullopt;
        },
        .aposSucesso = [this, dono, codigo = leitura.codigo]() -> QCoro::Task<> {
            if (dono.vivo()) {
                m_units.append(codigo);
                Q_EMIT focoNaUnit();
                Q_EMIT changed();
            }
            co_return;
        },
    };
}

void LeituraDoContainer::leituraLargada(const Leitura &leitura)
{
    qCInfo(lcEstufagem) << "validation of" << leitura.codigo << "dropped: the container changed";
}

QCoro::Task<> LeituraDoContainer::ler(QString codigo)
{
    if (!m_model->temContainer()) {
        m_tela->descartar(codigo);
        co_return;
    }
    // The limit counts the codes the server had: they must be in first.
    const EntregaAoDono carga(this, lcEstufagem, u"the stuffed units before the read of %1"_s.arg(codigo));
    const std::optional<bool> pronta = co_await carga(m_tela->cargaPronta());
    if (!pronta)
        co_return;
    if (!*pronta) {
        m_tela->descartar(codigo);
        Q_EMIT focoNaUnit();
        co_return;
    }
    // Without a limit nothing is refused for it.
    const std::optional<double> limite = limiteUnits(*m_model->containerSelecionado());
    if (limite && static_cast<double>(m_units.size()) >= *limite) {
        m_tela->descartar(codigo);
        toast(m_ui, corFalha(),
              tr3(u"Quantidade de units excedida"_s, u"Cantidad de units excedida"_s, u"Exceeded unit quantity"_s),
              duracaoToastMs);
        co_return;
    }
    const EntregaAoDono entrega(this, lcEstufagem, u"the read of %1"_s.arg(codigo));
    if (!co_await entrega(m_tela->lerPelaEstrada(std::move(codigo))))
        co_return;
    Q_EMIT focoNaUnit();
    Q_EMIT changed();
}

void LeituraDoContainer::selecionarUnit(const QString &codigo)
{
    m_unitsSelecionadas.append(codigo);
    Q_EMIT changed();
}

void LeituraDoContainer::desSelecionarUnit(const QString &codigo)
{
    m_unitsSelecionadas.removeOne(codigo);
    Q_EMIT changed();
}

void LeituraDoContainer::alternarSelecao(const QString &codigo)
{
    if (m_unitsSelecionadas.contains(codigo)) {
        qCInfo(lcEstufagem) << "Remover Unit" << codigo;
        desSelecionarUnit(codigo);
    } else {
        qCInfo(lcEstufagem) << "selecionada" << codigo;
        selecionarUnit(codigo);
    }
}

void LeituraDoContainer::copiarUnit(const QString &codigo)
{
    if (!copiaHabilitada() || !m_ui)
        return;
    [[maybe_unused]] auto copia = m_ui->copiarParaAreaDeTransferencia(codigo);
}

void LeituraDoContainer::limparUnits()
{
    qCInfo(lcEstufagem) << "Limpar Units Estufagem";
    m_units.removeIf([this](const QString &codigo) { return m_unitsSelecionadas.contains(codigo); });
    if (m_units.isEmpty())
        m_desestufagemPendente = true;
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_leitura_do_container.cpp"
