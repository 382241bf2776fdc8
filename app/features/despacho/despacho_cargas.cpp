#include "despacho_cargas.h"

#include "utils/logging.h"
#include "utils/nome_do_tipo.h"

using namespace Qt::StringLiterals;

namespace dromik {

CargasDespacho::CargasDespacho(QObject *parent)
    : QObject(parent)
    , m_cargas(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{ }

FalhaApiDespacho CargasDespacho::falhaDe(const std::exception_ptr &erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const FalhaApiDespacho &falha) {
        qCInfo(lcDespacho).noquote() << u"Falha: "_s + nomeDoTipo(falha);
        return falha;
    } catch (const std::exception &outro) {
        qCInfo(lcDespacho).noquote() << u"Falha: "_s + nomeDoTipo(outro);
    } catch (...) {
        qCInfo(lcDespacho).noquote() << u"Falha: desconhecida"_s;
    }
    return FalhaApiDespacho();
}

} // namespace dromik
