// The truck's side of the dispatch: its number, the units read for it, the next pending sling and the send.

#include "despacho_carga_em_curso.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

void DespachoModel::aceitarForaDaSequencia(const QString &lote)
{
    m_loteForaDaSequencia = lote;
    notificar();
}

void DespachoModel::trocarModo(DespachoModo modo)
{
    m_modo = modo;
    notificar();
}

void DespachoModel::setNumeroCaminhao(const QString &texto)
{
    QString numero = texto.trimmed();
    if (numero.size() > maximoNumeroCaminhao)
        numero = numero.left(maximoNumeroCaminhao).trimmed();
    m_numeroCaminhao = numero.toUpper();
    notificar();
}

std::optional<qint64> DespachoModel::unitsLivresDoLote() const
{
    if (!m_linha || !m_lotesVano)
        return std::nullopt;
    for (const LoteVano &lote : *m_lotesVano) {
        if (lote.lote == m_linha->lote)
            return lote.qtdunit;
    }
    return std::nullopt;
}

bool DespachoModel::foraDaSequencia() const
{
    return m_linha && m_lotesVano && !unitsLivresDoLote();
}

std::optional<QString> DespachoModel::loteADespachar() const
{
    if (!m_linha || !m_lotesVano)
        return std::nullopt;
    return foraDaSequencia() ? m_loteForaDaSequencia : std::optional(m_linha->lote);
}

bool DespachoModel::jaLida(const QString &codigo) const
{
    return std::any_of(m_unitsLidas.cbegin(), m_unitsLidas.cend(),
                       [&codigo](const UnitLida &u) { return u.codigo == codigo; });
}

QCoro::Task<ResultadoLeituraUnit> DespachoModel::lerUnit(QString texto)
{
    const QString codigo = texto.trimmed();
    if (!m_linha || codigo.isEmpty())
        co_return ResultadoLeituraUnit{};
    if (jaLida(codigo))
        co_return ResultadoLeituraUnit{.situacao = LeituraUnit::repetida};

    const GuardaResposta guarda(this, &m_geracao);
    const QString loteDaLinha = m_linha->lote;
    const CargaEmCurso carga(this);
    std::optional<UnitValidadaDespacho> validada;
    std::exception_ptr erro;
    try {
        QCoro::Task<UnitValidadaDespacho> chamada = m_fonte->validarUnit(codigo, m_linha->iditemembarque, m_usuario);
        validada.emplace(co_await std::move(chamada));
    } catch (...) {
        erro = std::current_exception();
    }
    // A refusal of a unit read under another item is as stale as its acceptance.
    if (!guarda)
        co_return ResultadoLeituraUnit{};
    if (!validada)
        co_return ResultadoLeituraUnit{.mensagem = falhaDe(erro).mensagem(), .situacao = LeituraUnit::recusada};
    // The same code may have been read again while this one was on its way.
    if (jaLida(codigo))
        co_return ResultadoLeituraUnit{.situacao = LeituraUnit::repetida};
    const bool fora = validada->lote != loteDaLinha;
    QList<UnitLida> lidas = m_unitsLidas;
    lidas.append(
        UnitLida{.codigo = codigo, .validada = std::move(*validada), .foraDoLote = fora, .pendenteDeAviso = fora});
    m_unitsLidas = std::move(lidas);
    co_return ResultadoLeituraUnit{.situacao = fora ? LeituraUnit::pendenteDeAviso : LeituraUnit::aceita};
}

void DespachoModel::descartarUnit(const QString &codigo)
{
    QList<UnitLida> lidas;
    for (const UnitLida &u : m_unitsLidas) {
        if (u.codigo != codigo)
            lidas.append(u);
    }
    m_unitsLidas = std::move(lidas);
    notificar();
}

void DespachoModel::manterUnitForaDaSequencia(const QString &codigo)
{
    QList<UnitLida> lidas;
    for (const UnitLida &u : m_unitsLidas) {
        lidas.append(
            u.codigo == codigo
                ? UnitLida{.codigo = u.codigo, .validada = u.validada, .foraDoLote = true, .pendenteDeAviso = false}
                : u);
    }
    m_unitsLidas = std::move(lidas);
    notificar();
}

QCoro::Task<ProximaLingada> DespachoModel::proximaLingadaPendente()
{
    if (!m_embarque || !m_bodega || !m_camada)
        co_return ProximaLingada::nenhuma();
    const GuardaResposta guarda(this, &m_geracao);
    const CargaEmCurso carga(this);
    std::optional<QList<ItemEmbarque>> itens;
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
        co_return ProximaLingada{.falhou = true, .mensagem = falhaDe(erro).mensagem()};
    m_secuencias = ordenadas(std::move(*itens));
    const auto pendente = std::find_if(m_secuencias.cbegin(), m_secuencias.cend(),
                                       [](const ItemEmbarque &item) { return item.embarcado != u"S"_s; });
    if (pendente == m_secuencias.cend())
        co_return ProximaLingada::nenhuma();
    co_return ProximaLingada{.item = *pendente};
}

void DespachoModel::reiniciarParaNovoDespacho()
{
    m_numeroCaminhao.clear();
    m_unitsLidas = {};
    m_modo = DespachoModo::porVano;
    notificar();
}

bool DespachoModel::podeConfirmar() const
{
    if (!m_linha || m_falhaLinha || m_numeroCaminhao.isEmpty() || enviando())
        return false;
    if (m_modo == DespachoModo::lerUnits)
        return !m_unitsLidas.isEmpty()
            && std::none_of(m_unitsLidas.cbegin(), m_unitsLidas.cend(),
                            [](const UnitLida &u) { return u.pendenteDeAviso; });
    return m_linha->qtddespachar > 0 && loteADespachar();
}

std::optional<PedidoDespachoUnits> DespachoModel::pedidoUnits() const
{
    if (!m_linha)
        return std::nullopt;
    QStringList codigos;
    for (const UnitLida &u : m_unitsLidas)
        codigos.append(u.codigo);
    return PedidoDespachoUnits{.iditemembarque = m_linha->iditemembarque,
                               .idsequenciadespacho = m_linha->idsequenciadespacho,
                               .codigobarraunits = std::move(codigos),
                               .numerocaminhao = m_numeroCaminhao,
                               .usuario = m_usuario};
}

std::optional<PedidoDespachoVano> DespachoModel::pedidoVano() const
{
    const std::optional<QString> lote = loteADespachar();
    if (!m_linha || !m_idBloco || !m_idSubBloco || !lote)
        return std::nullopt;
    return PedidoDespachoVano{.iditemembarque = m_linha->iditemembarque,
                              .idsequenciadespacho = m_linha->idsequenciadespacho,
                              .idbloco = *m_idBloco,
                              .idsubbloco = *m_idSubBloco,
                              .lote = *lote,
                              .numerocaminhao = m_numeroCaminhao,
                              .usuario = m_usuario};
}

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
    // The runner holds enviando up until the send ended, however it ended.
    const bool enviou = co_await m_envio->aguardar(
        u"despacho"_s, [this, envio = std::move(*envio), resultado]() { return enviar(envio, resultado); });
    if (!enviou)
        co_return ResultadoDespacho::nadaEnviado();
    co_return *resultado;
}

QCoro::Task<> DespachoModel::enviar(Envio envio, std::shared_ptr<ResultadoDespacho> resultado)
{
    try {
        QCoro::Task<DespachoRegistrado> chamada = envio();
        resultado->registrado = co_await std::move(chamada);
    } catch (...) {
        resultado->mensagem = falhaDe(std::current_exception()).mensagem();
    }
}

} // namespace dromik
