/*
 * Looks up one unit code at a time and shows its record as two parallel lists, labels and values.
 * A confirmed code runs onEnterUnit, which asks the server, keeps the first record of the answer
 * or raises an alert, then signals the view and asks for the focus back. Each lookup advances
 * m_consulta, so with overlapping lookups only the newest may change the state.
 */
#include "consulta_unit_model.h"

#include "api/api.h"
#include "api/api_errors.h"
#include "api/api_recebimento.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "settings/settings_controller.h"
#include "utils/carregado.h"
#include "utils/iso_date_time.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"
#include "utils/string_utils.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

ConsultaUnitModel::ConsultaUnitModel(QObject *parent)
    : ConsultaUnitModel(Servicos::doProcesso(), parent)
{ }

// Settings are optional: without them the labels are still translated when read, but nothing tells
// the view to read them again after a language change.
ConsultaUnitModel::ConsultaUnitModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_unit(new UnitInputController(servicos, this))
{
    m_unit->setAoMudar([this](const QString &texto) { setUnit(texto); });
    m_unit->setAoConfirmar([this](QString codigo) { return onEnterUnit(std::move(codigo)); });
    if (servicos.settings)
        connect(servicos.settings, &SettingsController::localeChanged, this, &ConsultaUnitModel::textosChanged);
}

// Line n here names line n of valores. Both lists have 17 entries, so a line added, removed or
// moved in one needs the same change in the other.
QStringList ConsultaUnitModel::rotulos() const
{
    return {u"Unit: "_s,
            u"Material: "_s,
            tr3(u"Bloqueada: "_s, u"Bloqueada: "_s, u"Blocked: "_s),
            tr3(u"Status: "_s, u"Estado: "_s, u"Status: "_s),
            tr3(u"Não Conformidade: "_s, u"No Conformidad: "_s, u"Non-Conformity: "_s),
            tr3(u"NF: "_s, u"GD: "_s, u"Invoice: "_s),
            tr3(u"Viagem: "_s, u"Viaje: "_s, u"Voyage: "_s),
            tr3(u"Veiculo: "_s, u"Vehículo: "_s, u"Vehicle: "_s),
            tr3(u"Recebimento: "_s, u"Recepción: "_s, u"Reception: "_s),
            tr3(u"Descarga: "_s, u"Descarga: "_s, u"Discharge: "_s),
            tr3(u"Posição Atual: "_s, u"Posición Actual: "_s, u"Current Position: "_s),
            tr3(u"Navio: "_s, u"Nave: "_s, u"Vessel: "_s),
            tr3(u"Embarque: "_s, u"Embarque: "_s, u"Shipment: "_s),
            tr3(u"Remessa: "_s, u"Entrega: "_s, u"Consignment: "_s),
            tr3(u"Porao: "_s, u"Bodega: "_s, u"Hold: "_s),
            tr3(u"Tier: "_s, u"Camada: "_s, u"Tier: "_s),
            tr3(u"Sequencia: "_s, u"Secuencia: "_s, u"Sequence: "_s)};
}

// Porao, tier and sequencia go through QString::number, so they show at least a digit where a text
// value may be blank.
QStringList ConsultaUnitModel::valores() const
{
    const ConsultaUnit &u = m_consultaUnit;
    return {u.unit,
            u.material,
            u.bloqueada,
            u.status,
            u.tiponaoconformidade,
            u.nf,
            u.viagem,
            u.veiculo,
            dataExibida(u.recebimento),
            u.blocodescarga,
            u.posicao,
            u.navio,
            dataExibida(u.embarque),
            u.remessa,
            QString::number(u.porao),
            QString::number(u.tier),
            QString::number(u.sequencia)};
}

QString ConsultaUnitModel::dataExibida(const QString &iso)
{
    return StringUtils::formatIsoDateTime(iso);
}

// Text already in capitals ends here, with no rewrite and no signal: "AB12" changes nothing, while
// "ab12" is rewritten to "AB12" and announced.
void ConsultaUnitModel::setUnit(const QString &texto)
{
    const QString maiusculas = texto.toUpper();
    if (maiusculas == texto)
        return;
    m_unit->reescrever(maiusculas);
    Q_EMIT changed();
}

QCoro::Task<> ConsultaUnitModel::onEnterUnit(QString codigo)
{
    // Advance first, then build the guard: it has to stand for this lookup, not for the one before
    // it.
    m_consulta.avancar();
    const GuardaResposta guarda(this, &m_consulta);
    QString erro;
    std::optional<ConsultaUnit> achada;
    bool vazia = false;
    try {
        const QString maiusculas = codigo.toUpper();
        const Carregado<QList<ConsultaUnit>> resposta = co_await m_api.recebimento().getConsultaUnit(maiusculas);
        // A lookup that failed says nothing of the unit: never "not found".
        if (resposta.falhou())
            erro = textoFalhaAoCarregar();
        else if (resposta.isEmpty())
            vazia = true;
        else
            achada = resposta.first();
    } catch (const ApiException &e) {
        // Both handlers only keep the text, so a failure takes the same road as an answer: the
        // guard is still checked and the focus still asked back.
        erro = e.toString();
    } catch (const std::exception &e) {
        erro = QString::fromStdString(e.what());
    }
    // This test comes before the next one because m_consulta is a member and is gone once the
    // model is.
    if (!guarda.vivo())
        co_return; // the sheet closed meanwhile
    if (!guarda.atual()) {
        qCDebug(lcConsultaUnit) << "answer for" << codigo << "dropped: a newer lookup started";
        co_return;
    }
    // Exactly one outcome is reported. On an empty answer or a failure m_consultaUnit is left
    // alone, so the previous record stays on the panel behind the alert.
    if (achada)
        m_consultaUnit = *achada;
    else if (vazia)
        showErrorDialogCustom(tr3(u"Unit não encontrada"_s, u"Unit no encontrada"_s, u"Unit not found"_s));
    else
        showErrorDialogCustom(erro);
    Q_EMIT changed();
    Q_EMIT focoNaUnit();
}

// Without a UI port the message is dropped, and onEnterUnit still goes on to signal the view and
// return the focus.
void ConsultaUnitModel::showErrorDialogCustom(const QString &mensagem)
{
    if (!m_ui)
        return;
    m_ui->alertar(tr3(u"Falha ao Verificar"_s, u"Fallo al Verificar"_s, u"Verification Failed"_s), mensagem);
}

} // namespace dromik

#include "moc_consulta_unit_model.cpp"
