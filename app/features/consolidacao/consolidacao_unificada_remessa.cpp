// Closing the delivery: what still blocks it, the photos it lacks, and the approval of each container.
#include "Interfaces/aprovar_estufagem_request.h"
#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

QStringList ConsolidacaoUnificadaModel::pendenciasRemessa() const
{
    if (!m_booking)
        return {tr3(u"Selecione um booking"_s, u"Seleccione una reserva"_s, u"Select a booking"_s)};
    QStringList pendencias;
    if (m_booking->qtContainer > 0 && containersCadastrados() < m_booking->qtContainer)
        pendencias << tr3(u"Ainda existem contêineres para cadastrar."_s,
                          u"Todavía existen contenedores por registrar."_s,
                          u"There are still containers to register."_s);
    const QList<BookingItemConsolidadoModel> operados = itensOperacao();
    for (const BookingItemConsolidadoModel &item : operados) {
        if (!itemEtapaCompleta(item, 3) || !itemEtapaCompleta(item, 5))
            pendencias << item.container + u": "_s
                    + tr3(u"Contêiner com etapas pendentes."_s, u"Contenedor con etapas pendientes."_s,
                          u"Container has pending steps."_s);
    }
    if (operados.isEmpty())
        pendencias << tr3(u"Selecione um contêiner para validar"_s, u"Seleccione un contenedor para validar"_s,
                          u"Select a container to validate"_s);
    return pendencias;
}

QList<FotosFaltando> ConsolidacaoUnificadaModel::containersComFotosFaltando() const
{
    QList<FotosFaltando> faltando;
    for (const BookingItemConsolidadoModel &item : itensPendentes()) {
        int falta = 0;
        for (int i = 0; i < 6; ++i)
            falta += fotoGravadaDoItem(item, i) ? 0 : 1;
        if (falta > 0)
            faltando << FotosFaltando{item.container, falta};
    }
    return faltando;
}

QCoro::Task<QString> ConsolidacaoUnificadaModel::finalizarRemessa()
{
    if (!remessaProntaParaConfirmar())
        co_return tr3(u"Confirme todas as etapas"_s, u"Confirme todas las etapas"_s, u"Confirm all steps"_s);
    std::optional passo(m_acao->passo());
    Q_EMIT changed();
    const QPointer<ConsolidacaoUnificadaModel> self(this);
    const BookingConsolidado linha = *m_booking;
    const QString erro = textosDoDromik().errorLabel();
    try {
        for (const BookingItemConsolidadoModel &item : itensOperacao()) {
            if (item.estufagemAprovada == 1)
                continue;
            const std::optional<BookingItem> registro = co_await buscarBookingItemCompleto(item.id);
            if (!self)
                co_return u"Erro"_s;
            if (!registro)
                throw std::runtime_error((u"Exception: "_s + textoItemNaoLocalizado()).toStdString());
            AprovarEstufagemRequest pedido{.idBookingItem = item.id, .fotos = {}};
            pedido.fotos << FotoModel{.foto1 = registro->portafechadaB64,
                                      .foto2 = registro->containerfechadoB64,
                                      .foto3 = registro->meiacargainicialB64,
                                      .foto4 = registro->foto4,
                                      .foto5 = registro->foto5,
                                      .foto6 = registro->foto6};
            const bool aprovado = co_await m_api.estufagem().PutAprovarEstufagem(std::move(pedido));
            if (!self)
                co_return u"Erro"_s;
            if (!aprovado) {
                m_ui->toastFalha(erro);
                passo.reset();
                Q_EMIT changed();
                co_return u"Erro"_s;
            }
        }
        m_ui->toastSucesso(textoSucesso());
        co_await carregarItens(linha.id, linha.idSubVao, true);
        if (!self)
            co_return u"Erro"_s;
        const bool todosAprovados
            = std::all_of(m_itens.cbegin(), m_itens.cend(),
                          [](const BookingItemConsolidadoModel &i) { return i.estufagemAprovada == 1; });
        if (m_itens.isEmpty() || todosAprovados) {
            limparTudo();
        } else {
            m_etapaAberta = 1;
            Q_EMIT changed();
        }
    } catch (const std::exception &e) {
        if (!self)
            co_return u"Erro"_s;
        m_ui->toastFalha(erro + u": "_s + QString::fromUtf8(e.what()));
        passo.reset();
        Q_EMIT changed();
        co_return u"Erro"_s;
    }
    passo.reset();
    Q_EMIT changed();
    co_return u"OK"_s;
}

} // namespace dromik
