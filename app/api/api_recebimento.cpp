// Receiving controllers: units into lots (DromikRecebimento), invoices (Nfxml) and the unit lookups
// (Dromik) of the receiving read service.
#include "api.h"
#include "localization/app_localizations.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApi)

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QByteArray corpoDe(const QString &json)
{
    return json.toUtf8();
}

QString padraoPlaca(const QString &placa)
{
    return u'%' + placa.toUpper() + u'%';
}

QString erroDadosUnit()
{
    const QString idioma = textosDoDromik().localeName();
    if (idioma == u"pt")
        return u"Erro ao buscar dados da unit."_s;
    if (idioma == u"es")
        return u"Error al buscar datos de la unit."_s;
    return u"Error fetching unit data."_s;
}

} // namespace

QCoro::Task<QString> Api::ColetarUnit(DromikRecebimento recebimento, QString coletada)
{
    const QString body = recebimento.toJson();
    qCInfo(lcApi).noquote() << "ColetarUnit" << body;
    Requisicao req = requisicao("PUT", wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarUnit"_s,
                                {{u"coletada"_s, coletada}}, corpoDe(body));
    co_return co_await textoDeErro(std::move(req));
}

QCoro::Task<QString> Api::ColetarUnitsMassa(DromikRecebimentoMassa recebimento)
{
    const QString body = recebimento.toJson();
    qCInfo(lcApi).noquote() << "ColetarUnitsMassa" << body;
    Requisicao req = requisicao("PUT", wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarUnitsByNotaEmMassa"_s, {},
                                corpoDe(body));
    co_return co_await textoDeErro(std::move(req));
}

QCoro::Task<QString> Api::LimparUnitArmazenada(QString codigoBarraUnit, QString usuario)
{
    Requisicao req = requisicao("PUT", wmsRecebimentoCrud(), u"/api/DromikRecebimento/LimparUnitArmazenada"_s,
                                {{u"codigoBarraUnit"_s, codigoBarraUnit}, {u"usuario"_s, usuario}});
    co_return co_await textoDoServidor(std::move(req));
}

QCoro::Task<QList<Nfxml>> Api::getNFXMLById(qint64 id)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Nfxml/"_s + QString::number(id));
    co_return co_await listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> Api::getNFXMLByIdLight(qint64 id)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlByID/"_s + QString::number(id));
    co_return co_await listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> Api::getNfXmlByCodigoBarra(QString codigobarra)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Nfxml/NfxmlGetByCodigobarraUnit"_s,
                                {{u"codigobarra"_s, codigobarra}});
    co_return co_await listaOuVazia<Nfxml>(std::move(req), true);
}

QCoro::Task<std::optional<NfxmlComUnits>> Api::GetNfxmlByDANFEComUnits(QString danfe)
{
    Requisicao req
        = requisicao("GET", wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlByDANFEComUnits"_s, {{u"danfe"_s, danfe}});
    co_return co_await registroOuNulo<NfxmlComUnits>(std::move(req), true);
}

QCoro::Task<QList<UnitsNF>> Api::UnitNotaByNfxml(qint64 idNFXML)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Dromik/GetUnitsNFXML"_s,
                                {{u"idNFXML"_s, QString::number(idNFXML)}});
    co_return co_await listaOuVazia<UnitsNF>(std::move(req));
}

QCoro::Task<QList<ConsultaUnit>> Api::getConsultaUnit(QString codigobarra)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Dromik/GetConsultaDromikUnit"_s,
                                {{u"codigobarra"_s, codigobarra}});
    co_return co_await listaOuVazia<ConsultaUnit>(std::move(req), true);
}

QCoro::Task<DetalhesUnit> Api::getDadosUnitByCodigobarra(QString codigobarra)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Dromik/GetProdutoUnitByCodigoBarra"_s,
                                {{u"codigobarra"_s, codigobarra}});
    const RespostaHttp r = co_await m_http.enviar(std::move(req));
    if (!r.sucesso())
        co_return DetalhesUnit{.idproduto = 0, .descricao = erroDadosUnit(), .sigla = QString()};
    qCInfo(lcApi).noquote() << "GetProdutoUnitByCodigoBarra" << resposta::formaTexto(r.corpo);
    co_return resposta::registro<DetalhesUnit>(r.corpo);
}

QCoro::Task<std::optional<ProdutoSimplesUnit>> Api::ProdutoByCodigoBarraUnit(QString codigobarra)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Dromik/GetProdutoUnitByCodigoBarra"_s,
                                {{u"codigobarra"_s, codigobarra}});
    co_return co_await registroOuNulo<ProdutoSimplesUnit>(std::move(req), false);
}

QCoro::Task<QList<Nfxml>> Api::PesquisarNFs(QString placa)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlPorPlaca"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> Api::PesquisarNFsEmOperacao(QString placa)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlEmOperacaoPorPlaca"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> Api::PesquisarNFsEmOperacaoFerro(QString placa)
{
    Requisicao req = requisicao("GET", wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await listaOuVazia<Nfxml>(std::move(req));
}

} // namespace dromik
