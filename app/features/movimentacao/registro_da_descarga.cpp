/*
 * Posts a loose cargo discharge and hands the steps that follow it to
 * ConclusaoDaOperacao::escrever as functions. The answer to the post decides whether the
 * consignment's registration is added as a further step, and aoRegistrar closes that step. The
 * functions hold copies of the request, the id and the callback, but api is a raw pointer that
 * must outlive them.
 */
#include "registro_da_descarga.h"

#include "api/api.h"
#include "api/api_importacao.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik::desembarque {

QCoro::Task<QString> desembarcar(Api *api, UiPort *ui, DesembarqueImportacao pedido, bool inteira,
                                 std::function<void()> aoRegistrar)
{
    using Passo = ConclusaoDaOperacao::Passo;
    using Seguir = ConclusaoDaOperacao::Seguir;
    const qint64 idRemessa = pedido.idremessaplanner;
    std::function<QList<Passo>(const QString &)> seguintes
        = [api, idRemessa, inteira, aoRegistrar](const QString &resposta) {
              // An empty list means nothing follows the post: a refusal stops here, and so does an
              // "OK" for a partial discharge.
              if (resposta != u"OK"_s || !inteira)
                  return QList<Passo>();
              Passo registro{.nome = u"discharge registration of consignment %1"_s.arg(idRemessa),
                             .executar = [api, idRemessa, aoRegistrar]() -> QCoro::Task<Seguir> {
                                 // Read raw: a refusal's reason may come as an object.
                                 const RespostaHttp registrada
                                     = co_await api->importacao().RegistraDescargaImportacaoBruta(idRemessa);
                                 // Must stay before aoRegistrar: a refusal leaves the step at this
                                 // point, so the callback does not run for a registration that was
                                 // not accepted.
                                 ConclusaoDaOperacao::exigirOk(registrada);
                                 aoRegistrar();
                                 co_return Seguir::sim;
                             }};
              return QList<Passo>{std::move(registro)};
          };
    ConclusaoDaOperacao::Nome operacao = [] {
        return tr3(u"o registro da descarga da remessa"_s, u"el registro de la descarga de la entrega"_s,
                   u"the shipment's discharge registration"_s);
    };
    std::function<QCoro::Task<QString>()> escrita
        = [api, pedido] { return api->importacao().DesembarcarCargaSolta(pedido); };
    QCoro::Task<QString> registro
        = ConclusaoDaOperacao::escrever<QString>(*api, ui, std::move(operacao), {OperacoesEmCurso::remessa(idRemessa)},
                                                 std::move(escrita), std::move(seguintes));
    co_return co_await std::move(registro);
}

} // namespace dromik::desembarque
