#include "registro_da_descarga.h"

#include "api/api.h"
#include "api/api_importacao.h"
#include "components/conclusao_da_operacao.h"
#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik::desembarque {

QCoro::Task<> registrarDescarga(Api *api, UiPort *ui, qint64 idRemessa, std::function<void()> aoRegistrar)
{
    using Seguir = ConclusaoDaOperacao::Seguir;
    ConclusaoDaOperacao::Passo registro{.nome = u"discharge registration of consignment %1"_s.arg(idRemessa),
                                        .executar = [api, idRemessa, aoRegistrar]() -> QCoro::Task<Seguir> {
                                            const QString resposta
                                                = co_await api->importacao().RegistraDescargaImportacao(idRemessa);
                                            ConclusaoDaOperacao::exigirOk(resposta);
                                            aoRegistrar();
                                            co_return Seguir::sim;
                                        }};
    co_await ConclusaoDaOperacao::executar(api, ui,
                                           [] {
                                               return tr3(u"o registro da descarga da remessa"_s,
                                                          u"el registro de la descarga de la entrega"_s,
                                                          u"the shipment's discharge registration"_s);
                                           },
                                           {std::move(registro)});
}

} // namespace dromik::desembarque
