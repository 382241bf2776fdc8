#include "estado_carga.h"

#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QCoroSignal>

#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

void FimDaCarga::terminar(bool sucesso)
{
    m_terminada = true;
    m_sucesso = sucesso;
    Q_EMIT terminou();
}

QCoro::Task<bool> FimDaCarga::aguardar(std::shared_ptr<FimDaCarga> fim)
{
    if (!fim->m_terminada)
        co_await qCoro(fim.get(), &FimDaCarga::terminou);
    co_return fim->m_sucesso;
}

EstadoCarga::EstadoCarga(QString nome, Carga carga, UiPort *ui, QObject *parent, Desfecho desfecho)
    : QObject(parent)
    , m_nome(std::move(nome))
    , m_carga(std::move(carga))
    , m_ui(ui)
    , m_desfecho(std::move(desfecho))
{ }

bool EstadoCarga::carregar()
{
    if (m_carregando)
        return false;
    [[maybe_unused]] auto carga = executar(true);
    return true;
}

QCoro::Task<std::optional<ResultadoAcao>> EstadoCarga::aguardar()
{
    if (m_carregando)
        co_return std::nullopt;
    co_return co_await executar(false);
}

void EstadoCarga::recarregar(Carga carga)
{
    m_carga = std::move(carga);
    [[maybe_unused]] auto tarefa = executar(true);
}

QCoro::Task<ResultadoAcao> EstadoCarga::recarregarEAguardar(Carga carga)
{
    m_carga = std::move(carga);
    const std::optional<ResultadoAcao> resultado = co_await executar(true);
    co_return resultado.value_or(ResultadoAcao::ignorado());
}

void EstadoCarga::parar()
{
    m_geracao.avancar();
    definir(false, false);
}

QCoro::Task<bool> EstadoCarga::garantir()
{
    if (!m_carregando && !m_falhou)
        co_return true;
    // Starting it again would run the same request twice, and its answer would land twice.
    if (m_carregando)
        co_return co_await FimDaCarga::aguardar(m_fim);
    const std::optional<ResultadoAcao> resultado = co_await executar(false);
    co_return resultado && resultado->sucesso;
}

QCoro::Task<std::optional<ResultadoAcao>> EstadoCarga::executar(bool mostrar)
{
    m_geracao.avancar();
    const EntregaAoDono entrega(this, lcAcaoTela, m_nome, m_geracao, u"a newer load took over"_s);
    // Kept by this frame: those waiting for this run are woken however it ends, even once this object is gone.
    const auto fim = std::make_shared<FimDaCarga>();
    m_fim = fim;
    definir(true, false);
    // Copies in this frame: the load may outlive this object.
    const Carga carga = m_carga;
    UiPort *const ui = m_ui;
    const Desfecho desfecho = m_desfecho;
    // Written by the load; an exception leaves it a failure.
    auto resultado = std::make_shared<ResultadoAcao>(ResultadoAcao::falha(std::nullopt));
    QCoro::Task<> carregando
        = executarAcao(this, m_nome, [carga, resultado]() -> QCoro::Task<> { *resultado = co_await carga(); });
    if (!co_await entrega(std::move(carregando))) {
        fim->terminar(false);
        co_return ResultadoAcao::ignorado();
    }
    definir(false, !resultado->sucesso && !resultado->ignorada);
    if (mostrar && ui)
        mostrarDesfecho(*ui, desfecho, *resultado);
    // Last: a step woken here may end the owner.
    fim->terminar(resultado->sucesso);
    co_return *resultado;
}

void EstadoCarga::definir(bool carregando, bool falhou)
{
    if (m_carregando == carregando && m_falhou == falhou)
        return;
    m_carregando = carregando;
    m_falhou = falhou;
    Q_EMIT mudou();
}

} // namespace dromik

#include "moc_estado_carga.cpp"
