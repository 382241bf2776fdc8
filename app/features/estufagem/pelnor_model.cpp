#include "pelnor_model.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "class/sessao_usuario.h"
#include "localization/tr3.h"
#include "servicos.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

PelnorModel::PelnorModel(QObject *parent)
    : PelnorModel(Servicos::doProcesso(), parent)
{ }

PelnorModel::PelnorModel(const Servicos &servicos, QObject *parent)
    : LiberacaoDeUnits(servicos, parent)
{ }

LiberarEstufagem PelnorModel::requisicao() const
{
    return LiberarEstufagem{.idlocalestufagem = 1,
                            .idLote = 0,
                            .codigosbarraunits = units(),
                            .usuario = m_sessao ? m_sessao->dados().usuario.username : QString()};
}

QCoro::Task<QString> PelnorModel::enviar(LiberarEstufagem request)
{
    const QPointer<Api> api = m_api;
    if (!api)
        throw std::runtime_error("no REST client");
    co_return co_await api->estufagem().DromikEmbarqueLiberarEstufagem(std::move(request));
}

QString PelnorModel::textoSucesso() const
{
    return tr3(u"Retirada Pelnor feita com sucesso"_s, u"Retiro Pelnor realizado con éxito"_s,
               u"Pelnor withdrawal successfully completed"_s);
}

} // namespace dromik

#include "moc_pelnor_model.cpp"
