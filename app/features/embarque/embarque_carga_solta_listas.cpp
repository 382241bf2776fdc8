/*
 * Connects the model to its eight drop-downs in both directions. Towards the model, an opened list
 * asks its loader for records and a pick runs the matching choice method, in the background where
 * that method is a coroutine. Towards the screen, mostrarEscolhas() writes the model's choices
 * onto the drop-downs. The flag m_mostrando keeps the directions apart: while it is set, the pick
 * callbacks return without acting.
 */
#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_cadastro.h"
#include "api/api_embarque.h"
#include "class/sessao_usuario.h"
#include "components/carregador_api.h"
#include "components/gates_georreferenciados.h"
#include "embarque_carga_solta_model.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

// The drop-downs of the break-bulk loading screen: what each lists, how an entry reads, what a choice
// runs, and how the model's own choices show on them.

namespace dromik {

namespace {

EntradaDropdown entrada(QString chave, QString titulo, bool vazia)
{
    EntradaDropdown e;
    e.chave = std::move(chave);
    // Copied before the next line moves titulo away; in the other order the filter text would be
    // taken from a moved-from string.
    e.textoFiltro = titulo;
    e.titulo = std::move(titulo);
    e.vazia = vazia;
    return e;
}

// An empty record is no choice: its drop-down shows its placeholder.
template<class R> void mostrar(DropdownDe<R> &dropdown, const std::optional<R> &registro)
{
    if (registro)
        dropdown.escolher(*registro);
    else
        dropdown.limparEscolha();
}

template<class R> std::optional<R> seNaoVazio(const R &registro)
{
    // Id 0 marks an empty record, so a default-constructed choice whose id is 0 becomes no choice
    // at all.
    return registro.id != 0 ? std::optional<R>(registro) : std::nullopt;
}

} // namespace

void EmbarqueCargaSoltaModel::ligarDropdowns()
{
    Api &api = m_api;

    // The key is the whole record as JSON, so two voyages sharing a number stay apart as long as
    // another field differs.
    m_viagens.setDescricao([](const EmbarqueOperacao &v) { return entrada(v.toJson(), v.numeroviagem, v.id == 0); });
    m_viagens.setCarregador(carregadorDe(api, &Api::embarque, &ApiEmbarque::CarregarEmbarqueOperacaoCargaSolta));
    m_viagens.setAoEscolher([this](const std::optional<EmbarqueOperacao> &viagem) {
        if (!m_mostrando && viagem)
            escolherViagem(*viagem);
    });

    // A port is a bare name with no id to test, so its entries are not marked empty;
    // mostrarEscolhas() tests the name instead.
    m_portos.setDescricao([](const QString &nome) { return entrada(nome, nome, false); });
    // Returns the list as it stands when asked for, so a change of voyage needs no new wiring.
    m_portos.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<QString>> { co_return m_portosViagem; });
    m_portos.setAoEscolher([this](const std::optional<QString> &porto) {
        if (!m_mostrando && porto)
            escolherPorto(*porto);
    });

    m_cargas.setDescricao([](const Carga &c) { return entrada(c.toJson(), c.remessa, c.id == 0); });
    m_cargas.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Carga>> { co_return cargasDoPorto(); });
    m_cargas.setAoEscolher([this](const std::optional<Carga> &carga) {
        if (!m_mostrando && carga)
            escolherUsCargo(*carga);
    });

    // The product of the cargo line chosen when the list opens.
    m_quadras.setCarregador([this, api = &api](QString, qsizetype) -> QCoro::Task<QList<Bloco>> {
        // Read into the coroutine before the request, so the list belongs to the product that
        // stood at opening. The captured pointer leads to the Api object itself and not to the
        // local reference, which ends with this method.
        const qint64 idproduto = m_idproduto;
        co_return co_await api->cadastro().getVaoExcetoAvariaByFiltro(idproduto);
    });
    m_quadras.setAoEscolher([this](const std::optional<Bloco> &quadra) {
        // The block is captured by copy because the task may still be running after the callback's
        // argument is gone.
        if (!m_mostrando && quadra)
            lancarEmSegundoPlano(this, u"sub-blocks of the block"_s, [this, q = *quadra] { return escolherQuadra(q); });
    });

    m_subQuadrasDropdown.setCarregador(
        [this](QString, qsizetype) -> QCoro::Task<QList<Bloco>> { co_return m_subQuadras; });
    // Runs directly, with no background task, unlike the choice of a block or a truck.
    m_subQuadrasDropdown.setAoEscolher([this](const std::optional<Bloco> &subQuadra) {
        if (!m_mostrando && subQuadra)
            escolherSubQuadra(*subQuadra);
    });

    m_placas.setDescricao(
        [](const PlacasSemirreboqueEmbarque &p) { return entrada(p.toJson(), p.placaveiculo, p.id == 0); });
    m_placas.setCarregador(carregadorDe(api, &Api::embarque, &ApiEmbarque::GetPlacasSemirreboqueByData));
    m_placas.setAoEscolher([this](const std::optional<PlacasSemirreboqueEmbarque> &placa) {
        if (m_mostrando || !placa)
            return;
        // The truck is copied for the same reason as the block above. Its choice is a task because
        // the gate state has to be fetched.
        lancarEmSegundoPlano(this, u"gate state of the truck"_s, [this, p = *placa] { return setSelectedPlaca(p); });
    });

    ligarGates(m_gatesIn, true);
    ligarGates(m_gatesOut, false);

    // Several loaders above ignore the arguments they are given, so filtering by the typed text
    // falls to the drop-down.
    for (DropdownBusca *d : {viagemDropdown(), portoDropdown(), usCargoDropdown(), quadraDropdown(),
                             subQuadraDropdown(), placaDropdown(), gateInDropdown(), gateOutDropdown()})
        d->setFiltroLocal(true);
}

