/*
 * Fills the drop-downs of the stoppage screen and passes what is picked in them to the
 * ParalisacaoModel. The constructor wires all of them in configurar; afterwards a loader runs when
 * its drop-down asks for entries and reads the current mode, trip, vehicle or choice from the
 * model at that moment. Choices travel the other way through callbacks, and the resets they cause
 * in the model change what the next loads ask for and leave out. The four loaders that take a
 * search text filter the reply here and give an empty list when no reply is delivered.
 */
#include "listas_paralisacao_tela.h"

#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_tally.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/terminal/modais_terrestres.h"
#include "components/terminal/veiculo_recebido.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

// Defined in paralisacao_model.cpp, so the lists and the model log under one category.
Q_DECLARE_LOGGING_CATEGORY(lcParalisacao)

namespace {

// The lists search as the server writes: the typed text in capitals, within the item's own text.
bool contem(const std::optional<QString> &texto, const QString &busca)
{
    // Only the search is raised to capitals: "abc" finds "ABC123" but not "abc123". An absent text
    // counts as empty, so only an empty search matches it.
    return texto.value_or(QString()).contains(busca.toUpper());
}

EntradaDropdown entradaEmAberto(const ParalisacaoEmAberto &paralisacao)
{
    const ParalisacaoGetModel &p = paralisacao.registro;
    EntradaDropdown entrada;
    // The key uses the number the model gave the entry, not the server's id, so two entries with
    // id 0 still have different keys.
    entrada.chave = u"objeto "_s + QString::number(paralisacao.objeto);
    // The two plates are joined without a separator, and absent parts leave nothing between the
    // dashes. Reason "Chuva", responsible "Porto" and tractor "abc1d23" give "CHUVA - PORTO -
    // ABC1D23".
    entrada.titulo = (p.descricaomotivoparalisacao.value_or(QString()) + u" - "_s + p.responsavel.value_or(QString())
                      + u" - "_s + p.placavagao.value_or(QString()) + p.placacavalo.value_or(QString()))
                         .toUpper();
    entrada.vazia = p.id.value_or(0) == 0;
    return entrada;
}

EntradaDropdown entradaTipo(const MotivoParalisacaoModel &tipo)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(tipo.id.value_or(0));
    entrada.titulo = tipo.descricao.toUpper();
    // An absent id counts as 0, the id of the placeholder.
    entrada.vazia = tipo.id.value_or(0) == 0;
    return entrada;
}

EntradaDropdown entradaResponsavel(const Responsavel &responsavel)
{
    EntradaDropdown entrada;
    // The whole record is the key, so two people with the same name stay apart as long as some
    // other field differs.
    entrada.chave = responsavel.toJson();
    entrada.titulo = responsavel.responsavel.value_or(QString());
    entrada.vazia = responsavel.id.value_or(0) == 0;
    return entrada;
}

} // namespace

