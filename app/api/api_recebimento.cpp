/*
 * Carries the receiving work on units and loose cargo: collecting, clearing, reversing, returning,
 * moving and reporting damage, plus the lookups of invoices, units and buffer positions. Lookups
 * are GETs on the read service and writes go to the write service, PUT except for the loose-cargo
 * return. Most calls leave the reply to a shared helper of Api. Those that send the request
 * themselves do so because a missing reply, an error status or a per-item answer needs its own
 * treatment. The moves of units take the user from the session record, so it must be filled before
 * they are called.
 */
#include "api_recebimento.h"

#include "api.h"
#include "class/sessao_usuario.h"
#include "formas_de_chamada.h"
#include "localization/tr3.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Puts the plate in capitals between percent signs: "abc1" becomes "%ABC1%", and an empty plate
// becomes "%%". A percent sign typed by the user is kept as it is.
QString padraoPlaca(const QString &placa)
{
    return u'%' + placa.toUpper() + u'%';
}

// Built at each call, so that the text follows the language in use at that moment.
QString erroDadosUnit()
{
    return tr3(u"Erro ao buscar dados da unit."_s, u"Error al buscar datos de la unit."_s,
               u"Error fetching unit data."_s);
}

} // namespace

// The collected mark goes in the query as the caller gave it, and the record goes in the body. The
// reply is read by textoDeErro, as in the mass collection, whereas the other simple writes use
// textoDoServidor.
QCoro::Task<QString> ApiRecebimento::ColetarUnit(DromikRecebimento recebimento, QString coletada)
{
    // Serialised once, so that the logged text and the body sent are the same.
    const QString body = recebimento.toJson();
    qCInfo(lcApi).noquote() << "ColetarUnit" << body;
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarUnit"_s,
                                      {{u"coletada"_s, coletada}}, body.toUtf8());
    co_return co_await m_api.textoDeErro(std::move(req));
}

// Everything is in the body here; unlike the single collection, there is no separate mark in the
// query.
QCoro::Task<QString> ApiRecebimento::ColetarUnitsMassa(DromikRecebimentoMassa recebimento)
{
    const QString body = recebimento.toJson();
    qCInfo(lcApi).noquote() << "ColetarUnitsMassa" << body;
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimento/ColetarUnitsByNotaEmMassa"_s, {}, body.toUtf8());
    co_return co_await m_api.textoDeErro(std::move(req));
}

// A PUT without a body: the unit's barcode and the user are both in the query.
QCoro::Task<QString> ApiRecebimento::LimparUnitArmazenada(QString codigoBarraUnit, QString usuario)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/LimparUnitArmazenada"_s,
                           {{u"codigoBarraUnit"_s, codigoBarraUnit}, {u"usuario"_s, usuario}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// The id is appended to the path. getNFXMLByIdLight reads the same record type from another
// address, so what each leaves filled in depends on the service.
QCoro::Task<Carregado<QList<Nfxml>>> ApiRecebimento::getNFXMLById(qint64 id)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/"_s + QString::number(id));
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<Carregado<QList<Nfxml>>> ApiRecebimento::getNFXMLByIdLight(qint64 id)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlByID/"_s + QString::number(id));
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<Carregado<QList<Nfxml>>> ApiRecebimento::getNfXmlByCodigoBarra(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/NfxmlGetByCodigobarraUnit"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req), true);
}

// The result has three outcomes to tell apart: a failed load, a load that found no invoice, and
// the invoice with its units. Test the load before the optional.
QCoro::Task<Carregado<std::optional<NfxmlComUnits>>> ApiRecebimento::GetNfxmlByDANFEComUnits(QString danfe)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlByDANFEComUnits"_s,
                                      {{u"danfe"_s, danfe}});
    co_return co_await m_api.registroOuNulo<NfxmlComUnits>(std::move(req), true);
}

// Asks the Dromik controller, not Nfxml, although the key is an invoice id.
QCoro::Task<Carregado<QList<UnitsNF>>> ApiRecebimento::UnitNotaByNfxml(qint64 idNFXML)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetUnitsNFXML"_s,
                                      {{u"idNFXML"_s, QString::number(idNFXML)}});
    co_return co_await m_api.listaOuVazia<UnitsNF>(std::move(req));
}

