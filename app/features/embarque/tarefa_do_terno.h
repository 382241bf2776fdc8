#pragma once

#include "Interfaces/tarefa_terno.h"
#include "Interfaces/terno.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"
#include "utils/temporizador.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <chrono>
#include <memory>
#include <optional>

namespace dromik {

class AcaoOcupada;
class EmbarqueTernoModel;

// The gang of the gang loading screen and its task: the gang list and the clerk's choice, the gang's first
// active task looked up at the choice and every 15 s after, and the task applied: its vessel, hold, plate
// and combination shown, its loading's sequences listed and its sequence (or, loaded, its partner) made the
// one worked. Another task, or none, clears what the clerk did under the last one; a lookup that failed is told
// and changes nothing.
class TarefaDoTerno : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the gang loading screen")
    Q_PROPERTY(QString textoNavio READ textoNavio NOTIFY changed)
    Q_PROPERTY(QString textoPorao READ textoPorao NOTIFY changed)
    Q_PROPERTY(QString textoTier READ textoTier NOTIFY changed)
    Q_PROPERTY(QString textoPlaca READ textoPlaca NOTIFY changed)
    Q_PROPERTY(QString textoCombinada READ textoCombinada NOTIFY changed)

public:
    static constexpr std::chrono::seconds periodoVerificacao{15};

    // The check ticks on `temporizador`.
    TarefaDoTerno(EmbarqueTernoModel &modelo, std::unique_ptr<Temporizador> temporizador);
    ~TarefaDoTerno() override;

    [[nodiscard]] DropdownBusca *ternoDropdown() const { return m_ternos.controlador(); }
    [[nodiscard]] QString textoNavio() const { return m_textoNavio; }
    [[nodiscard]] QString textoPorao() const { return m_textoPorao; }
    [[nodiscard]] QString textoTier() const { return m_textoTier; }
    [[nodiscard]] QString textoPlaca() const { return m_textoPlaca; }
    [[nodiscard]] QString textoCombinada() const { return m_textoCombinada; }
    [[nodiscard]] const std::optional<Terno> &terno() const { return m_terno; }
    [[nodiscard]] const std::optional<TarefaTerno> &tarefa() const { return m_tarefa; }
    [[nodiscard]] bool buscandoTarefas() const;

    // The gangs as the list offers them: by the number the first character of the description makes (a
    // letter, or nothing, counts 0), in the server's order among equals.
    [[nodiscard]] static QList<Terno> ordenarTernos(QList<Terno> ternos);

    // Choose a gang and show its first active task; completes once the task was applied.
    [[nodiscard]] QCoro::Task<> setSelectedTerno(Terno terno);
    // Look the gang's active tasks up; a first task other than the one applied is applied, none clears.
    [[nodiscard]] QCoro::Task<> carregarTarefas();
    // The periodic check's tick: with a gang and no check under way, one lookup.
    void verificarTarefa();
    // The task's figures emptied. Not notified: the screen notifies its whole change.
    void limparTextos();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> buscarTarefas(GuardaResposta gangue);
    [[nodiscard]] QCoro::Task<> aplicarTarefa(TarefaTerno tarefa, GuardaResposta escolha);
    // A lookup of the task failed: the clerk hears it and is told so.
    void avisarFalha();

    EmbarqueTernoModel &m_modelo;
    std::optional<Terno> m_terno;
    std::optional<TarefaTerno> m_tarefa;
    QString m_textoNavio;
    QString m_textoPorao;
    QString m_textoTier;
    QString m_textoPlaca;
    QString m_textoCombinada;
    // One check of the gang's tasks at a time; a timer tick while one runs is dropped.
    AcaoOcupada *m_buscaTarefas;
    // Answers for a gang the clerk has left, or for a task another lookup replaced, are dropped.
    GeracaoEscolha m_escolhaTerno;
    GeracaoEscolha m_escolhaTarefa;
    std::unique_ptr<Temporizador> m_temporizador;
    DropdownDe<Terno> m_ternos;
};

} // namespace dromik
