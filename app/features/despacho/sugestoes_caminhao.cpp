#include "sugestoes_caminhao.h"

#include "vista_despacho.h"

namespace dromik {

void SugestoesCaminhao::setCaminhoes(const QStringList &caminhoes)
{
    if (m_caminhoes == caminhoes)
        return;
    m_caminhoes = caminhoes;
    Q_EMIT changed();
}

void SugestoesCaminhao::setTexto(const QString &texto)
{
    if (m_texto == texto)
        return;
    m_texto = texto;
    Q_EMIT changed();
}

QStringList SugestoesCaminhao::sugestoes() const
{
    return sugestoesDeCaminhao(m_caminhoes, m_texto);
}

} // namespace dromik