QCoro::Task<Carregado<QList<ConsultaUnit>>> ApiRecebimento::getConsultaUnit(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetConsultaDromikUnit"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    co_return co_await m_api.listaOuVazia<ConsultaUnit>(std::move(req), true);
}

// Gives a record even on failure, with product 0 and an error text as the description, so a caller
// can show it without a separate message. The load state still tells an unknown unit from a call
// that failed.
QCoro::Task<Carregado<DetalhesUnit>> ApiRecebimento::getDadosUnitByCodigobarra(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetProdutoUnitByCodigoBarra"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    // Sent through enviarSemRegistro, since this method writes its own log line further down, for
    // successful replies only.
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    if (!r.sucesso()) {
        // Product 0 marks the absence of data; the description then holds a message, not a product
        // name, and must not be used as one.
        DetalhesUnit semDados{.idproduto = 0, .descricao = erroDadosUnit(), .sigla = QString()};
        // A 404 is the service's "no such unit": an answer, which the callers read as product 0.
        co_return ausenteNaResposta(r) ? Carregado<DetalhesUnit>(std::move(semDados))
                                       : Carregado<DetalhesUnit>::falha(std::move(semDados));
    }
    // Written before the conversion, so a body that cannot be read as DetalhesUnit has already
    // been logged.
    qCInfo(lcApi).noquote() << "GetProdutoUnitByCodigoBarra" << resposta::formaTexto(r.corpo);
    co_return resposta::registro<DetalhesUnit>(r.corpo);
}

// The same address and key as getDadosUnitByCodigobarra, read into a smaller optional record.
// Choose this one when an absent product should be an empty optional instead of product 0 with a
// message.
QCoro::Task<Carregado<std::optional<ProdutoSimplesUnit>>> ApiRecebimento::ProdutoByCodigoBarraUnit(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetProdutoUnitByCodigoBarra"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    co_return co_await m_api.registroOuNulo<ProdutoSimplesUnit>(std::move(req), false);
}

// The three plate searches share the pattern and the "_placa" key and differ only in the address,
// so a change to the pattern belongs in padraoPlaca.
QCoro::Task<Carregado<QList<Nfxml>>> ApiRecebimento::PesquisarNFs(QString placa)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlPorPlaca"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

// Limited to invoices in operation by its address; the query is the same as that of PesquisarNFs.
QCoro::Task<Carregado<QList<Nfxml>>> ApiRecebimento::PesquisarNFsEmOperacao(QString placa)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlEmOperacaoPorPlaca"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<Carregado<QList<Nfxml>>> ApiRecebimento::PesquisarNFsEmOperacaoFerro(QString placa)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

// The block id is the only filter, sent in the query as decimal text.
QCoro::Task<Carregado<QList<BufferRecebimento>>> ApiRecebimento::getBufferInBloco(qint64 bloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetPosicaoBuffer"_s,
                                      {{u"bloco"_s, QString::number(bloco)}});
    co_return co_await m_api.listaOuVazia<BufferRecebimento>(std::move(req));
}

// The reversal record is the whole request. RealizarEstornoBrask sends the same type to the buffer
// address, so calling the wrong one of the two still compiles.
QCoro::Task<QString> ApiRecebimento::RealizarEstorno(EstornoUnit estorno)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarUnitEstorno"_s,
                                      {}, corpo::registro(estorno));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiRecebimento::RealizarEstornoBrask(EstornoUnit estorno)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarUnitEstornoEmBuffer"_s,
                           {}, corpo::registro(estorno));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// The invoice, the note and the user go in the query, and only the unit codes form the body. An
