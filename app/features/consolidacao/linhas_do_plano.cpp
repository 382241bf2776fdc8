/*
 * Sets up a drop-down that picks delivery lines of the consolidation plan. Each load asks the API
 * for the lines and filters them here by the search text, and entradaLinhaDoPlano turns a line
 * into what the card displays. A line that is chosen goes to the screen's callback.
 */
#include "linhas_do_plano.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The search text is a by-value parameter, so the coroutine keeps its own copy across the wait and
// the filter can refer to it afterwards.
QCoro::Task<QList<BookingConsolidado>> carregarLinhas(Api *api, QString busca)
{
    QList<BookingConsolidado> linhas = co_await soALista(api->estufagem().GetBookingConsolidados());
    linhas.removeIf([&busca](const BookingConsolidado &l) { return !linhaDoPlanoNaBusca(l, busca); });
    co_return linhas;
}

} // namespace

void configurarLinhasDoPlano(DropdownDe<BookingConsolidado> &linhas, Api &api,
                             std::function<void(const BookingConsolidado &)> aoEscolher)
{
    linhas.setDescricao(&entradaLinhaDoPlano);
    // Only the address of the Api is kept, so it must outlive the drop-down's loader. The second
    // argument is ignored: the filtered list is returned whole.
    linhas.setCarregador([api = &api](QString busca, qsizetype) { return carregarLinhas(api, std::move(busca)); });
    linhas.setAoEscolher([aoEscolher = std::move(aoEscolher)](const std::optional<BookingConsolidado> &linha) {
        if (linha)
            aoEscolher(*linha);
    });
}

bool linhaDoPlanoNaBusca(const BookingConsolidado &linha, const QString &busca)
{
    return QString::number(linha.id).contains(busca) || linha.booking.contains(busca, Qt::CaseInsensitive)
        || linha.cliente.contains(busca, Qt::CaseInsensitive);
}

QString textoSelecioneBooking()
{
    return tr3(u"Selecione um booking"_s, u"Seleccione una reserva"_s, u"Select a booking"_s);
}

EntradaDropdown entradaLinhaDoPlano(const BookingConsolidado &l)
{
    EntradaDropdown e;
    e.chave = QString::number(l.id);
    e.titulo = l.booking;
    e.subtitulo = l.cliente + u" - "_s + l.produto;
    // With qtContainer 10, tamanhoCntr "40", tipoCntr "HC" and qtdcontainerlido 3, the containers
    // text reads "10x 40'HC (3/10)". An absent priority becomes an empty string, so the key is
    // still there.
    e.extras = {
        {u"prioridade"_s, l.prioridade ? QString::number(*l.prioridade) : QString()},
        {u"subvao"_s, l.subvao},
        {u"vao"_s, l.vao},
        {u"containers"_s,
         QString::number(l.qtContainer) + u"x "_s + l.tamanhoCntr + u'\'' + l.tipoCntr + u" ("_s
             + QString::number(l.qtdcontainerlido) + u'/' + QString::number(l.qtContainer) + u')'},
        {u"unidades"_s, u"# "_s + QString::number(l.qtUnitPorContainer) + u" Units"_s},
        {u"lote"_s, u"Lt: "_s + l.lote},
        {u"entrega"_s, u"Ent: "_s + l.entrega},
        {u"saldo"_s, u"Saldo: "_s + QString::number(l.saldo)},
        {u"cliente"_s, l.cliente},
        {u"produto"_s, l.produto},
        {u"navio"_s, l.nomenavio + u" ("_s + l.portodestino + u')'},
    };
    return e;
}

bool mesmaLinha(const std::optional<BookingConsolidado> &a, const std::optional<BookingConsolidado> &b)
{
    // Two empty choices count as the same, one empty and one filled as different; past this point
    // both can be dereferenced.
    if (!a || !b)
        return !a && !b;
    return a->id == b->id && a->idSubVao == b->idSubVao;
}

} // namespace dromik
