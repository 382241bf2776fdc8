// Closing the delivery: what still blocks it, the photos it lacks, and the approval of each container.
#include "consolidacao_unificada_remessa.h"

#include "Interfaces/aprovar_estufagem_request.h"
#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/porta/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

ConsolidacaoUnificadaRemessa::ConsolidacaoUnificadaRemessa(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo)
    : QObject(modelo)
    , m_api(api)
    , m_ui(ui)
    , m_modelo(modelo)
{
    // This object's properties are derived from the model's state, so each change of the model may
    // change them.
    connect(m_modelo, &ConsolidacaoUnificadaModel::changed, this, &ConsolidacaoUnificadaRemessa::changed);
}

ConsolidacaoUnificadaRemessa::~ConsolidacaoUnificadaRemessa() = default;

QList<BookingItemConsolidadoModel> ConsolidacaoUnificadaRemessa::itensPendentes() const
{
    QList<BookingItemConsolidadoModel> pendentes;
    for (const BookingItemConsolidadoModel &item : m_modelo->itensOperacao()) {
        // Any value other than 1 counts as not approved.
        if (item.estufagemAprovada != 1)
            pendentes << item;
    }
    return pendentes;
}

bool ConsolidacaoUnificadaRemessa::remessaProntaParaConfirmar() const
{
    const std::optional<BookingConsolidado> &linha = m_modelo->bookingSelecionado();
    const QList<BookingItemConsolidadoModel> operados = m_modelo->itensOperacao();
    // The empty list is refused explicitly because std::all_of is true for an empty range.
    if (!linha || operados.isEmpty())
        return false;
    // The planned count is only checked when it is above zero. With 3 planned and 2 numbered items
    // the delivery is not ready; with 0 planned, any non-empty set of numbered items goes on to
    // the step check.
    if (linha->qtContainer > 0 && m_modelo->containersCadastrados() < linha->qtContainer)
        return false;
    const ConsolidacaoUnificadaEtapas *etapas = m_modelo->etapas();
    return std::all_of(operados.cbegin(), operados.cend(), [etapas](const BookingItemConsolidadoModel &i) {
        return etapas->itemComEtapasOperacionaisCompletas(i);
    });
}

bool ConsolidacaoUnificadaRemessa::remessaConfirmada() const
{
    const QList<BookingItemConsolidadoModel> operados = m_modelo->itensOperacao();
    // Only items with a container number count, and with none of them the delivery is not
    // confirmed.
    return !operados.isEmpty()
        && std::all_of(operados.cbegin(), operados.cend(),
                       [](const BookingItemConsolidadoModel &i) { return i.estufagemAprovada == 1; });
}

QStringList ConsolidacaoUnificadaRemessa::pendenciasRemessa() const
{
    const std::optional<BookingConsolidado> &linha = m_modelo->bookingSelecionado();
    // Returned alone, since the other checks need a line.
    if (!linha)
        return {tr3(u"Selecione um booking"_s, u"Seleccione una reserva"_s, u"Select a booking"_s)};
    QStringList pendencias;
    if (linha->qtContainer > 0 && m_modelo->containersCadastrados() < linha->qtContainer)
        pendencias << tr3(u"Ainda existem contêineres para cadastrar."_s,
                          u"Todavía existen contenedores por registrar."_s,
                          u"There are still containers to register."_s);
    const QList<BookingItemConsolidadoModel> operados = m_modelo->itensOperacao();
    const ConsolidacaoUnificadaEtapas *etapas = m_modelo->etapas();
    // One message per container, however many of its steps are open. These texts only inform:
    // finalizarRemessa decides by remessaProntaParaConfirmar.
    for (const BookingItemConsolidadoModel &item : operados) {
        if (!etapas->itemEtapaCompleta(item, 3) || !etapas->itemEtapaCompleta(item, 5))
            pendencias << item.container + u": "_s
                    + tr3(u"Contêiner com etapas pendentes."_s, u"Contenedor con etapas pendientes."_s,
                          u"Container has pending steps."_s);
    }
    // With 4 containers planned and none numbered, this follows the registration message, so the
    // list has two entries.
    if (operados.isEmpty())
        pendencias << tr3(u"Selecione um contêiner para validar"_s, u"Seleccione un contenedor para validar"_s,
                          u"Select a container to validate"_s);
    return pendencias;
}

QList<FotosFaltando> ConsolidacaoUnificadaRemessa::containersComFotosFaltando() const
{
    const ConsolidacaoUnificadaFotos *fotos = m_modelo->fotos();
    QList<FotosFaltando> faltando;
    for (const BookingItemConsolidadoModel &item : itensPendentes()) {
        int falta = 0;
        // An item flagged with 4 of its 6 photos gives 2, less any found in its full record. That
        // record is loaded for the chosen item only, so the others rest on their flags.
        for (int i = 0; i < 6; ++i)
            falta += fotos->fotoGravadaDoItem(item, i) ? 0 : 1;
        if (falta > 0)
            faltando << FotosFaltando{item.container, falta};
    }
    return faltando;
}

