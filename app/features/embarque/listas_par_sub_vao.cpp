/*
 * Keeps the bay dropdown and the sub-bay dropdowns in step with one pair. The pair's signals drive
 * it: changed lists rebuild the levels, and a changed bay or sub-bay id clears fields that have no
 * choice behind them any more. Picks go the other way, through the callbacks given at
 * construction, and nothing here writes to the pair itself. A flag keeps a field that is being
 * cleared from being reported as a pick.
 */
#include "listas_par_sub_vao.h"

#include "components/controles/descricao_padrao.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

namespace {

template<class T> QCoro::Task<QList<T>> prontos(QList<T> lista)
{
    co_return lista;
}

} // namespace

ListasParSubVao::ListasParSubVao(ParSubVao *par, bool comOcupacao, Acoes acoes)
    : QObject(par)
    , m_par(par)
    , m_comOcupacao(comOcupacao)
    , m_acoes(std::move(acoes))
    , m_vao(this)
{
    // Each callback may be left empty: without this one the bay list has no entries, without the
    // others a pick goes nowhere.
    m_vao.setCarregador([this](QString, qsizetype) {
        return m_acoes.carregarBlocos ? m_acoes.carregarBlocos() : prontos(QList<Bloco>{});
    });
    m_vao.controlador()->setFiltroLocal(true);
    m_vao.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (!m_mostrando && bloco && m_acoes.aoEscolherBloco)
            m_acoes.aoEscolherBloco(bloco->id);
    });
    connect(par, &ParSubVao::listasChanged, this, &ListasParSubVao::refazerNiveis);
    connect(par, &ParSubVao::idBlocoChanged, this, &ListasParSubVao::mostrarEscolhas);
    connect(par, &ParSubVao::idSubBlocoChanged, this, &ListasParSubVao::mostrarEscolhas);
    // The pair may have received its sub-bays before the connections above existed, so the first
    // build is done by hand.
    refazerNiveis();
}

ListasParSubVao::~ListasParSubVao() = default;

// The pair's direct children serve as the register, so no separate map has to be kept in step.
// When lists already exist, `comOcupacao` and `acoes` are ignored: the first call decides them.
ListasParSubVao *ListasParSubVao::de(ParSubVao *par, bool comOcupacao, const Acoes &acoes)
{
    if (!par)
        return nullptr;
    if (auto *listas = par->findChild<ListasParSubVao *>(QString(), Qt::FindDirectChildrenOnly))
        return listas;
    return new ListasParSubVao(par, comOcupacao, acoes);
}

QVariantList ListasParSubVao::niveis() const
{
    QVariantList listas;
    for (const Nivel &nivel : m_niveis)
        listas << QVariant::fromValue(nivel.lista->controlador());
    return listas;
}

void ListasParSubVao::refazerNiveis()
{
    // Wanted: the first level while the bay has sub-bays, then each chosen sub-bay's children in the
    // order they came. A level whose sub-bays did not change keeps its list and the choice it shows.
    std::vector<std::pair<qint64, QList<Bloco>>> queridos;
    if (!m_par->subvaos().isEmpty()) {
        queridos.emplace_back(0, m_par->subvaos());
        for (const auto &[idPai, filhos] : m_par->subvaosFilhos())
            queridos.emplace_back(idPai, filhos);
    }
    // The sizes are compared because the loop below would not notice levels dropped from the end.
    bool mudou = queridos.size() != m_niveis.size();
    std::vector<Nivel> niveis;
    for (std::size_t i = 0; i < queridos.size(); ++i) {
        auto &[idPai, subvaos] = queridos[i];
        // A level is matched by position, parent and content. With levels for 0, 5 and 9, new
        // children for 5 replace the second list alone; dropping 5 moves 9 up one place, so 9 gets
        // a new list without the choice it showed.
        if (i < m_niveis.size() && m_niveis[i].idPai == idPai && m_niveis[i].subvaos == subvaos) {
            // Moving leaves a null `lista` behind, which is how the last loop tells kept levels
            // from those that went.
            niveis.push_back(std::move(m_niveis[i]));
            continue;
        }
        mudou = true;
        niveis.push_back(Nivel{idPai, subvaos, novaLista(subvaos, i == 0)});
    }
    // The new levels are in place before the signal, so a handler that reads niveis() gets them
    // and not the old ones.
    std::vector<Nivel> antigos = std::exchange(m_niveis, std::move(niveis));
    if (mudou)
        Q_EMIT niveisChanged();
    // A view may still hold a list that went: it goes once the view let it go.
    for (Nivel &antigo : antigos)
        if (antigo.lista)
            antigo.lista->controlador()->deleteLater();
}

std::unique_ptr<DropdownDe<Bloco>> ListasParSubVao::novaLista(QList<Bloco> subvaos, bool primeiroNivel)
{
    auto lista = std::make_unique<DropdownDe<Bloco>>(this);
    if (m_comOcupacao) {
        // Occupancy is looked up whenever an entry is described, not copied when the list is made.
        // The lambda holds a QPointer, so a pair that is gone reads as not occupied.
        lista->setDescricao([par = QPointer<ParSubVao>(m_par)](const Bloco &bloco) {
            EntradaDropdown entrada = descrever(bloco);
            const bool ocupado = par && par->ocupacoes().contains(bloco.id);
            entrada.extras = {{u"ocupado"_s, ocupado},
                              {u"remessa"_s, ocupado ? par->ocupacoes().value(bloco.id).remessa : QString()}};
            return entrada;
        });
    }
    // The entries are fixed for the life of the list; other sub-bays need a new list, which
    // refazerNiveis makes.
    lista->setCarregador([subvaos = std::move(subvaos)](QString, qsizetype) { return prontos(subvaos); });
    lista->controlador()->setFiltroLocal(true);
    // `primeiroNivel` can be fixed here because a kept level keeps its position.
    lista->setAoEscolher([this, primeiroNivel](const std::optional<Bloco> &bloco) {
        if (!m_mostrando && bloco && m_acoes.aoEscolherSubBloco)
            m_acoes.aoEscolherSubBloco(bloco->id, primeiroNivel, bloco->nome);
    });
    return lista;
}

// This only clears: a nonzero id leaves the fields as they are. A sub-bay id of 0 empties the
// choice at every level, not just the first.
void ListasParSubVao::mostrarEscolhas()
{
    const QScopedValueRollback mostrando(m_mostrando, true);
    if (m_par->idBloco() == 0 && m_vao.controlador()->temEscolha())
        m_vao.limparEscolha();
    if (m_par->idSubBloco() != 0)
        return;
    for (Nivel &nivel : m_niveis)
        if (nivel.lista->controlador()->temEscolha())
            nivel.lista->limparEscolha();
}

} // namespace dromik::embarque

#include "moc_listas_par_sub_vao.cpp"
