/*
 * Ties the kept states to the session: each dadosChanged empties the map first, so listeners of
 * limpos find it empty.
 */
#include "estados_de_tela.h"

#include "class/sessao_usuario.h"

namespace dromik {

EstadosDeTela::EstadosDeTela(SessaoUsuario *sessao, QObject *parent)
    : QObject(parent)
{
    if (sessao)
        connect(sessao, &SessaoUsuario::dadosChanged, this, &EstadosDeTela::limpar);
}

void EstadosDeTela::limpar()
{
    m_estados.clear();
    Q_EMIT limpos();
}

} // namespace dromik

#include "moc_estados_de_tela.cpp"
