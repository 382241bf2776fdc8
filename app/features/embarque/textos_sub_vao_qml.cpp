/*
 * Gives QML the sub-bay help, turning Nenhuma into an empty optional before the shared text is
 * picked.
 */
#include "textos_sub_vao_qml.h"

#include "textos_sub_vao.h"

namespace dromik::embarque {

QString TextosSubVao::ajuda(Situacao situacao, const QString &nomeSubVao, const QString &remessa) const
{
    const auto escolhida = situacao == Nenhuma ? std::nullopt : std::optional(static_cast<SituacaoSubVao>(situacao));
    return texto::ajudaModoSubVao(escolhida, nomeSubVao, remessa);
}

} // namespace dromik::embarque
