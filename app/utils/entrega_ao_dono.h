#pragma once

#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

namespace dromik {

// Awaits a task (a call, a dialog's answer, a pause) for an owner and hands over its result only while the
// owner still wants it: nothing when the owner is gone or, for a choice, when the clerk has made another one
// since. What is dropped is written at debug level under the owner's category. Made in a local before the
// co_await, like the rest (g++ 12 mishandles temporaries inside a co_await expression), it reads the choice's
// generation when made:
//
//     const EntregaAoDono entrega(this, lcRecebimento, u"units of invoice %1"_s.arg(id), m_escolhaNF,
//                                 u"another invoice is chosen"_s);
//     const std::optional<QList<Unit>> units = co_await entrega(api.recebimento().UnitsDaNota(id));
//     if (!units)
//         co_return;
//
// A task that raises raises through it, whatever became of the owner.
class EntregaAoDono
{
public:
    using Categoria = const QLoggingCategory &(*)();

    EntregaAoDono(QObject *dono, Categoria categoria, QString oQue)
        : m_guarda(dono)
        , m_categoria(categoria)
        , m_oQue(std::move(oQue))
    { }

    // `motivo` says, in the log, why an answer for an older choice is not wanted.
    EntregaAoDono(QObject *dono, Categoria categoria, QString oQue, const GeracaoEscolha &escolha,
                  QString motivo = QStringLiteral("another choice is current"))
        : m_guarda(dono, &escolha)
        , m_categoria(categoria)
        , m_oQue(std::move(oQue))
        , m_motivo(std::move(motivo))
    { }

    // For a guard already taken, of the owner or of a choice, where the choice's generation is the owner's own.
    EntregaAoDono(GuardaResposta guarda, Categoria categoria, QString oQue,
                  QString motivo = QStringLiteral("another choice is current"))
        : m_guarda(std::move(guarda))
        , m_categoria(categoria)
        , m_oQue(std::move(oQue))
        , m_motivo(std::move(motivo))
    { }

    // The task's result, or nothing when it is no longer wanted.
    template<class T> [[nodiscard]] QCoro::Task<std::optional<T>> operator()(QCoro::Task<T> tarefa) const
    {
        // The frame keeps copies: the entrega may be gone by the time the task ends.
        return entregar(m_guarda, m_categoria, m_oQue, m_motivo, std::move(tarefa));
    }

    // For a task without a result: whether it is still wanted.
    [[nodiscard]] QCoro::Task<bool> operator()(QCoro::Task<> tarefa) const
    {
        return esperar(m_guarda, m_categoria, m_oQue, m_motivo, std::move(tarefa));
    }

private:
    template<class T>
    static QCoro::Task<std::optional<T>> entregar(GuardaResposta guarda, Categoria categoria, QString oQue,
                                                  QString motivo, QCoro::Task<T> tarefa)
    {
        T resultado = co_await std::move(tarefa);
        if (!querida(guarda, categoria, oQue, motivo))
            co_return std::nullopt;
        co_return std::optional<T>(std::move(resultado));
    }

    static QCoro::Task<bool> esperar(GuardaResposta guarda, Categoria categoria, QString oQue, QString motivo,
                                     QCoro::Task<> tarefa)
    {
        co_await std::move(tarefa);
        co_return querida(guarda, categoria, oQue, motivo);
    }

    static bool querida(const GuardaResposta &guarda, Categoria categoria, const QString &oQue, const QString &motivo)
    {
        if (guarda.atual())
            return true;
        if (guarda.vivo())
            qCDebug(categoria).noquote() << oQue << "dropped:" << motivo;
        else
            qCDebug(categoria).noquote() << oQue << "dropped: its owner is gone";
        return false;
    }

    GuardaResposta m_guarda;
    Categoria m_categoria;
    QString m_oQue;
    QString m_motivo;
};

} // namespace dromik
