#pragma once

#include "Interfaces/devolucao.h"
#include "Interfaces/estorno.h"
#include "Interfaces/movimentacao.h"
#include "Interfaces/recebimento_sub_bloco.h"
#include "http_client.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace dromik {

class Api;

// The sub-bay receiving controller (DromikRecebimentoSubBloco): receiving into sub-bays, reversals and
// returns from them, and transfers of units between them. Made and owned by Api (Api::recebimentoSubBloco()).
// The callers count "OK" as done and show any other text.
class ApiRecebimentoSubBloco
{
public:
    explicit ApiRecebimentoSubBloco(Api &api)
        : m_api(api)
    { }

    // A whole invoice into a sub-bay.
    [[nodiscard]] QCoro::Task<QString> ReceberNota(RecebimentoSubBloco recebimento);
    // One unit into a sub-bay.
    [[nodiscard]] QCoro::Task<QString> ColetarRecebimentoUnitario(RecebimentoUnitarioDTO recebimento);
    [[nodiscard]] QCoro::Task<QString> putEstornoUnitario(EstornoUnitario estorno);
    // Return of units against a manual invoice; the bar codes travel as a JSON array.
    [[nodiscard]] QCoro::Task<QString> putDevolucaoSubBloco(qint64 idNotaFiscal, QString observacao, QString usuario,
                                                            QStringList units);
    [[nodiscard]] QCoro::Task<QString> putDevolucaoSubblocoSequencia(DevolucaoSubBlocoSequencia devolucao);
    // Return of a quantity; not putDevolucaoSubBloco.
    [[nodiscard]] QCoro::Task<QString> putDevolucaoSubbloco(DromikDevolucaoQuantidadeSubBlocoModel devolucao);
    // Collection of a sub-bay's leftover.
    [[nodiscard]] QCoro::Task<QString> putColetaSobraSubBloco(DevolucaoColetaSubBloco coleta);
    // Every unit of a sub-bay, one unit, or the units of one invoice, to another sub-bay.
    [[nodiscard]] QCoro::Task<QString> TransferirUnits(request::MovimentacaoSubBloco movimentacao);
    [[nodiscard]] QCoro::Task<QString> TransferirUnit(request::MovimentacaoSubBloco movimentacao);
    [[nodiscard]] QCoro::Task<QString> TransferirNF(request::MovimentacaoSubBloco movimentacao);

private:
    // The unit receiving and reversal: the reply's readable form, an error body that must be text, the
    // failure's message without a reply.
    [[nodiscard]] QCoro::Task<QString> formaTextoOuTextoDoErro(Requisicao requisicao) const;

    Api &m_api;
};

} // namespace dromik
