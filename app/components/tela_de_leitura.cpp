/*
 * Ties a unit field to a reading: an edit goes through editado, and a confirmed code goes through
 * ler, which runs the function held in m_ler behind the busy flag of m_lendo. The check table
 * becomes a single function handed to LeituraUnits, so only the default reading road consults it.
 * The field, the reading road and the busy flag are all children of this object.
 */
#include "tela_de_leitura.h"

#include "components/unit_input_controller.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace dromik {

// The caller's function answers whether the code belongs, so the row negates it; jaLida and
// semSaldo pass their answer on unchanged.
TelaDeLeitura::Verificacao TelaDeLeitura::naoPertence(std::function<bool(const QString &)> pertence, Texto texto)
{
    return {.recusa = [pertence = std::move(pertence)](const Leitura &leitura) { return !pertence(leitura.codigo); },
            .texto = std::move(texto)};
}

TelaDeLeitura::Verificacao TelaDeLeitura::jaLida(std::function<bool(const QString &)> lida, Texto texto)
{
    return {.recusa = [lida = std::move(lida)](const Leitura &leitura) { return lida(leitura.codigo); },
            .texto = std::move(texto)};
}

TelaDeLeitura::Verificacao TelaDeLeitura::semSaldo(std::function<bool()> esgotado, Texto texto)
{
    return {.recusa = [esgotado = std::move(esgotado)](const Leitura &) { return esgotado(); },
            .texto = std::move(texto)};
}

// The order of the rows decides which text is shown: with rows A, B and C where B and C both
// refuse, the answer is B's text and C is never asked. The text is built only at the refusal, so
// it comes out in the language of that moment.
std::optional<QString> TelaDeLeitura::primeiraRecusa(const QList<Verificacao> &tabela, const Leitura &leitura)
{
    for (const Verificacao &linha : tabela)
        if (linha.recusa(leitura))
            return linha.texto();
    return std::nullopt;
}

TelaDeLeitura::TelaDeLeitura(const Servicos &servicos, LeituraUnits::Politica politica, QObject *parent)
    : TelaDeLeitura(servicos, new UnitInputController(servicos), politica, parent)
{ }

TelaDeLeitura::TelaDeLeitura(const Servicos &servicos, bool mascara, LeituraUnits::Politica politica, QObject *parent)
    : TelaDeLeitura(servicos, new UnitInputController(mascara, servicos.ui), politica, parent)
{ }

TelaDeLeitura::TelaDeLeitura(const Servicos &servicos, UnitInputController *unit, LeituraUnits::Politica politica,
                             QObject *parent)
    : QObject(parent)
    , m_unit(unit)
    , m_leitura(new LeituraUnits(servicos, politica, this))
    , m_lendo(new AcaoOcupada(this))
    , m_ler([this](QString codigo) { return m_leitura->ler(std::move(codigo)); })
{
    // The public constructors create the field without a parent, so ownership is taken here.
    m_unit->setParent(this);
    m_unit->setAoMudar([this](const QString &) { editado(); });
    m_unit->setAoConfirmar([this](QString codigo) { return ler(std::move(codigo)); });
    connect(m_unit, &UnitInputController::textChanged, m_leitura, &LeituraUnits::registrarTexto);
    connect(m_lendo, &AcaoOcupada::ocupadaChanged, this, &TelaDeLeitura::lendoChanged);
}

bool TelaDeLeitura::lendo() const
{
    return m_lendo->ocupada();
}

void TelaDeLeitura::setVerificacoes(QList<Verificacao> tabela)
{
    m_leitura->setVerificar(
        [tabela = std::move(tabela)](const Leitura &leitura) { return primeiraRecusa(tabela, leitura); });
}

void TelaDeLeitura::editado()
{
    // The field's own rewrite runs no change callback, so it cannot come back here.
    m_unit->reescrever(m_unit->text().toUpper());
    if (m_aoEditar)
        m_aoEditar();
    Q_EMIT focoNaUnit();
}

QCoro::Task<> TelaDeLeitura::ler(QString codigo)
{
    // The screen may be destroyed while the read runs, so members are touched after the wait only
    // if this pointer still holds. The code is a by-value parameter and lives as long as the
    // coroutine does.
    const QPointer<TelaDeLeitura> self(this);
    // Taken now: the screen may replace it while the read runs.
    std::function<QCoro::Task<>()> leitura = [ler = m_ler, codigo] { return ler(codigo); };
    QString nome = u"unit read"_s;
    const bool lida = co_await m_lendo->aguardar(std::move(nome), std::move(leitura));
    if (!self || lida)
        co_return;
    if (m_aoRecusarOcupada)
        m_aoRecusarOcupada(codigo);
}

} // namespace dromik

#include "moc_tela_de_leitura.cpp"
