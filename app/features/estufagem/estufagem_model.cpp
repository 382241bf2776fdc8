#include "estufagem_model.h"

#include "Interfaces/efetuar_estufagem.h"
#include "api/api.h"
#include "api/api_estufagem.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "environment/flavor_config.h"
#include "estufagem_comum.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "styles/colors.h"
#include "theme/app_theme.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/propriedade.h"
#include "utils/texto_real.h"

#include <QCoroTimer>
#include <QLoggingCategory>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dromik {

namespace estufagem {

Q_LOGGING_CATEGORY(lcEstufagem, "dromik.estufagem")

QColor corFalha()
{
    return darken(QColor(224, 16, 16), 30);
}

void toast(UiPort *ui, QColor cor, const QString &texto, int duracaoMs, Toast::Posicao posicao)
{
    if (ui)
        ui->mostrarToast(Toast{.cor = std::move(cor), .texto = texto, .duracaoMs = duracaoMs, .posicao = posicao});
}

} // namespace estufagem

using namespace estufagem;

namespace {

constexpr int duracaoRecusaServidorMs = 5000;

// DEPOT, ENTRE MARGEM...: the name in capitals, the underscore a blank.
QString textoRetirada(RetiradaVazio valor)
{
    return toString(valor).section(u'.', 1).toUpper().replace(u'_', u' ');
}

EntradaDropdown entradaBooking(const BookingAgrupado &booking)
{
    EntradaDropdown entrada;
    entrada.chave = booking.booking;
    entrada.titulo = booking.booking;
    entrada.subtitulo = booking.navio + u" - "_s + booking.armador;
    if (booking.productdescription)
        entrada.subtitulo += u" - "_s + *booking.productdescription;
    return entrada;
}

EntradaDropdown entradaContainer(const ContainerPorNomeBooking &container)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(container.id);
    entrada.titulo = container.container + u" - "_s + container.remessa;
    entrada.subtitulo = QString::number(container.tara) + u" - "_s + container.tipo;
    return entrada;
}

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

EstufagemModel::EstufagemModel(QObject *parent)
    : EstufagemModel(Servicos::doProcesso(), parent)
{ }

