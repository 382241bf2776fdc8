/*
 * Keeps the yard block and sub-block picked for a product and feeds both drop-downs from that
 * state. The setters change one piece and end in notificar(), which writes the choices back to the
 * drop-downs before it emits changed(). A block picked in its list only goes out as
 * quadraEscolhida and takes effect when escolherQuadra() is called, while a picked sub-block is
 * applied here at once. The sub-block list is a server answer held in m_subQuadras, and
 * m_escolhaQuadra turns away answers that a later choice has overtaken.
 */
#include "embarque_carga_solta_origem.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "embarque_carga_solta_escolhas.h"
#include "servicos.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace dromik {

using embarque_carga_solta::mostrar;

EmbarqueCargaSoltaOrigem::EmbarqueCargaSoltaOrigem(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_quadras(this)
    , m_subQuadrasDropdown(this)
{
    ligarDropdowns();
}

void EmbarqueCargaSoltaOrigem::ligarDropdowns()
{
    // The product of the cargo line chosen when the list opens.
    m_quadras.setCarregador([this, api = &m_api](QString, qsizetype) -> QCoro::Task<QList<Bloco>> {
        const qint64 idproduto = m_idproduto;
        co_return co_await soALista(api->cadastro().getVaoExcetoAvariaByFiltro(idproduto));
    });
    m_quadras.setAoEscolher([this](const std::optional<Bloco> &quadra) {
        if (!m_mostrando && quadra)
            Q_EMIT quadraEscolhida(*quadra);
    });

    // Served from memory without a request, so the list is empty until getSubQuadras() has stored
    // its answer.
    m_subQuadrasDropdown.setCarregador([this](QString, qsizetype) { return listaPronta(m_subQuadras); });
    m_subQuadrasDropdown.setAoEscolher([this](const std::optional<Bloco> &subQuadra) {
        // Without the m_mostrando test, a choice written by mostrarEscolhas() could come back here
        // and call notificar() from within itself.
        if (!m_mostrando && subQuadra)
            escolherSubQuadra(*subQuadra);
    });

    for (DropdownBusca *d : {quadraDropdown(), subQuadraDropdown()})
        d->setFiltroLocal(true);
}

void EmbarqueCargaSoltaOrigem::notificar()
{
    mostrarEscolhas();
    Q_EMIT changed();
}

void EmbarqueCargaSoltaOrigem::mostrarEscolhas()
{
    // The rollback restores the previous value, not false, so a nested call leaves the flag up for
    // the outer one.
    const QScopedValueRollback mostrando(m_mostrando, true);
    mostrar(m_quadras, m_selectedQuadra);
    mostrar(m_subQuadrasDropdown, m_selectedSubQuadra);
}

void EmbarqueCargaSoltaOrigem::setProduto(qint64 idproduto)
{
    m_idproduto = idproduto;
    notificar();
}

void EmbarqueCargaSoltaOrigem::clearQuadraSubQuadraPlaca()
{
    // A getSubQuadras() still waiting now fails its guard and cannot refill the list emptied
    // below.
    m_escolhaQuadra.avancar();
    m_selectedQuadra.reset();
    m_subQuadras.clear();
    m_idbloco = 0;
    m_idsubbloco = 0;
    notificar();
}

void EmbarqueCargaSoltaOrigem::setSelectedQuadra(const Bloco &quadra)
{
    m_escolhaQuadra.avancar();
    m_subQuadras.clear();
    m_selectedQuadra = quadra;
    m_selectedSubQuadra.reset();
    m_idsubbloco = 0;
    notificar();
}

void EmbarqueCargaSoltaOrigem::setIdbloco(qint64 idbloco)
{
    m_idbloco = idbloco;
    notificar();
}

QCoro::Task<> EmbarqueCargaSoltaOrigem::getSubQuadras()
{
    UiPort *ui = m_ui;
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    if (ui)
        ui->abrirCarregando();
    // Runs on each way out, whether the answer is stored, dropped or thrown. It captures the local
    // ui and not this, since the object may be gone after the wait.
    const auto fechar = qScopeGuard([ui] {
        if (ui)
            ui->fecharCarregando();
    });
    QList<Bloco> subQuadras = co_await m_api.cadastro().CarregarSubVaoByBlocoByProdutos(m_idbloco, m_idproduto);
    if (!guarda)
        co_return;
    subQuadras.removeIf([](const Bloco &b) { return b.qtdunits == 0; });
    m_subQuadras = std::move(subQuadras);
    notificar();
}

// The order matters: setSelectedQuadra() advances the choice before getSubQuadras() takes its
// guard, otherwise the new request would count as overtaken, and the request reads the id set just
// before it. This is no coroutine itself, so the old balance and sub-block go at once and the
// caller waits only for the list.
QCoro::Task<> EmbarqueCargaSoltaOrigem::escolherQuadra(Bloco quadra)
{
    m_saldoSubQuadra.clear();
    setSelectedQuadra(quadra);
    setIdbloco(quadra.id);
    return getSubQuadras();
}

void EmbarqueCargaSoltaOrigem::setSubQuadra(qint64 idsubbloco)
{
    m_idsubbloco = idsubbloco;
    notificar();
}

void EmbarqueCargaSoltaOrigem::setSelectedSubQuadra(const Bloco &subQuadra)
{
    m_selectedSubQuadra = subQuadra;
    notificar();
}

void EmbarqueCargaSoltaOrigem::escolherSubQuadra(const Bloco &subQuadra)
{
    setSubQuadra(subQuadra.id);
    setSelectedSubQuadra(subQuadra);
    setSaldoSubQuadra(QString::number(subQuadra.qtdunits));
}

void EmbarqueCargaSoltaOrigem::setSaldoSubQuadra(const QString &saldo)
{
    m_saldoSubQuadra = saldo;
    notificar();
}

void EmbarqueCargaSoltaOrigem::esquecerQuadra()
{
    // clearQuadraSubQuadraPlaca() leaves the chosen sub-block alone, so it is reset first and the
    // single notification shows both lists without a choice.
    m_selectedSubQuadra.reset();
    clearQuadraSubQuadraPlaca();
}

void EmbarqueCargaSoltaOrigem::esquecerProduto()
{
    m_idproduto = 0;
    m_saldoSubQuadra.clear();
    esquecerQuadra();
}

} // namespace dromik

#include "moc_embarque_carga_solta_origem.cpp"
