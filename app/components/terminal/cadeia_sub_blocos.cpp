/*
 * Keeps the chosen bay and sub-bay ids and a stack of drop-downs, one per level, in step with
 * choices on screen and replies from the server. A choice in a drop-down stores its id, signals it
 * and starts a background load, whose reply fills the first level or pushes a deeper one. Two
 * choice counters tie each load to the choice that started it, so they must advance before the
 * load is launched. Level 0 is created in the constructor and stays for the object's lifetime,
 * which lets the rest read the front level unchecked.
 */
#include "cadeia_sub_blocos.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carga_e_envio/carregador_api.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QCoro::Task<QList<Bloco>> subBlocosDoBloco(Api *api, qint64 idBloco)
{
    co_return co_await api->cadastro().CarregarSubBlocosByBloco(idBloco);
}

} // namespace

CadeiaSubBlocos::CadeiaSubBlocos(Api &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_blocos(this)
{
    m_blocos.controlador()->setFiltroLocal(true);
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (!bloco)
            return;
        // The id has to be stored before the load is launched, because getSubvaos takes no
        // argument and reads the current bay itself.
        setBloco(bloco->id);
        Q_EMIT blocoEscolhido(bloco->id);
        lancarEmSegundoPlano(this, "sub-bays of the bay", [this] { return getSubvaos(); });
    });
    m_carregadorSubBlocos = [api = &m_api](qint64 idBloco) { return subBlocosDoBloco(api, idBloco); };
    criarNivel(0, {});
}

CadeiaSubBlocos::~CadeiaSubBlocos() = default;

void CadeiaSubBlocos::setCarregadorSubBlocos(CarregadorSubBlocos carregador)
{
    m_carregadorSubBlocos = std::move(carregador);
}

QVariantList CadeiaSubBlocos::niveis() const
{
    QVariantList niveis;
    for (const Nivel &nivel : m_niveis) {
        // The first level exists even with no sub-bays loaded, so an empty level is left out here
        // rather than removed from the stack.
        if (!nivel.blocos->isEmpty())
            niveis.append(QVariant::fromValue(nivel.dropdown->controlador()));
    }
    return niveis;
}

QList<std::pair<qint64, QList<Bloco>>> CadeiaSubBlocos::subvaosFilhos() const
{
    QList<std::pair<qint64, QList<Bloco>>> filhos;
    for (size_t i = 1; i < m_niveis.size(); ++i)
        filhos.append({m_niveis[i].idPai, *m_niveis[i].blocos});
    return filhos;
}

void CadeiaSubBlocos::criarNivel(qint64 idPai, QList<Bloco> blocos)
{
    // Settled at creation and captured by value below: a level never changes place, as removal
    // only takes levels off the end.
    const bool primeiro = m_niveis.empty();
    Nivel nivel;
    nivel.idPai = idPai;
    *nivel.blocos = std::move(blocos);
    nivel.dropdown = std::make_unique<DropdownDe<Bloco>>(this);
    // The loader shares ownership of the list, so sub-bays written into it later are what the
    // drop-down offers next, and moving the level into the vector does not disturb it.
    nivel.dropdown->setCarregador([lista = nivel.blocos](QString, qsizetype) { return listaPronta(*lista); });
    nivel.dropdown->controlador()->setFiltroLocal(true);
    nivel.dropdown->setAoEscolher([this, primeiro](const std::optional<Bloco> &bloco) {
        if (!bloco)
            return;
        setSubBloco(bloco->id, primeiro);
        Q_EMIT subBlocoEscolhido(bloco->id);
    });
    m_niveis.push_back(std::move(nivel));
}

void CadeiaSubBlocos::removerNiveisAbaixo(size_t primeiro)
{
    while (m_niveis.size() > primeiro) {
        // The view may still hold it until it hears of the change.
        m_niveis.back().dropdown->controlador()->deleteLater();
        m_niveis.pop_back();
    }
}

void CadeiaSubBlocos::setBloco(qint64 id)
{
    // Both counters advance, since a new bay outdates the pending first level and any deeper level
    // still on its way.
    m_escolhaBloco.avancar();
    m_escolhaNivel.avancar();
    m_idBloco = id;
    m_idSubBloco = 0;
    // Emptied in place: a new list object would leave the drop-down's loader holding the old one.
    m_niveis.front().blocos->clear();
    m_niveis.front().dropdown->limparEscolha();
    removerNiveisAbaixo(1);
    Q_EMIT niveisChanged();
    Q_EMIT changed();
}

void CadeiaSubBlocos::limpar()
{
    setBloco(0);
    m_blocos.limparEscolha();
}

QCoro::Task<> CadeiaSubBlocos::getSubvaos()
{
    // Copied before the wait, so the request and its log text name the same bay whatever is chosen
    // meanwhile.
    const qint64 id = m_idBloco;
    const EntregaAoDono entrega(this, lcDropdown, u"sub-bays of bay %1"_s.arg(id), m_escolhaBloco,
                                u"another bay is chosen"_s);
    std::optional<QList<Bloco>> subvaos = co_await entrega(m_carregadorSubBlocos(id));
    if (!subvaos)
        co_return;
    *m_niveis.front().blocos = std::move(*subvaos);
    Q_EMIT niveisChanged();
    Q_EMIT changed();
}

void CadeiaSubBlocos::setSubBloco(qint64 id, bool isFirstSubBloco)
{
    m_idSubBloco = id;
    if (isFirstSubBloco && m_niveis.size() > 1) {
        removerNiveisAbaixo(1);
        Q_EMIT niveisChanged();
    }
    // A deeper choice leaves the counter alone, so the replies of two deeper choices made in quick
    // succession can each add their level.
    if (isFirstSubBloco)
        m_escolhaNivel.avancar();
    Q_EMIT changed();
    lancarEmSegundoPlano(this, "sub-bays of the sub-bay", [this, id] { return getSubvaosByIdSubBloco(id); });
}

QCoro::Task<> CadeiaSubBlocos::getSubvaosByIdSubBloco(qint64 id)
{
    const EntregaAoDono entrega(this, lcDropdown, u"sub-bays of sub-bay %1"_s.arg(id), m_escolhaNivel,
                                u"the levels above changed"_s);
    std::optional<QList<Bloco>> filhos = co_await entrega(m_api.cadastro().CarregarSubBlocosBySubBloco(id));
    if (!filhos)
        co_return;
    // Filed under the sub-bay that asked, whichever is chosen now.
    const bool jaAberto
        = std::any_of(m_niveis.begin() + 1, m_niveis.end(), [id](const Nivel &nivel) { return nivel.idPai == id; });
    // Choosing sub-bay 7 twice at a deeper level sends two requests; the second reply finds a
    // level with parent 7 and adds nothing. The search skips level 0, whose parent id is 0.
    if (filhos->isEmpty() || jaAberto)
        co_return;
    criarNivel(id, std::move(*filhos));
    Q_EMIT niveisChanged();
    Q_EMIT changed();
}

} // namespace dromik
