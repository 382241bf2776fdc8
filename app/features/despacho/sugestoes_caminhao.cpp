/*
 * Holds the truck list and the typed text, with one signal for both, and works the suggestions out
 * at each read, so no stored result can go stale.
 */
#include "sugestoes_caminhao.h"

#include "utils/propriedade.h"
#include "vista_despacho.h"

namespace dromik {

void SugestoesCaminhao::setCaminhoes(const QStringList &caminhoes)
{
    definirPropriedade(this, m_caminhoes, caminhoes, &SugestoesCaminhao::changed);
}

void SugestoesCaminhao::setTexto(const QString &texto)
{
    definirPropriedade(this, m_texto, texto, &SugestoesCaminhao::changed);
}

QStringList SugestoesCaminhao::sugestoes() const
{
    return sugestoesDeCaminhao(m_caminhoes, m_texto);
}

} // namespace dromik
