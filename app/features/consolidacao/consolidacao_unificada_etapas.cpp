// The wizard's step rules: what is done on the server, what is ready, and what one step sends.
#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"

using namespace Qt::StringLiterals;

namespace dromik {

bool ConsolidacaoUnificadaModel::fotoGravadaDoItem(const BookingItemConsolidadoModel &item, int index) const
{
    if (item.temFotos[size_t(index)])
        return true;
    return m_completo && m_completo->id == item.id && !fotoCompleta(index).trimmed().isEmpty();
}

bool ConsolidacaoUnificadaModel::itemEtapaCompleta(const BookingItemConsolidadoModel &item, int n) const
{
    switch (n) {
    case 2:
        return fotoGravadaDoItem(item, 0) && fotoGravadaDoItem(item, 1) && fotoGravadaDoItem(item, 2);
    case 3:
        return item.dataestufagem && item.dataestufagem->date().year() > 2000;
    case 4:
        return fotoGravadaDoItem(item, 3) && fotoGravadaDoItem(item, 4);
    case 5:
        return !item.lacre.trimmed().isEmpty();
    default:
        return false;
    }
}

bool ConsolidacaoUnificadaModel::itemComEtapasOperacionaisCompletas(const BookingItemConsolidadoModel &item) const
{
    return itemEtapaCompleta(item, 3) && itemEtapaCompleta(item, 5);
}

int ConsolidacaoUnificadaModel::etapasPendentesDoItem(const BookingItemConsolidadoModel &item) const
{
    int pendentes = 0;
    for (int n = 2; n <= 5; ++n)
        pendentes += itemEtapaCompleta(item, n) ? 0 : 1;
    return pendentes;
}

void ConsolidacaoUnificadaModel::recalcularEtapasSelecionadas()
{
    for (int n = 1; n <= 6; ++n)
        m_concluidas.remove(n);
    if (!m_item)
        return;
    if (possuiContainerAssociado(*m_item))
        m_concluidas.insert(1);
    for (int n = 2; n <= 5; ++n) {
        if (itemEtapaCompleta(*m_item, n))
            m_concluidas.insert(n);
    }
}

int ConsolidacaoUnificadaModel::proximaEtapaPendente() const
{
    for (int n = 1; n <= 5; ++n) {
        if (!m_concluidas.contains(n))
            return n;
    }
    return 6;
}

bool ConsolidacaoUnificadaModel::etapaConcluida(int n) const
{
    return n == 6 ? remessaConfirmada() : m_concluidas.contains(n);
}

bool ConsolidacaoUnificadaModel::fotosPreviasOk() const
{
    return m_item && fotoInformadaOuPersistida(0) && fotoInformadaOuPersistida(1) && fotoInformadaOuPersistida(2);
}

bool ConsolidacaoUnificadaModel::fotosCargaOk() const
{
    return m_item && fotoInformadaOuPersistida(3) && fotoInformadaOuPersistida(4);
}

bool ConsolidacaoUnificadaModel::selladoOk() const
{
    return m_item && !m_selo.texto.trimmed().isEmpty();
}

bool ConsolidacaoUnificadaModel::remessaProntaParaConfirmar() const
{
    const QList<BookingItemConsolidadoModel> operados = itensOperacao();
    if (!m_booking || operados.isEmpty())
        return false;
    if (m_booking->qtContainer > 0 && containersCadastrados() < m_booking->qtContainer)
        return false;
    return std::all_of(operados.cbegin(), operados.cend(),
                       [this](const BookingItemConsolidadoModel &i) { return itemComEtapasOperacionaisCompletas(i); });
}

bool ConsolidacaoUnificadaModel::remessaConfirmada() const
{
    const QList<BookingItemConsolidadoModel> operados = itensOperacao();
    return !operados.isEmpty()
        && std::all_of(operados.cbegin(), operados.cend(),
                       [](const BookingItemConsolidadoModel &i) { return i.estufagemAprovada == 1; });
}

bool ConsolidacaoUnificadaModel::etapaValida(int n) const
{
    switch (n) {
    case 1:
        return itemSelecionadoPossuiContainerAssociado() || podeConfirmarContainer();
    case 2:
        return fotosPreviasOk();
    case 3:
        return m_item.has_value();
    case 4:
        return fotosCargaOk();
    case 5:
        return selladoOk();
    case 6:
        return remessaProntaParaConfirmar();
    default:
        return false;
    }
}

QCoro::Task<> ConsolidacaoUnificadaModel::confirmarEtapa(int n)
{
    if (n == 3 && !(m_api.verificarRecursoUsuario(chaveAprovador)))
        co_return;
    if (!etapaValida(n))
        co_return;
    const QPointer<ConsolidacaoUnificadaModel> self(this);
    if (n == 1 && !itemSelecionadoPossuiContainerAssociado()) {
        const QString resultado = co_await registrarContainer();
        if (self && resultado == u"OK"_s)
            m_alteradas.remove(1);
        co_return;
    }
    if (n < 1 || n > 5 || !m_item)
        co_return;
    const QString resultado = co_await salvarEtapaBookingItem(n);
    if (!self || resultado != u"OK"_s)
        co_return;
    m_alteradas.remove(n);
    m_concluidas.insert(n);
    m_etapaAberta = 0;
    Q_EMIT changed();
}

QCoro::Task<QString> ConsolidacaoUnificadaModel::salvarEtapaBookingItem(int n)
{
    if (!m_item)
        co_return tr3(u"Selecione um item"_s, u"Seleccione un ítem"_s, u"Select an item"_s);
    if (!m_booking)
        co_return textoSemBooking();
    std::optional passo(m_acao->passo());
    Q_EMIT changed();
    const QPointer<ConsolidacaoUnificadaModel> self(this);
    const BookingConsolidado linha = *m_booking;
    const qint64 idItem = m_item->id;
    QString resultado = u"Erro"_s;
    try {
        std::optional<BookingItem> registro = m_completo && m_completo->id == idItem ? m_completo : std::nullopt;
        // Step 3 sends the stuffing date the server holds now.
        if (!registro || n == 3)
            registro = co_await buscarBookingItemCompleto(idItem);
        if (!self)
            co_return resultado;
        if (!registro) {
            passo.reset();
            Q_EMIT changed();
            co_return textoItemNaoLocalizado();
        }
        const QString resposta
            = co_await m_api.estufagem().PutConfirmarEstufagem(montarConfirmarEstufagemEtapa(n, *registro));
        if (!self)
            co_return resultado;
        if (resposta != u"OK"_s) {
            m_ui->toastFalha(resposta);
        } else {
            co_await carregarItens(linha.id, linha.idSubVao, true);
            if (!self)
                co_return resultado;
            if (m_item) {
                std::optional<BookingItem> completo = co_await buscarBookingItemCompleto(m_item->id);
                if (!self)
                    co_return resultado;
                m_completo = std::move(completo);
            }
            recalcularEtapasSelecionadas();
            m_ui->toastSucesso(textoSucesso());
            resultado = u"OK"_s;
        }
    } catch (const std::exception &e) {
        if (!self)
            co_return resultado;
        m_ui->toastFalha(u"Erro: "_s + QString::fromUtf8(e.what()));
    }
    passo.reset();
    Q_EMIT changed();
    co_return resultado;
}

qint64 ConsolidacaoUnificadaModel::quantidade() const
{
    if (m_item && m_item->quantidadeunit >= 1)
        return m_item->quantidadeunit;
    return m_booking ? m_booking->qtUnitPorContainer : 0;
}

ConfirmarEstufagemRequest ConsolidacaoUnificadaModel::montarConfirmarEstufagemEtapa(int n,
                                                                                    const BookingItem &registro) const
{
    ConfirmarEstufagemRequest request{.idBooking = m_booking ? m_booking->id : 0,
                                      .idSubVao = m_booking ? m_booking->idSubVao : 0,
                                      .numeroContainer = m_container.texto.trimmed().toUpper(),
                                      .seloExportacao = n == 5 ? m_selo.texto.trimmed() : QString(),
                                      .tara = lerPeso(m_tara.texto),
                                      .mgw = lerPeso(m_mgw.texto),
                                      .quantidade = quantidade(),
                                      .idBookingItem = m_item ? std::optional(m_item->id) : std::nullopt,
                                      .etapa = n};
    if (n == 3) {
        request.dataEstufagem
            = registro.dataestufagem.trimmed().isEmpty() ? m_relogio().toIsoString() : registro.dataestufagem;
    }
    if (const auto fotos = fotosConfirmacaoPorEtapa(n))
        request.fotos << *fotos;
    return request;
}

std::optional<FotosConfirmacaoEstufagem> ConsolidacaoUnificadaModel::fotosConfirmacaoPorEtapa(int n) const
{
    FotosConfirmacaoEstufagem fotos;
    switch (n) {
    case 2:
        fotos.foto1 = fotoBase64LocalOuVazio(0);
        fotos.foto2 = fotoBase64LocalOuVazio(1);
        fotos.foto3 = fotoBase64LocalOuVazio(2);
        return fotos;
    case 4:
        fotos.foto4 = fotoBase64LocalOuVazio(3);
        fotos.foto5 = fotoBase64LocalOuVazio(4);
        return fotos;
    case 5:
        fotos.foto6 = fotoBase64LocalOuVazio(5);
        return fotos;
    default:
        return std::nullopt;
    }
}

QString ConsolidacaoUnificadaModel::fotoBase64LocalOuVazio(int index) const
{
    const Foto &foto = m_fotos[size_t(index)];
    return foto ? QString::fromLatin1(foto->toBase64()) : QString();
}

} // namespace dromik
