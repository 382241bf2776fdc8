// The truck's side of the dispatch: its number, the mode, the next pending sling and the send.

#include "despacho_cargas.h"
#include "despacho_model.h"
#include "utils/acao_ocupada.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

// The mode decides which test podeConfirmar() applies and which request envio() builds, so a
// switch takes effect at the next confirmation.
void DespachoModel::trocarModo(DespachoModo modo)
{
    m_modo = modo;
    notificar();
}

void DespachoModel::setNumeroCaminhao(const QString &texto)
{
    QString numero = texto.trimmed();
    // The cut can leave a space at the end, hence the second trim: 29 characters, a space and more
    // text are cut to 30 and end up as 29.
    if (numero.size() > maximoNumeroCaminhao)
        numero = numero.left(maximoNumeroCaminhao).trimmed();
    m_numeroCaminhao = numero.toUpper();
    notificar();
}

// Loads the tier's items afresh and reports the first one not yet loaded. It doesn't choose that
// item; the caller does.
QCoro::Task<ProximaLingada> DespachoModel::proximaLingadaPendente()
{
    if (!m_embarque || !m_bodega || !m_camada)
        co_return ProximaLingada::nenhuma();
    // Made before the wait, so that the answer is compared with the choices as they stood when the
    // request left.
    const GuardaResposta guarda(this, &m_geracao);
    const CargasDespacho::EmCurso carga(m_cargas);
    std::optional<QList<ItemEmbarque>> itens;
    // The exception is kept rather than answered in the handler, so that a failure for choices
    // already left is discarded like any other late answer.
    std::exception_ptr erro;
    try {
        QCoro::Task<QList<ItemEmbarque>> chamada = m_fonte->carregarItens(m_embarque->id, *m_bodega, *m_camada);
        itens.emplace(co_await std::move(chamada));
    } catch (...) {
        erro = std::current_exception();
    }
    // An item of a tier the clerk has left would load its line under the new choices.
    if (!guarda)
        co_return ProximaLingada{.descartada = true};
    if (!itens)
        co_return ProximaLingada{.falhou = true, .mensagem = CargasDespacho::falhaDe(erro).mensagem()};
    m_secuencias = ordenadas(std::move(*itens));
    // The first item in the order of ordenadas() wins: with S, S, N the third is returned. An
    // empty list or one with S throughout gives none.
    const auto pendente = std::find_if(m_secuencias.cbegin(), m_secuencias.cend(),
                                       [](const ItemEmbarque &item) { return item.embarcado != u"S"_s; });
    if (pendente == m_secuencias.cend())
        co_return ProximaLingada::nenhuma();
    co_return ProximaLingada{.item = *pendente};
}

// The vessel, hold, tier, item and line stay chosen, so the next truck can go on from the same
// place.
void DespachoModel::reiniciarParaNovoDespacho()
{
    m_numeroCaminhao.clear();
    m_units->limpar();
    m_modo = DespachoModo::porVano;
    notificar();
}

// Reading units needs only the units to be ready. By sub-bay, the line must still have a count
// above zero to dispatch and a lot must be settled.
bool DespachoModel::podeConfirmar() const
{
    if (!m_linha || m_falhaLinha || m_numeroCaminhao.isEmpty() || enviando())
        return false;
    if (m_modo == DespachoModo::lerUnits)
        return m_units->prontas();
    return m_linha->qtddespachar > 0 && m_vano->loteADespachar();
}

std::optional<PedidoDespachoUnits> DespachoModel::pedidoUnits() const
{
    if (!m_linha)
        return std::nullopt;
    return PedidoDespachoUnits{.iditemembarque = m_linha->iditemembarque,
                               .idsequenciadespacho = m_linha->idsequenciadespacho,
                               .codigobarraunits = m_units->codigos(),
                               .numerocaminhao = m_numeroCaminhao,
                               .usuario = m_usuario};
}

// Bay, sub-bay, lot and line must all be known; a single one missing means no request at all.
std::optional<PedidoDespachoVano> DespachoModel::pedidoVano() const
{
    const std::optional<QString> lote = m_vano->loteADespachar();
    const std::optional<qint64> idBloco = m_vano->idBloco();
    const std::optional<qint64> idSubBloco = m_vano->idSubBloco();
    if (!m_linha || !idBloco || !idSubBloco || !lote)
        return std::nullopt;
    return PedidoDespachoVano{.iditemembarque = m_linha->iditemembarque,
                              .idsequenciadespacho = m_linha->idsequenciadespacho,
                              .idbloco = *idBloco,
                              .idsubbloco = *idSubBloco,
                              .lote = *lote,
                              .numerocaminhao = m_numeroCaminhao,
                              .usuario = m_usuario};
}

// The request is built here and captured by value together with the source, so later changes to
// the choices or the truck number don't alter what is sent.
std::optional<DespachoModel::Envio> DespachoModel::envio() const
{
    if (m_modo == DespachoModo::lerUnits) {
        if (std::optional<PedidoDespachoUnits> pedido = pedidoUnits())
            return [fonte = m_fonte, pedido = std::move(*pedido)] { return fonte->despacharUnits(pedido); };
        return std::nullopt;
    }
    if (std::optional<PedidoDespachoVano> pedido = pedidoVano())
        return [fonte = m_fonte, pedido = std::move(*pedido)] { return fonte->despacharVano(pedido); };
    return std::nullopt;
}

QCoro::Task<ResultadoDespacho> DespachoModel::confirmar()
{
    std::optional<Envio> envio = this->envio();
    if (!podeConfirmar() || !envio)
        co_return ResultadoDespacho::nadaEnviado();
    auto resultado = std::make_shared<ResultadoDespacho>();
    // Fixed before the wait, since the mode may be switched while the dispatch is being sent.
    const bool deUnits = m_modo == DespachoModo::lerUnits;
    // The runner holds enviando up until the send ended, however it ended.
    AcaoOcupada::Tarefa tarefa
        = [this, envio = std::move(*envio), deUnits, resultado]() { return enviar(envio, deUnits, resultado); };
    QCoro::Task<bool> acao = m_envio->aguardar(u"despacho"_s, std::move(tarefa));
    const bool enviou = co_await std::move(acao);
    if (!enviou)
        co_return ResultadoDespacho::nadaEnviado();
    co_return *resultado;
}

// The send is taken by value: it holds the request and must live in this coroutine until the
// answer comes. Failures don't leave here as exceptions; they end up as the result's text.
QCoro::Task<> DespachoModel::enviar(Envio envio, bool deUnits, std::shared_ptr<ResultadoDespacho> resultado)
{
    // No generation is given, unlike in proximaLingadaPendente(): a dispatch that was registered
    // counts even if the choices moved on meanwhile.
    const GuardaResposta guarda(this);
    try {
        QCoro::Task<DespachoRegistrado> chamada = envio();
        resultado->registrado = co_await std::move(chamada);
    } catch (...) {
        resultado->mensagem = CargasDespacho::falhaDe(std::current_exception()).mensagem();
    }
    // The units read left with the truck: nothing more joins them.
    if (guarda && deUnits && resultado->registrado)
        m_units->marcarDespachadas();
}

} // namespace dromik
