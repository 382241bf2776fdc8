/*
 * Lets the clerk pick a schedule from the server's paged list, fetches that schedule's ticket and
 * offers it as a page to preview and print. A choice runs through setSelectedTicketAgendamento
 * into carregarTicket, whose answer fills m_ticket, the field that both preview and printing build
 * from. Each choice advances m_escolha, so a late answer to an earlier one is recognised and
 * dropped.
 */
#include "ticket_carga_solta_model.h"

#include "api/api.h"
#include "api/api_ticket_agendamento.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "rotulos_despacho.h"
#include "settings/settings_controller.h"
#include "ticket_carga_solta.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/logging.h"
#include "utils/nome_do_tipo.h"
#include "utils/resultado_acao.h"

#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

EntradaDropdown entradaAgendamento(const TicketAgendamento &agendamento)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(agendamento.idagendamento);
    entrada.titulo = agendamento.numviagem;
    entrada.subtitulo = subtituloAgendamento(agendamento, RotulosTicketCargaSolta::doIdioma());
    // An id of 0, not a blank trip number, marks the entry that stands for no schedule.
    entrada.vazia = agendamento.idagendamento == 0;
    return entrada;
}

} // namespace

TicketCargaSoltaModel::TicketCargaSoltaModel(QObject *parent)
    : TicketCargaSoltaModel(Servicos::doProcesso(), EnvInfo::instance().emitenteTicket(), parent)
{ }

TicketCargaSoltaModel::TicketCargaSoltaModel(const Servicos &servicos, EmitenteTicket emitente, QObject *parent)
    : QObject(parent)
    , m_servicos(servicos)
    , m_emitente(std::move(emitente))
    , m_agendamentos(this)
    , m_carga(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    // Counted: the print button stays enabled while a job runs.
    , m_impressao(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{
    m_agendamentos.setDescricao(&entradaAgendamento);
    // The server searches and pages: the list asks for page offset / 10 + 1 of the text typed.
    m_agendamentos.setCarregador(
        [api = &m_servicos.cliente()](QString busca, qsizetype inicio) -> QCoro::Task<QList<TicketAgendamento>> {
            // Integer division: offset 0 asks for page 1, offset 10 for page 2. The divisor has to
            // match the page size given to the list below, or pages would repeat or be skipped.
            return soALista(
                api->ticketAgendamento().getTicketAgendamentos(std::move(busca), inicio / tamanhoPagina + 1));
        },
        tamanhoPagina);
    m_agendamentos.setAoEscolher(
        [this](const std::optional<TicketAgendamento> &agendamento) { setSelectedTicketAgendamento(agendamento); });
    // Labels are looked up at each use, so these signals are enough to refresh title and page; the
    // ticket is not fetched again.
    if (m_servicos.settings) {
        connect(m_servicos.settings, &SettingsController::localeChanged, this, [this] {
            Q_EMIT textosChanged();
            Q_EMIT documentoChanged();
        });
    }
}

QString TicketCargaSoltaModel::titulo() const
{
    return RotulosTicketCargaSolta::doIdioma().titulo;
}

void TicketCargaSoltaModel::setSelectedTicketAgendamento(const std::optional<TicketAgendamento> &agendamento)
{
    // Clearing the choice leaves the former schedule and its ticket in place.
    if (!agendamento)
        return;
    m_selecionado = *agendamento;
    // Advanced before the load starts, so that the guard taken in carregarTicket belongs to this
    // choice; loads may overlap.
    m_escolha.avancar();
    const qint64 id = agendamento->idagendamento;
    m_carga->executar(u"ticket do agendamento"_s, [this, id] { return carregarTicket(id); });
}

QCoro::Task<> TicketCargaSoltaModel::carregarTicket(qint64 idagendamento)
{
    const GuardaResposta guarda(this, &m_escolha);
    Carregado<std::optional<GerarTicketAgendamento>> ticket
        = co_await m_servicos.cliente().ticketAgendamento().getGerarTicketAgendamento(idagendamento);
    // Fails when the model is gone as well as after a newer choice, so no member may be touched
    // from here on.
    if (!guarda) {
        if (guarda.vivo())
            qCInfo(lcDespacho) << "ticket of schedule" << idagendamento << "dropped: another one was chosen";
        co_return;
    }
    // A failed load is stored as no ticket, so the former schedule's ticket does not stay beside
    // the new choice.
    m_ticket = ticket;
    Q_EMIT documentoChanged();
    // No ticket shows, but the clerk is told it failed rather than left with "no ticket".
    if (ticket.falhou() && m_servicos.ui)
        m_servicos.ui->toastFalha(textoFalhaAoCarregar());
}

DocumentoImpresso TicketCargaSoltaModel::Documento() const
{
    return documentoTicketCargaSolta(m_ticket, RotulosTicketCargaSolta::doIdioma(), m_emitente);
}

void TicketCargaSoltaModel::imprimirTicket()
{
    const RotulosTicketCargaSolta rotulos = RotulosTicketCargaSolta::doIdioma();
    UiPort *ui = m_servicos.ui;
    if (!m_ticket) {
        if (ui)
            ui->toastAviso(rotulos.nenhumTicket);
        return;
    }
    // Built once: the job prints these very pages, whatever page the printer proposes.
    const DocumentoImpresso documento = Documento();
    const QString trabalho = rotulos.titulo + u" - "_s + QString::number(m_ticket->id);
    Impressora *impressora = m_servicos.impressora;
    // The job holds copies of the name and page, so a ticket that loads while it runs does not
    // alter it.
    m_impressao->executar(
        u"imprimir ticket de carga solta"_s,
        [impressora, trabalho, documento]() -> QCoro::Task<> {
            try {
                // A missing printer is raised like a failed job, so both end in the same log line
                // and toast.
                if (!impressora)
                    throw FalhaDeImpressao("no printing on this machine");
                co_await impressora->imprimir(trabalho, documento);
            } catch (const std::exception &falha) {
                qCInfo(lcDespacho).noquote() << u"Falha ao imprimir: "_s + nomeDoTipo(falha);
                throw;
            }
        },
        [ui] {
            if (ui)
                ui->toastFalha(textoFalhaDespacho(), 3000);
        });
}

} // namespace dromik