// empty list is not stopped here: the request is sent all the same.
QCoro::Task<QString> ApiRecebimento::putDevolucao(qint64 idNotaFiscal, QString observacao, QString usuario,
                                                  QStringList units)
{
    Requisicao req = m_api.requisicao(
        "PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/SaidasUnits"_s,
        {{u"idNotaFiscal"_s, QString::number(idNotaFiscal)}, {u"observacao"_s, observacao}, {u"usuario"_s, usuario}},
        corpo::lista(units));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// The only POST among these writes, with all its values in the query and no body. Four of the
// arguments are qint64 in a row, so their order has to be checked by hand at each call.
QCoro::Task<QString> ApiRecebimento::ColetarCargaSoltaDevolucao(qint64 idCarga, qint64 qtdDevolucao, qint64 idVao,
                                                                qint64 idSubvao, QString usuario)
{
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarCargaSoltaDevolucao"_s,
                           {{u"idCarga"_s, QString::number(idCarga)},
                            {u"qtdDevolucao"_s, QString::number(qtdDevolucao)},
                            {u"idVao"_s, QString::number(idVao)},
                            {u"idSubvao"_s, QString::number(idSubvao)},
                            {u"usuario"_s, usuario}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Its screen counts "OK" as done, so a call that got no answer must never read as one.
    if (!r.temResposta())
        co_return u"Erro."_s;
    // A success gives the body's text unchanged, which lets the screen compare it with "OK"; a
    // refusal gives a readable form of whatever the body holds.
    co_return r.sucesso() ? resposta::texto(r.corpo) : resposta::formaTexto(r.corpo);
}

// The caller does not pass the user: the username comes from the session record while the request
// is being built, before anything is sent.
QCoro::Task<QString> ApiRecebimento::RealizarMovimentacao(QString codigoBarraUnit, qint64 idLoteDestino)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagem"_s,
                                      {{u"codigoBarraUnit"_s, codigoBarraUnit},
                                       {u"idLoteDestino"_s, QString::number(idLoteDestino)},
                                       {u"usuario"_s, m_api.sessao().dados().usuario.username}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// Sends what RealizarMovimentacao sends plus the block id, to an address of its own.
QCoro::Task<QString> ApiRecebimento::RealizarMovimentacaoBrask(QString codigoBarraUnit, qint64 idLoteDestino,
                                                               qint64 idbloco)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemBrask"_s,
                                      {{u"codigoBarraUnit"_s, codigoBarraUnit},
                                       {u"idLoteDestino"_s, QString::number(idLoteDestino)},
                                       {u"usuario"_s, m_api.sessao().dados().usuario.username},
                                       {u"idbloco"_s, QString::number(idbloco)}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// Returns the server's per-unit list as raw JSON. The user is sent as nome here, where the
// single-unit moves send username.
QCoro::Task<Json> ApiRecebimento::RealizarMovimentacaoEmMassa(QStringList units, qint64 idLoteDestino)
{
    Requisicao req = m_api.requisicao(
        "PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemEmMassa"_s,
        {{u"idLoteDestino"_s, QString::number(idLoteDestino)}, {u"usuario"_s, m_api.sessao().dados().usuario.nome}},
        corpo::lista(units));
    // The server answers per unit in an error body as in a reply.
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Without a reply the result is an empty array, so a caller must not take an array with no
    // entries as proof that the units were moved.
    if (!r.temResposta())
        co_return Json::array();
    // Applies to every status: an error reply with a list is returned like a success, while one
    // with a text, an object or no body throws RespostaInvalida to the caller.
    if (!r.corpo || !r.corpo->is_array())
        throw RespostaInvalida(std::string("expected a list, got ") + resposta::tipoDe(r.corpo));
    co_return *r.corpo;
}

// Moves loose cargo and returns one typed record for each element of the server's list.
QCoro::Task<QList<RetornoMovimentacao>>
ApiRecebimento::MovimentacaoCargaSolta(MovimentacaoCargaSoltaInterface movimentacao)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/MovimentacaoCargaSolta"_s, {},
                           corpo::registro(movimentacao));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Only the absence of a reply is handled here; the status is not looked at, so a list in an
    // error body is read like any other. An empty result may thus mean that no answer came.
    if (!r.temResposta())
        co_return QList<RetornoMovimentacao>{};
    co_return resposta::lista<RetornoMovimentacao>(r.corpo);
}

// The damage record is the whole body and nothing goes in the query, so whatever the service needs
// to know must already be set in it.
QCoro::Task<QString> ApiRecebimento::CadastrarAvaria(AvariaUnit avaria)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarUnitAvaria"_s,
                                      {}, corpo::registro(avaria));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// The loose-cargo counterpart, with its own record type and address; the two records are not
// interchangeable.
QCoro::Task<QString> ApiRecebimento::CadastrarAvariaCargaSolta(DromikAvariaUnitCargaSolta avaria)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimento/ColetarAvariaCargaSolta"_s, {}, corpo::registro(avaria));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

} // namespace dromik
