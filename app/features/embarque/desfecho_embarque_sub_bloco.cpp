/*
 * Turns the server's reply to a loading by bay into what the screen acts on. carregou gives just
 * the yes or no, daResposta the whole outcome; they apply the same success tests and must be
 * changed together.
 */
#include "desfecho_embarque_sub_bloco.h"

using namespace Qt::StringLiterals;

namespace dromik::embarque {

namespace {

QList<QPointer<ParSubVao>> guardados(const QList<ParSubVao *> &pares)
{
    // Weak pointers: a pair deleted before its reload reads as null instead of dangling.
    return {pares.cbegin(), pares.cend()};
}

} // namespace

bool DesfechoEmbarqueSubBloco::carregou(const QString &resposta, bool multiSubVao)
{
    return multiSubVao ? ResultadoEmbarqueSubVao::fromResposta(resposta).has_value() : resposta == "OK"_L1;
}

DesfechoEmbarqueSubBloco DesfechoEmbarqueSubBloco::daResposta(const QString &resposta, bool multiSubVao,
                                                              const ParesSubVao &pares)
{
    DesfechoEmbarqueSubBloco desfecho;
    if (!multiSubVao) {
        desfecho.sucesso = resposta == "OK"_L1;
        return desfecho;
    }
    // The success form is tried first; a reply that does not parse as one is taken for a refusal.
    if (auto resultado = ResultadoEmbarqueSubVao::fromResposta(resposta)) {
        desfecho.sucesso = true;
        desfecho.subvaosEmbarcados = std::move(resultado->subvaos);
        // Every pair with a bay: the loading changed their occupancy.
        desfecho.paresParaRecarregar = guardados(pares.paresComVao());
        return desfecho;
    }
    desfecho.erro = ErroEmbarque::fromResposta(resposta);
    // Other refusals leave the list empty, so nothing is reloaded.
    if (desfecho.erro->isSubVaoOcupado())
        desfecho.paresParaRecarregar = guardados(pares.paresComVao());
    return desfecho;
}

} // namespace dromik::embarque
