#include "consolidacao_unificada_model.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/texto_real.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcConsolidacaoUnificada, "dromik.consolidacao.unificada")

void CampoTexto::reescrever(const QString &novo)
{
    if (texto == novo)
        return;
    texto = novo;
    cursor = cursor < 0 ? int(novo.size()) : std::min(cursor, int(novo.size()));
}

void CampoTexto::digitar(const QString &novo)
{
    texto = novo;
    cursor = int(novo.size());
}

ConsolidacaoUnificadaModel::ConsolidacaoUnificadaModel(QObject *parent)
    : ConsolidacaoUnificadaModel(Servicos::doProcesso(), parent)
{ }

ConsolidacaoUnificadaModel::ConsolidacaoUnificadaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_atualizacao(new AcaoOcupada(this))
    , m_temporizador(std::make_unique<TemporizadorQt>())
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ConsolidacaoUnificadaModel::changed);
}

ConsolidacaoUnificadaModel::~ConsolidacaoUnificadaModel()
{
    disposeModel();
}

void ConsolidacaoUnificadaModel::setTemporizador(std::unique_ptr<Temporizador> temporizador)
{
    pararRefresh();
    m_temporizador = std::move(temporizador);
}

QString ConsolidacaoUnificadaModel::textoSucesso()
{
    return textosDoDromik().successLabel();
}

QString ConsolidacaoUnificadaModel::textoSemBooking()
{
    return tr3(u"Booking não selecionado"_s, u"Reserva no seleccionada"_s, u"Booking not selected"_s);
}

QString ConsolidacaoUnificadaModel::textoItemNaoLocalizado()
{
    return tr3(u"Contêiner registrado, mas BookingItem não foi localizado."_s,
               u"Contenedor registrado, pero no se encontró el BookingItem."_s,
               u"Container registered, but BookingItem was not found."_s);
}

IsoDateTime ConsolidacaoUnificadaModel::agoraLocal()
{
    return IsoDateTime::fromQDateTime(QDateTime::currentDateTime());
}

bool ConsolidacaoUnificadaModel::carregando() const
{
    return m_acao->ocupada();
}

bool ConsolidacaoUnificadaModel::atualizando() const
{
    return m_atualizacao->ocupada();
}

// --- derived values

QList<BookingItemConsolidadoModel> ConsolidacaoUnificadaModel::itensOperacao() const
{
    QList<BookingItemConsolidadoModel> operados;
    for (const BookingItemConsolidadoModel &item : m_itens) {
        if (!item.container.trimmed().isEmpty())
            operados << item;
    }
    return operados;
}

int ConsolidacaoUnificadaModel::containersCadastrados() const
{
    return int(itensOperacao().size());
}

QList<BookingItemConsolidadoModel> ConsolidacaoUnificadaModel::itensPendentes() const
{
    QList<BookingItemConsolidadoModel> pendentes;
    for (const BookingItemConsolidadoModel &item : itensOperacao()) {
        if (item.estufagemAprovada != 1)
            pendentes << item;
    }
    return pendentes;
}

QString ConsolidacaoUnificadaModel::containerDoItem(const BookingItemConsolidadoModel &item) const
{
    if (!item.container.trimmed().isEmpty())
        return item.container;
    if (m_completo && m_completo->id == item.id)
        return m_completo->container;
    return {};
}

bool ConsolidacaoUnificadaModel::possuiContainerAssociado(const BookingItemConsolidadoModel &item) const
{
    return !containerDoItem(item).trimmed().isEmpty();
}

bool ConsolidacaoUnificadaModel::itemSelecionadoPossuiContainerAssociado() const
{
    return m_item && possuiContainerAssociado(*m_item);
}

bool ConsolidacaoUnificadaModel::containerEditavel() const
{
    return !itemSelecionadoPossuiContainerAssociado();
}

bool ConsolidacaoUnificadaModel::numeroContainerValido(const QString &texto)
{
    static const QRegularExpression padrao(u"^[A-Z]{4}[0-9]{7}$"_s);
    return padrao.match(texto.trimmed().toUpper()).hasMatch();
}

bool ConsolidacaoUnificadaModel::containerValido() const
{
    return numeroContainerValido(m_container.texto);
}

bool ConsolidacaoUnificadaModel::podeConfirmarContainer() const
{
    return m_booking && containerValido() && !m_tara.texto.trimmed().isEmpty() && !m_mgw.texto.trimmed().isEmpty();
}

QString ConsolidacaoUnificadaModel::containerDigitadoAtual() const
{
    return m_containerDigitado.trimmed().isEmpty() ? m_container.texto : m_containerDigitado;
}

QString ConsolidacaoUnificadaModel::seloPersistido() const
{
    if (m_completo)
        return m_completo->lacreexportacao;
    return m_item ? m_item->lacre : QString();
}

// --- the container number and the field texts

