/*
 * Holds the choices of the stuffing screen: a booking, one of its containers, the pickup kind and
 * the seal. It joins them to the parts that read units, keep photos and confirm. A pick in a
 * dropdown reaches the model through the callbacks set in the constructor, and a new booking or
 * container clears what depended on the former one. Each such change also advances m_escolha, the
 * generation that unit and photo requests remember, so a late reply can be told apart. The parts'
 * change signals are passed on as the model's own, because its properties are computed from their
 * state.
 */
#include "estufagem_model.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "estufagem_comum.h"
#include "servicos.h"
#include "styles/colors.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/propriedade.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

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

// DEPOT, ENTRE MARGEM...: the name in capitals, the underscore a blank.
QString textoRetirada(RetiradaVazio valor)
{
    // section drops the text up to the first dot, so "Tipo.entre_margem" would become "ENTRE
    // MARGEM"; a name without a dot would give an empty text.
    return toString(valor).section(u'.', 1).toUpper().replace(u'_', u' ');
}

EntradaDropdown entradaBooking(const BookingAgrupado &booking)
{
    EntradaDropdown entrada;
    entrada.chave = booking.booking;
    entrada.titulo = booking.booking;
    entrada.subtitulo = booking.navio + u" - "_s + booking.armador;
    // Without a description the subtitle ends after the second name, with no dash left hanging.
    if (booking.productdescription)
        entrada.subtitulo += u" - "_s + *booking.productdescription;
    return entrada;
}

EntradaDropdown entradaContainer(const ContainerPorNomeBooking &container)
{
    EntradaDropdown entrada;
    // The key is the record's id as text; the number and shipment in the title are for reading.
    entrada.chave = QString::number(container.id);
    entrada.titulo = container.container + u" - "_s + container.remessa;
    // Once chosen, the number alone: the shipment has a field of its own.
    entrada.tituloEscolhido = container.container;
    entrada.subtitulo = QString::number(container.tara) + u" - "_s + container.tipo;
    return entrada;
}

} // namespace

EstufagemModel::EstufagemModel(QObject *parent)
    : EstufagemModel(Servicos::doProcesso(), parent)
{ }