ListasParalisacaoTela::ListasParalisacaoTela(Api &api, ParalisacaoModel *model, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_model(model)
    , m_modais(this)
{
    configurar();
}

void ListasParalisacaoTela::configurar()
{
    // listaModais takes no search text, so narrowing the entries is left to the drop-down's own
    // filter. The trip list works the same way.
    m_modais.controlador()->setFiltroLocal(true);
    m_modais.setCarregador([this](QString, qsizetype) { return listaModais(); });
    // A choice that became empty is not passed on, here or in the other callbacks: the model
    // empties its own members when it resets.
    m_modais.setAoEscolher([this](const std::optional<ModalModel> &modal) {
        if (modal)
            m_model->setSelectedTipoViagem(*modal);
    });

    DropdownDe<Viagem> &viagens = m_model->viagens();
    viagens.controlador()->setFiltroLocal(true);
    viagens.setCarregador([this](QString, qsizetype) { return listaViagens(); });
    viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            m_model->changeViagem(*viagem);
    });

    DropdownDe<Nfxml> &veiculos = m_model->veiculos();
    veiculos.setDescricao(&entradaVeiculo);
    veiculos.setCarregador([this](QString busca, qsizetype) { return listaVeiculos(std::move(busca)); });
    veiculos.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        if (nf)
            m_model->changeVeiculo(nf);
    });

    // Both lists start on their placeholder, before anyone hears of a choice.
    DropdownDe<ParalisacaoEmAberto> &emAberto = m_model->emAberto();
    emAberto.setDescricao(&entradaEmAberto);
    emAberto.escolher(m_model->defaultParalisacaoEmAberto());
    emAberto.setCarregador([this](QString busca, qsizetype) { return listaEmAberto(std::move(busca)); });
    emAberto.setAoEscolher([this](const std::optional<ParalisacaoEmAberto> &paralisacao) {
        if (!paralisacao)
            return;
        // The change runs its step before it returns, so the buttons are reset after the new
        // stoppage is in place. The step itself leaves both button flags alone.
        m_model->changeParalisacaoAberto(*paralisacao);
        m_model->resetButtons();
    });

    DropdownDe<MotivoParalisacaoModel> &tipos = m_model->tipos();
    tipos.setDescricao(&entradaTipo);
    tipos.escolher(m_model->defaultTipoParalisacao());
    tipos.setCarregador([this](QString busca, qsizetype) { return listaTipos(std::move(busca)); });
    tipos.setAoEscolher([this](const std::optional<MotivoParalisacaoModel> &tipo) {
        if (!tipo)
            return;
        m_model->changeTipoParalisacao(*tipo);
        m_model->resetButtons();
    });

    DropdownDe<Responsavel> &responsaveis = m_model->responsaveis();
    responsaveis.setDescricao(&entradaResponsavel);
    responsaveis.setCarregador([this](QString busca, qsizetype) { return listaResponsaveis(std::move(busca)); });
    responsaveis.setAoEscolher([this](const std::optional<Responsavel> &responsavel) {
        if (responsavel)
            m_model->setResponsavel(*responsavel);
    });
}

QCoro::Task<QList<ModalModel>> ListasParalisacaoTela::listaModais()
{
    return modaisSemMaritimo(&m_api);
}

QCoro::Task<QList<Viagem>> ListasParalisacaoTela::listaViagens()
{
    Api &api = m_api;
    // The mode is read at each load, so the trips offered follow the mode held by the model at
    // that time.
    co_return co_await soALista(
        api.viagem().ViagemGetByModalNaoPossuiDataFinalsemNFGatein(m_model->selectedTipoViagem().id));
}

QList<Nfxml> ListasParalisacaoTela::veiculosNoTerminal(QList<Nfxml> nfs)
{
    // Both conditions are needed: an empty entry time means not yet through the gate, a filled
    // exit time means already gone.
    nfs.removeIf([](const Nfxml &nf) { return nf.dtentradaportaria.isEmpty() || !nf.dtsaidaportaria.isEmpty(); });
    return ordenarPorRecebimento(std::move(nfs));
}

QCoro::Task<QList<Nfxml>> ListasParalisacaoTela::listaVeiculos(QString busca)
{
    const EntregaAoDono entrega(this, lcParalisacao, u"vehicles of the trip"_s);
    Api &api = m_api;
    std::optional<QList<Nfxml>> lidas = co_await entrega(api.viagem().nfxmlGetByViagemSimp(m_model->viagem().id));
    // Without a value the coroutine ends here, before it touches m_model again.
    if (!lidas)
        co_return {};
    QList<Nfxml> nfs = veiculosNoTerminal(std::move(*lidas));
    // Read after the wait, so a vehicle picked meanwhile counts. With none chosen the comparison
    // below is false for each vehicle, and only the search removes entries. Removing keeps the
    // order set by veiculosNoTerminal.
    const std::optional<Nfxml> escolhido = m_model->veiculos().escolhido();
    // The plate the list shows: a road vehicle's is its tractor's, a wagon's its own.
    nfs.removeIf([&](const Nfxml &nf) { return nf == escolhido || !contem(nf.placaValida(), busca); });
    co_return nfs;
}

