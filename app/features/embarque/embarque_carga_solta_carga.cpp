/*
 * Holds the chosen voyage, port and cargo line and mirrors them on three drop-downs. A clerk's
 * pick changes nothing here: it leaves as a signal, and the owning model calls the matching setter
 * back. The setters store the choice, drop what depended on it and finish in notificar(), which
 * writes the state to the drop-downs and then emits changed. Port names and a port's cargo lines
 * are both looked up in the port registry requested by the constructor, so until it arrives both
 * lists come out empty.
 */
#include "embarque_carga_solta_carga.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "embarque_carga_solta_escolhas.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

using embarque_carga_solta::entrada;
using embarque_carga_solta::mostrar;
using embarque_carga_solta::seNaoVazio;

EmbarqueCargaSoltaCarga::EmbarqueCargaSoltaCarga(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_viagens(this)
    , m_portos(this)
    , m_cargas(this)
{
    // Wired before the request starts, because its answer ends in notificar(), which writes to the
    // drop-downs.
    ligarDropdowns();
    lancarEmSegundoPlano(this, u"port registry"_s, [this] { return carregarPortos(); });
}

void EmbarqueCargaSoltaCarga::ligarDropdowns()
{
    m_viagens.setDescricao([](const EmbarqueOperacao &v) { return entrada(v.toJson(), v.numeroviagem, v.id == 0); });
    m_viagens.setCarregador(carregadorDe(m_api, &Api::embarque, &ApiEmbarque::CarregarEmbarqueOperacaoCargaSolta));
    m_viagens.setAoEscolher([this](const std::optional<EmbarqueOperacao> &viagem) {
        if (!m_mostrando && viagem)
            Q_EMIT viagemEscolhida(*viagem);
    });

    m_portos.setDescricao([](const QString &nome) { return entrada(nome, nome, false); });
    // Reads m_portosViagem when the list is asked for, so it follows the current voyage without
    // being wired again.
    m_portos.setCarregador([this](QString, qsizetype) { return listaPronta(m_portosViagem); });
    m_portos.setAoEscolher([this](const std::optional<QString> &porto) {
        if (!m_mostrando && porto)
            Q_EMIT portoEscolhido(*porto);
    });

    m_cargas.setDescricao([](const Carga &c) { return entrada(c.toJson(), c.remessa, c.id == 0); });
    m_cargas.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Carga>> { co_return cargasDoPorto(); });
    m_cargas.setAoEscolher([this](const std::optional<Carga> &carga) {
        if (!m_mostrando && carga)
            Q_EMIT usCargoEscolhido(*carga);
    });

    // The port and cargo loaders ignore both of their arguments, so narrowing the list to what is
    // typed is left to the drop-down.
    for (DropdownBusca *d : {viagemDropdown(), portoDropdown(), usCargoDropdown()})
        d->setFiltroLocal(true);
}

QCoro::Task<> EmbarqueCargaSoltaCarga::carregarPortos()
{
    // Without a login there is nobody to ask (a screen loaded on its own): the registry stays empty.
    if (!m_sessao || !m_sessao->token())
        co_return;
    const EntregaAoDono entrega(this, lcEmbarqueCargaSolta, u"ports"_s);
    std::optional<QList<Porto>> portos = co_await entrega(m_api.embarque().getAllPortos());
    // No list means nothing to store: the registry keeps what it had and no change is announced.
    if (!portos)
        co_return;
    m_registroPortos = std::move(*portos);
    notificar();
}

void EmbarqueCargaSoltaCarga::notificar()
{
    // The drop-downs come first, so whoever handles changed finds them already in step with the
    // members.
    mostrarEscolhas();
    Q_EMIT changed();
}

void EmbarqueCargaSoltaCarga::mostrarEscolhas()
{
    // Callbacks that run while the choices are written see the flag and emit nothing; otherwise
    // showing a choice would start the chain of choices again. The rollback restores the former
    // value on leaving the scope.
    const QScopedValueRollback mostrando(m_mostrando, true);
    mostrar(m_viagens, seNaoVazio(m_selectedViagem));
    mostrar(m_portos, m_selectedPorto.isEmpty() ? std::nullopt : std::optional<QString>(m_selectedPorto));
    mostrar(m_cargas, m_selectedUsCargo ? seNaoVazio(*m_selectedUsCargo) : std::nullopt);
}

