// Registry read service: storage lots.
#include "api.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<QList<Lote>> Api::CarregarLotes()
{
    Requisicao req = requisicao("GET", wmsCadastroRead(), u"/api/Lote/GetTodos"_s);
    co_return co_await listaOuVazia<Lote>(std::move(req));
}

QCoro::Task<QList<Lote>> Api::getLoteById(qint64 idLote)
{
    Requisicao req
        = requisicao("GET", wmsCadastroRead(), u"/api/Lote/GetById"_s, {{u"idLote"_s, QString::number(idLote)}});
    co_return co_await listaOuVazia<Lote>(std::move(req));
}

} // namespace dromik