QCoro::Task<QList<ParalisacaoEmAberto>> ListasParalisacaoTela::listaEmAberto(QString busca)
{
    const EntregaAoDono entrega(this, lcParalisacao, u"open stoppages"_s);
    Api &api = m_api;
    // Both ids are taken before the request, while the choice that filters the reply is read only
    // after it.
    const qint64 viagem = m_model->viagem().id;
    const qint64 nf = m_model->nf().id;
    const std::optional<QList<ParalisacaoGetModel>> abertas
        = co_await entrega(api.tally().getRecentParalisacaoByOperacional(viagem, nf));
    if (!abertas)
        co_return {};
    QList<ParalisacaoEmAberto> lista;
    for (const ParalisacaoGetModel &aberta : *abertas)
        lista.append(m_model->novoEmAberto(aberta));
    // The placeholder is appended last and goes through the same filter as the stoppages read.
    lista.append(m_model->defaultParalisacaoEmAberto());
    // The one chosen is not offered; the placeholder undoes a choice, so it is offered only while there is one
    // (after a reset the drop-down shows nothing, but the model still holds a placeholder).
    const bool escolhida = m_model->emAbertoEscolhida();
    const quint64 objetoEscolhido = m_model->paralisacaoEmAberto().objeto;
    lista.removeIf([&](const ParalisacaoEmAberto &p) {
        const bool mesma = escolhida ? p.objeto == objetoEscolhido : p.registro.id.value_or(0) == 0;
        // An entry without a reason text passes any search, since there is nothing to compare. The
        // placeholder is searched like the rest once updateDefaults has given it a text.
        const std::optional<QString> &motivo = p.registro.descricaomotivoparalisacao;
        return mesma || (!motivo.value_or(QString()).isEmpty() && !contem(motivo, busca));
    });
    co_return lista;
}

QCoro::Task<QList<MotivoParalisacaoModel>> ListasParalisacaoTela::listaTipos(QString busca)
{
    const EntregaAoDono entrega(this, lcParalisacao, u"stoppage types"_s);
    Api &api = m_api;
    std::optional<QList<MotivoParalisacaoModel>> lidos = co_await entrega(api.tally().getParalisacaoByOperacional());
    if (!lidos)
        co_return {};
    QList<MotivoParalisacaoModel> tipos = std::move(*lidos);
    // With type 5 chosen, 5 is left out and the placeholder 0 stays; with none chosen, 0 itself is
    // left out. The placeholder must still match the search text.
    tipos.append(m_model->defaultTipoParalisacao());
    // The type chosen is not offered, and without one neither is the placeholder (id 0).
    const qint64 escolhido = m_model->tipoParalisacao().id.value_or(0);
    tipos.removeIf([&](const MotivoParalisacaoModel &tipo) {
        return tipo.id.value_or(0) == escolhido || !contem(tipo.descricao, busca);
    });
    co_return tipos;
}

QCoro::Task<QList<Responsavel>> ListasParalisacaoTela::listaResponsaveis(QString busca)
{
    const EntregaAoDono entrega(this, lcParalisacao, u"people in charge"_s);
    Api &api = m_api;
    std::optional<QList<Responsavel>> lidos = co_await entrega(api.pessoas().getResponsavel());
    if (!lidos)
        co_return {};
    QList<Responsavel> responsaveis = std::move(*lidos);
    // This is the list's own choice, not the model's responsible, which an open stoppage can set
    // without touching the list.
    const std::optional<Responsavel> escolhido = m_model->responsaveis().escolhido();
    responsaveis.removeIf([&](const Responsavel &r) {
        const bool semNome = r.responsavel.value_or(QString()).isEmpty();
        // People without a name stay in whatever is typed. The comparison covers the whole record,
        // and without a choice it removes nobody.
        return r == escolhido || (!semNome && !contem(r.responsavel, busca));
    });
    co_return responsaveis;
}

} // namespace dromik