// Members are built in the order the header declares them. m_fotos is handed m_carregando and the
// confirmation's flow, so both must stay declared ahead of it.
EstufagemModel::EstufagemModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_bookings(this)
    , m_containers(this)
    , m_retiradas(this, &textoRetirada)
    , m_carregando(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_leitura(new LeituraDoContainer(servicos, this))
    , m_confirmacao(new ConfirmacaoDaEstufagem(servicos, this))
    , m_fotos(new FotosDoContainer(servicos, this, m_carregando, m_confirmacao->fluxo()))
{
    // podeConfirmar and carregandoContainer are computed from these objects and notify through the
    // model's changed; without the forwarding their bindings would go stale.
    connect(m_carregando, &AcaoOcupada::ocupadaChanged, this, &EstufagemModel::changed);
    connect(m_leitura, &LeituraDoContainer::changed, this, &EstufagemModel::changed);
    connect(m_confirmacao, &ConfirmacaoDaEstufagem::changed, this, &EstufagemModel::changed);
    connect(m_fotos, &FotosDoContainer::changed, this, &EstufagemModel::changed);
    connect(m_leitura, &LeituraDoContainer::focoNaUnit, this, &EstufagemModel::focoNaUnit);
    connect(m_fotos, &FotosDoContainer::abrirFolhaFotos, this, &EstufagemModel::abrirFolhaFotos);

    m_bookings.setDescricao(&entradaBooking);
    // The second argument goes unused here and for the containers: both loaders return their whole
    // filtered list at once.
    m_bookings.setCarregador([this](QString busca, qsizetype) { return carregarBookings(std::move(busca)); });
    m_bookings.setAoEscolher([this](const std::optional<BookingAgrupado> &booking) { setBooking(booking); });

    m_containers.setDescricao(&entradaContainer);
    m_containers.setCarregador([this](QString busca, qsizetype) { return carregarContainers(std::move(busca)); });
    m_containers.setAoEscolher([this](const std::optional<ContainerPorNomeBooking> &container) {
        // A pick from the list drops a waiting un-stuffing before the load starts. setContainer
        // makes no such call itself, so another caller has to make it where needed.
        m_leitura->esquecerDesestufagem();
        // The choice is captured by copy and setContainer takes it by value, since the load goes
        // on after this callback and its reference parameter are gone.
        lancarEmSegundoPlano(this, u"stuffing: container choice"_s,
                             [this, container] { return setContainer(container); });
    });

    m_retiradas.setItens(valoresRetiradaVazio());
    m_retiradas.setAoEscolher([this](const RetiradaVazio &valor) { setRetiradaVazio(valor); });
}

EstufagemModel::~EstufagemModel() = default;

bool EstufagemModel::carregandoContainer() const
{
    return m_carregando->ocupada();
}

// operacoesFotos counts the unit load as well as the photo calls, so CONFIRMAR also stays off
// while a container's units are arriving.
bool EstufagemModel::podeConfirmar() const
{
    // A container whose stuffed codes did not load cannot be confirmed: its content list would lack them.
    return temContainer() && !m_confirmacao->processando() && !m_confirmacao->enviando()
        && m_fotos->operacoesFotos() == 0 && !m_leitura->carga()->falhou();
}

qint64 EstufagemModel::indiceRetiradaVazio() const
{
    const std::optional<RetiradaVazio> &valor = m_retiradas.escolhido();
    return valor ? codigoDe(*valor) : 0;
}

QString EstufagemModel::usuario() const
{
    // The session is held by a QPointer: once it is gone the name is empty.
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

QList<ContainerPorNomeBooking> EstufagemModel::filtrarContainers(const QList<ContainerPorNomeBooking> &lista,
                                                                 const QString &filtro)
{
    // Both sides are compared in capitals, so " abc " finds container "XABC123" and shipment
    // "abc-9". The list's order is kept.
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
    QList<BookingAgrupado> bookings = co_await soALista(api.estufagem().GetBookingsAgrupadosPorNome());
    // Letter case counts here, unlike the container list.
    bookings.removeIf([&busca](const BookingAgrupado &b) { return !b.booking.contains(busca); });
    co_return bookings;
}

QCoro::Task<QList<ContainerPorNomeBooking>> EstufagemModel::carregarContainers(QString busca)
{
    Api &api = m_api;
    // Without a booking there is nothing to ask for: the list is empty and no request goes out.
    if (!m_booking)
        co_return {};
    const QList<ContainerPorNomeBooking> containers
        = co_await api.estufagem().GetContainersPorNomeBooking(m_booking->booking);
    co_return filtrarContainers(containers, busca);
}

void EstufagemModel::novaEscolha()
{
    // The generation moves first, so a reply still under way for the former container fails its
    // guard and cannot refill what is cleared next.
    m_escolha.avancar();
    m_leitura->esquecer();
    m_fotos->esquecer();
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
    // Comes after the fields are cleared: resetting the photos already emits changed, and a
    // binding that reads the model then must not find the former shipment or seal.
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
    // Held until the coroutine ends, so carregandoContainer stays true through the unit load. The
    // action is a counted one because a second container may be chosen while the first is still
    // loading.
    auto carregando = m_carregando->passo();
    m_remessa = container->remessa;
    m_lacre = container->lacreexportacao.value_or(QString());
    // A container without a kind, and a value that retiradaVazioDe gives no kind for, both end as
    // no choice.
    const std::optional<RetiradaVazio> retirada
        = container->retiradavazio ? retiradaVazioDe(*container->retiradavazio) : std::nullopt;
    // The picker shows the kind the container came with: what is sent is what the clerk sees.
    if (retirada)
        m_retiradas.escolher(*retirada);
    else
        limparRetirada();
    Q_EMIT changed();
    // The guard is made after novaEscolha has advanced the generation, so it stands for this
    // container and fails once another is chosen.
    co_await m_leitura->carregarUnits(container->id, GuardaResposta(this, &m_escolha));
}

void EstufagemModel::setRetiradaVazio(std::optional<RetiradaVazio> valor)
{
    if (valor)
        m_retiradas.escolher(*valor);
    else
        limparRetirada();
    Q_EMIT changed();
}

void EstufagemModel::recomecar()
{
    m_leitura->esquecerDesestufagem();
    m_bookings.limparEscolha();
    // Called outright, so the reset does not depend on whether clearing the dropdown reports back.
    setBooking(std::nullopt);
}

} // namespace dromik

#include "moc_estufagem_model.cpp"
