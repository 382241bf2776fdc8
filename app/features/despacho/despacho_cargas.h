#pragma once

#include "fonte_despacho.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>

namespace dromik {

// The loads the dispatch screen waits for: counted while in flight, each answer applied only while the choice
// that asked for it holds, and the failure of the last load that had no handler of its own. Every change of
// the count is notified.
class CargasDespacho : public QObject
{
    Q_OBJECT

public:
    // A load in the count while it lives.
    class EmCurso
    {
    public:
        explicit EmCurso(CargasDespacho *cargas)
            : m_cargas(cargas)
            , m_passo(cargas->m_cargas->passo())
        {
            Q_EMIT cargas->changed();
        }
        ~EmCurso()
        {
            m_passo.reset();
            if (m_cargas)
                Q_EMIT m_cargas->changed();
        }
        EmCurso(const EmCurso &) = delete;
        EmCurso &operator=(const EmCurso &) = delete;

    private:
        QPointer<CargasDespacho> m_cargas;
        std::optional<decltype(std::declval<AcaoOcupada &>().passo())> m_passo;
    };

    explicit CargasDespacho(QObject *parent);

    [[nodiscard]] int emCurso() const { return m_cargas->emCurso(); }
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falha() const { return m_falha; }
    void limparFalha() { m_falha.reset(); }

    // One load of `dono`: its answer stored by `aplicar` while `atual` holds, its failure given to `falhar`
    // (or kept in `falha`) while it holds; dropped otherwise, and dropped once `dono` is gone.
    template<class T>
    [[nodiscard]] QCoro::Task<> carregar(QObject *dono, std::function<bool()> atual,
                                         std::function<QCoro::Task<T>()> pedir, std::function<void(T)> aplicar,
                                         std::function<void(FalhaApiDespacho)> falhar = {});

    // Logs the error's type under "despacho" and gives it as a dispatch failure.
    [[nodiscard]] static FalhaApiDespacho falhaDe(const std::exception_ptr &erro);

Q_SIGNALS:
    void changed();

private:
    AcaoOcupada *m_cargas; // counted: loads may overlap
    std::optional<FalhaApiDespacho> m_falha;
};

template<class T>
QCoro::Task<> CargasDespacho::carregar(QObject *dono, std::function<bool()> atual,
                                       std::function<QCoro::Task<T>()> pedir, std::function<void(T)> aplicar,
                                       std::function<void(FalhaApiDespacho)> falhar)
{
    const GuardaResposta doDono(dono);
    const GuardaResposta daContagem(this);
    const EmCurso carga(this);
    std::optional<T> resposta;
    std::exception_ptr erro;
    try {
        QCoro::Task<T> chamada = pedir();
        resposta.emplace(co_await std::move(chamada));
    } catch (...) {
        erro = std::current_exception();
    }
    // `atual` reads the owner's choice: asked only while the owner lives.
    if (!doDono || !daContagem || !atual())
        co_return;
    if (resposta) {
        aplicar(std::move(*resposta));
        co_return;
    }
    FalhaApiDespacho f = falhaDe(erro);
    if (falhar)
        falhar(std::move(f));
    else
        m_falha = std::move(f);
}

} // namespace dromik
