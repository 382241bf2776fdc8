#include "registro_por_nota.h"

#include "api/api.h"
#include "api/api_viagem.h"
#include "components/ui_port.h"
#include "gate_regras.h"
#include "utils/acao_tela.h"

using namespace Qt::StringLiterals;

namespace dromik::gate {

QCoro::Task<> registrarPorNota(Api *api, UiPort *ui, std::function<IsoDateTime()> relogio, QList<Nfxml> nfs,
                               bool entrada, std::shared_ptr<QSet<qint64>> feitas)
{
    co_await executarDesprendida([api, ui, relogio, nfs, entrada, feitas]() -> QCoro::Task<> {
        for (const Nfxml &nf : nfs) {
            if (feitas->contains(nf.id))
                continue;
            const QString agora = relogio().toIsoString();
            const QString resposta = co_await respostaDe(
                entrada ? api->viagem().RegistrarDataEntradaPortariaNfxml(agora, nf.placaValida(), nf.idviagem)
                        : api->viagem().RegistrarDataSaidaPortariaNfxml(agora, nf.placaValida(), nf.idviagem));
            if (resposta == u"OK")
                feitas->insert(nf.id);
            else if (ui)
                ui->alertar(tituloErro(), resposta); // not waited for: the next invoice goes on
        }
    });
}

} // namespace dromik::gate
