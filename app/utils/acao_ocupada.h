#pragma once

#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QScopeGuard>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class UiPort;

// How the outcome of an action reaches the clerk.
struct Desfecho {
    enum class Falha { toast, alerta };

    // A success in a green toast; without a text a success says nothing.
    std::optional<QString> textoSucesso;
    // A failure in a red toast, or the alert sound and a message titled tituloFalha; its text is the server's,
    // else textoFalhaGeral().
    Falha falha = Falha::toast;
    QString tituloFalha;
};

// Shows an action's outcome through the UI port as `desfecho` says; an ignored one says nothing.
void mostrarDesfecho(UiPort &ui, const Desfecho &desfecho, const ResultadoAcao &resultado);

// The runner of a screen's actions and the busy flag the screen shows for them. While an action runs,
// starting one again is refused (or, for steps that may overlap, counted: the flag clears when the last one
// ends). However it ends (its work done, a refusal told to the clerk, an exception, which is logged and never
// passed on) the flag clears, and each change of the flag is notified. Make it a child of its model: nothing
// is called back once the model is gone.
//
// An action of a refusing runner also says where it stands, for a screen that shows more than "busy": its
// phase is `trabalhando` from its start, the action moves it on (`perguntando` while a question to the clerk
// is open, `enviando` while the write is out, or a step of its own by name) and it is `livre` only once the
// action ended, however it ended. One runner then covers "question, then send, then outcome" without a second
// flag kept beside it.
class AcaoOcupada : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a model's runner, handed to QML")
    Q_PROPERTY(bool ocupada READ ocupada NOTIFY ocupadaChanged)
    Q_PROPERTY(Fase fase READ fase NOTIFY faseChanged)
    Q_PROPERTY(bool enviando READ enviando NOTIFY faseChanged)
    Q_PROPERTY(QString etapa READ etapa NOTIFY faseChanged)

public:
    enum class Sobreposicao { recusada, contada };
    enum class Fase { livre, trabalhando, perguntando, enviando, etapa };
    Q_ENUM(Fase)

    using Tarefa = std::function<QCoro::Task<>()>;
    using TarefaComResultado = std::function<QCoro::Task<ResultadoAcao>()>;

    explicit AcaoOcupada(QObject *parent = nullptr, Sobreposicao sobreposicao = Sobreposicao::recusada);

    [[nodiscard]] bool ocupada() const { return m_emCurso > 0; }
    // The actions and steps under way (a counted runner may have several).
    [[nodiscard]] int emCurso() const { return m_emCurso; }

    [[nodiscard]] Fase fase() const { return m_fase; }
    [[nodiscard]] bool enviando() const { return m_fase == Fase::enviando; }
    // The name of a step of the action's own; empty in any other phase.
    [[nodiscard]] QString etapa() const { return m_etapa; }

    // Moves the running action on; ignored while nothing runs (a step that outlived its action changes
    // nothing) and on a counted runner, whose overlapping steps have no single phase.
    void passarA(Fase fase) { definirFase(fase == Fase::livre ? Fase::trabalhando : fase, {}); }
    void passarAEtapa(QString nome) { definirFase(Fase::etapa, std::move(nome)); }

    // Starts the action and returns at its first wait; false, and nothing started, when refused.
    // `aoFalhar` runs after an exception was logged (the model tells the clerk), before the flag clears.
    bool executar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar = {});
    // The same, for a caller that waits: completes once the action ended and the flag cleared, at once when
    // refused; gives whether it ran.
    [[nodiscard]] QCoro::Task<bool> aguardar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar = {});

    // An action that ends in a result, shown through `ui` as `desfecho` says once the flag cleared (nothing
    // once the runner is gone); an exception counts as a failure without the server's text.
    bool executar(QString nome, TarefaComResultado tarefa, UiPort *ui, Desfecho desfecho = {});
    // The same, for a caller that waits and shows the outcome itself: the result, nothing when refused.
    [[nodiscard]] QCoro::Task<std::optional<ResultadoAcao>> aguardar(QString nome, TarefaComResultado tarefa);

    // A step of a counted runner that is no task of its own (a choice handled at once, or a coroutine that
    // already runs): the flag is up while the returned guard lives.
    [[nodiscard]] auto passo()
    {
        entrar();
        return qScopeGuard([self = QPointer<AcaoOcupada>(this)] {
            if (self)
                self->sair();
        });
    }

Q_SIGNALS:
    void ocupadaChanged();
    void faseChanged();

private:
    void definirFase(Fase fase, QString etapa);
    [[nodiscard]] QCoro::Task<> executarEMostrar(QString nome, TarefaComResultado tarefa, UiPort *ui,
                                                 Desfecho desfecho);
    void entrar();
    void sair();

    const Sobreposicao m_sobreposicao;
    int m_emCurso = 0;
    Fase m_fase = Fase::livre;
    QString m_etapa;
};

} // namespace dromik
