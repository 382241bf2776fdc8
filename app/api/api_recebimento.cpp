#include "api_recebimento.h"

#include "api.h"
#include "localization/tr3.h"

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
    return tr3(u"Erro ao buscar dados da unit."_s, u"Error al buscar datos de la unit."_s,
               u"Error fetching unit data."_s);
}

} // namespace

QCoro::Task<QString> ApiRecebimento::ColetarUnit(DromikRecebimento recebimento, QString coletada)
{
    const QString body = recebimento.toJson();
    qCInfo(lcApi).noquote() << "ColetarUnit" << body;
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/ColetarUnit"_s,
                                      {{u"coletada"_s, coletada}}, corpoDe(body));
    co_return co_await m_api.textoDeErro(std::move(req));
}

QCoro::Task<QString> ApiRecebimento::ColetarUnitsMassa(DromikRecebimentoMassa recebimento)
{
    const QString body = recebimento.toJson();
    qCInfo(lcApi).noquote() << "ColetarUnitsMassa" << body;
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimento/ColetarUnitsByNotaEmMassa"_s, {}, corpoDe(body));
    co_return co_await m_api.textoDeErro(std::move(req));
}

QCoro::Task<QString> ApiRecebimento::LimparUnitArmazenada(QString codigoBarraUnit, QString usuario)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimento/LimparUnitArmazenada"_s,
                           {{u"codigoBarraUnit"_s, codigoBarraUnit}, {u"usuario"_s, usuario}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QList<Nfxml>> ApiRecebimento::getNFXMLById(qint64 id)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/"_s + QString::number(id));
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> ApiRecebimento::getNFXMLByIdLight(qint64 id)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlByID/"_s + QString::number(id));
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> ApiRecebimento::getNfXmlByCodigoBarra(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/NfxmlGetByCodigobarraUnit"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req), true);
}

QCoro::Task<std::optional<NfxmlComUnits>> ApiRecebimento::GetNfxmlByDANFEComUnits(QString danfe)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlByDANFEComUnits"_s,
                                      {{u"danfe"_s, danfe}});
    co_return co_await m_api.registroOuNulo<NfxmlComUnits>(std::move(req), true);
}

QCoro::Task<QList<UnitsNF>> ApiRecebimento::UnitNotaByNfxml(qint64 idNFXML)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetUnitsNFXML"_s,
                                      {{u"idNFXML"_s, QString::number(idNFXML)}});
    co_return co_await m_api.listaOuVazia<UnitsNF>(std::move(req));
}

QCoro::Task<QList<ConsultaUnit>> ApiRecebimento::getConsultaUnit(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetConsultaDromikUnit"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    co_return co_await m_api.listaOuVazia<ConsultaUnit>(std::move(req), true);
}

QCoro::Task<DetalhesUnit> ApiRecebimento::getDadosUnitByCodigobarra(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetProdutoUnitByCodigoBarra"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    if (!r.sucesso())
        co_return DetalhesUnit{.idproduto = 0, .descricao = erroDadosUnit(), .sigla = QString()};
    qCInfo(lcApi).noquote() << "GetProdutoUnitByCodigoBarra" << resposta::formaTexto(r.corpo);
    co_return resposta::registro<DetalhesUnit>(r.corpo);
}

QCoro::Task<std::optional<ProdutoSimplesUnit>> ApiRecebimento::ProdutoByCodigoBarraUnit(QString codigobarra)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Dromik/GetProdutoUnitByCodigoBarra"_s,
                                      {{u"codigobarra"_s, codigobarra}});
    co_return co_await m_api.registroOuNulo<ProdutoSimplesUnit>(std::move(req), false);
}

QCoro::Task<QList<Nfxml>> ApiRecebimento::PesquisarNFs(QString placa)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlPorPlaca"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> ApiRecebimento::PesquisarNFsEmOperacao(QString placa)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlEmOperacaoPorPlaca"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<QList<Nfxml>> ApiRecebimento::PesquisarNFsEmOperacaoFerro(QString placa)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro"_s);
    req.mapaConsulta = {{u"_placa"_s, padraoPlaca(placa)}};
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

} // namespace dromik
