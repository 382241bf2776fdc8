/*
 * Holds one delivery line and four typed texts, judges them with the checks of
 * ConsolidacaoUnificadaContainer and sends them as one stuffing request. The setters emit
 * changed(), on which the screen reads the derived properties again. confirmarConsolidado() checks
 * the form and hands the coroutine to m_acao, whose busy state is also what carregando() tells. An
 * "OK" answer empties the form if it still holds what was sent; with another answer or an
 * exception the line and the texts stay.
 */
#include "consolidacao_model.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/porta/ui_port.h"
#include "consolidacao_unificada_container.h"
#include "linhas_do_plano.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"
#include "utils/numero_digitado.h"

#include <QLoggingCategory>

#include <tuple>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcConsolidacao, "dromik.consolidacao")

ConsolidacaoModel::ConsolidacaoModel(QObject *parent)
    : ConsolidacaoModel(Servicos::doProcesso(), parent)
{ }

ConsolidacaoModel::ConsolidacaoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_linhas(this)
{
    // The picker's choice reaches m_booking through this callback. The two are kept apart, so
    // limparCampos() has to clear both.
    configurarLinhasDoPlano(m_linhas, m_api, [this](const BookingConsolidado &linha) { setBooking(linha); });
    // The carregando property notifies through changed(), so a turn of the busy state is passed
    // on; without it the screen would keep the old value.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ConsolidacaoModel::changed);
}

ConsolidacaoModel::~ConsolidacaoModel() = default;

bool ConsolidacaoModel::carregando() const
{
    return m_acao->ocupada();
}

void ConsolidacaoModel::mudarTexto(QString &campo, const QString &texto)
{
    // An equal text ends here, so a field bound both ways does not set off another round of
    // changed().
    if (campo == texto)
        return;
    campo = texto;
    Q_EMIT changed();
}

void ConsolidacaoModel::setContainer(const QString &texto)
{
    mudarTexto(m_container, texto);
}

void ConsolidacaoModel::setTara(const QString &texto)
{
    mudarTexto(m_tara, texto);
}

void ConsolidacaoModel::setMgw(const QString &texto)
{
    mudarTexto(m_mgw, texto);
}

void ConsolidacaoModel::setSelo(const QString &texto)
{
    mudarTexto(m_selo, texto);
}

bool ConsolidacaoModel::containerValido() const
{
    return ConsolidacaoUnificadaContainer::numeroContainerValido(m_container);
}

bool ConsolidacaoModel::podeConfirmar() const
{
    // The weights have to be readable and within their ceilings, not merely present: the list of
    // their pending lines must be empty.
    return m_booking && containerValido() && ConsolidacaoUnificadaContainer::pendenciasDosPesos(m_tara, m_mgw).isEmpty()
        && !m_selo.trimmed().isEmpty();
}

// Mirrors the conditions of podeConfirmar(). A condition added to one belongs in the other, or the
// button would be off with no line telling why.
QStringList ConsolidacaoModel::pendencias() const
{
    QStringList textos;
    if (!m_booking)
        textos << textoSelecioneBooking();
    if (!containerValido())
        textos << tr3(u"Insira um número de contêiner válido."_s, u"Ingrese un número de contenedor válido."_s,
                      u"Enter a valid container number."_s);
    textos << ConsolidacaoUnificadaContainer::pendenciasDosPesos(m_tara, m_mgw);
    if (m_selo.trimmed().isEmpty())
        textos << tr3(u"Informe o selo de exportação."_s, u"Ingrese el sello."_s, u"Enter export seal."_s);
    return textos;
}

void ConsolidacaoModel::setBooking(std::optional<BookingConsolidado> booking)
{
    m_booking = std::move(booking);
    Q_EMIT changed();
}

ConfirmarEstufagemRequest ConsolidacaoModel::montarRequest() const
{
    // The number as the server keys containers (so "msku1234565 " is the same container as "MSKU1234565"), the
    // seal trimmed; the booking item, the step and the stuffing date stay out.
    ConfirmarEstufagemRequest request;
    request.idBooking = m_booking->id;
    request.idSubVao = m_booking->idSubVao;
    request.numeroContainer = m_container.trimmed().toUpper();
    request.seloExportacao = m_selo.trimmed();
    // Both read: podeConfirmar() holds.
    request.tara = pesoDigitado(m_tara, ConsolidacaoUnificadaContainer::tetoTaraToneladas).value_or(0);
    request.mgw = pesoDigitado(m_mgw, ConsolidacaoUnificadaContainer::tetoMgwToneladas).value_or(0);
    request.quantidade = m_booking->qtUnitPorContainer;
    return request;
}

void ConsolidacaoModel::confirmarConsolidado()
{
    if (!podeConfirmar()) {
        Q_EMIT changed();
        return;
    }
    m_acao->executar(u"consolidacao.confirmar"_s, [this] { return doConfirmarConsolidado(); });
}

QCoro::Task<> ConsolidacaoModel::doConfirmarConsolidado()
{
    if (!m_booking)
        co_return;
    // Made before the wait, since the model may be destroyed while the request is out; after it,
    // members are touched only once this guard holds.
    const GuardaResposta guarda(this);
    // What the clerk sees when the request leaves; a line or text changed while it is out is not emptied.
    const auto formulario = [this] { return std::tuple(m_booking->id, m_container, m_tara, m_mgw, m_selo); };
    const auto enviado = formulario();
    try {
        const QString resposta = co_await m_api.estufagem().PutConfirmarEstufagem(montarRequest());
        if (!guarda)
            co_return;
        if (resposta == u"OK"_s) {
            m_ui->toastSucesso(textosDoDromik().successLabel());
            // The line is tested first because formulario() dereferences it. If the seal went from
            // "A1" to "A2" during the wait, the tuples differ and the new text stays.
            if (m_booking && formulario() == enviado)
                limparCampos();
        } else {
            m_ui->toastFalha(resposta); // the line and the fields stay for a correction
        }
    } catch (const std::exception &e) {
        // Logged before the guard is asked, as this uses no member; the toast needs m_ui and so
        // comes after it.
        qCWarning(lcConsolidacao) << "confirming the consolidation failed:" << e.what();
        if (guarda)
            m_ui->toastFalha(u"Erro: "_s + QString::fromUtf8(e.what()));
    }
    if (guarda)
        Q_EMIT changed();
}

void ConsolidacaoModel::limparCampos()
{
    m_container.clear();
    m_tara.clear();
    m_mgw.clear();
    m_selo.clear();
    m_booking.reset();
    m_linhas.limparEscolha();
    Q_EMIT changed();
}

} // namespace dromik
