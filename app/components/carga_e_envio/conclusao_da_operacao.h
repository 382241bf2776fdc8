#pragma once

#include "operacoes_em_curso.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace dromik {

class Api;
class UiPort;
struct RespostaHttp;

// The steps that complete an operation once the server has accepted its write: the planner's confirmation
// of a load, the registration of a discharge, the berthing and operation steps of a stoppage. They run one
// after another under the client, which outlives every screen, so a screen closed meanwhile loses none of
// them; each step carries what it sends, taken at the press, and reads nothing of a screen. A step that fails
// is logged and told in a red toast that names the operation (the UI port shows it over whatever page the
// window holds then); the next step runs all the same. A screen that updates itself after a step does so
// through its own guard, and only that is dropped once the screen is gone. From its write to its last step the
// operation is out in the client's OperacoesEmCurso under the records it changes, and waits there for what was
// out on them before.
class ConclusaoDaOperacao
{
public:
    // How a step ended: the next one runs, or there is nothing more to do (a lookup said so).
    enum class Seguir { sim, parar };

    struct Passo {
        QString nome; // in the log
        // Raises when the step failed: Recusa with the server's answer, or whatever the call raised. The
        // function is kept until its task has ended, so a coroutine lambda may use its captures throughout.
        std::function<QCoro::Task<Seguir>()> executar;
    };

    // The operation's name, in the current language: "a confirmação ao planejador".
    using Nome = std::function<QString()>;
    // The records the operation changes.
    using Registros = QList<OperacoesEmCurso::Registro>;
    using Marca = std::shared_ptr<OperacoesEmCurso::Marca>;

    // A step's write answered other than "OK"; `resposta` is the server's text (empty: none came).
    class Recusa : public std::runtime_error
    {
    public:
        explicit Recusa(QString resposta)
            : std::runtime_error(resposta.toStdString())
            , m_resposta(std::move(resposta))
        { }

        [[nodiscard]] const QString &resposta() const { return m_resposta; }

    private:
        QString m_resposta;
    };

    // Starts the steps, not waited for; the operation is out while `marca` is held. `ui` is the process's port
    // (it outlives every screen); null tells nobody.
    static void iniciar(Api &api, UiPort *ui, Nome operacao, QList<Passo> passos, Marca marca = {});
    // The same, for a caller that waits: completes once every step has run, whatever became of the caller.
    [[nodiscard]] static QCoro::Task<> executar(Api *api, UiPort *ui, Nome operacao, QList<Passo> passos);

    // Sends a write and gives the steps its answer starts (none: nothing to complete).
    using Escrita = std::function<QCoro::Task<QList<Passo>>()>;

    // A write whose answer starts the steps that complete its operation, run as one piece under the client
    // from the write on, in a frame no screen holds: the steps start as soon as the write is answered,
    // whatever became of the caller meanwhile, and only then does the caller go on (a screen through its own
    // guard). What the write raises reaches the caller and starts nothing.
    [[nodiscard]] static QCoro::Task<> escrever(Api &api, UiPort *ui, Nome operacao, Registros registros,
                                                Escrita escrita);
    // The same for a write that answers an R, handed to the caller; `seguintes` gives the steps it starts.
    template<class R>
    [[nodiscard]] static QCoro::Task<R> escrever(Api &api, UiPort *ui, Nome operacao, Registros registros,
                                                 std::function<QCoro::Task<R>()> escrita,
                                                 std::function<QList<Passo>(const R &resposta)> seguintes);

    // Raises Recusa unless the server answered exactly "OK".
    static void exigirOk(const QString &resposta);
    // The same for a reply read raw: the Recusa carries the server's reason, an object's by its message, or the
    // failure's message when no reply came.
    static void exigirOk(const RespostaHttp &resposta);

    // The failure toast's text: the operation and why (the server's text; empty: it gave none).
    [[nodiscard]] static QString textoFalha(const QString &operacao, const QString &motivo);

    // An item of a run over a list (a unit, an invoice) that failed, and why (empty: no reason came).
    struct Falha {
        QString item;
        QString motivo;
    };
    // The failures of a run whose screen is gone, told once at its end: one red toast naming the operation and
    // each item with its reason, over whatever page the window holds. None: nothing is told.
    static void avisarFalhas(UiPort *ui, const QString &operacao, const QList<Falha> &falhas);
};

template<class R>
QCoro::Task<R> ConclusaoDaOperacao::escrever(Api &api, UiPort *ui, Nome operacao, Registros registros,
                                             std::function<QCoro::Task<R>()> escrita,
                                             std::function<QList<Passo>(const R &resposta)> seguintes)
{
    auto resposta = std::make_shared<std::optional<R>>();
    // The piece keeps this function, and so the captures, until its write has ended.
    Escrita peca
        = [escrita = std::move(escrita), seguintes = std::move(seguintes), resposta]() -> QCoro::Task<QList<Passo>> {
        *resposta = co_await escrita();
        co_return seguintes(**resposta);
    };
    co_await escrever(api, ui, std::move(operacao), std::move(registros), std::move(peca));
    co_return std::move(**resposta);
}

} // namespace dromik
