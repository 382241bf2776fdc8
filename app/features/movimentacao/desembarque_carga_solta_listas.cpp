#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_embarque.h"
#include "api/api_importacao.h"
#include "components/carga_e_envio/carregador_api.h"
#include "desembarque_carga_solta_model.h"
#include "utils/acao_tela.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The drop-downs of the import discharge screen: what each lists, how an entry reads and what a choice runs.

namespace dromik {

namespace {

// The planner's lists page: the page holding this offset, counted from 1. The lists here never ask past
// the first.
qint64 paginaDoInicio(qsizetype inicio)
{
    return inicio / DesembarqueCargaSoltaModel::tamanhoPagina + 1;
}

template<class R> void ordenarPorId(QList<R> &lista)
{
    std::ranges::stable_sort(lista, {}, &R::id);
}

QCoro::Task<QList<ViagemOperacaoSimplificada>> viagens(Api *api, QString busca, qsizetype inicio)
{
    QList<ViagemOperacaoSimplificada> lista = co_await soALista(api->importacao().CadastroViagemImportacaoGetLazyLoad(
        busca, paginaDoInicio(inicio), DesembarqueCargaSoltaModel::tamanhoPagina));
    ordenarPorId(lista);
    co_return lista;
}

QCoro::Task<QList<RemessaImportacao>> remessas(Api *api, qint64 idViagem, QString busca, qsizetype inicio)
{
    co_return co_await soALista(api->importacao().CadastroRemessaImportacaoGetByFiltro(
        idViagem, busca, DesembarqueCargaSoltaModel::tamanhoPagina, paginaDoInicio(inicio)));
}

// The truck plate alone is searched, in capitals; the trailer's is not.
QCoro::Task<QList<PlacasSemirreboqueEmbarque>> placas(Api *api, QString busca)
{
    QList<PlacasSemirreboqueEmbarque> lista = co_await soALista(api->embarque().GetPlacasSemirreboqueByData());
    const QString procurada = busca.toUpper();
    if (!procurada.isEmpty())
        lista.removeIf([&procurada](const PlacasSemirreboqueEmbarque &placa) {
            return !placa.placaveiculo.toUpper().contains(procurada);
        });
    ordenarPorId(lista);
    co_return lista;
}

// The local filter searches the record's whole text form.
template<class R> EntradaDropdown entrada(const R &registro, QString titulo, QString subtitulo = {})
{
    EntradaDropdown e;
    e.chave = registro.toJson(); // the same choice when every field is the same
    e.titulo = std::move(titulo);
    e.subtitulo = std::move(subtitulo);
    e.vazia = registro.id == 0;
    e.textoFiltro = registro.toString();
    return e;
}

EntradaDropdown entradaViagem(const ViagemOperacaoSimplificada &viagem)
{
    return entrada(viagem, viagem.descricaonavio + u" - "_s + viagem.ibvoyage, u"Voyage: "_s + viagem.numero);
}

// Marked when its discharge is already registered: the screen draws it green, the others yellow.
EntradaDropdown entradaRemessa(const RemessaImportacao &remessa)
{
    EntradaDropdown e = entrada(remessa, remessa.remessa + u" - "_s + remessa.bl);
    e.destacada = remessa.descargaimportacao == u"S";
    return e;
}

// The same plates by their schedule's id; no local filter, so no filter text.
EntradaDropdown entradaPlaca(const PlacasSemirreboqueEmbarque &placa)
{
    EntradaDropdown e;
    e.chave = QString::number(placa.id);
    e.titulo = placa.placaveiculo + u" - "_s + placa.placacarreta;
    e.vazia = placa.id == 0;
    return e;
}

} // namespace

void DesembarqueCargaSoltaModel::ligarDropdowns()
{
    Api *const api = &m_api;

    m_viagens.setDescricao(&entradaViagem);
    m_viagens.setCarregador([api](QString busca, qsizetype inicio) { return viagens(api, std::move(busca), inicio); });
    m_viagens.setAoEscolher(
        [this](const std::optional<ViagemOperacaoSimplificada> &viagem) { setSelectedEmbarque(viagem); });

    m_remessas.setDescricao(&entradaRemessa);
    m_remessas.setCarregador([this, api](QString busca, qsizetype inicio) -> QCoro::Task<QList<RemessaImportacao>> {
        if (!m_selectedEmbarque)
            return listaPronta(QList<RemessaImportacao>{});
        return remessas(api, m_selectedEmbarque->id, std::move(busca), inicio);
    });
    m_remessas.setAoEscolher([this](const std::optional<RemessaImportacao> &remessa) {
        if (remessa)
            lancarEmSegundoPlano(this, u"consignment invoice"_s,
                                 [this, r = *remessa] { return setSelectedRemessa(r); });
    });

    m_placas.setDescricao(&entradaPlaca);
    m_placas.setCarregador([api](QString busca, qsizetype) { return placas(api, std::move(busca)); });
    m_placas.setAoEscolher(
        [this](const std::optional<PlacasSemirreboqueEmbarque> &placa) { setSelectedPlacaSemirreboque(placa); });

    for (DropdownBusca *dropdown : {viagemDropdown(), remessaDropdown()})
        dropdown->setFiltroLocal(true);
}

} // namespace dromik