EstufagemModel::EstufagemModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_bookings(this)
    , m_containers(this)
    , m_retiradas(this, &textoRetirada)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
    , m_processando(new AcaoOcupada(this))
    , m_carregando(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_envio(new AcaoOcupada(this))
    , m_operacoesFotos(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_obtencaoFoto(new AcaoOcupada(this))
    , m_pausa([](std::chrono::milliseconds duracao) { return QCoro::sleepFor(duracao); })
    , m_fonteDeFotos(servicos)
{
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &EstufagemModel::focoNaUnit);
    for (AcaoOcupada *acao : {m_processando, m_carregando, m_envio, m_operacoesFotos, m_obtencaoFoto})
        connect(acao, &AcaoOcupada::ocupadaChanged, this, &EstufagemModel::changed);

    m_bookings.setDescricao(&entradaBooking);
    m_bookings.setCarregador([this](QString busca, qsizetype) { return carregarBookings(std::move(busca)); });
    m_bookings.setAoEscolher([this](const std::optional<BookingAgrupado> &booking) { setBooking(booking); });

    m_containers.setDescricao(&entradaContainer);
    m_containers.setCarregador([this](QString busca, qsizetype) { return carregarContainers(std::move(busca)); });
    m_containers.setAoEscolher([this](const std::optional<ContainerPorNomeBooking> &container) {
        m_desestufagemPendente = false;
        lancarEmSegundoPlano(this, u"stuffing: container choice"_s,
                             [this, container] { return setContainer(container); });
    });

    m_retiradas.setItens(valoresRetiradaVazio());
    m_retiradas.setAoEscolher([this](const RetiradaVazio &valor) { setRetiradaVazio(valor); });
}

EstufagemModel::~EstufagemModel() = default;

bool EstufagemModel::processando() const
{
    return m_processando->ocupada();
}

bool EstufagemModel::carregandoContainer() const
{
    return m_carregando->ocupada();
}

bool EstufagemModel::enviando() const
{
    return m_envio->ocupada();
}

bool EstufagemModel::podeConfirmar() const
{
    return temContainer() && !processando() && !enviando() && operacoesFotos() == 0;
}

bool EstufagemModel::copiaHabilitada()
{
    return !FlavorConfig::isProduction();
}

qint64 EstufagemModel::indiceRetiradaVazio() const
{
    const std::optional<RetiradaVazio> &valor = m_retiradas.escolhido();
    return valor ? codigoDe(*valor) : 0;
}

QString EstufagemModel::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

std::optional<double> EstufagemModel::limiteUnits(const ContainerPorNomeBooking &container)
{
    bool inteiro = false;
    const qint64 quantidade = container.qntdporcntr.trimmed().toLongLong(&inteiro);
    if (!inteiro)
        return std::nullopt;
    return static_cast<double>(quantidade) / static_cast<double>(container.productweight.value_or(2));
}

QString EstufagemModel::limiteUnitsLabel() const
{
    const std::optional<double> limite = m_container ? limiteUnits(*m_container) : std::nullopt;
    return limite ? textoDoLimite(*limite) : u"0"_s;
}

QList<ContainerPorNomeBooking> EstufagemModel::filtrarContainers(const QList<ContainerPorNomeBooking> &lista,
                                                                 const QString &filtro)
{
    const QString texto = filtro.trimmed().toUpper();
    if (texto.isEmpty())
        return lista;
    QList<ContainerPorNomeBooking> achados;
    for (const ContainerPorNomeBooking &container : lista) {
        if (container.container.toUpper().contains(texto) || container.remessa.toUpper().contains(texto))
            achados.append(container);
    }
    return achados;
}

QCoro::Task<QList<BookingAgrupado>> EstufagemModel::carregarBookings(QString busca)
{
    Api &api = m_api;
    QList<BookingAgrupado> bookings = co_await api.estufagem().GetBookingsAgrupadosPorNome();
    // Letter case counts here, unlike the container list.
    bookings.removeIf([&busca](const BookingAgrupado &b) { return !b.booking.contains(busca); });
    co_return bookings;
}

QCoro::Task<QList<ContainerPorNomeBooking>> EstufagemModel::carregarContainers(QString busca)
{
    Api &api = m_api;
    if (!m_booking)
        co_return {};
    const QList<ContainerPorNomeBooking> containers
        = co_await api.estufagem().GetContainersPorNomeBooking(m_booking->booking);
    co_return filtrarContainers(containers, busca);
}

void EstufagemModel::novaEscolha()
{
    m_escolha.avancar();
    m_units.clear();
    m_unitsSelecionadas.clear();
    m_fotos.fill(std::nullopt);
    m_fotosAlteradas = false;
}

void EstufagemModel::limparRetirada()
{
    m_retiradas.limparEscolha();
}

void EstufagemModel::setLacre(const QString &lacre)
{
    definirPropriedade(this, m_lacre, lacre, &EstufagemModel::changed);
}

void EstufagemModel::setBooking(const std::optional<BookingAgrupado> &booking)
{
    m_booking = booking;
    m_container.reset();
    m_containers.controlador()->limparEscolha();
    m_remessa.clear();
    m_lacre.clear();
    limparRetirada();
    novaEscolha();
    Q_EMIT changed();
}

QCoro::Task<> EstufagemModel::setContainer(std::optional<ContainerPorNomeBooking> container)
{
    m_container = container;
    novaEscolha();
    if (!container) {
        m_remessa.clear();
        m_lacre.clear();
        limparRetirada();
        Q_EMIT changed();
        co_return;
    }
    auto carregando = m_carregando->passo();
    m_remessa = container->remessa;
    m_lacre = container->lacreexportacao.value_or(QString());
    const std::optional<RetiradaVazio> retirada
        = container->retiradavazio ? retiradaVazioDe(*container->retiradavazio) : std::nullopt;
    // The picker shows the kind the container came with: what is sent is what the clerk sees.
    if (retirada)
        m_retiradas.escolher(*retirada);
    else
        limparRetirada();
    Q_EMIT changed();
    co_await carregarUnits(container->id, GuardaResposta(this, &m_escolha));
}

QCoro::Task<> EstufagemModel::carregarUnits(qint64 idBookingItem, GuardaResposta guarda)
{
    Api &api = m_api;
    QStringList stuffed;
    try {
        stuffed = co_await api.estufagem().GetUnitsByBookingItem(idBookingItem);
    } catch (const std::exception &e) {
        qCWarning(lcEstufagem) << "stuffed units of booking item" << idBookingItem << "not loaded:" << e.what();
    }
    if (!guarda)
        co_return;
    // Codes validated while the list was on its way stay after the server's.
    m_units = stuffed + m_units;
    Q_EMIT changed();
}

void EstufagemModel::setRetiradaVazio(std::optional<RetiradaVazio> valor)
{
    if (valor)
        m_retiradas.escolher(*valor);
    else
        limparRetirada();
    Q_EMIT changed();
}

VarianteDeLeitura::Politica EstufagemModel::politicaDeLeitura() const
{
    // An answer for a container no longer chosen belongs to nothing on screen.
    return {.duracaoToastsMs = duracaoToastMs, .largarAoMudarEscolha = true};
}

VarianteDeLeitura::Textos EstufagemModel::textosDaLeitura() const
{
    return Textos{.tituloFalha = tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Collection Failure"_s),
                  .prefixoRecusa = {},
                  .sucesso = tr3(u"Unit Coletada com sucesso"_s, u"Unit Recolectada con éxito"_s,
                                 u"Unit Collected successfully"_s),
                  .ocupada = {}};
}

std::optional<QString> EstufagemModel::verificarLeitura(const Leitura &leitura)
{
    return TelaDeLeitura::primeiraRecusa(
        {TelaDeLeitura::jaLida(
            [this](const QString &codigo) { return m_units.contains(codigo); },
            [] { return tr3(u"Unit Já Coletada"_s, u"Unit ya recolectada"_s, u"Unit already collected"_s); })},
        leitura);
}

VarianteDeLeitura::Envio EstufagemModel::prepararLeitura(const Leitura &leitura)
{
    const QPointer<EstufagemModel> self(this);
    const ContainerPorNomeBooking container = *m_container;
    return Envio{
        .enviar = [self, codigo = leitura.codigo, container]() -> QCoro::Task<QString> {
            if (!self)
                throw std::runtime_error("the screen is gone");
            co_return co_await self->m_api.estufagem().GetValidarUnitEstufagem(codigo, container.idbooking,
                                                                               container.id);
        },
        // A refusal shows in a red toast, and the read ends there; one for a container left says nothing.
        .reenviar = [self, guarda = leitura.guarda](QString resposta) -> QCoro::Task<std::optional<QString>> {
            if (self && guarda)
                toast(self->m_ui, corFalha(), resposta, duracaoRecusaServidorMs);
            co_return std::nullopt;
        },
        .aposSucesso = [self, codigo = leitura.codigo]() -> QCoro::Task<> {
            if (self) {
                self->m_units.append(codigo);
                Q_EMIT self->focoNaUnit();
                Q_EMIT self->changed();
            }
            co_return;
        },
    };
}

void EstufagemModel::leituraLargada(const Leitura &leitura)
{
    qCInfo(lcEstufagem) << "validation of" << leitura.codigo << "dropped: the container changed";
}

QCoro::Task<> EstufagemModel::ler(QString codigo)
{
    const QPointer<EstufagemModel> self(this);
    if (!m_container) {
        m_tela->descartar(codigo);
        co_return;
    }
    // Without a limit nothing is refused for it.
    const std::optional<double> limite = limiteUnits(*m_container);
    if (limite && static_cast<double>(m_units.size()) >= *limite) {
        m_tela->descartar(codigo);
        toast(m_ui, corFalha(),
              tr3(u"Quantidade de units excedida"_s, u"Cantidad de units excedida"_s, u"Exceeded unit quantity"_s),
              duracaoToastMs);
        co_return;
    }
    co_await m_tela->lerPelaEstrada(std::move(codigo));
    if (!self)
        co_return;
    Q_EMIT focoNaUnit();
    Q_EMIT changed();
}

void EstufagemModel::selecionarUnit(const QString &codigo)
{
    m_unitsSelecionadas.append(codigo);
    Q_EMIT changed();
}

void EstufagemModel::desSelecionarUnit(const QString &codigo)
{
    m_unitsSelecionadas.removeOne(codigo);
    Q_EMIT changed();
}

void EstufagemModel::alternarSelecao(const QString &codigo)
{
    if (m_unitsSelecionadas.contains(codigo)) {
        qCInfo(lcEstufagem) << "Remover Unit" << codigo;
        desSelecionarUnit(codigo);
    } else {
        qCInfo(lcEstufagem) << "selecionada" << codigo;
        selecionarUnit(codigo);
    }
}

void EstufagemModel::copiarUnit(const QString &codigo)
{
    if (!copiaHabilitada() || !m_ui)
        return;
    [[maybe_unused]] auto copia = m_ui->copiarParaAreaDeTransferencia(codigo);
}

void EstufagemModel::limparUnits()
{
    qCInfo(lcEstufagem) << "Limpar Units Estufagem";
    m_units.removeIf([this](const QString &codigo) { return m_unitsSelecionadas.contains(codigo); });
    if (m_units.isEmpty())
        m_desestufagemPendente = true;
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_estufagem_model.cpp"
