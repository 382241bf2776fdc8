/*
 * Searches the labour reports by day, by interval, or by units among the pending or finished ones,
 * and keeps the last result. A picked date goes through escolherData() to m_buscaPorData, while
 * buscar() goes through the labour model's runner; both paths end in pesquisar(), which stores the
 * list and reports a failure or an empty result. Both also advance m_busca before they start a
 * search, and pesquisar() drops an answer whose generation is no longer the current one. A new way
 * to start a search must advance it too.
 */
#include "relatorios_mao_de_obra_model.h"

#include "api/api.h"
#include "api/api_relatorios.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "escolhas_mao_de_obra.h"
#include "localization/tr3.h"
#include "mao_de_obra_model.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcRelatorios, "dromik.relatorios")

} // namespace

RelatoriosMaoDeObraModel::RelatoriosMaoDeObraModel(QObject *parent)
    : RelatoriosMaoDeObraModel(Servicos::doProcesso(), MaoDeObraModel::instance(), parent)
{ }

// The labour model may be null or go away later: escolherData() and buscar() test it and then do
// nothing.
RelatoriosMaoDeObraModel::RelatoriosMaoDeObraModel(const Servicos &servicos, MaoDeObraModel *maoDeObraModel,
                                                   QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_maoDeObra(maoDeObraModel)
    , m_solicitantes(this)
    , m_cedentes(this)
    , m_buscaPorData(new EstadoCarga(u"labour reports by date"_s, {}, nullptr, this))
{
    // carregando() is read from this object but announced by changed(), so its signal has to be
    // passed on.
    connect(m_buscaPorData, &EstadoCarga::mudou, this, &RelatoriosMaoDeObraModel::changed);
    m_solicitantes.setDescricao(mao_de_obra::descreverUa);
    m_cedentes.setDescricao(mao_de_obra::descreverUa);
    m_solicitantes.setCarregador([this](QString busca, qsizetype) { return carregarUas(std::move(busca), false); });
    m_cedentes.setCarregador([this](QString busca, qsizetype) { return carregarUas(std::move(busca), true); });
    // A form's drop-downs only choose: blanking them at a change of filter keeps the units chosen.
    m_solicitantes.setAoEscolher([this](const std::optional<UaMaoDeObraModel> &ua) {
        if (ua)
            m_idua = ua->id;
    });
    m_cedentes.setAoEscolher([this](const std::optional<UaMaoDeObraModel> &ua) {
        if (ua)
            m_iduamaodeobra = ua->id;
    });
}

// An unknown number counts as NENHUM, so 7 becomes -1. Setting the current filter again returns
// early and leaves the drop-downs as they are.
void RelatoriosMaoDeObraModel::setFiltro(int filtro)
{
    if (filtro != DIA && filtro != INTERVALO && filtro != PENDENTES && filtro != FINALIZADOS)
        filtro = NENHUM;
    if (filtro == m_filtro)
        return;
    m_filtro = filtro;
    // Each pending or finished form opens blank.
    m_solicitantes.limparEscolha();
    m_cedentes.limparEscolha();
    Q_EMIT changed();
}

// Covers the searches by date only; those of buscar() show in the labour model's processing flag.
bool RelatoriosMaoDeObraModel::carregando() const
{
    return m_buscaPorData->carregando();
}

void RelatoriosMaoDeObraModel::recusar(const QString &texto)
{
    if (m_ui)
        m_ui->toastFalha(texto, duracaoToast);
}

// Passes the same arguments as escolherFim(): it is the filter, read in escolherData(), that tells
// a single day from an interval's end.
void RelatoriosMaoDeObraModel::escolherDia()
{
    lancarEmSegundoPlano(this, u"reportMaoDeObraByData"_s, [this] { return escolherData(false, true); });
}

void RelatoriosMaoDeObraModel::escolherInicio()
{
    lancarEmSegundoPlano(this, u"showDatePickerCustom"_s, [this] { return escolherData(true, false); });
}

void RelatoriosMaoDeObraModel::escolherFim()
{
    lancarEmSegundoPlano(this, u"reportMaoDeObraByIntervalo"_s, [this] { return escolherData(false, true); });
}

// `primeira` marks the interval's start, which is stored without a search. Any other pick goes to
// the shared second field and, with `pesquisa`, starts one.
QCoro::Task<> RelatoriosMaoDeObraModel::escolherData(bool primeira, bool pesquisa)
{
    if (!m_maoDeObra)
        co_return;
    // Guards only against this object being gone, not against a newer search, since a pick counts
    // whatever was searched meanwhile.
    const GuardaResposta vivo(this);
    const std::optional<QDate> data = co_await m_maoDeObra->showDatePickerCustom();
    if (!vivo)
        co_return;
    // A cancel empties the field, and the empty text is what is searched.
    const QString texto = data ? data->toString(u"yyyy-MM-dd"_s) : QString();
    if (primeira) {
        // One copy is for the field shown and the other for the search. m_busca is not advanced
        // here, so a search still out may fill the results.
        m_primeiraData = texto;
        m_dataInicio = texto;
        Q_EMIT changed();
        co_return;
    }
    // Advanced before the new search is checked, so an older answer is dropped even when the new
    // interval is then refused.
    m_busca.avancar();
    m_segundaData = texto;
    // The one-day field's text is the day searched; the same field is the interval's end.
    const bool umDia = m_filtro != INTERVALO;
    // With filter 2, a pick of 2024-03-09 becomes the interval's end; with filter 1 it becomes the
    // day itself. The filter is read once the picker has closed, and `umDia` carries that reading
    // into the search, so a later change of filter cannot switch its kind.
    if (umDia)
        m_dataInicio = texto;
    else
        m_dataFim = texto;
    // Sent before the search starts, so the field shows the date while the results are awaited.
    Q_EMIT changed();
    if (!pesquisa)
        co_return;
    m_buscaPorData->recarregar([this, umDia] { return buscarPorData(umDia); });
}

// Reports the action as done even when the search failed or was refused, because the user has
// already been told by recusar().
QCoro::Task<ResultadoAcao> RelatoriosMaoDeObraModel::buscarPorData(bool umDia)
{
    co_await (umDia ? searchOnTapInicio() : searchOnTap());
    co_return ResultadoAcao::feita();
}

// `pedido` is taken by value so that it and the values it captured live as long as the wait.
QCoro::Task<> RelatoriosMaoDeObraModel::pesquisar(Pedido pedido)
{
    const GuardaResposta guarda(this, &m_busca);
    Carregado<QList<RelatorioMaoDeObraInterface>> lista;
    try {
        lista = co_await pedido();
    } catch (const std::exception &e) {
        // An answer that is no list of report lines says nothing of the reports there are.
        qCWarning(lcRelatorios) << "report lines unreadable:" << e.what();
        lista = Carregado<QList<RelatorioMaoDeObraInterface>>::falha();
    }
    // Tested after the catch, so an outdated search that failed is logged but shows no message and
    // leaves the newer results alone.
    if (!guarda)
        co_return;
    // Failure is tested ahead of emptiness below, so a failed load is not announced as there being
    // no reports.
    m_relatorios = lista;
    // A failed search says nothing of the reports there are.
    if (lista.falhou())
        recusar(textoFalhaAoCarregar());
    else if (m_relatorios.isEmpty())
        recusar(tr3(u"Não há nenhum relatório disponível."_s, u"No hay informes disponibles."_s,
                    u"There are no reports available."_s));
    Q_EMIT changed();
}

// Does no check of its own: an unset or cancelled day is sent as empty text.
QCoro::Task<> RelatoriosMaoDeObraModel::searchOnTapInicio()
{
    const QString dia = m_dataInicio.value_or(QString());
    // The day is copied into the request, so a later pick does not alter the one being sent.
    Pedido pedido = [api = &m_api, dia] { return api->relatorios().reportMaoDeObraByData(dia); };
    QCoro::Task<> pesquisa = pesquisar(std::move(pedido));
    co_await std::move(pesquisa);
}

QCoro::Task<> RelatoriosMaoDeObraModel::searchOnTap()
{
    // An unset date reaches the check as empty text. The dereferences below rely on the check
    // refusing it. A refused interval leaves the earlier results in place.
    if (const std::optional<QString> falha
        = mao_de_obra::recusaDoIntervalo(m_dataInicio.value_or(QString()), m_dataFim.value_or(QString())))
        co_return recusar(*falha);
    Pedido pedido = [api = &m_api, inicio = *m_dataInicio, fim = *m_dataFim] {
        return api->relatorios().reportMaoDeObraByIntervalo(inicio, fim);
    };
    QCoro::Task<> pesquisa = pesquisar(std::move(pedido));
    co_await std::move(pesquisa);
}

// Sends the requester's unit first and the provider's second, each 0 until one is chosen. They are
// the kept ids, not what the drop-downs show, so a form that has just opened blank still searches
// the units chosen before.
QCoro::Task<> RelatoriosMaoDeObraModel::searchTodosPendentes()
{
    Pedido pedido = [api = &m_api, idua = m_idua, iduamaodeobra = m_iduamaodeobra] {
        return api->relatorios().listaMaoDeObraPendentes(idua, iduamaodeobra);
    };
    QCoro::Task<> pesquisa = pesquisar(std::move(pedido));
    co_await std::move(pesquisa);
}

// Uses the same two kept units as the pending search, so changing between the two forms repeats
// the search for the same pair.
QCoro::Task<> RelatoriosMaoDeObraModel::searchTodosFinalizado()
{
    Pedido pedido = [api = &m_api, idua = m_idua, iduamaodeobra = m_iduamaodeobra] {
        return api->relatorios().listaMaoDeObraFinalizados(idua, iduamaodeobra);
    };
    QCoro::Task<> pesquisa = pesquisar(std::move(pedido));
    co_await std::move(pesquisa);
}

// The early return comes before anything is stopped, so a press that is ignored leaves a date
// search running.
void RelatoriosMaoDeObraModel::buscar()
{
    // A press while the labour model is processing does nothing.
    if (!m_maoDeObra || m_maoDeObra->processando() || (m_filtro != PENDENTES && m_filtro != FINALIZADOS))
        return;
    // Read at the press and handed to the runner, so the name and the search started agree even if
    // the filter changes later.
    const bool finalizadosEscolhidos = m_filtro == FINALIZADOS;
    // A date search still out is left behind, its progress with it.
    m_busca.avancar();
    m_buscaPorData->parar();
    // This runner is shared with the labour screens, so their own actions and this search see the
    // same processing flag.
    m_maoDeObra->acaoProcessando()->executar(
        finalizadosEscolhidos ? u"listaMaoDeObraFinalizados"_s : u"listaMaoDeObraPendentes"_s,
        [this, finalizadosEscolhidos] {
            return finalizadosEscolhidos ? searchTodosFinalizado() : searchTodosPendentes();
        });
}

// Uses the kept ids rather than the drop-downs' choices. If unit 12 was the requester in the
// pending form, the finished form opens blank, yet its provider list still leaves 12 out.
QCoro::Task<QList<UaMaoDeObraModel>> RelatoriosMaoDeObraModel::carregarUas(QString busca, bool cedente)
{
    // The ids are read after the wait, so a unit chosen in the other list while this one loads is
    // left out as well.
    const GuardaResposta guarda(this);
    const QList<UaMaoDeObraModel> todas = co_await soALista(m_api.relatorios().GetAllUAMaoDeObra());
    if (!guarda)
        co_return {};
    // Neither list offers the unit chosen in the other.
    const qint64 idOutra = cedente ? m_idua : m_iduamaodeobra;
    const QString procurado = busca.toUpper();
    QList<UaMaoDeObraModel> mostradas;
    for (const UaMaoDeObraModel &ua : todas) {
        // Only the typed text is put in upper case, so units are found as long as their names are
        // in upper case. An id of 0 in the other list means nothing was chosen there.
        if (ua.id != idOutra && ua.nome.contains(procurado))
            mostradas << ua;
    }
    co_return mostradas;
}

} // namespace dromik

#include "moc_relatorios_mao_de_obra_model.cpp"
