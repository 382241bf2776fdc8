/*
 * Keeps the date range of the labour history and the workers found for it. The two pickers fill
 * the range, and a search validates it, asks the reports service and stores the answer. Both sides
 * share m_intervalo: each finished pick advances it, which makes an answer still on its way for
 * the old range fall away.
 */
#include "historico_mao_de_obra_model.h"

#include "api/api.h"
#include "api/api_relatorios.h"
#include "components/porta/ui_port.h"
#include "escolhas_mao_de_obra.h"
#include "localization/tr3.h"
#include "mao_de_obra_model.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/resultado_acao.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace dromik {

HistoricoMaoDeObraModel::HistoricoMaoDeObraModel(QObject *parent)
    : HistoricoMaoDeObraModel(Servicos::doProcesso(), MaoDeObraModel::instance(), parent)
{ }

HistoricoMaoDeObraModel::HistoricoMaoDeObraModel(const Servicos &servicos, MaoDeObraModel *maoDeObra, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_maoDeObra(maoDeObra)
    , m_acao(new AcaoOcupada(this))
{ }

HistoricoMaoDeObraModel::~HistoricoMaoDeObraModel() = default;

void HistoricoMaoDeObraModel::escolherDataInicio()
{
    lancarEmSegundoPlano(this, u"showDatePickerCustom"_s, [this] { return escolherData(true); });
}

void HistoricoMaoDeObraModel::escolherDataFim()
{
    lancarEmSegundoPlano(this, u"showDatePickerCustom"_s, [this] { return escolherData(false); });
}

QCoro::Task<> HistoricoMaoDeObraModel::escolherData(bool inicio)
{
    // The labour model is not owned here and may be gone; without it there is no picker to open.
    if (!m_maoDeObra)
        co_return;
    const GuardaResposta guarda(this);
    const std::optional<QDate> data = co_await m_maoDeObra->showDatePickerCustom(
        inicio ? tr3(u"Data de início"_s, u"Fecha de inicio"_s, u"Start Date"_s)
               : tr3(u"Data Fim"_s, u"Fecha Fin"_s, u"End Date"_s));
    if (!guarda)
        co_return;
    const QString texto = data ? data->toString(u"yyyy-MM-dd"_s) : QString();
    (inicio ? m_inicioEscolhido : m_fimEscolhido) = true;
    (inicio ? m_dataInicio : m_dataFim) = texto;
    // Advances after a cancel too, since that empties the date and so changes the range.
    m_intervalo.avancar();
    Q_EMIT changed();
}

void HistoricoMaoDeObraModel::buscar()
{
    m_acao->executar(u"listMaoDeObraByData"_s, [this] { return searchOnTap(); });
}

QCoro::Task<> HistoricoMaoDeObraModel::searchOnTap()
{
    // Empty dates do get this far: podeBuscar asks only that both pickers were used, and a
    // cancelled one leaves no date.
    const std::optional<QString> falha = mao_de_obra::recusaDoIntervalo(m_dataInicio, m_dataFim);
    if (falha) {
        if (m_ui)
            m_ui->toastFalha(*falha, MaoDeObraModel::duracaoToast);
        co_return;
    }
    // Must be made before the request, so that a date picked during the wait is noticed.
    const GuardaResposta guarda(this, &m_intervalo);
    Carregado<QList<ColaboradorMaoDeObra>> achados
        = co_await m_api.relatorios().listMaoDeObraByData(m_dataInicio, m_dataFim);
    if (!guarda)
        co_return;
    // A search that failed found nothing either: the clerk is told, not left with an empty history.
    if (achados.falhou() && m_ui)
        m_ui->toastFalha(textoFalhaAoCarregar(), MaoDeObraModel::duracaoToast);
    // Replaces the earlier results after a failure too, so the list never shows workers of another
    // range as the answer.
    m_resultados = std::move(achados);
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_historico_mao_de_obra_model.cpp"
