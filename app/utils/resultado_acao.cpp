/*
 * Turns a caught exception into the failure a screen reports, logging it on the way, and holds the
 * general texts for failures that bring none from the server.
 */
#include "resultado_acao.h"

#include "Interfaces/falha_api.h"
#include "localization/tr3.h"
#include "utils/carregado.h"
#include "utils/nome_do_tipo.h"

using namespace Qt::StringLiterals;

namespace dromik {

ResultadoAcao ResultadoAcao::falhaDe(const std::exception_ptr &erro, CategoriaDeLog categoria)
{
    // Rethrowing brings back the type behind the pointer. The first handler that matches wins, so
    // the specific types must stay ahead of std::exception.
    try {
        std::rethrow_exception(erro);
    } catch (const FalhaApi &e) {
        qCWarning(categoria).noquote() << u"Falha: "_s + e.toString();
        return falha(e.mensagem());
    } catch (const FalhaDeCarga &e) {
        qCWarning(categoria).noquote() << u"Falha: "_s + QString::fromUtf8(e.what());
        return falha(textoFalhaAoCarregar());
    } catch (const std::exception &e) {
        qCWarning(categoria).noquote() << u"Falha: "_s + nomeDoTipo(e) + u": "_s + QString::fromUtf8(e.what());
    } catch (...) {
        qCWarning(categoria) << "Falha: unknown error";
    }
    // Reached from the last two handlers, which only log: the result carries no text.
    return falha(std::nullopt);
}

QString textoFalhaGeral()
{
    return tr3(u"Não foi possível concluir. Tente de novo."_s, u"No se pudo completar. Inténtelo de nuevo."_s,
               u"Could not complete. Try again."_s);
}

QString textoFalhaAoCarregar()
{
    return tr3(u"Falha ao carregar os dados."_s, u"Error al cargar los datos."_s, u"Failed to load the data."_s);
}

} // namespace dromik
