/*
 * Narrows receiving down from a trip to one of its invoices and then to that invoice's units.
 * Choosing a trip fetches its invoices into m_notasFiscais, and the invoice list is filled from
 * there without another request. Choosing an invoice starts a load that brings the balance first
 * and the units after it. Each choice advances its own GeracaoEscolha before its load starts, and
 * the load tests its guard after the wait, so an answer for a choice already left changes nothing.
 * Confirmed codes go through onEnterUnit to the reading road of the base.
 */
#include "recebimento_unitario_model.h"

#include "api/api.h"
#include "api/api_recebimento.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/iso_date_time.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The dropdown's loader has to return a task, so a list already in memory is wrapped in one. The
// parameter is taken by value so that the coroutine frame owns the list.
QCoro::Task<QList<Nfxml>> notasProntas(QList<Nfxml> nfs)
{
    co_return nfs;
}

// A text that is no date-time is shown as it came.
QString dataEnvio(const QString &iso)
{
    const std::optional<IsoDateTime> data = IsoDateTime::parse(iso);
    // With the device three hours behind UTC, a value of 1 May 2024 12:00 UTC is shown as
    // "01/05/2024 - 09:00".
    return data ? data->toQDateTime().toLocalTime().toString(u"dd/MM/yyyy - HH:mm"_s) : iso;
}

} // namespace

RecebimentoUnitarioModel::RecebimentoUnitarioModel(QObject *parent)
    : RecebimentoUnitarioModel(Servicos::doProcesso(), parent)
{ }

RecebimentoUnitarioModel::RecebimentoUnitarioModel(const Servicos &servicos, QObject *parent)
    : RecebimentoUnitarioBase(servicos, parent)
    , m_viagens(this)
    , m_nfs(this)
{
    m_viagens.setCarregador([this](QString, qsizetype) { return carregarViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        // The trip is copied into the task, which may outlive the reference handed to this
        // callback. A cleared choice starts nothing.
        if (viagem)
            lancarEmSegundoPlano(this, "invoices of the trip", [this, v = *viagem] { return setViagem(v); });
    });

    m_nfs.setDescricao(&RecebimentoUnitarioModel::entradaNF);
    // Only the invoices still inside the terminal; the search box filters them by plate.
    m_nfs.setCarregador([this](QString, qsizetype) {
        // Filters a copy: m_notasFiscais keeps the invoices that already left, and temNotas counts
        // them too.
        QList<Nfxml> nfs = m_notasFiscais;
        nfs.removeIf([](const Nfxml &nf) { return !nf.dtsaidaportaria.isEmpty(); });
        return notasProntas(std::move(nfs));
    });
    m_nfs.controlador()->setFiltroLocal(true);
    m_nfs.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        if (nf)
            escolherNF(*nf);
    });
}

EntradaDropdown RecebimentoUnitarioModel::entradaNF(const Nfxml &nf)
{
    EntradaDropdown entrada;
    // The key is the whole invoice as JSON, so two invoices of the same plate remain distinct
    // entries as long as any field differs.
    entrada.chave = nf.toJson();
    entrada.titulo = nf.placaValida();
    entrada.subtitulo = dataEnvio(nf.dtenvioxml);
    entrada.vazia = nf.id == 0;
    entrada.textoFiltro = nf.placaValida();
    return entrada;
}

QString RecebimentoUnitarioModel::textoSemSaldo() const
{
    return tr3(u"Saldo da NF atingido ou Lote sem Espaço"_s, u"Saldo de GD alcanzado o Lote sin Espacio"_s,
               u"NF Balance reached or Batch out of Space"_s);
}

QCoro::Task<QList<Viagem>> RecebimentoUnitarioModel::carregarViagens()
{
    Api &api = m_api;
    QList<Viagem> viagens = co_await soALista(api.viagem().ViagemGetNaoPossuiDataFinalSemNF());
    // Keeps trips that came through the gate and have no end of operation. An absent gate time and
    // an empty one count the same.
    viagens.removeIf([](const Viagem &viagem) {
        return !viagem.dtfinaloperacao.isEmpty() || viagem.dtentradaportaria.value_or(QString()).isEmpty();
    });
    co_return viagens;
}

QCoro::Task<> RecebimentoUnitarioModel::setViagem(Viagem viagem)
{
    // No invoice until the clerk picks one of the new trip's: a read meanwhile is refused.
    m_escolhaNota.avancar();
    definirNF(std::nullopt);
    m_nfs.limparEscolha();
    Api &api = m_api;
    // Advanced before the guard is built, so that the guard stands for this trip. If trip B is
    // chosen while A's invoices are on their way, A's answer finds the counter moved and is
    // dropped.
    m_escolhaViagem.avancar();
    const GuardaResposta guarda(this, &m_escolhaViagem);
    QList<Nfxml> nfs = co_await api.viagem().nfxmlGetByViagem(viagem.id);
    if (!guarda)
        co_return;
    m_notasFiscais = std::move(nfs);
    Q_EMIT changed();
}

void RecebimentoUnitarioModel::escolherNF(const Nfxml &nf)
{
    setProduto(nf.descricaoproduto);
    // The counter moves before the new load starts, so a balance still on its way for the former
    // invoice fails its guard. definirNF must also precede the load, because lerUnitsNF takes the
    // id from the chosen invoice.
    m_escolhaNota.avancar();
    definirNF(nf);
    lancarEmSegundoPlano(this, "units of the invoice", [this] { return CarregarUnitsNF(); });
}

QCoro::Task<ResultadoAcao> RecebimentoUnitarioModel::lerUnitsNF()
{
    // A read is checked against the invoice's balance as well as its units: one load brings both, so that a
    // read waits for, and is refused by the failure of, either.
    Api &api = m_api;
    // The guard is only taken here, not advanced: loading the same invoice again does not
    // invalidate a load already out.
    const GuardaResposta guarda(this, &m_escolhaNota);
    const qint64 id = nfSelecionada() ? nfSelecionada()->id : 0;
    const Carregado<QList<Nfxml>> nfs = co_await api.recebimento().getNFXMLByIdLight(id);
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    if (nfs.falhou()) {
        // Neither none left nor the previous invoice's balance.
        m_saldo = 0;
        m_saldoTexto.clear();
        m_recebidaTexto.clear();
        Q_EMIT changed();
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    }
    // An empty answer is not a failure: the figures are left alone and the units are still loaded.
    if (!nfs.isEmpty())
        aplicarNF(nfs.first());
    co_return co_await RecebimentoUnitarioBase::lerUnitsNF();
}

QCoro::Task<> RecebimentoUnitarioModel::onEnterUnit(QString codigo)
{
    Q_EMIT changed();
    co_await ler(std::move(codigo));
}

} // namespace dromik

#include "moc_recebimento_unitario_model.cpp"