QString ConsolidacaoUnificadaModel::normalizarContainer(const QString &texto)
{
    QString resultado;
    for (const QChar c : texto.toUpper()) {
        if (resultado.size() >= 11)
            break;
        if (c >= u'A' && c <= u'Z') {
            if (resultado.size() < 4)
                resultado += c;
        } else if (c >= u'0' && c <= u'9') {
            if (resultado.size() >= 4)
                resultado += c;
        }
    }
    return resultado;
}

std::optional<BookingItemConsolidadoModel>
ConsolidacaoUnificadaModel::buscarItemPeloContainer(const QString &texto) const
{
    const QString procurado = normalizarContainer(texto);
    for (const BookingItemConsolidadoModel &item : itensOperacao()) {
        if (normalizarContainer(item.container) == procurado)
            return item;
    }
    return std::nullopt;
}

QString ConsolidacaoUnificadaModel::textoPeso(double valor)
{
    return valor == 0 ? QString() : textoDoReal(valor);
}

double ConsolidacaoUnificadaModel::lerPeso(const QString &texto)
{
    bool ok = false;
    const double valor = QString(texto).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

// --- line, items, refresh

void ConsolidacaoUnificadaModel::setBooking(std::optional<BookingConsolidado> linha)
{
    lancarEmSegundoPlano(this, u"consolidacao.setBooking"_s, [this, linha] { return escolherBooking(linha); });
}

QCoro::Task<> ConsolidacaoUnificadaModel::escolherBooking(std::optional<BookingConsolidado> linha)
{
    if (!m_modeloAtivo)
        co_return;
    const bool mesma = (!linha && !m_booking)
        || (linha && m_booking && linha->id == m_booking->id && linha->idSubVao == m_booking->idSubVao);
    if (mesma)
        co_return;
    pararRefresh();
    m_linha.avancar();
    m_booking = linha;
    m_concluidas.clear();
    m_alteradas.clear();
    limparContainerItemEFotos();
    m_itens.clear();
    m_etapaAberta = 1;
    if (!linha) {
        Q_EMIT changed();
        co_return;
    }
    const GuardaResposta guarda(this, &m_linha);
    co_await carregarItens(linha->id, linha->idSubVao);
    if (guarda && m_modeloAtivo)
        iniciarRefresh();
}

QCoro::Task<> ConsolidacaoUnificadaModel::carregarItens(qint64 idBooking, qint64 idSubVao, bool silencioso)
{
    if (!m_modeloAtivo)
        co_return;
    std::optional<decltype(m_acao->passo())> passo;
    if (!silencioso) {
        passo.emplace(m_acao->passo());
        Q_EMIT changed();
    }
    const GuardaResposta guarda(this, &m_linha);
    QList<BookingItemConsolidadoModel> itens;
    try {
        itens = co_await m_api.estufagem().GetBookingItemConsolidadas(idBooking, idSubVao);
    } catch (const std::exception &e) {
        qCWarning(lcConsolidacaoUnificada) << "loading the line's items failed:" << e.what();
    }
    if (!guarda || !m_modeloAtivo)
        co_return; // dropped: the screen is gone, or the answer is for a line no longer chosen
    m_itens = std::move(itens);
    manterItemSelecionadoAtualizado();
    recalcularEtapasSelecionadas();
    passo.reset();
    Q_EMIT changed();
}

QCoro::Task<> ConsolidacaoUnificadaModel::atualizarDadosServidor()
{
    if (!m_modeloAtivo || !m_booking || carregando())
        co_return;
    QString nome = u"consolidacao.refresh"_s;
    std::function<QCoro::Task<>()> acao = [this] { return recarregarDoServidor(); };
    // A failed refresh still tells the screen; a refused one (another still runs) says nothing.
    std::function<void()> aoFalhar = [this] { Q_EMIT changed(); };
    co_await m_atualizacao->aguardar(std::move(nome), std::move(acao), std::move(aoFalhar));
}

QCoro::Task<> ConsolidacaoUnificadaModel::recarregarDoServidor()
{
    const QPointer<ConsolidacaoUnificadaModel> self(this);
    co_await carregarItens(m_booking->id, m_booking->idSubVao, true);
    if (!self)
        co_return;
    if (m_modeloAtivo && m_item)
        recalcularEtapasSelecionadas();
    if (m_modeloAtivo)
        Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::iniciarRefresh()
{
    m_temporizador->iniciar(periodoRefresh, [this] {
        lancarEmSegundoPlano(this, u"consolidacao.refresh"_s, [this] { return atualizarDadosServidor(); });
    });
}

void ConsolidacaoUnificadaModel::pararRefresh()
{
    if (m_temporizador)
        m_temporizador->parar();
}

void ConsolidacaoUnificadaModel::manterItemSelecionadoAtualizado()
{
    if (!m_item)
        return;
    const qint64 id = m_item->id;
    const auto achado = std::find_if(m_itens.cbegin(), m_itens.cend(),
                                     [id](const BookingItemConsolidadoModel &i) { return i.id == id; });
    if (achado == m_itens.cend()) {
        m_item.reset();
        m_completo.reset();
        m_concluidas.clear();
        m_alteradas.clear();
        return;
    }
    const QString digitado = containerDigitadoAtual();
    const bool preservar = !digitado.trimmed().isEmpty() && achado->container.trimmed().isEmpty();
    m_item = *achado;
    preencherControllersComItem(*achado, preservar ? std::optional(digitado) : std::nullopt);
}

void ConsolidacaoUnificadaModel::preencherControllersComItem(const BookingItemConsolidadoModel &item,
                                                             std::optional<QString> containerDigitado)
{
    const QString persistido = containerDoItem(item);
    if (!persistido.trimmed().isEmpty()) {
        m_container.reescrever(persistido);
        m_containerDigitado.clear();
    } else {
        m_container.reescrever(containerDigitado.value_or(m_containerDigitado));
        m_containerDigitado = m_container.texto;
    }
    m_tara.reescrever(m_taraDigitada.isEmpty() ? textoPeso(item.tara) : m_taraDigitada);
    m_mgw.reescrever(m_mgwDigitado.isEmpty() ? textoPeso(item.mgw) : m_mgwDigitado);
    if (m_alteradas.contains(5))
        return;
    // A seal typed for an item without one stays, unless it is only the stored one.
    const bool seloDigitado = !m_selo.texto.trimmed().isEmpty() && item.lacre.trimmed().isEmpty();
    if (seloDigitado && m_selo.texto.trimmed() != seloPersistido().trimmed())
        return;
    m_selo.reescrever(item.lacre);
}

QCoro::Task<> ConsolidacaoUnificadaModel::setItem(std::optional<BookingItemConsolidadoModel> item)
{
    if (!m_modeloAtivo)
        co_return;
    if (!item || !m_item || item->id != m_item->id) {
        m_containerDigitado.clear();
        m_taraDigitada.clear();
        m_mgwDigitado.clear();
    }
    m_selo.reescrever({});
    m_item = item;
    m_completo.reset();
    m_fotos = {};
    m_concluidas.clear();
    m_alteradas.clear();
    if (!item) {
        for (CampoTexto *campo : {&m_container, &m_tara, &m_mgw, &m_selo})
            campo->reescrever({});
        m_etapaAberta = 1;
        Q_EMIT changed();
        co_return;
    }
    preencherControllersComItem(*item);
    const QPointer<ConsolidacaoUnificadaModel> self(this);
    std::optional<BookingItem> completo = co_await buscarBookingItemCompleto(item->id);
    if (!self || !m_modeloAtivo || !m_item || m_item->id != item->id)
        co_return;
    m_completo = std::move(completo);
    const QString digitado = containerDigitadoAtual();
    const bool preservar = !digitado.trimmed().isEmpty() && containerDoItem(*m_item).trimmed().isEmpty();
    preencherControllersComItem(*m_item, preservar ? std::optional(digitado) : std::nullopt);
    recalcularEtapasSelecionadas();
    m_etapaAberta = proximaEtapaPendente();
    Q_EMIT changed();
}

QCoro::Task<std::optional<BookingItem>> ConsolidacaoUnificadaModel::buscarBookingItemCompleto(qint64 id)
{
    try {
        const QList<BookingItem> itens = co_await m_api.estufagem().GetBookingItem(id);
        if (!itens.isEmpty())
            co_return itens.first();
    } catch (const std::exception &e) {
        // A reply that does not read (one without its units, say) counts as not found.
        qCWarning(lcConsolidacaoUnificada) << "fetching booking item" << id << "failed:" << e.what();
    }
    co_return std::nullopt;
}

// --- reset

void ConsolidacaoUnificadaModel::limparContainerItemEFotos()
{
    m_item.reset();
    m_completo.reset();
    m_containerDigitado.clear();
    m_taraDigitada.clear();
    m_mgwDigitado.clear();
    for (CampoTexto *campo : {&m_container, &m_tara, &m_mgw, &m_selo})
        campo->reescrever({});
    m_fotos = {};
}

void ConsolidacaoUnificadaModel::limparTudo()
{
    pararRefresh();
    m_linha.avancar();
    m_booking.reset();
    m_itens.clear();
    m_concluidas.clear();
    m_alteradas.clear();
    m_etapaAberta = 1;
    limparContainerItemEFotos();
    ++m_tokenReset;
    Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::disposeModel()
{
    m_modeloAtivo = false;
    pararRefresh();
}

void ConsolidacaoUnificadaModel::setEtapaAberta(int n)
{
    m_etapaAberta = m_etapaAberta == n ? 0 : n;
    Q_EMIT changed();
}

} // namespace dromik