// The gate-in and gate-out lists: the same gates, each told by its own test whether it may be chosen.
void EmbarqueCargaSoltaModel::ligarGates(DropdownDe<EntradaSaidaGeorreferenciamento> &gates, bool paraGateIn)
{
    // The test runs when an entry is described, so it reflects the truck and gate-in of that
    // moment. The last argument is true for entries built in normal use and false for those built
    // while the model shows its own choices.
    gates.setDescricao([this, paraGateIn](const EntradaSaidaGeorreferenciamento &g) {
        return gates_georreferenciados::entradaGate(g, paraGateIn ? gateInSelecionavel(g) : gateOutSelecionavel(g),
                                                    !m_mostrando);
    });
    gates.setCarregador([this, paraGateIn](QString, qsizetype) { return carregarGates(paraGateIn); });
    gates.setAoEscolher([this, paraGateIn](const std::optional<EntradaSaidaGeorreferenciamento> &gate) {
        // Without the flag test, showing a gate would call its setter, whose notificar() announces
        // a change again.
        if (m_mostrando || !gate)
            return;
        if (paraGateIn)
            setSelectedGateIn(*gate);
        else
            setSelectedGateOut(*gate);
    });
}

QCoro::Task<QList<EntradaSaidaGeorreferenciamento>> EmbarqueCargaSoltaModel::carregarGates(bool paraGateIn)
{
    const EntregaAoDono entrega(this, lcEmbarqueCargaSolta, u"gates"_s);
    const std::optional<QList<EntradaSaidaGeorreferenciamento>> gates
        = co_await entrega(m_api.agendamento().getEntradaSaidaGeorreferenciamento());
    // Without a delivered answer the list is empty, and the selection tests below, which read the
    // model through this, are not run.
    if (!gates)
        co_return {};
    // The tests run after the answer, against the gate state of that time and not that of the
    // request. Both lists come from one request type and differ in the test handed over.
    if (paraGateIn)
        co_return gates_georreferenciados::ordenarGates(*gates,
                                                        [this](const auto &g) { return gateInSelecionavel(g); });
    co_return gates_georreferenciados::ordenarGates(*gates, [this](const auto &g) { return gateOutSelecionavel(g); });
}

QCoro::Task<> EmbarqueCargaSoltaModel::carregarPortos()
{
    // Without a login there is nobody to ask (a screen loaded on its own): the registry stays empty.
    if (!m_sessao || !m_sessao->token())
        co_return;
    const EntregaAoDono entrega(this, lcEmbarqueCargaSolta, u"ports"_s);
    std::optional<QList<Porto>> portos = co_await entrega(m_api.embarque().getAllPortos());
    // Nothing delivered leaves the registry as it was and announces no change.
    if (!portos)
        co_return;
    m_registroPortos = std::move(*portos);
    notificar();
}

void EmbarqueCargaSoltaModel::mostrarEscolhas()
{
    // Held for the whole method, so none of the eight writes below is taken for the clerk's pick.
    // The rollback restores the former value even if one of them throws.
    const QScopedValueRollback mostrando(m_mostrando, true);
    mostrar(m_viagens, seNaoVazio(m_selectedViagem));
    // An empty name stands for no port, as id 0 does for the records.
    mostrar(m_portos, m_selectedPorto.isEmpty() ? std::nullopt : std::optional<QString>(m_selectedPorto));
    // Two ways to have no cargo line, no value or a value with id 0, both end in the placeholder.
    mostrar(m_cargas, m_selectedUsCargo ? seNaoVazio(*m_selectedUsCargo) : std::nullopt);
    // Block and sub-block are already optional and are shown as held, with no test of their id.
    mostrar(m_quadras, m_selectedQuadra);
    mostrar(m_subQuadrasDropdown, m_selectedSubQuadra);
    mostrar(m_placas, seNaoVazio(m_selectedPlaca));
    mostrar(m_gatesIn, seNaoVazio(m_selectedGateIn));
    mostrar(m_gatesOut, seNaoVazio(m_selectedGateOut));
}

} // namespace dromik
