/*
 * Stands in for the dispatch data source so a test can decide when and how each load or dispatch
 * ends. The overrides hand their name and inputs to one private coroutine, which records the call
 * and suspends on it. The test then finds that record by name, stores an answer or an error in it,
 * and the suspended coroutine resumes to return or throw it. The shared record is thus the only
 * link between the two sides, and a test has to let the call be made before it can answer it.
 */
#pragma once

// A dispatch data source whose calls wait until the test answers or fails them, in any order. Each call is
// kept with its name and its arguments (the requests as sent); answering resumes the caller at once.

#include "fonte_despacho.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace dromik::testing {

class FonteDespachoFalsa : public FonteDespacho
{
public:
    // Shared by the call list, the suspended coroutine and the lists handed to tests, so a record
    // outlives whichever of them lets go first.
    struct Chamada {
        QString nome;
        QVariantList argumentos;
        std::any pedido; // the request of a dispatch
        std::any resposta;
        std::exception_ptr erro;
        bool respondida = false;
        // Set only while the caller is suspended; empty before that and again once the call is
        // answered.
        std::coroutine_handle<> espera;
    };

    // The calls still waiting with this name, oldest first.
    [[nodiscard]] QList<std::shared_ptr<Chamada>> pendentes(const QString &nome) const
    {
        QList<std::shared_ptr<Chamada>> achadas;
        for (const auto &c : m_chamadas) {
            if (c->nome == nome && !c->respondida)
                achadas.append(c);
        }
        return achadas;
    }
    // Every call made with this name, answered or not.
    [[nodiscard]] QList<std::shared_ptr<Chamada>> chamadas(const QString &nome) const
    {
        QList<std::shared_ptr<Chamada>> achadas;
        for (const auto &c : m_chamadas) {
            if (c->nome == nome)
                achadas.append(c);
        }
        return achadas;
    }

    // Answers the `qual`-th call still waiting with this name.
    template<class T> void responder(const QString &nome, T resposta, qsizetype qual = 0)
    {
        // The index counts waiting calls only, so it shifts as they are answered: with two
        // waiting, answering 1 first leaves the older one at 0, and the next answer also uses 0.
        // An index past the end gives a null pointer, which the assertion catches.
        const auto c = pendentes(nome).value(qual);
        Q_ASSERT(c);
        // The outcome must be stored before the call is ended, because the resumed coroutine reads
        // it straight away.
        c->resposta = std::move(resposta);
        terminar(*c);
    }
    template<class E> void falhar(const QString &nome, E erro, qsizetype qual = 0)
    {
        const auto c = pendentes(nome).value(qual);
        Q_ASSERT(c);
        // The exception keeps the static type E, so pass the error as the very type the caller is
        // expected to catch.
        c->erro = std::make_exception_ptr(std::move(erro));
        terminar(*c);
    }

    QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarques() override
    {
        co_return co_await esperar<QList<EmbarqueOperacao>>(QStringLiteral("carregarEmbarques"), {});
    }
    QCoro::Task<QList<qint64>> carregarPoroes(qint64 idEmbarque) override
    {
        co_return co_await esperar<QList<qint64>>(QStringLiteral("carregarPoroes"), {idEmbarque});
    }
    QCoro::Task<QList<qint64>> carregarTiers(qint64 idEmbarque, qint64 porao) override
    {
        co_return co_await esperar<QList<qint64>>(QStringLiteral("carregarTiers"), {idEmbarque, porao});
    }
    QCoro::Task<QList<ItemEmbarque>> carregarItens(qint64 idEmbarque, qint64 porao, qint64 tier) override
    {
        co_return co_await esperar<QList<ItemEmbarque>>(QStringLiteral("carregarItens"), {idEmbarque, porao, tier});
    }
    QCoro::Task<LinhaSequenciaDespacho> carregarLinhaSequencia(qint64 idItemEmbarque) override
    {
        co_return co_await esperar<LinhaSequenciaDespacho>(QStringLiteral("carregarLinhaSequencia"), {idItemEmbarque});
    }
    QCoro::Task<QList<CaminhaoDespacho>> carregarCaminhoes(QDateTime dia) override
    {
        co_return co_await esperar<QList<CaminhaoDespacho>>(QStringLiteral("carregarCaminhoes"), {dia});
    }
    QCoro::Task<QList<Bloco>> carregarBlocos() override
    {
        co_return co_await esperar<QList<Bloco>>(QStringLiteral("carregarBlocos"), {});
    }
    QCoro::Task<QList<Bloco>> carregarSubBlocos(qint64 idBloco) override
    {
        co_return co_await esperar<QList<Bloco>>(QStringLiteral("carregarSubBlocos"), {idBloco});
    }
    QCoro::Task<QList<LoteVano>> carregarLotesVano(qint64 idBloco, qint64 idSubBloco, qint64 idItemEmbarque) override
    {
        co_return co_await esperar<QList<LoteVano>>(QStringLiteral("carregarLotesVano"),
                                                    {idBloco, idSubBloco, idItemEmbarque});
    }
    QCoro::Task<UnitValidadaDespacho> validarUnit(QString codigoBarra, qint64 idItemEmbarque, QString usuario) override
    {
        co_return co_await esperar<UnitValidadaDespacho>(QStringLiteral("validarUnit"),
                                                         {codigoBarra, idItemEmbarque, usuario});
    }
    QCoro::Task<DespachoRegistrado> despacharUnits(PedidoDespachoUnits pedido) override
    {
        // The request travels in `pedido`, leaving `argumentos` empty; a test reads it back with
        // an any_cast to the request's type.
        co_return co_await esperar<DespachoRegistrado>(QStringLiteral("despacharUnits"), {}, std::move(pedido));
    }
    QCoro::Task<DespachoRegistrado> despacharVano(PedidoDespachoVano pedido) override
    {
        co_return co_await esperar<DespachoRegistrado>(QStringLiteral("despacharVano"), {}, std::move(pedido));
    }
    QCoro::Task<TurnosDespacho> carregarTurnos() override
    {
        co_return co_await esperar<TurnosDespacho>(QStringLiteral("carregarTurnos"), {});
    }
    QCoro::Task<ListaTurnoDespacho> carregarListaTurno(QDateTime dia, std::optional<qint64> idEmbarque,
                                                       std::optional<qint64> idTurno, bool semTurno) override
    {
        // A missing vessel or shift is recorded as -1, so the record cannot tell it from an actual
        // -1.
        co_return co_await esperar<ListaTurnoDespacho>(
            QStringLiteral("carregarListaTurno"),
            {dia, QVariant::fromValue(idEmbarque.value_or(-1)), QVariant::fromValue(idTurno.value_or(-1)), semTurno});
    }

private:
    struct Espera {
        std::shared_ptr<Chamada> chamada;
        [[nodiscard]] bool await_ready() const noexcept { return chamada->respondida; }
        void await_suspend(std::coroutine_handle<> h) noexcept { chamada->espera = h; }
        void await_resume() const noexcept { }
    };

    // Parameters are taken by value because a coroutine's reference parameters could dangle once
    // it suspends. After the suspension only `c` is used, not the source.
    template<class T> QCoro::Task<T> esperar(QString nome, QVariantList argumentos, std::any pedido = {})
    {
        auto c = std::make_shared<Chamada>();
        c->nome = std::move(nome);
        c->argumentos = std::move(argumentos);
        c->pedido = std::move(pedido);
        m_chamadas.append(c);
        co_await Espera{c};
        // A failed call has an empty `resposta`, so the error has to be looked at first.
        if (c->erro)
            std::rethrow_exception(c->erro);
        // The stored type must be exactly T: answering `carregarPoroes` with a QList<int> instead
        // of a QList<qint64> throws std::bad_any_cast into the caller.
        co_return std::any_cast<T>(c->resposta);
    }

    static void terminar(Chamada &c)
    {
        // Marked before resuming, so if the caller repeats the same call at once, only the new one
        // counts as waiting.
        c.respondida = true;
        if (c.espera)
            std::exchange(c.espera, {}).resume();
        // What the caller awaits next may resume through the event loop.
        QCoreApplication::processEvents();
    }

    // Kept in call order and never pruned, which gives the searches by name their oldest-first
    // order.
    QList<std::shared_ptr<Chamada>> m_chamadas;
};

} // namespace dromik::testing
