#include "dropdown_busca.h"

#include "utils/logging.h"
#include "utils/propriedade.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace dromik {

namespace {

constexpr std::chrono::milliseconds atrasoPadrao{1000};

} // namespace

DropdownBusca::DropdownBusca(QObject *parent)
    : QObject(parent)
    , m_itens(new ItensDropdown(this))
    , m_escolha(new ItensDropdown(this))
{
    m_timerBusca.setSingleShot(true);
    m_timerBusca.setInterval(atrasoPadrao);
    connect(&m_timerBusca, &QTimer::timeout, this, [this] {
        setPosicaoRolagem(0); // a new search is a new list: it starts at the top
        recarregar();
    });
}

void DropdownBusca::setCarregador(Carregador carregador, qsizetype tamanhoPagina)
{
    m_carregador = std::move(carregador);
    m_tamanhoPagina = tamanhoPagina;
}

void DropdownBusca::setFiltroLocal(bool filtroLocal)
{
    if (m_filtroLocal == filtroLocal)
        return;
    m_filtroLocal = filtroLocal;
    m_itens->definir(filtrar(m_carregadas));
}

void DropdownBusca::setAtrasoBusca(std::chrono::milliseconds atraso)
{
    m_timerBusca.setInterval(atraso);
}

void DropdownBusca::setBusca(const QString &busca)
{
    if (definirPropriedade(this, m_busca, busca, &DropdownBusca::buscaChanged) && m_aberto)
        m_timerBusca.start(); // each keystroke starts the pause anew
}

void DropdownBusca::setPosicaoRolagem(qreal posicao)
{
    if (qFuzzyCompare(m_posicaoRolagem + 1, posicao + 1))
        return;
    m_posicaoRolagem = posicao;
    Q_EMIT posicaoRolagemChanged();
}

void DropdownBusca::setCarregando(bool carregando, bool falhou)
{
    if (m_carregando == carregando && m_falhou == falhou)
        return;
    m_carregando = carregando;
    m_falhou = falhou;
    Q_EMIT carregandoChanged();
}

void DropdownBusca::setTemMais(bool temMais)
{
    definirPropriedade(this, m_temMais, temMais, &DropdownBusca::temMaisChanged);
}

void DropdownBusca::abrir()
{
    m_aberto = true;
    recarregar();
}

void DropdownBusca::fechar()
{
    m_aberto = false;
    m_timerBusca.stop();
    m_carga.avancar();
    setCarregando(false);
    // A search belongs to the opening it was typed in: the next one starts from the whole list, at the top.
    if (!m_busca.isEmpty()) {
        setBusca({});
        setPosicaoRolagem(0);
    }
}

void DropdownBusca::recarregar()
{
    m_timerBusca.stop();
    m_carga.avancar();
    m_buscaCarregada = m_busca;
    // Loading before emptying: the view must not take the emptied list for a scroll to the top.
    setCarregando(true);
    m_carregadas.clear();
    m_itens->definir({});
    setTemMais(false);
    [[maybe_unused]] auto tarefa = carregar(m_busca, 0);
}

void DropdownBusca::carregarMais()
{
    if (!m_aberto || m_carregando || !m_temMais)
        return;
    setCarregando(true);
    [[maybe_unused]] auto tarefa = carregar(m_buscaCarregada, m_carregadas.size());
}

QCoro::Task<> DropdownBusca::carregar(QString busca, qsizetype inicio)
{
    const GuardaResposta guarda(this, &m_carga);
    // A copy: the loader's captures must outlive the wait even if the owner replaces it meanwhile.
    const Carregador carregador = m_carregador;
    Pagina pagina;
    bool falhou = false;
    if (carregador) {
        try {
            pagina = co_await carregador(busca, inicio);
        } catch (const std::exception &erro) {
            qCWarning(lcDropdown) << "loading" << busca << "from" << inicio << "failed:" << erro.what();
            falhou = true;
        } catch (...) {
            qCWarning(lcDropdown) << "loading" << busca << "from" << inicio << "failed";
            falhou = true;
        }
    }
    if (!guarda)
        co_return; // the list went away, or a newer load or the closing made this answer stale
    receber(std::move(pagina), inicio, falhou);
}

void DropdownBusca::receber(Pagina pagina, qsizetype inicio, bool falhou)
{
    if (falhou) {
        // A partial list would pass for the whole one: none is shown, and the clerk is told it failed.
        m_carregadas.clear();
        m_itens->definir({});
        setTemMais(false);
        setCarregando(false, true);
    } else {
        setTemMais(m_tamanhoPagina > 0 && pagina.size() >= m_tamanhoPagina);
        atualizarEscolhida(pagina);
        Pagina visiveis = filtrar(pagina);
        m_carregadas.append(std::move(pagina));
        if (inicio == 0)
            m_itens->definir(std::move(visiveis));
        else
            m_itens->acrescentar(visiveis);
        setCarregando(false);
    }
    if (inicio == 0)
        Q_EMIT recarregada();
}

DropdownBusca::Pagina DropdownBusca::filtrar(const Pagina &entradas) const
{
    if (!m_filtroLocal || m_buscaCarregada.isEmpty())
        return entradas;
    Pagina visiveis;
    for (const EntradaDropdown &entrada : entradas) {
        if (entrada.textoFiltro.contains(m_buscaCarregada, Qt::CaseInsensitive))
            visiveis.append(entrada);
    }
    return visiveis;
}

void DropdownBusca::escolherIndice(int indice)
{
    const EntradaDropdown *entrada = m_itens->entrada(indice);
    if (!entrada || !entrada->habilitado)
        return;
    const QPointer<DropdownBusca> self(this);
    definirEscolha(*entrada);
    if (self) // the handler may have closed the screen
        Q_EMIT escolhidoPeloUsuario();
}

void DropdownBusca::escolher(EntradaDropdown entrada)
{
    definirEscolha(std::move(entrada));
}

void DropdownBusca::limparEscolha()
{
    definirEscolha(std::nullopt);
}

void DropdownBusca::atualizarEscolhida(const Pagina &pagina)
{
    if (!m_escolhida || m_escolhida->vazia)
        return;
    const auto nova = std::find_if(pagina.cbegin(), pagina.cend(),
                                   [this](const EntradaDropdown &e) { return e.chave == m_escolhida->chave; });
    if (nova == pagina.cend())
        return;
    // The same choice as the list has it now (a counter gone up meanwhile): shown afresh, not chosen again.
    m_escolhida = *nova;
    m_escolha->definir(Pagina{comoEscolhida(*m_escolhida)});
    m_escolha->marcarEscolhida(m_escolhida->chave);
    Q_EMIT escolhaChanged();
}

void DropdownBusca::definirEscolha(std::optional<EntradaDropdown> entrada)
{
    m_escolhida = std::move(entrada);
    const std::optional<QString> chave = m_escolhida ? std::optional(m_escolhida->chave) : std::nullopt;
    m_itens->marcarEscolhida(chave);
    m_escolha->definir(m_escolhida && !m_escolhida->vazia ? Pagina{comoEscolhida(*m_escolhida)} : Pagina{});
    m_escolha->marcarEscolhida(chave);
    Q_EMIT escolhaChanged();
    // Copies: the handler may choose again, replace itself or delete this list.
    const AoEscolher aoEscolher = m_aoEscolher;
    const std::optional<EntradaDropdown> escolhida = m_escolhida;
    if (aoEscolher)
        aoEscolher(escolhida ? &*escolhida : nullptr);
}

} // namespace dromik

#include "moc_dropdown_busca.cpp"
