/*
 * Keeps the chosen bay and sub-bay of each pair in step with the lists and occupancy fetched for
 * them. ListasParSubVao calls back into setBloco and setSubBloco, which store the choice, clear
 * what depended on it and start the lookups in the background. Each pair has two counters,
 * escolhaVao and escolhaSubVao; a choice advances them and a lookup takes a guard on one, so a
 * late answer to a former choice is dropped. The choice must therefore be stored before its lookup
 * starts. Occupancy is handled only when m_comOcupacao is set.
 */
#include "escolha_dos_pares.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/resultado_acao.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

EscolhaDosPares::EscolhaDosPares(Api &api, UiPort *ui, ParesSubVao *pares, bool comOcupacao, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_ui(ui)
    , m_pares(pares)
    , m_comOcupacao(comOcupacao)
{ }

// Answers null outside the list, including the -1 that a removed pair yields, and callers then do
// nothing.
ParSubVao *EscolhaDosPares::par(int indice) const
{
    const QList<ParSubVao *> &lista = m_pares->lista();
    return indice >= 0 && indice < lista.size() ? lista.at(indice) : nullptr;
}

ListasParSubVao *EscolhaDosPares::listasDoPar(ParSubVao *par)
{
    const QPointer<ParSubVao> dono(par);
    // The position is worked out when the callback runs, not when it is built, because pairs may
    // have been removed or moved since. A destroyed pair gives -1.
    auto indice = [this, dono] { return dono ? int(m_pares->lista().indexOf(dono.data())) : -1; };
    ListasParSubVao::Acoes acoes{
        .carregarBlocos = [this] { return soALista(m_api.cadastro().CarregarBlocos()); },
        .aoEscolherBloco =
            [this, indice](qint64 idBloco) {
                const int i = indice();
                // Goes before getSubvaos, which reads the bay's id from the pair and takes its
                // guard on the counter advanced here.
                setBloco(idBloco, i);
                lancarEmSegundoPlano(this, u"sub-bays of the bay"_s, [this, i] { return getSubvaos(i); });
            },
        .aoEscolherSubBloco = [this, indice](qint64 id, bool primeiroNivel,
                                             const QString &nome) { setSubBloco(id, primeiroNivel, nome, indice()); },
    };
    // The methods below call this afresh and depend on getting the same counters back for the same
    // pair.
    return ListasParSubVao::de(par, m_comOcupacao, acoes);
}

void EscolhaDosPares::setBloco(qint64 idBloco, int indice)
{
    ParSubVao *p = par(indice);
    if (!p)
        return;
    ListasParSubVao *listas = listasDoPar(p);
    // Both counters advance: a new bay outdates its predecessor's sub-bays and also any child
    // sub-bays still on their way.
    listas->escolhaVao.avancar();
    listas->escolhaSubVao.avancar();
    p->setIdBloco(idBloco);
    p->setSubvaos({});
    p->limparSubvaosFilhos();
    if (m_comOcupacao) {
        p->setIdSubBloco(0);
        p->setNomeSubVao(QString());
        p->setOcupacoes({});
        lancarEmSegundoPlano(this, u"occupancy of the bay"_s,
                             [this, p = QPointer<ParSubVao>(p)] { return carregarOcupacao(p); });
    }
    Q_EMIT alterado();
}

QCoro::Task<> EscolhaDosPares::getSubvaos(int indice)
{
    const QPointer<ParSubVao> p = par(indice);
    Api &api = m_api;
    if (!p)
        co_return;
    const GuardaResposta guarda(listasDoPar(p), &listasDoPar(p)->escolhaVao);
    QList<Bloco> subvaos = co_await api.cadastro().CarregarSubBlocosByBloco(p->idBloco());
    // Either the bay changed or the pair was destroyed during the wait; storing the list would
    // show sub-bays of the wrong bay.
    if (!guarda || !p)
        co_return;
    p->setSubvaos(std::move(subvaos));
    Q_EMIT alterado();
}

void EscolhaDosPares::setSubBloco(qint64 idSubBloco, bool isFirstSubBloco, const QString &nome, int indice)
{
    ParSubVao *p = par(indice);
    if (!p)
        return;
    // Only this counter advances: the bay is unchanged, so its sub-bay list and occupancy may
    // still arrive.
    listasDoPar(p)->escolhaSubVao.avancar();
    p->setIdSubBloco(idSubBloco);
    if (m_comOcupacao) {
        p->setNomeSubVao(nome);
        if (indice == 0)
            Q_EMIT primeiroSubVaoEscolhido();
    }
    // A first-level pick starts a new chain, so the child lists go; a deeper pick keeps them.
    // Picking A clears the lists and files A's children under A, and picking a child B then adds
    // B's children under B.
    if (isFirstSubBloco)
        p->limparSubvaosFilhos();
    Q_EMIT alterado();
    lancarEmSegundoPlano(this, u"child sub-bays"_s, [this, indice] { return getSubvaosByIdSubBloco(indice); });
}

QCoro::Task<> EscolhaDosPares::getSubvaosByIdSubBloco(int indice)
{
    const QPointer<ParSubVao> p = par(indice);
    Api &api = m_api;
    if (!p)
        co_return;
    const GuardaResposta guarda(listasDoPar(p), &listasDoPar(p)->escolhaSubVao);
    // Filed under the sub-bay that asked, whatever the pair holds by the time they come.
    const qint64 idPai = p->idSubBloco();
    QList<Bloco> filhos = co_await api.cadastro().CarregarSubBlocosBySubBloco(idPai);
    // A sub-bay without children adds no level and signals no change.
    if (!guarda || !p || filhos.isEmpty())
        co_return;
    const auto &existentes = p->subvaosFilhos();
    // Picking the same parent again finds its children already filed; a second entry would repeat
    // the level.
    if (std::ranges::find(existentes, idPai, &ParSubVao::SubvaosFilhos::value_type::first) != existentes.end())
        co_return;
    p->setSubvaosFilhos(idPai, std::move(filhos));
    Q_EMIT alterado();
}

QCoro::Task<> EscolhaDosPares::carregarOcupacao(QPointer<ParSubVao> p)
{
    if (!p)
        co_return;
    const GuardaResposta guarda(listasDoPar(p), &listasDoPar(p)->escolhaVao);
    UiPort *ui = m_ui;
    EstadoCarga::Carga carga = [this, p, guarda] { return lerOcupacao(p, guarda); };
    QCoro::Task<ResultadoAcao> recarga = p->cargaOcupacao()->recarregarEAguardar(std::move(carga));
    const ResultadoAcao resultado = co_await std::move(recarga);
    // An ignored result means the answer was no longer wanted, which is no failure to report.
    if (!resultado.sucesso && !resultado.ignorada && ui)
        ui->alertarEmToast(textoFalhaAoCarregar());
}

QCoro::Task<ResultadoAcao> EscolhaDosPares::lerOcupacao(QPointer<ParSubVao> p, GuardaResposta guarda)
{
    Api &api = m_api;
    if (!p)
        co_return ResultadoAcao::ignorado();
    const Carregado<QList<OcupacaoSubVao>> ocupacoes = co_await api.cadastro().CarregarOcupacaoSubBlocos(p->idBloco());
    if (!guarda || !p)
        co_return ResultadoAcao::ignorado();
    // Never every sub-bay free for a lookup that failed: what was shown stays, and the modes wait for it.
    if (ocupacoes.falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    QHash<qint64, OcupacaoSubVao> mapa;
    // Keyed by sub-bay id, so if an id came twice the later entry would replace the earlier one.
    for (const OcupacaoSubVao &ocupacao : ocupacoes)
        mapa.insert(ocupacao.idsubbloco, ocupacao);
    p->setOcupacoes(std::move(mapa));
    Q_EMIT alterado();
    co_return ResultadoAcao::feita();
}

// Refreshes without advancing escolhaVao, so the choices made stay and lookups under way remain
// valid. A pair destroyed meanwhile is skipped inside carregarOcupacao.
void EscolhaDosPares::recarregarOcupacoes(const QList<QPointer<ParSubVao>> &pares)
{
    for (const QPointer<ParSubVao> &p : pares)
        lancarEmSegundoPlano(this, u"occupancy of the bay"_s, [this, p] { return carregarOcupacao(p); });
}

} // namespace dromik::embarque

#include "moc_escolha_dos_pares.cpp"
