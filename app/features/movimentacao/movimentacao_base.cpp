/*
 * Backs a screen that moves units by reading their codes, with drop-downs for a block, one of its
 * lots and a product. A choice is stored in a member and announced through changed(); choosing a
 * block also clears the lot. For a code that was read, consultarLeitura() decides whether to
 * refuse it, and prepararLeitura() supplies the move to send and the step after success. The
 * product only serves to check the unit and may stay unset, while block and lot fall back to their
 * empty values.
 */
#include "movimentacao_base.h"

#include "Interfaces/consulta_unit.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_produto.h"
#include "api/api_recebimento.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcMovimentacao, "dromik.movimentacao")

// How long the toasts of a read stay.
constexpr int duracaoToastsMs = 2000;

} // namespace

// TelaDeLeitura receives *this before any derived part is built, so a virtual call made from its
// constructor would not reach a derived override.
MovimentacaoBase::MovimentacaoBase(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_blocos(this)
    , m_lotes(this)
    , m_produtos(this)
    , m_tela(new TelaDeLeitura(servicos, false, *this, this))
    , m_bloco(Bloco::vazio)
{
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &MovimentacaoBase::focoNaUnit);

    m_blocos.setDescricao(&MovimentacaoBase::entradaBloco);
    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_blocos.controlador()->setFiltroLocal(true);
    m_blocos.setAoEscolher(
        [this](const std::optional<Bloco> &bloco) { setSelectedBloco(bloco.value_or(Bloco::vazio)); });

    // Search text and offset are ignored: the whole list of the block comes back, and the local
    // filter narrows it.
    m_lotes.setCarregador([this](QString, qsizetype) { return carregarLotes(); });
    m_lotes.controlador()->setFiltroLocal(true);
    m_lotes.setAoEscolher([this](const std::optional<Lote> &lote) { setSelectedLote(lote.value_or(Lote::empty)); });
    m_lotes.escolher(Lote::empty); // the field shows that no lot is chosen

    m_produtos.setCarregador(carregadorDe(m_api, &Api::produto, &ApiProduto::CarregarProdutoArmazem));
    m_produtos.controlador()->setFiltroLocal(true);
    // Passed on as an optional, unlike block and lot: having no product is what switches off the
    // check in consultarLeitura().
    m_produtos.setAoEscolher([this](const std::optional<Produto> &produto) { setProduto(produto); });
}

VarianteDeLeitura::Politica MovimentacaoBase::politicaDeLeitura() const
{
    return {.aviso = Aviso::ToastComAlerta, .duracaoToastsMs = duracaoToastsMs, .consultar = true};
}

VarianteDeLeitura::Textos MovimentacaoBase::textosDaLeitura() const
{
    return Textos{
        .tituloFalha = {},
        .prefixoRecusa = {}, // the server's text as it came
        .sucesso = tr3(u"Unit movimentada com sucesso!"_s, u"¡Unit movida con éxito!"_s, u"Unit moved successfully!"_s),
        .ocupada = {}};
}

VarianteDeLeitura::Envio MovimentacaoBase::prepararLeitura(const Leitura &leitura)
{
    // An empty code gets an Envio with no action set.
    if (leitura.codigo.isEmpty())
        return {};
    // The lambdas below may run after the screen is destroyed; the QPointer is null by then, where
    // a captured this would dangle.
    const QPointer<MovimentacaoBase> self(this);
    // The lot (and block) are read as the move leaves, not when the code was read.
    return Envio{.enviar =
                     [self, codigo = leitura.codigo] {
                         // A task has to be returned here, so a vanished screen ends in an
                         // exception and mover() is not called.
                         if (!self)
                             throw std::runtime_error("the screen is gone");
                         return self->mover(self->m_api, codigo);
                     },
                 .aposSucesso = [self]() -> QCoro::Task<> {
                     if (self)
                         Q_EMIT self->focoNaUnit();
                     // Makes the lambda a coroutine, which its Task return type needs since
                     // nothing in it is awaited.
                     co_return;
                 }};
}

EntradaDropdown MovimentacaoBase::entradaBloco(const Bloco &bloco)
{
    EntradaDropdown entrada;
    // The key is the whole record, so two entries with the same id but another status count as
    // different choices.
    entrada.chave = bloco.toJson();
    // A descricao of "A" with sequencia 3 reads "A - 3".
    entrada.titulo = bloco.descricao + u" - "_s + QString::number(bloco.sequencia);
    entrada.subtitulo = bloco.descricaostatusoperacao;
    entrada.vazia = bloco.id == 0;
    entrada.textoFiltro = bloco.toString();
    return entrada;
}

void MovimentacaoBase::setSelectedBloco(const Bloco &bloco)
{
    // Stored before the lot is cleared, so a lot list requested from here on uses the new block's
    // id.
    m_bloco = bloco;
    // Even a lot of the new block: the lot always comes from the list of the block chosen last.
    m_lotes.escolher(Lote::empty);
    Q_EMIT changed();
}

void MovimentacaoBase::setSelectedLote(const Lote &lote)
{
    m_lote = lote;
    Q_EMIT changed();
}

void MovimentacaoBase::setProduto(const std::optional<Produto> &produto)
{
    m_produto = produto;
    Q_EMIT changed();
}

QCoro::Task<QList<Lote>> MovimentacaoBase::carregarLotes()
{
    Api &api = m_api;
    // With no block chosen the request still goes out, carrying the id of Bloco::vazio.
    co_return co_await soALista(api.cadastro().CarregarLoteByIdBloco(m_bloco.id));
}

// An empty result lets the read go on; a text refuses it and is the reason given. The read is
// taken by value so that it outlives the wait.
QCoro::Task<std::optional<QString>> MovimentacaoBase::consultarLeitura(Leitura leitura)
{
    const QString codigo = leitura.codigo;
    const EntregaAoDono entrega(this, lcMovimentacao, u"lookup of unit %1"_s.arg(codigo));
    Api &api = m_api;
    // Every read is looked up, with a product chosen or not.
    const std::optional<Carregado<QList<ConsultaUnit>>> consulta
        = co_await entrega(api.recebimento().getConsultaUnit(codigo));
    // Without a product even a failed lookup or an unknown unit passes. The answer is tested
    // first, so m_produto is not touched when none was delivered.
    if (!consulta || !m_produto)
        co_return std::nullopt;
    // Refused, but never as a unit not found: the lookup failed.
    if (consulta->falhou())
        co_return textoFalhaAoCarregar();
    if (consulta->isEmpty())
        co_return tr3(u"Unit não encontrada"_s, u"Unit no encontrada"_s, u"Unit not found"_s);
    // Only the first record counts, and the match is exact: "Bobina" against "BOBINA" is refused.
    if (consulta->first().material == m_produto->descricao)
        co_return std::nullopt;
    co_return tr3(u"Produto da Unit Diferente do Selecionado"_s, u"Producto de la Unit Diferente al Seleccionado"_s,
                  u"Unit Product Different from Selected"_s);
}

} // namespace dromik

#include "moc_movimentacao_base.cpp"
