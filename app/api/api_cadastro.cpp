#include "api_cadastro.h"

#include "api.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<QList<Lote>> ApiCadastro::CarregarLotes()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetTodos"_s);
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

QCoro::Task<QList<Lote>> ApiCadastro::getLoteById(qint64 idLote)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetById"_s,
                                      {{u"idLote"_s, QString::number(idLote)}});
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

} // namespace dromik
