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

MedidorLeituraUnit::Momento MedidorLeituraUnit::momento(std::optional<qint64> momentoDaTecla) const
{
    return momentoDaTecla ? Momento{*momentoDaTecla, true} : Momento{m_relogio(), false};
}

void MedidorLeituraUnit::registrarTexto(const QString &texto, std::optional<qint64> momentoDaTecla)
{
    if (texto.isEmpty()) {
        fecharLeitura(momento(momentoDaTecla));
        return;
    }
    if (m_texto.isEmpty())
        m_inicio = momento(momentoDaTecla);
    m_texto = texto;
}

void MedidorLeituraUnit::fecharLeitura(Momento fim)
{
    const std::optional<QString> codigo = normalizarCodigoUnit(m_texto);
    // Two clocks do not measure one span: such a reading has no duration, and counts as typed.
    if (m_inicio && codigo)
        m_duracoes[*codigo].push_back(m_inicio->daTecla == fim.daTecla ? fim.ms - m_inicio->ms : -1);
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
