/*
 * Registers the gate time of a trip's invoices one request after the other and collects the
 * refusals no screen is left to show. registrarPorNota packs the whole run into a lambda that
 * holds copies of its arguments and hands it to executarDesprendida, so nothing in the run refers
 * to the caller's frame. Inside, the run waits for its turn on the trip before it sends anything,
 * then skips each invoice found in the shared set `feitas` or for which jaPassou sees a time.
 */
#include "registro_por_nota.h"

#include "api/api.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "gate_regras.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"

using namespace Qt::StringLiterals;

namespace dromik::gate {

bool jaPassou(const Nfxml &nf, bool entrada)
{
    // Blanks alone count as no time, so an invoice holding only spaces is still registered.
    return !(entrada ? nf.dtentradaportaria : nf.dtsaidaportaria).trimmed().isEmpty();
}

QCoro::Task<> registrarPorNota(Api *api, UiPort *ui, QPointer<QObject> tela, std::function<IsoDateTime()> relogio,
                               QList<Nfxml> nfs, bool entrada, std::shared_ptr<QSet<qint64>> feitas)
{
    std::function<QCoro::Task<>()> porNota = [api, ui, tela, relogio, nfs, entrada, feitas]() -> QCoro::Task<> {
        // An empty list gives trip 0 here; the loop below then has nothing to send.
        const qint64 idViagem = nfs.isEmpty() ? 0 : nfs.constFirst().idviagem;
        const QList<OperacoesEmCurso::Registro> registros{OperacoesEmCurso::viagem(idViagem)};
        QCoro::Task<std::shared_ptr<OperacoesEmCurso::Marca>> vez = OperacoesEmCurso::doCliente(*api).aVez(
            registros, entrada ? u"gate in by invoice"_s : u"gate out by invoice"_s);
        // Held until the coroutine ends: letting go of the mark earlier would let a second run
        // start among these invoices.
        const auto emCurso = co_await std::move(vez);
        QList<ConclusaoDaOperacao::Falha> falhas;
        for (const Nfxml &nf : nfs) {
            // Checked after the wait for the turn, so invoices an earlier run added to the same
            // `feitas` meanwhile are not sent again.
            if (feitas->contains(nf.id) || jaPassou(nf, entrada))
                continue;
            // Read anew for each invoice: the later ones carry the moment of their own request,
            // not the start of the run.
            const QString agora = relogio().toIsoString();
            const QString resposta = co_await respostaDe(
                entrada ? api->viagem().RegistrarDataEntradaPortariaNfxml(agora, nf.placaValida(), nf.idviagem)
                        : api->viagem().RegistrarDataSaidaPortariaNfxml(agora, nf.placaValida(), nf.idviagem));
            // Only the exact text "OK" counts as through. After any other answer the invoice stays
            // out of `feitas`, so a later run with the same set tries it again.
            if (resposta == u"OK")
                feitas->insert(nf.id);
            else if (tela && ui)
                ui->alertar(tituloErro(), resposta); // not waited for: the next invoice goes on
            else
                falhas.append({nf.placaValida(), resposta});
        }
        ConclusaoDaOperacao::avisarFalhas(ui,
                                          entrada ? tr3(u"o gate in"_s, u"el gate in"_s, u"the gate in"_s)
                                                  : tr3(u"o gate out"_s, u"el gate out"_s, u"the gate out"_s),
                                          falhas);
    };
    QCoro::Task<> desprendida = executarDesprendida(std::move(porNota));
    co_await std::move(desprendida);
}

} // namespace dromik::gate