void EmbarqueCargaSoltaCarga::limparTextos()
{
    m_produto.clear();
    m_total.clear();
    m_saldoCarga.clear();
    notificar();
}

void EmbarqueCargaSoltaCarga::setSelectedViagem(const EmbarqueOperacao &viagem)
{
    // Outdates the guards taken on the former choice before any of the state they protect is
    // replaced.
    m_escolhaCarga.avancar();
    m_produto.clear();
    m_total.clear();
    m_saldoCarga.clear();
    m_selectedUsCargo.reset();
    m_selectedViagem = viagem;
    m_selectedPorto.clear();
    m_cargasViagem = viagem.cargas;

    // The registry's port names in its own order, matched by exact code: "ssz" is no port "SSZ".
    QSet<QString> codigos;
    for (const Carga &carga : viagem.cargas)
        codigos.insert(carga.porto);
    m_portosViagem.clear();
    // Walking the registry gives its order and names a port once however many lines go there: with
    // registry AAA, BBB, CCC and lines coded CCC, AAA, CCC, the names of AAA and CCC are listed,
    // in that order.
    for (const Porto &porto : std::as_const(m_registroPortos)) {
        if (codigos.contains(porto.trigrama))
            m_portosViagem.append(porto.nome);
    }
    notificar();
}

void EmbarqueCargaSoltaCarga::setSelectedPorto(const QString &porto)
{
    m_escolhaCarga.avancar();
    m_selectedUsCargo.reset();
    m_selectedPorto = porto;
    notificar();
}

QList<Carga> EmbarqueCargaSoltaCarga::cargasDoPorto() const
{
    // The choice is kept as a name while the lines carry codes, so the registry translates; the
    // first entry of that name counts. A name it does not hold gives no lines.
    const auto porto = std::find_if(m_registroPortos.cbegin(), m_registroPortos.cend(),
                                    [this](const Porto &p) { return p.nome == m_selectedPorto; });
    if (porto == m_registroPortos.cend())
        return {};
    const QString trigrama = porto->trigrama.toLower();
    QList<Carga> cargas;
    for (const Carga &carga : m_cargasViagem) {
        // Wider than the exact match in setSelectedViagem(): for the trigrama "SSZ", lines coded
        // "ssz" and "BRSSZ" both count.
        if (carga.porto.toLower().contains(trigrama))
            cargas.append(carga);
    }
    return cargas;
}

void EmbarqueCargaSoltaCarga::setSelectedUsCargo(const Carga &carga)
{
    m_escolhaCarga.avancar();
    m_selectedUsCargo = carga;
    // The balance of a shipment is its first line's: two lines of one shipment show the same.
    const auto primeira = std::find_if(m_selectedViagem.cargas.cbegin(), m_selectedViagem.cargas.cend(),
                                       [&](const Carga &c) { return c.remessa == carga.remessa; });
    // If a shipment's lines have balances 40 and 15, choosing the second still shows 40. When the
    // voyage has no line of that shipment, product and balance keep their former texts.
    if (primeira != m_selectedViagem.cargas.cend()) {
        m_saldoCarga = QString::number(primeira->saldo);
        m_produto = primeira->descricao;
    }
    notificar();
}

void EmbarqueCargaSoltaCarga::escolherUsCargo(const Carga &carga)
{
    // Set before the call below, whose notificar() then announces line and total together.
    m_total = QString::number(carga.quantidade);
    setSelectedUsCargo(carga);
}

void EmbarqueCargaSoltaCarga::setSaldoCarga(const QString &saldo)
{
    // Replaces the shown text alone; the voyage's records keep the balance they came with.
    m_saldoCarga = saldo;
    notificar();
}

} // namespace dromik

#include "moc_embarque_carga_solta_carga.cpp"
