/*
 * Turns the bays and sub-bay suggestions the server gives for one invoice into two linked
 * drop-downs, and holds the clerk's choice in each. carregar() runs carregarVaos() under the load
 * state, which fills m_blocos and m_sugestoes together; the drop-downs read copies of those lists
 * through their loaders, and the entrada functions turn an item into its row. A choice travels
 * from a drop-down to setBloco() or setSubVao(), and a new bay clears the sub-bay through the
 * second drop-down. carregar() leaves the old lists and choices in place until answers come, so
 * dropping them at once takes esvaziar().
 */
#include "destino_sem_planejamento.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_planejamento_controle.h"
#include "localization/tr3.h"
#include "recebimento_planejado_regras.h"
#include "utils/carregado.h"
#include "utils/lista_ou_vazia.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// fromRgba takes alpha first, so the leading FF means opaque; HexArgb keeps that order when the
// colour goes out as text.
const QColor laranjaSuperlotacao = QColor::fromRgba(0xFFFF9800);

// "Ocupação: 25/40".
QString linhaOcupacao(const JsonNumber &ocupado, const JsonNumber &capacidade)
{
    return tr3(u"Ocupação"_s, u"Ocupación"_s, u"Occupancy"_s) + u": "_s + planejado::textoDeQuantidade(ocupado) + u'/'
        + planejado::textoDeQuantidade(capacidade);
}

// Without a seal neither key is inserted, so a row gets both the text and its colour or none of
// the two.
void porSelo(QVariantMap &extras, const std::optional<planejado::Selo> &selo)
{
    if (!selo)
        return;
    extras.insert(u"selo"_s, selo->texto);
    extras.insert(u"corSelo"_s, selo->cor.name(QColor::HexArgb));
}

} // namespace

DestinoSemPlanejamento::DestinoSemPlanejamento(Api &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_vaos(this)
    , m_subVaos(this)
    , m_carga(new EstadoCarga(u"bays and suggestions of the invoice"_s, {}, nullptr, this))
{
    connect(m_carga, &EstadoCarga::mudou, this, &DestinoSemPlanejamento::changed);

    // The bays and sub-bays came with the invoice: each opening shows them, filtered by the search box.
    m_vaos.setDescricao([this](const Bloco &vao) { return entradaVao(vao); });
    m_vaos.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Bloco>> {
        // The list goes in as a parameter, which the coroutine copies into its own frame. A
        // capture would live in the lambda object, a temporary that ends with this statement,
        // while the task may still run later.
        return [](QList<Bloco> blocos) -> QCoro::Task<QList<Bloco>> { co_return blocos; }(m_blocos);
    });
    // The loader ignores both its arguments, the search text among them, so narrowing the list is
    // left to the drop-down's own filter.
    m_vaos.controlador()->setFiltroLocal(true);
    m_vaos.setAoEscolher([this](const std::optional<Bloco> &vao) { setBloco(vao); });

    m_subVaos.setDescricao([this](const SugestaoSubVao &s) { return entradaSubVao(s); });
    m_subVaos.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<SugestaoSubVao>> {
        // subVaosDoBloco() runs at each call of the loader, so the list follows the bay chosen at
        // that moment.
        return [](QList<SugestaoSubVao> s) -> QCoro::Task<QList<SugestaoSubVao>> { co_return s; }(subVaosDoBloco());
    });
    m_subVaos.controlador()->setFiltroLocal(true);
    m_subVaos.setAoEscolher([this](const std::optional<SugestaoSubVao> &s) { setSubVao(s); });
}

// Keeps the server's order and is empty while no bay is chosen. With bay 7 chosen and suggestions
// for bays 7, 9 and 7, the first and third come back.
QList<SugestaoSubVao> DestinoSemPlanejamento::subVaosDoBloco() const
{
    QList<SugestaoSubVao> doBloco;
    if (!m_bloco)
        return doBloco;
    for (const SugestaoSubVao &s : m_sugestoes) {
        if (s.idBloco == m_bloco->id)
            doBloco.append(s);
    }
    return doBloco;
}

EntradaDropdown DestinoSemPlanejamento::entradaVao(const Bloco &vao) const
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(vao.id);
    entrada.titulo = vao.descricao;
    entrada.textoFiltro = vao.descricao;
    // The occupied amount is worked out from the suggestions while the capacity comes from the
    // bay, so both lists must come from the same load.
    const QString ocupacao = linhaOcupacao(planejado::ocupacaoDoVao(vao, m_sugestoes), JsonNumber(vao.capacidade));
    QStringList linhas;
    if (!vao.descricaoarmazem.isEmpty())
        linhas << vao.descricaoarmazem.toHtmlEscaped();
    linhas << ocupacao.toHtmlEscaped();
    entrada.subtitulo = ocupacao;
    entrada.extras.insert(u"linhas"_s, linhas);
    entrada.extras.insert(u"linhaEscolhida"_s, ocupacao.toHtmlEscaped());
    // A bay that has no entry in the compatibility map is looked up as code 0.
    porSelo(entrada.extras,
            planejado::seloDeCompatibilidade(planejado::compatibilidadePorVao(m_sugestoes).value(vao.id, 0)));
    return entrada;
}

