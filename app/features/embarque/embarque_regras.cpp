/*
 * Decides with plain functions, without requests or stored state, what a load sends and how its
 * checks and refusals read. A confirmation first compares the planner's record with the item, then
 * gathers the codes to send, and passes a refusal through the concurrency functions.
 */
#include "embarque_regras.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

QStringList codigosParaEmbarcar(const QStringList &contadas, const QList<Unit> &unitsDoItem)
{
    QSet<QString> doServidor;
    for (const Unit &unit : unitsDoItem)
        doServidor.insert(unit.codigobarra);
    QStringList codigos;
    // Counted A, B and C, with the server listing B as EMBARCADA and D as not loaded, give A, C
    // and D.
    for (const QString &codigo : contadas)
        if (!doServidor.contains(codigo))
            codigos << codigo;
    for (const Unit &unit : unitsDoItem)
        if (unit.status != "EMBARCADA"_L1)
            codigos << unit.codigobarra;
    return codigos;
}

EstadoNoPlanejador conferirPlanejador(const QList<SeqPlanner> &planejador, const ItemEmbarque &item)
{
    if (planejador.isEmpty())
        return EstadoNoPlanejador::Desativada;
    // The first record alone is compared; further ones are ignored.
    const SeqPlanner &seq = planejador.first();
    if (seq.sequencia != item.sequencia || seq.sequenciarows * seq.units != item.quantidade)
        return EstadoNoPlanejador::Modificada;
    return EstadoNoPlanejador::Confere;
}

bool ehConcorrencia(const QString &resposta)
{
    return resposta.contains(u"Concorrência"_s);
}

QString textoDeConcorrencia(const QString &resposta)
{
    if (!ehConcorrencia(resposta))
        return {};
    // "Concorrência: lida por outro: 12" gives "lida por outro".
    const QStringList partes = resposta.split(u": "_s);
    // Without a separator there is no second piece: the clerk sees the reply as it came.
    return partes.size() > 1 ? partes.at(1) : resposta;
}

QString textoTerno(const PoraoInfo &porao)
{
    // With one part empty, joining them yields the other alone, or an empty text when both are.
    if (porao.descricaoterno.isEmpty() || porao.siglaterno.isEmpty())
        return porao.descricaoterno + porao.siglaterno;
    return porao.descricaoterno + u" - "_s + porao.siglaterno;
}

} // namespace dromik::embarque
