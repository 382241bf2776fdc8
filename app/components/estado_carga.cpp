/*
 * Runs a replaceable load and keeps two flags, loading and failed, for whoever watches it. All the
 * ways to start a load meet in executar(), which advances m_geracao, so that a newer run or
 * parar() makes an older run's answer void. carregar() and aguardar() give way to a load under
 * way; the reloads and garantir() take it over.
 */
#include "estado_carga.h"

#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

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
    // Advanced first: the load still out can then no longer set the flags cleared here.
    m_geracao.avancar();
    definir(false, false);
}

QCoro::Task<bool> EstadoCarga::garantir()
{
    if (!m_carregando && !m_falhou)
        co_return true;
    const std::optional<ResultadoAcao> resultado = co_await executar(false);
    co_return resultado && resultado->sucesso;
}

QCoro::Task<std::optional<ResultadoAcao>> EstadoCarga::executar(bool mostrar)
{
    // Must come before `entrega`, which ties this run to the new generation.
    m_geracao.avancar();
    const EntregaAoDono entrega(this, lcAcaoTela, m_nome, m_geracao, u"a newer load took over"_s);
    definir(true, false);
    // Copies in this frame: the load may outlive this object.
    const Carga carga = m_carga;
    UiPort *const ui = m_ui;
    const Desfecho desfecho = m_desfecho;
    // Written by the load; an exception leaves it a failure.
    auto resultado = std::make_shared<ResultadoAcao>(ResultadoAcao::falha(std::nullopt));
    // The lambda holds its own share of the result, so a load that ends after this frame still
    // writes to live memory.
    QCoro::Task<> carregando
        = executarAcao(this, m_nome, [carga, resultado]() -> QCoro::Task<> { *resultado = co_await carga(); });
    // Taken over or stopped: the flags are left alone, since they now belong to whoever advanced
    // the generation.
    if (!co_await entrega(std::move(carregando)))
        co_return ResultadoAcao::ignorado();
    // An ignored result is no success, yet does not count as a failure either.
    definir(false, !resultado->sucesso && !resultado->ignorada);
    if (mostrar && ui)
        mostrarDesfecho(*ui, desfecho, *resultado);
    co_return *resultado;
}

void EstadoCarga::definir(bool carregando, bool falhou)
{
    if (m_carregando == carregando && m_falhou == falhou)
        return;
    m_carregando = carregando;
    // Both flags are set before the one signal, so a listener never sees half a change.
    m_falhou = falhou;
    Q_EMIT mudou();
}

} // namespace dromik

#include "moc_estado_carga.cpp"
