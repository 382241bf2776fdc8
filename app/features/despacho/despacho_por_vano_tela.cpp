/*
 * Keeps the bay and sub-bay drop-downs and the out-of-sequence notice in step with the model's
 * VanoDespacho. A choice in a drop-down forgets the lot picked and starts the change in the model
 * in the background. The model's changed signal brings the result back: the drop-downs are set,
 * the lot list is rebuilt and changed is passed on. m_mostrando keeps this second path from
 * setting off the first. The lot picked in the notice stays here until despacharMesmoAssim() hands
 * a lot to the model.
 */
#include "despacho_por_vano_tela.h"

#include "components/carga_e_envio/carregador_api.h"
#include "despacho_model.h"
#include "dropdowns_despacho.h"
#include "localization/tr3.h"
#include "rotulos_despacho.h"
#include "utils/acao_tela.h"

using namespace Qt::StringLiterals;

namespace dromik {

using namespace dropdowns_despacho;

DespachoPorVanoTela::DespachoPorVanoTela(DespachoModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_blocos(this)
    , m_subBlocos(this)
{
    ligarListas();
    // The drop-downs and lots are refreshed before changed is passed on, so whoever reacts to it
    // reads values that agree with the model.
    connect(m_model, &DespachoModel::changed, this, [this] {
        mostrarEscolhas();
        atualizarLotes();
        Q_EMIT changed();
    });
}

void DespachoPorVanoTela::ligarListas()
{
    m_blocos.setDescricao(&entradaBloco);
    m_subBlocos.setDescricao(&entradaBloco);
    // The search text and the second argument are ignored: the whole list is already in the model,
    // and the local filter set below does the narrowing.
    m_blocos.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->vano()->blocos()); });
    m_subBlocos.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->vano()->subBlocos()); });
    for (DropdownBusca *d : {blocos(), subBlocos()})
        d->setFiltroLocal(true);

    // A choice starts its load without waiting; clearing a drop-down chooses nothing.
    const auto escolha = [this](DropdownDe<Bloco> &dropdown, auto acao) {
        dropdown.setAoEscolher([this, acao](const std::optional<Bloco> &valor) {
            if (m_mostrando || !valor)
                return;
            // The lot was picked among those of the sub-bay being left, so it must not carry over
            // to the new one.
            m_loteEscolhido.reset();
            Q_EMIT changed();
            lancarEmSegundoPlano(this, u"despacho: escolha"_s, [acao, valor = *valor]() { return acao(valor); });
        });
    };
    escolha(m_blocos, [this](const Bloco &bloco) { return m_model->vano()->trocarBloco(bloco.id); });
    escolha(m_subBlocos, [this](const Bloco &subBloco) { return m_model->vano()->trocarSubBloco(subBloco.id); });
}

void DespachoPorVanoTela::mostrarEscolhas()
{
    // While this is set the choice handlers return at once. Otherwise showing the model's bay
    // could count as a clerk's choice, start another load and drop the picked lot.
    m_mostrando = true;
    const auto porId = [](const Bloco &b) { return QString::number(b.id); };
    const VanoDespacho *vano = m_model->vano();
    mostrar(m_blocos, comId(vano->blocos(), vano->idBloco()), porId);
    mostrar(m_subBlocos, comId(vano->subBlocos(), vano->idSubBloco()), porId);
    m_mostrando = false;
}

void DespachoPorVanoTela::atualizarLotes()
{
    QList<LoteDoVano> lotes;
    const QString livres
        = tr3(u"Units livres no SubVão"_s, u"Units libres en el vano"_s, u"Free units in the SubBay"_s);
    for (const LoteVano &l : m_model->vano()->lotesVano().value_or(QList<LoteVano>()))
        lotes.append({l.lote, livres + u": "_s + QString::number(l.qtdunit)});
    // The model's changed also comes for unrelated reasons, such as a new truck number; comparing
    // first keeps those from rebuilding the notice's list.
    if (lotes != m_lotesVano) {
        m_lotesVano = std::move(lotes);
        Q_EMIT lotesVanoChanged();
    }
}

bool DespachoPorVanoTela::enviando() const
{
    return m_model->enviando();
}

bool DespachoPorVanoTela::foraDaSequencia() const
{
    return m_model->vano()->foraDaSequencia();
}

QString DespachoPorVanoTela::loteDaLinha() const
{
    return m_model->linha() ? m_model->linha()->lote : QString();
}

QString DespachoPorVanoTela::loteMostrado() const
{
    return m_loteEscolhido.value_or(m_model->vano()->loteForaDaSequencia().value_or(QString()));
}

QString DespachoPorVanoTela::textoFalhaLotes() const
{
    const std::optional<FalhaApiDespacho> &falha = m_model->vano()->falhaLotes();
    return falha ? textoDaFalha(*falha) : QString();
}

// Only marks the lot in the notice; nothing is accepted for dispatch yet.
void DespachoPorVanoTela::escolherLote(const QString &lote)
{
    m_loteEscolhido = lote;
    Q_EMIT changed();
}

void DespachoPorVanoTela::despacharMesmoAssim(const QString &lote)
{
    m_model->vano()->aceitarForaDaSequencia(lote);
}

void DespachoPorVanoTela::voltarASequencia()
{
    // The pick goes before the load starts, so the notice doesn't show it while the answer is
    // awaited.
    esquecerLoteEscolhido();
    lancarEmSegundoPlano(this, u"despacho: voltar à sequência"_s,
                         [this] { return m_model->vano()->voltarASequencia(); });
}

void DespachoPorVanoTela::esquecerLoteEscolhido()
{
    m_loteEscolhido.reset();
    Q_EMIT changed();
}

} // namespace dromik