EntradaDropdown DestinoSemPlanejamento::entradaSubVao(const SugestaoSubVao &sugestao) const
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(sugestao.idSubVao);
    entrada.titulo = sugestao.subVao;
    entrada.textoFiltro = sugestao.subVao;
    // Depends on the chosen bay as well as on the suggestion, so the same sub-bay can give a
    // different row after setBloco().
    entrada.habilitado = planejado::subVaoEscolhivel(m_bloco, sugestao);
    const QString ocupacao = linhaOcupacao(sugestao.ocupado, sugestao.capacidade);
    entrada.subtitulo = ocupacao;
    // The lines are escaped because they are shown as rich text: a bay named A&B must not be read
    // as markup. The subtitle above keeps the plain text.
    QStringList linhas{(sugestao.vao + u" • "_s + ocupacao).toHtmlEscaped()};
    const QString lotes = planejado::lotesAtuais(sugestao, m_loteDaNota);
    if (!lotes.isEmpty())
        entrada.extras.insert(u"lotes"_s,
                              tr3(u"Lote atual"_s, u"Lote actual"_s, u"Current batch"_s) + u": <b>"_s
                                  + lotes.toHtmlEscaped() + u"</b>"_s);
    if (sugestao.superlotado) {
        entrada.extras.insert(u"aviso"_s, planejado::tituloSuperlotacao());
        entrada.extras.insert(u"corAviso"_s, laranjaSuperlotacao.name(QColor::HexArgb));
    }
    entrada.extras.insert(u"linhas"_s, linhas);
    entrada.extras.insert(u"linhaEscolhida"_s, ocupacao.toHtmlEscaped());
    // A sub-bay that cannot be chosen claims no match.
    if (entrada.habilitado)
        porSelo(entrada.extras, planejado::seloDeCompatibilidade(sugestao.codigoCompatibilidade));
    return entrada;
}

// The bay is stored before the sub-bay is cleared, so the signal that setSubVao() sends already
// finds the new bay in place.
void DestinoSemPlanejamento::setBloco(const std::optional<Bloco> &bloco)
{
    m_bloco = bloco;
    Q_EMIT changed();
    m_subVaos.limparEscolha(); // runs setSubVao(none)
}

void DestinoSemPlanejamento::setSubVao(const std::optional<SugestaoSubVao> &sugestao)
{
    m_subVaoEscolhido = sugestao;
    Q_EMIT changed();
}

// The lists go first, so whoever reacts to the signal from setBloco() finds them empty too. A load
// still running is not stopped here; parar() does that.
void DestinoSemPlanejamento::esvaziar()
{
    m_blocos.clear();
    m_sugestoes.clear();
    m_loteDaNota.clear();
    m_vaos.limparEscolha(); // runs setBloco(none), which drops the sub-bay
}

// The lot is kept at once, ahead of the lists, because entradaSubVao() compares the stored lots
// with it when a row is built. The guard is copied into the load and checked after the answers
// arrive.
void DestinoSemPlanejamento::carregar(qint64 idnfxml, QString loteDaNota, GuardaResposta guarda)
{
    m_loteDaNota = std::move(loteDaNota);
    m_carga->recarregar([this, idnfxml, guarda] { return carregarVaos(idnfxml, guarda); });
}

void DestinoSemPlanejamento::parar()
{
    m_carga->parar();
}

QCoro::Task<ResultadoAcao> DestinoSemPlanejamento::carregarVaos(qint64 idnfxml, GuardaResposta guarda)
{
    // Both asked at once, then awaited together.
    QCoro::Task<Carregado<QList<Bloco>>> blocos
        = listaOuVaziaSeFalhar(m_api.cadastro().CarregarBlocoByTipoOperacaoExceptEmbarque(), "bays");
    QCoro::Task<Carregado<QList<SugestaoSubVao>>> sugestoes
        = listaOuVaziaSeFalhar(m_api.planejamentoControle().CarregarSugestaoSubVao(idnfxml), "sub-bay suggestions");
    Carregado<QList<Bloco>> recebidos = co_await std::move(blocos);
    Carregado<QList<SugestaoSubVao>> sugeridas = co_await std::move(sugestoes);
    // Checked before any member is touched: after the waits this object may be gone or may serve
    // another invoice. The two cases differ only in the log line, and both end as ignored instead
    // of failed.
    if (!guarda.atual()) {
        if (guarda.vivo())
            qCDebug(lcRecebimento) << "bays of invoice" << idnfxml << "dropped: another invoice is chosen";
        co_return ResultadoAcao::ignorado();
    }
    // The lists stay empty, but the screen says they failed rather than that nothing fits.
    if (recebidos.falhou() || sugeridas.falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    // Both lists are replaced before the one signal, so no listener sees new bays beside old
    // suggestions. If either request fails neither is stored, even when the other one answered.
    m_blocos = std::move(recebidos);
    m_sugestoes = std::move(sugeridas);
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

} // namespace dromik

#include "moc_destino_sem_planejamento.cpp"
