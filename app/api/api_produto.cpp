/*
 * Reads products, the stock-count records of a block or block section, and the short lists for
 * damage reports from the registry read service. Each call is a GET that passes through
 * listaOuVazia, and the record type named there decides how the elements are read. Nothing is
 * cached here: each call asks the service again.
 */
#include "api_produto.h"

#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<Carregado<QList<Produto>>> ApiProduto::CarregarProdutoArmazem()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Produto"_s);
    co_return co_await m_api.listaOuVazia<Produto>(std::move(req));
}

// The id is part of the path, not of the query, yet the reply is still read as a list.
QCoro::Task<Carregado<QList<Produto>>> ApiProduto::getProdutoById(qint64 idProduto)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Produto/"_s + QString::number(idProduto));
    co_return co_await m_api.listaOuVazia<Produto>(std::move(req));
}

QCoro::Task<Carregado<QList<InventarioProduto>>> ApiProduto::ProdutoGetByIdBloco(qint64 idBloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Produto/ProdutoGetByIdBloco"_s,
                                      {{u"idBloco"_s, QString::number(idBloco)}});
    co_return co_await m_api.listaOuVazia<InventarioProduto>(std::move(req));
}

// Both ids are qint64, so the compiler does not notice them swapped: the section is the first
// argument here, although the block is written first in the query.
QCoro::Task<Carregado<QList<InventarioProduto>>> ApiProduto::ProdutoGetByIdQuadra(qint64 idQuadra, qint64 idBloco)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Produto/ProdutoGetByIdBlocoIdQuadra"_s,
                           {{u"idBloco"_s, QString::number(idBloco)}, {u"idQuadra"_s, QString::number(idQuadra)}});
    co_return co_await m_api.listaOuVazia<InventarioProduto>(std::move(req));
}

// The address says TipoMotivoAvaria while the record is TipoAvaria; the two names must not be
// matched up by search and replace.
QCoro::Task<Carregado<QList<TipoAvaria>>> ApiProduto::CarregarTipoAvaria()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/TipoMotivoAvaria"_s);
    co_return co_await m_api.listaOuVazia<TipoAvaria>(std::move(req));
}

// Here too the address, TipoNaoConformidadeAvaria, is longer than the name of the record.
QCoro::Task<Carregado<QList<TipoNaoConformidade>>> ApiProduto::CarregarTipoNaoConformidade()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/TipoNaoConformidadeAvaria"_s);
    co_return co_await m_api.listaOuVazia<TipoNaoConformidade>(std::move(req));
}

QCoro::Task<Carregado<QList<TipoNivelAvaria>>> ApiProduto::CarregarNivelAvaria()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/TipoNivelAvaria"_s);
    co_return co_await m_api.listaOuVazia<TipoNivelAvaria>(std::move(req));
}

QCoro::Task<Carregado<QList<ResponsavelAvaria>>> ApiProduto::CarregarResponsavelAvaria()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/ResponsavelAvaria"_s);
    co_return co_await m_api.listaOuVazia<ResponsavelAvaria>(std::move(req));
}

QCoro::Task<Carregado<QList<TipoOperacao>>> ApiProduto::CarregarTipoOperacao()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/TipoOperacao"_s);
    co_return co_await m_api.listaOuVazia<TipoOperacao>(std::move(req));
}

} // namespace dromik
