/*
 * Lets the loads overlap by making their counter a counted one, and logs failures under the
 * dispatch category.
 */
#include "despacho_cargas.h"

#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

CargasDespacho::CargasDespacho(QObject *parent)
    : QObject(parent)
    , m_cargas(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{ }

FalhaApiDespacho CargasDespacho::falhaDe(const std::exception_ptr &erro)
{
    return FalhaApiDespacho::de(erro, &lcDespacho);
}

} // namespace dromik