// Approves the pending containers one after another and stops at the first failure. The result is
// "OK", "Erro", or the translated request to confirm all steps when the delivery is not ready.
// Approvals already made are not undone.
QCoro::Task<QString> ConsolidacaoUnificadaRemessa::finalizarRemessa()
{
    if (!remessaProntaParaConfirmar())
        co_return tr3(u"Confirme todas as etapas"_s, u"Confirme todas las etapas"_s, u"Confirm all steps"_s);
    // Holds carregando true during the whole closing, which also keeps the periodic refresh from
    // starting a reload.
    std::optional passo(m_modelo->acao()->passo());
    m_modelo->notificar();
    // A copy, because the model's line can be reset or replaced while the requests are awaited.
    const BookingConsolidado linha = *m_modelo->bookingSelecionado();
    const QString erro = textosDoDromik().errorLabel();
    const GuardaResposta guarda(this);
    const EntregaAoDono entrega(guarda, lcConsolidacaoUnificada, u"closing of delivery %1"_s.arg(linha.id));
    try {
        // itensOperacao returns its own list, so a reload that replaces the model's items during
        // an await does not disturb this loop.
        for (const BookingItemConsolidadoModel &item : m_modelo->itensOperacao()) {
            // Lets a repeated closing resume. If the second of three containers failed, the first
            // is skipped next time, once a reload has brought its flag as 1.
            if (item.estufagemAprovada == 1)
                continue;
            // The record is read again for each container because the photos sent for approval are
            // the server's, not those waiting in the local slots.
            std::optional<Carregado<std::optional<BookingItem>>> lido
                = co_await entrega(m_modelo->buscarBookingItemCompleto(item.id));
            // No answer was delivered, so the coroutine ends without using this object or the
            // model again.
            if (!lido)
                co_return u"Erro"_s;
            // Never "item not found" for a lookup that failed; nothing more is approved.
            if (lido->falhou())
                throw std::runtime_error(textoFalhaAoCarregar().toStdString());
            const std::optional<BookingItem> registro = std::move(*lido);
            // The text travels through the exception as UTF-8 and is read back the same way in the
            // handler below.
            if (!registro)
                throw std::runtime_error(
                    (u"Exception: "_s + ConsolidacaoUnificadaModel::textoItemNaoLocalizado()).toStdString());
            AprovarEstufagemRequest pedido{.idBookingItem = item.id, .fotos = {}};
            // The order matches the photo slots: foto1 is slot 0, the portafechadaB64 text, and
            // foto6 is slot 5.
            pedido.fotos << FotoModel{.foto1 = registro->portafechadaB64,
                                      .foto2 = registro->containerfechadoB64,
                                      .foto3 = registro->meiacargainicialB64,
                                      .foto4 = registro->foto4,
                                      .foto5 = registro->foto5,
                                      .foto6 = registro->foto6};
            // An empty optional means that no answer was delivered, while a false inside it means
            // that the server refused the approval.
            const std::optional<bool> aprovado
                = co_await entrega(m_api.estufagem().PutAprovarEstufagem(std::move(pedido)));
            if (!aprovado)
                co_return u"Erro"_s;
            if (!*aprovado) {
                m_ui->toastFalha(erro);
                // The busy step is released before the signal, so bindings that read carregando
                // again no longer count this closing.
                passo.reset();
                m_modelo->notificar();
                co_return u"Erro"_s;
            }
        }
        m_ui->toastSucesso(ConsolidacaoUnificadaModel::textoSucesso());
        // Silent, as this closing already holds the busy flag. A load that fails on the server
        // side is only logged and keeps the old items, so it does not turn the closing into an
        // error.
        if (!co_await entrega(m_modelo->carregarItens(linha.id, linha.idSubVao, true)))
            co_return u"Erro"_s;
        const QList<BookingItemConsolidadoModel> &itens = m_modelo->itens();
        // This looks at every item of the line, while remessaConfirmada looks at the numbered
        // ones. An unnumbered item whose flag is not 1 therefore keeps the line open, and the
        // wizard returns to card 1.
        const bool todosAprovados = std::all_of(itens.cbegin(), itens.cend(), [](const BookingItemConsolidadoModel &i) {
            return i.estufagemAprovada == 1;
        });
        if (itens.isEmpty() || todosAprovados) {
            // Also clears the chosen line and stops the refresh, so from here on only local copies
            // are used.
            m_modelo->limparTudo();
        } else {
            m_modelo->etapas()->abrir(1);
            m_modelo->notificar();
        }
    } catch (const std::exception &e) {
        // The exception may arrive after the owner is gone, so the guard is tested before m_ui or
        // the model is used.
        if (!guarda)
            co_return u"Erro"_s;
        m_ui->toastFalha(erro + u": "_s + QString::fromUtf8(e.what()));
        passo.reset();
        m_modelo->notificar();
        co_return u"Erro"_s;
    }
    // Reached after both endings of the closing. The signal is sent again because the one above
    // went out while the step was still held.
    passo.reset();
    m_modelo->notificar();
    co_return u"OK"_s;
}

} // namespace dromik

#include "moc_consolidacao_unificada_remessa.cpp"
