#include "acao_ocupada.h"

#include "acao_tela.h"

namespace dromik {

AcaoOcupada::AcaoOcupada(QObject *parent)
    : QObject(parent)
{ }

bool AcaoOcupada::executar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar)
{
    if (m_ocupada)
        return false;
    [[maybe_unused]] auto acao = aguardar(std::move(nome), std::move(tarefa), std::move(aoFalhar));
    return true;
}

QCoro::Task<bool> AcaoOcupada::aguardar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar)
{
    if (m_ocupada)
        co_return false;
    setOcupada(true);
    // Cleared only while this object lives: executarAcao runs its end step only then. In a local: g++ 12
    // mishandles temporaries inside a co_await expression.
    std::function<void()> fim = [this] { setOcupada(false); };
    co_await executarAcao(this, std::move(nome), std::move(tarefa), std::move(fim), std::move(aoFalhar));
    co_return true;
}

void AcaoOcupada::setOcupada(bool ocupada)
{
    if (m_ocupada == ocupada)
        return;
    m_ocupada = ocupada;
    Q_EMIT ocupadaChanged();
}

} // namespace dromik

#include "moc_acao_ocupada.cpp"
