/*
 * Keeps the bay, the sub-bay and the lots loaded for them, and works out from these which lot a
 * dispatch sends. Changing either place calls novaGeracao, which clears the old results and
 * returns a number that the new loads carry; an answer whose number is no longer current isn't
 * applied. The lots are compared with the line held by the model, so the queries need both a line
 * and a finished load.
 */
#include "despacho_vano.h"

#include "despacho_cargas.h"
#include "despacho_model.h"

namespace dromik {

VanoDespacho::VanoDespacho(std::shared_ptr<FonteDespacho> fonte, CargasDespacho *cargas, DespachoModel *model)
    : QObject(model)
    , m_fonte(std::move(fonte))
    , m_cargas(cargas)
    , m_model(model)
{ }

std::function<bool()> VanoDespacho::daGeracao(quint64 g) const
{
    return [this, g] { return m_geracao.valor() == g; };
}

quint64 VanoDespacho::novaGeracao()
{
    m_cargas->limparFalha();
    m_lotesVano.reset();
    m_falhaLotes.reset();
    m_loteForaDaSequencia.reset();
    return m_geracao.avancar();
}

// The list of bays stays, since it doesn't depend on the line.
void VanoDespacho::limpar()
{
    novaGeracao();
    m_idBloco.reset();
    m_idSubBloco.reset();
    m_subBlocos = {};
}

std::optional<qint64> VanoDespacho::unitsLivresDoLote() const
{
    const std::optional<LinhaSequenciaDespacho> &linha = m_model->linha();
    if (!linha || !m_lotesVano)
        return std::nullopt;
    for (const LoteVano &lote : *m_lotesVano) {
        // A lot present with 0 free units returns 0, not nullopt, so foraDaSequencia doesn't count
        // it as missing.
        if (lote.lote == linha->lote)
            return lote.qtdunit;
    }
    return std::nullopt;
}

bool VanoDespacho::foraDaSequencia() const
{
    return m_model->linha() && m_lotesVano && !unitsLivresDoLote();
}

std::optional<QString> VanoDespacho::loteADespachar() const
{
    if (!m_model->linha() || !m_lotesVano)
        return std::nullopt;
    // If the line's lot L1 is among the loaded lots, L1 is sent. If it isn't, the result is the
    // lot accepted in its place, or nothing until one is accepted.
    return foraDaSequencia() ? m_loteForaDaSequencia : std::optional(m_model->linha()->lote);
}

void VanoDespacho::aceitarForaDaSequencia(const QString &lote)
{
    m_loteForaDaSequencia = lote;
    Q_EMIT changed();
}

QCoro::Task<> VanoDespacho::carregarBlocos()
{
    // The bays belong to no particular choice, so their answer is applied whatever generation is
    // current.
    std::function<bool()> sempre = [] { return true; };
    std::function<QCoro::Task<QList<Bloco>>()> pedir = [fonte = m_fonte] { return fonte->carregarBlocos(); };
    std::function<void(QList<Bloco>)> aplicar = [this](QList<Bloco> lista) { m_blocos = std::move(lista); };
    QCoro::Task<> carga
        = m_cargas->carregar<QList<Bloco>>(this, std::move(sempre), std::move(pedir), std::move(aplicar));
    co_await std::move(carga);
}

QCoro::Task<> VanoDespacho::voltarASequencia()
{
    const std::optional<LinhaSequenciaDespacho> &linha = m_model->linha();
    if (!linha)
        co_return;
    const quint64 g = novaGeracao();
    m_idBloco = linha->idbloco;
    m_idSubBloco = linha->idsubbloco;
    m_subBlocos = {};
    // QCoro tasks start when called, so both requests are out before the first wait and neither
    // delays the other.
    QCoro::Task<> subBlocos = carregarSubBlocos(g, *m_idBloco);
    QCoro::Task<> lotes = carregarLotes(g);
    co_await std::move(subBlocos);
    co_await std::move(lotes);
}

QCoro::Task<> VanoDespacho::trocarBloco(qint64 idBloco)
{
    const quint64 g = novaGeracao();
    m_idBloco = idBloco;
    // No lots are asked for here: carregarLotes needs a sub-bay, and the former one doesn't belong
    // to the new bay.
    m_idSubBloco.reset();
    m_subBlocos = {};
    co_await carregarSubBlocos(g, idBloco);
}

QCoro::Task<> VanoDespacho::trocarSubBloco(qint64 idSubBloco)
{
    const quint64 g = novaGeracao();
    m_idSubBloco = idSubBloco;
    co_await carregarLotes(g);
}

QCoro::Task<> VanoDespacho::carregarSubBlocos(quint64 g, qint64 idBloco)
{
    std::function<QCoro::Task<QList<Bloco>>()> pedir
        = [fonte = m_fonte, idBloco] { return fonte->carregarSubBlocos(idBloco); };
    std::function<void(QList<Bloco>)> aplicar = [this](QList<Bloco> subBlocos) { m_subBlocos = std::move(subBlocos); };
    QCoro::Task<> carga = m_cargas->carregar<QList<Bloco>>(this, daGeracao(g), std::move(pedir), std::move(aplicar));
    co_await std::move(carga);
}

QCoro::Task<> VanoDespacho::carregarLotes(quint64 g)
{
    const std::optional<LinhaSequenciaDespacho> &linha = m_model->linha();
    if (!linha || !m_idBloco || !m_idSubBloco)
        co_return;
    std::function<QCoro::Task<QList<LoteVano>>()> pedir
        = [fonte = m_fonte, bloco = *m_idBloco, subBloco = *m_idSubBloco, item = linha->iditemembarque] {
              return fonte->carregarLotesVano(bloco, subBloco, item);
          };
    std::function<void(QList<LoteVano>)> aplicar = [this](QList<LoteVano> lotes) { m_lotesVano = std::move(lotes); };
    std::function<void(FalhaApiDespacho)> falhar = [this](FalhaApiDespacho falha) {
        // An empty list rather than none marks the load as finished, so foraDaSequencia answers
        // true after a failure too; m_falhaLotes tells this from a sub-bay that is really empty.
        m_lotesVano = QList<LoteVano>();
        m_falhaLotes = std::move(falha);
    };
    QCoro::Task<> carga = m_cargas->carregar<QList<LoteVano>>(this, daGeracao(g), std::move(pedir), std::move(aplicar),
                                                              std::move(falhar));
    co_await std::move(carga);
}

} // namespace dromik
