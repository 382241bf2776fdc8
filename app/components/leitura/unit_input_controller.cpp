#include "unit_input_controller.h"

#include "api/api.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"
#include "utils/unit_code.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcUnitInput, "dromik.unitinput")

constexpr qsizetype caracteresDaMascara = 10;

} // namespace

UnitInputController::UnitInputController(QObject *parent)
    : UnitInputController(Servicos::doProcesso(), parent)
{ }

UnitInputController::UnitInputController(const Servicos &servicos, QObject *parent)
    : UnitInputController(servicos.cliente().verificarRecursoUsuario(recursoDezDigitos), servicos.ui, parent)
{ }

UnitInputController::UnitInputController(bool confirmarAosDezCaracteres, UiPort *ui, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_dezCaracteres(confirmarAosDezCaracteres)
    , m_processamento(new AcaoOcupada(this))
{ }

QString UnitInputController::textoUnitInvalida()
{
    return tr3(u"Unit inválida: use de 1 a 30 caracteres, sem tab ou quebra de linha."_s,
               u"Unit inválida: use de 1 a 30 caracteres, sin tabulación ni salto de línea."_s,
               u"Invalid unit: use 1 to 30 characters, with no tab or line break."_s);
}

void UnitInputController::setConfirmOnChange(bool confirmOnChange)
{
    definirPropriedade(this, m_confirmOnChange, confirmOnChange, &UnitInputController::confirmOnChangeChanged);
}

void UnitInputController::setText(const QString &texto)
{
    if (m_text == texto)
        return;
    const bool enterConfirmava = enterConfirma();
    m_text = texto;
    Q_EMIT textChanged(m_text);
    if (enterConfirma() != enterConfirmava)
        Q_EMIT enterConfirmaChanged();
}

void UnitInputController::setEnterDoScanner(bool pendente)
{
    const bool enterConfirmava = enterConfirma();
    m_enterDoScanner = pendente;
    if (enterConfirma() != enterConfirmava)
        Q_EMIT enterConfirmaChanged();
}

void UnitInputController::editar(const QString &texto)
{
    setEnterDoScanner(false);
    setText(texto);
    if (m_aoMudar)
        m_aoMudar(texto);
    Q_EMIT editado(texto);
    if (!m_aoConfirmar)
        return;
    // The text as the owner left it (capitals, say) is what gets confirmed. Untrimmed: blanks a scanner
    // sends before the code are part of its ten characters.
    if (m_dezCaracteres && m_text.size() == caracteresDaMascara) {
        confirmar();
        // The scanner's Enter that follows is the field's, not the answer to a dialog over the screen.
        setEnterDoScanner(true);
    } else if (m_confirmOnChange && !m_text.isEmpty()) {
        confirmar();
    }
}

void UnitInputController::reescrever(const QString &texto)
{
    setText(texto);
}

void UnitInputController::terminarEdicao()
{
    if (!m_aoConfirmar) {
        if (const std::optional<QString> codigo = normalizarCodigoUnit(m_text))
            setText(*codigo);
        else
            avisarUnitInvalida();
        return;
    }
    // With the ten-character mask a scanner's trailing Enter would confirm the now empty field. Checked
    // first: the Enter must be spent, or every later Enter stays the field's and no dialog closes.
    if (m_dezCaracteres) {
        setEnterDoScanner(false);
        return;
    }
    if (m_confirmOnChange && m_text.isEmpty())
        return;
    confirmar();
}

void UnitInputController::confirmar()
{
    const std::optional<QString> codigo = normalizarCodigoUnit(m_text);
    setText(QString());
    if (!codigo) {
        avisarUnitInvalida();
        return;
    }
    m_fila.push_back(*codigo);
    // Refused while a pass runs: that pass takes the new code.
    m_processamento->executar("unit codes", [this] { return processarFila(); });
}

void UnitInputController::avisarUnitInvalida()
{
    if (m_ui)
        m_ui->toastFalha(textoUnitInvalida(), 3000);
}

QCoro::Task<> UnitInputController::processarFila()
{
    while (!m_fila.empty()) {
        // Taken anew for each code: the owner may have replaced it meanwhile.
        AoConfirmar aoConfirmar = m_aoConfirmar;
        if (!aoConfirmar)
            break;
        QString codigo = m_fila.front();
        m_fila.pop_front();
        // A failing owner is logged, not shown: the owner tells the clerk itself, and the codes behind must
        // go on.
        QString nome = u"confirmation of "_s + codigo;
        const EntregaAoDono entrega(this, lcUnitInput, nome);
        std::function<QCoro::Task<>()> confirmacao = [aoConfirmar, codigo] { return aoConfirmar(codigo); };
        if (!co_await entrega(executarAcao(this, std::move(nome), std::move(confirmacao))))
            co_return; // the field went away: its queued codes are dropped
    }
}

} // namespace dromik

#include "moc_unit_input_controller.cpp"
