/*
 * Makes the four process-wide states, each a separate object built on the first call of its
 * function, all tied to the same session. When that session reports a change of its data, limpar()
 * empties the state and tells the listeners once.
 */
#include "estado_embarque.h"

#include "class/sessao_usuario.h"
#include "servicos.h"

namespace dromik {

EstadoEmbarque::EstadoEmbarque(SessaoUsuario *sessao, QObject *parent)
    : QObject(parent)
{
    if (sessao)
        connect(sessao, &SessaoUsuario::dadosChanged, this, &EstadoEmbarque::limpar);
}

EstadoEmbarque *EstadoEmbarque::doProcesso()
{
    static EstadoEmbarque estado(Servicos::doProcesso().sessao);
    return &estado;
}

EstadoEmbarque *EstadoEmbarque::manualDoProcesso()
{
    static EstadoEmbarque estado(Servicos::doProcesso().sessao);
    return &estado;
}

EstadoEmbarque *EstadoEmbarque::subBlocoDoProcesso()
{
    static EstadoEmbarque estado(Servicos::doProcesso().sessao);
    return &estado;
}

EstadoEmbarque *EstadoEmbarque::ternoDoProcesso()
{
    static EstadoEmbarque estado(Servicos::doProcesso().sessao);
    return &estado;
}

void EstadoEmbarque::limpar()
{
    poroes.clear();
    poroesInfo.clear();
    tiers.clear();
    tiersInfo.clear();
    units.clear();
    unitsItemEmbarque.clear();
    unitsLidas.clear();
    unitsSelecionadas.clear();
    validacaoMascara.reset();
    // Last, so a model that reads the lists on the signal finds them all empty.
    avisar();
}

} // namespace dromik

#include "moc_estado_embarque.cpp"
