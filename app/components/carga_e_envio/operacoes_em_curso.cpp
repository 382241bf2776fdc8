/*
 * Keeps a count of running operations for each record key and lets coroutines wait until a key's
 * count falls to zero. marcar raises the counts and hands out a shared Marca, whose destructor
 * calls terminar to lower them again. terminar then wakes the parked coroutines from the event
 * loop, and each one checks its own records again before it goes on or parks once more.
 */
#include "operacoes_em_curso.h"

#include "utils/logging.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

// Suspends its coroutine in every case and parks the handle in m_esperando until terminar resumes
// it. Waking says only that some operation ended, not that the wanted record is free, so it is
// awaited inside a loop that tests the condition.
struct OperacoesEmCurso::Espera {
    OperacoesEmCurso *registro;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> esperando) const { registro->m_esperando.append(esperando); }
    void await_resume() const noexcept { }
};

OperacoesEmCurso::Registro OperacoesEmCurso::viagem(qint64 id)
{
    return {u"viagem"_s, QString::number(id)};
}

OperacoesEmCurso::Registro OperacoesEmCurso::unit(const QString &codigo)
{
    // Trimmed so that " AB1 " and "AB1" share one count, under the key "unit:AB1".
    return {u"unit"_s, codigo.trimmed()};
}

OperacoesEmCurso::Registro OperacoesEmCurso::sequencia(qint64 id)
{
    return {u"sequencia"_s, QString::number(id)};
}

OperacoesEmCurso::Registro OperacoesEmCurso::remessa(qint64 id)
{
    return {u"remessa"_s, QString::number(id)};
}

OperacoesEmCurso::Marca::Marca(OperacoesEmCurso *registro, QList<Registro> registros, QString nome)
    : m_registro(registro)
    , m_registros(std::move(registros))
    , m_nome(std::move(nome))
{ }

OperacoesEmCurso::Marca::~Marca()
{
    // A mark may outlive the registry; the QPointer is then null and there is no count left to
    // lower.
    if (m_registro)
        m_registro->terminar(m_registros, m_nome);
}

OperacoesEmCurso::OperacoesEmCurso(QObject *parent)
    : QObject(parent)
{ }

// Whoever still waits when the client goes waits for nothing more: its frame is left, as the process ends.
OperacoesEmCurso::~OperacoesEmCurso() = default;

OperacoesEmCurso &OperacoesEmCurso::doCliente(QObject &cliente)
{
    if (auto *existente = cliente.findChild<OperacoesEmCurso *>(QString(), Qt::FindDirectChildrenOnly))
        return *existente;
    // Created at the first call and owned by the client as its child, which is how later calls
    // find it.
    return *new OperacoesEmCurso(&cliente);
}

std::shared_ptr<OperacoesEmCurso::Marca> OperacoesEmCurso::marcar(QList<Registro> registros, QString nome)
{
    // A record listed twice counts twice; the mark keeps the same list, so terminar lowers it
    // twice as well.
    for (const Registro &registro : std::as_const(registros))
        ++m_porRegistro[registro.texto()];
    ++m_quantidade;
    qCInfo(lcConclusao).noquote() << "out:" << nome;
    Q_EMIT quantidadeChanged();
    return std::make_shared<Marca>(this, std::move(registros), std::move(nome));
}

QCoro::Task<std::shared_ptr<OperacoesEmCurso::Marca>> OperacoesEmCurso::aVez(QList<Registro> registros, QString nome)
{
    const QPointer<OperacoesEmCurso> vivo(this);
    if (algumEmCurso(registros)) {
        ++m_naVez;
        Q_EMIT quantidadeChanged();
        // Checked again after each wake: with two runs waiting on trip 7, the first one resumed
        // marks it, and the second finds the count at 1 and parks again.
        while (vivo && algumEmCurso(registros))
            co_await Espera{this};
        if (vivo)
            --m_naVez; // counted again, as out, just below
    }
    // Marked at once, with no wait in between: a run resumed after this one finds it out.
    co_return marcar(std::move(registros), std::move(nome));
}

QCoro::Task<bool> OperacoesEmCurso::aguardar(Registro registro)
{
    const QPointer<OperacoesEmCurso> vivo(this);
    bool esperou = false;
    while (vivo && emCurso(registro)) {
        esperou = true;
        co_await Espera{this};
    }
    co_return esperou;
}

bool OperacoesEmCurso::algumEmCurso(const QList<Registro> &registros) const
{
    return std::any_of(registros.cbegin(), registros.cend(), [this](const Registro &r) { return emCurso(r); });
}

void OperacoesEmCurso::terminar(const QList<Registro> &registros, const QString &nome)
{
    for (const Registro &registro : registros) {
        auto it = m_porRegistro.find(registro.texto());
        // With two marks on one record the first end takes 2 to 1 and the entry stays; the second
        // takes it to 0 and removes it.
        if (it != m_porRegistro.end() && --*it <= 0)
            m_porRegistro.erase(it);
    }
    --m_quantidade;
    qCInfo(lcConclusao).noquote() << "ended:" << nome;
    Q_EMIT quantidadeChanged();
    // Resumed from the event loop, never from inside the frame whose end let them go; in the order they came.
    QTimer::singleShot(0, this, [this] {
        // The list is emptied before the loop because a resumed coroutine may park itself again at
        // once; it then joins the new list and waits for the next end.
        const QList<std::coroutine_handle<>> esperando = std::exchange(m_esperando, {});
        for (const std::coroutine_handle<> &h : esperando)
            h.resume();
    });
}

} // namespace dromik

#include "moc_operacoes_em_curso.cpp"
