#include "notas_da_unit.h"

#include "api/api.h"
#include "api/api_recebimento.h"
#include "utils/carregado.h"
#include "utils/resultado_acao.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<NotasDaUnit> buscarNotasDaUnit(Api *api, QString codigo)
{
    NotasDaUnit busca;
    try {
        const Carregado<QList<Nfxml>> notas = co_await api->recebimento().getNfXmlByCodigoBarra(codigo);
        // A lookup that failed found no invoice either: told as the failure it is, never "NF não encontrada".
        if (notas.falhou())
            busca.erro = textoFalhaAoCarregar();
        busca.notas = notas;
    } catch (const std::exception &e) {
        // A reply of an unexpected shape is shown to the clerk, not thrown past the form.
        busca.erro = u"Exception: "_s + QString::fromUtf8(e.what());
    }
    co_return busca;
}

} // namespace dromik
