/*
 * Loads and holds the list of workers in use. getListaMaoDeObraUso hands lerLista to the
 * EstadoCarga, which carries the loading and failure state, while lerLista replaces the list and
 * emits changed only on success.
 */
#include "mao_de_obra_em_uso.h"

#include "api/api.h"
#include "api/api_relatorios.h"
#include "components/carga_e_envio/estado_carga.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/resultado_acao.h"

using namespace Qt::StringLiterals;

namespace dromik {

MaoDeObraEmUso::MaoDeObraEmUso(Api &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_carga(new EstadoCarga(u"workers in use"_s, {}, nullptr, this))
{ }

MaoDeObraEmUso::~MaoDeObraEmUso() = default;

QCoro::Task<> MaoDeObraEmUso::getListaMaoDeObraUso()
{
    EstadoCarga::Carga carga = [this] { return lerLista(); };
    QCoro::Task<ResultadoAcao> recarga = m_carga->recarregarEAguardar(std::move(carga));
    co_await std::move(recarga);
}

QCoro::Task<ResultadoAcao> MaoDeObraEmUso::lerLista()
{
    const GuardaResposta guarda(this, &m_sessao);
    Carregado<QList<ColaboradorMaoDeObra>> lista = co_await m_api.relatorios().listaMaoDeObra();
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    // Returning before m_emUso is touched keeps the previous list after a failed load.
    if (lista.falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    m_emUso = std::move(lista);
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

void MaoDeObraEmUso::limpar()
{
    m_emUso.clear();
    Q_EMIT changed();
}

void MaoDeObraEmUso::reiniciar()
{
    // Session first, then the load, then the list: an answer arriving late can't refill what
    // limpar empties.
    m_sessao.avancar();
    m_carga->parar();
    limpar();
}

} // namespace dromik

#include "moc_mao_de_obra_em_uso.cpp"
