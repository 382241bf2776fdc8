/*
 * Turns a code typed or scanned into a read by the model's units and shows the clerk what came of
 * it. Each read clears the former refusal, waits for the result, then warns, asks or shows the new
 * refusal before focus returns to the field. The units themselves stay in the model, and a copy
 * prepared for display is kept here and rebuilt when the model changes.
 */
#include "despacho_ler_units_tela.h"

#include "components/porta/ui_port.h"
#include "despacho_model.h"
#include "localization/tr3.h"
#include "rotulos_despacho.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoUnitDeOutroLote(u"qrc:/Dromik/Despacho/DialogoUnitDeOutroLote.qml"_s);

} // namespace

DespachoLerUnitsTela::DespachoLerUnitsTela(DespachoModel *model, UiPort *ui, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_ui(ui)
{
    connect(m_model, &DespachoModel::changed, this, [this] {
        atualizarUnits();
        Q_EMIT changed();
    });
}

void DespachoLerUnitsTela::atualizarUnits()
{
    QList<UnitLidaVista> units;
    const QString fora = tr3(u"fora"_s, u"fuera"_s, u"out"_s);
    for (const UnitLida &u : m_model->units()->lidas())
        units.append({u.codigo, localDoLote(u.validada.lote, u.validada.bloco, u.validada.subbloco),
                      u.foraDoLote ? fora : QString()});
    // The model signals for many reasons, loads included. Comparing first means the page's list is
    // replaced only when a row really differs.
    if (units != m_unitsLidas) {
        m_unitsLidas = std::move(units);
        Q_EMIT unitsLidasChanged();
    }
}

bool DespachoLerUnitsTela::unitHabilitada() const
{
    // On while the line is on its way too, so that a code scanned right after the choice waits for it. While a
    // dispatch is out the screen's hold keeps the field (and its keyboard), so a scan then is refused aloud.
    return (m_model->linha() || m_model->linhaACaminho()) && !m_model->units()->despachadas();
}

QString DespachoLerUnitsTela::textoFalhaLeitura() const
{
    return m_falhaLeitura ? textoDaFalha(*m_falhaLeitura) : QString();
}

void DespachoLerUnitsTela::limparFalha()
{
    m_falhaLeitura.reset();
    Q_EMIT changed();
}

void DespachoLerUnitsTela::descartarUnit(const QString &codigo)
{
    m_model->units()->descartar(codigo);
}

void DespachoLerUnitsTela::lerUnit(const QString &texto)
{
    lancarEmSegundoPlano(this, u"despacho: leitura"_s, [this, texto] { return doLerUnit(texto); });
}

QCoro::Task<> DespachoLerUnitsTela::doLerUnit(QString texto)
{
    const EntregaAoDono entrega(this, lcDespacho, u"read of %1"_s.arg(texto));
    limparFalha();
    const std::optional<ResultadoLeituraUnit> lida = co_await entrega(m_model->units()->ler(texto));
    if (!lida)
        co_return;
    switch (lida->situacao) {
    case LeituraUnit::pendenteDeAviso: {
        // Trimmed because avisarUnitDeOutroLote looks the unit up by exact code: " A1 " typed in
        // the field must find "A1".
        QString codigo = texto.trimmed();
        // The focus waits for the clerk's answer. If the wait ends without a delivery, the read
        // stops here and no focus is asked for.
        if (!co_await entrega(avisarUnitDeOutroLote(std::move(codigo))))
            co_return;
        break;
    }
    case LeituraUnit::repetida:
        if (m_ui)
            m_ui->toastAviso(tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s), 3000);
        break;
    case LeituraUnit::recusada:
        // Kept as a failure so that textoFalhaLeitura words it like the others; it stays until the
        // next read or limparFalha.
        m_falhaLeitura = FalhaApiDespacho(lida->mensagem);
        Q_EMIT changed();
        break;
    case LeituraUnit::aceita:
    case LeituraUnit::ignorada:
        break;
    }
    if (m_ui)
        m_ui->pedirFoco(campoUnit);
}

QCoro::Task<> DespachoLerUnitsTela::avisarUnitDeOutroLote(QString codigo)
{
    const QList<UnitLida> &lidas = m_model->units()->lidas();
    const auto unit
        = std::find_if(lidas.cbegin(), lidas.cend(), [&codigo](const UnitLida &u) { return u.codigo == codigo; });
    // Without the unit in the list there is nothing to ask about.
    if (unit == lidas.cend() || !m_ui)
        co_return;
    const EntregaAoDono entrega(this, lcDespacho, u"answer about unit %1 of another lot"_s.arg(codigo));
    // The lot is copied out before the dialog opens. The list may change while it is open, so the
    // iterator is not used after the wait and the unit is addressed by its code.
    QVariantMap propriedades{{u"codigo"_s, codigo}, {u"lote"_s, unit->validada.lote}};
    const std::optional<QVariant> resposta
        = co_await entrega(m_ui->abrirDialogo(dialogoUnitDeOutroLote, std::move(propriedades)));
    if (!resposta)
        co_return;
    // Only a plain yes keeps it: closed without an answer, the unit is not read.
    if (resposta->typeId() == QMetaType::Bool && resposta->toBool())
        m_model->units()->manterForaDaSequencia(codigo);
    else
        m_model->units()->descartar(codigo);
}

} // namespace dromik
