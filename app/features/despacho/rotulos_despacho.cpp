/*
 * Turns dispatch enums and failures into screen text, choosing the language at the moment of the
 * call, so a text already fetched does not follow a later language change.
 */
#include "rotulos_despacho.h"

#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik {

QString rotuloTipoCaminhao(TipoCaminhao tipo)
{
    switch (tipo) {
    case TipoCaminhao::portTruck:
        return u"Port truck"_s;
    case TipoCaminhao::externo:
        return tr3(u"Externo"_s, u"Externo"_s, u"External"_s);
    case TipoCaminhao::semTipo:
        // A truck without a kind leaves the switch for the empty text below.
        break;
    }
    return {};
}

QString rotuloEstadoDespacho(EstadoDespacho estado)
{
    switch (estado) {
    case EstadoDespacho::enTransito:
        return tr3(u"Em trânsito"_s, u"En tránsito"_s, u"In transit"_s);
    case EstadoDespacho::embarcado:
        return tr3(u"Embarcado"_s, u"Embarcado"_s, u"Shipped"_s);
    case EstadoDespacho::estornado:
        return tr3(u"Estornado"_s, u"Reintegrado"_s, u"Reversed"_s);
    }
    return {};
}

QString textoFalhaDespacho()
{
    return tr3(u"Não foi possível concluir. Tente de novo."_s, u"No fue posible completar. Intente de nuevo."_s,
               u"Could not complete. Try again."_s);
}

QString textoDaFalha(const FalhaApiDespacho &falha)
{
    // The fallback applies when there is no message at all; one that is present but empty is given
    // as it is.
    return falha.mensagem().value_or(textoFalhaDespacho());
}

} // namespace dromik
