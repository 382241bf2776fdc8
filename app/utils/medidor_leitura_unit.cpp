#include "medidor_leitura_unit.h"

#include "unit_code.h"

#include <chrono>

namespace dromik {

MedidorLeituraUnit::MedidorLeituraUnit(Relogio relogio)
    : m_relogio(std::move(relogio))
{ }

MedidorLeituraUnit::Relogio MedidorLeituraUnit::relogioMonotonico()
{
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

void MedidorLeituraUnit::registrarTexto(const QString &texto)
{
    if (texto.isEmpty()) {
        fecharLeitura();
        return;
    }
    if (m_texto.isEmpty())
        m_inicio = m_relogio();
    m_texto = texto;
}

void MedidorLeituraUnit::fecharLeitura()
{
    const std::optional<QString> codigo = normalizarCodigoUnit(m_texto);
    if (m_inicio && codigo)
        m_duracoes[*codigo].push_back(m_relogio() - *m_inicio);
    m_inicio.reset();
    m_texto.clear();
}

bool MedidorLeituraUnit::foiDigitada(const QString &codigo, qint64 limiteMs)
{
    const auto lista = m_duracoes.find(codigo);
    if (lista == m_duracoes.end() || lista->empty())
        return true;
    const qint64 duracao = lista->front();
    lista->pop_front();
    if (lista->empty())
        m_duracoes.erase(lista);
    // A clock that went backwards proves nothing about speed: such a read counts as typed.
    return duracao < 0 || duracao >= limiteMs;
}

} // namespace dromik
