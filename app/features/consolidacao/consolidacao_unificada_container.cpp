// The container's fields as typed (number, tare, gross weight, seal) and the registration of a container not
// yet linked to an item (step 1).
#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace dromik {

// --- field and photo handlers

QCoro::Task<> ConsolidacaoUnificadaModel::atualizarContainerDigitado(QString texto)
{
    const QString normalizado = normalizarContainer(texto);
    m_containerDigitado = normalizado;
    if (m_container.texto != normalizado)
        m_container.digitar(normalizado);
    const std::optional<BookingItemConsolidadoModel> achado = buscarItemPeloContainer(normalizado);
    if (achado && (!m_item || achado->id != m_item->id)) {
        co_await setItem(*achado);
        co_return;
    }
    if (itemSelecionadoPossuiContainerAssociado()) {
        m_item.reset();
        m_completo.reset();
        m_fotos = {};
    }
    marcarAlteracaoLocal(1);
    m_concluidas.remove(1);
    m_concluidas.remove(6);
    m_etapaAberta = 1;
    Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::atualizarTaraDigitada(const QString &texto)
{
    m_taraDigitada = texto;
    m_tara.digitar(texto);
    atualizarDadosContainer();
}

void ConsolidacaoUnificadaModel::atualizarMgwDigitado(const QString &texto)
{
    m_mgwDigitado = texto;
    m_mgw.digitar(texto);
    atualizarDadosContainer();
}

void ConsolidacaoUnificadaModel::atualizarDadosContainer()
{
    marcarAlteracaoLocal(1);
    m_concluidas.remove(1);
    m_concluidas.remove(6);
    Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::editarSelo(const QString &texto)
{
    m_selo.digitar(texto);
    atualizarSelo();
}

void ConsolidacaoUnificadaModel::atualizarSelo()
{
    if (m_selo.texto.trimmed() != seloPersistido().trimmed()) {
        marcarAlteracaoLocal(5);
        m_concluidas.remove(5);
        m_concluidas.remove(6);
        recalcularEtapasSelecionadas();
    }
    Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::marcarAlteracaoLocal(int n)
{
    if (n >= 1 && n <= 5)
        m_alteradas.insert(n);
}

// --- registration (step 1 of a container not yet linked)

QCoro::Task<QString> ConsolidacaoUnificadaModel::registrarContainer()
{
    if (!m_booking)
        co_return textoSemBooking();
    if (!podeConfirmarContainer())
        co_return tr3(u"Preencha os dados do contêiner"_s, u"Complete los datos del contenedor"_s,
                      u"Fill in the container data"_s);
    std::optional passo(m_acao->passo());
    Q_EMIT changed();
    const QPointer<ConsolidacaoUnificadaModel> self(this);
    const BookingConsolidado linha = *m_booking;
    const QString numero = m_container.texto.trimmed().toUpper();
    QString resultado = u"Erro"_s;
    try {
        if (const auto achado = buscarItemPeloContainer(numero)) {
            co_await setItem(*achado);
            if (!self)
                co_return resultado;
            m_concluidas.insert(1);
            m_etapaAberta = 0;
            m_ui->toastSucesso(textoSucesso());
            resultado = u"OK"_s;
        } else {
            ConfirmarEstufagemRequest request{.idBooking = linha.id,
                                              .idSubVao = linha.idSubVao,
                                              .numeroContainer = numero,
                                              .seloExportacao = m_selo.texto.trimmed(),
                                              .tara = lerPeso(m_tara.texto),
                                              .mgw = lerPeso(m_mgw.texto),
                                              .quantidade = quantidade(),
                                              .idBookingItem = m_item ? std::optional(m_item->id) : std::nullopt,
                                              .etapa = 1};
            const QString resposta = co_await m_api.estufagem().PutConfirmarEstufagem(std::move(request));
            if (!self)
                co_return resultado;
            if (resposta != u"OK"_s) {
                m_ui->toastFalha(resposta);
            } else {
                co_await carregarItens(linha.id, linha.idSubVao, true);
                if (!self)
                    co_return resultado;
                co_await setItem(buscarItemPeloContainer(numero));
                if (!self)
                    co_return resultado;
                if (m_item) {
                    m_concluidas.insert(1);
                    m_etapaAberta = 0;
                    m_ui->toastSucesso(textoSucesso());
                    resultado = u"OK"_s;
                } else {
                    m_ui->toastAviso(textoItemNaoLocalizado());
                }
            }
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

} // namespace dromik
