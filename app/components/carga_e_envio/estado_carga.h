#pragma once

#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace dromik {

class UiPort;

// The end of one run of a load, for the steps that wait for a load already running.
class FimDaCarga : public QObject
{
    Q_OBJECT

public:
    void terminar(bool sucesso);
    // Whether the run held; false too when a later choice took over or the owner went.
    [[nodiscard]] static QCoro::Task<bool> aguardar(std::shared_ptr<FimDaCarga> fim);

Q_SIGNALS:
    void terminou();

private:
    bool m_terminada = false;
    bool m_sucesso = false;
};

// A load the clerk waits for (a screen's lists at opening, the data of a choice): whether it runs, whether
// the last one failed, and the retry the screen offers. A failure is also told as the Desfecho says (a red
// toast with the server's text by default; nothing without a UI port). An exception the load raises is logged
// and counts as a failure.
class EstadoCarga : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screen's model")
    Q_PROPERTY(bool carregando READ carregando NOTIFY mudou)
    Q_PROPERTY(bool falhou READ falhou NOTIFY mudou)

public:
    using Carga = AcaoOcupada::TarefaComResultado;

    // `carga` runs on the owner (this object's parent): it is never called once the owner is gone.
    EstadoCarga(QString nome, Carga carga, UiPort *ui, QObject *parent, Desfecho desfecho = {});

    [[nodiscard]] bool carregando() const { return m_carregando; }
    [[nodiscard]] bool falhou() const { return m_falhou; }

    // Starts the load and returns at its first wait; false, and nothing started, while one runs.
    bool carregar();
    // The same, for a caller that waits: the load's result, nothing when refused. Its outcome is not shown.
    [[nodiscard]] QCoro::Task<std::optional<ResultadoAcao>> aguardar();
    Q_INVOKABLE void tentarDeNovo() { carregar(); }

    // For the data of a choice: starts `carga` (kept for a retry) at once; a load still running belongs to an
    // earlier choice, and its end changes nothing here any more.
    void recarregar(Carga carga);
    // The same, for a caller that waits for its choice's load: the result once its outcome was shown, or
    // ignored when a later choice took over meanwhile (or this object is gone).
    [[nodiscard]] QCoro::Task<ResultadoAcao> recarregarEAguardar(Carga carga);
    // The choice was cleared: nothing loads, nothing failed, and a load still running changes nothing.
    void parar();

    // For a step that depends on the load (a read checked against it, a press that sends what it holds): a load
    // still running is waited for, never started twice; one that failed is started again and waited for, its
    // outcome not shown (the step tells the clerk). True once the load holds: at once when it did, false when it
    // failed or a later choice took over.
    [[nodiscard]] QCoro::Task<bool> garantir();

Q_SIGNALS:
    void mudou();

private:
    [[nodiscard]] QCoro::Task<std::optional<ResultadoAcao>> executar(bool mostrar);
    void definir(bool carregando, bool falhou);

    QString m_nome;
    Carga m_carga;
    UiPort *m_ui;
    Desfecho m_desfecho;
    GeracaoEscolha m_geracao; // each load, and each stop, starts a new one
    std::shared_ptr<FimDaCarga> m_fim; // of the latest load started
    bool m_carregando = false;
    bool m_falhou = false;
};

} // namespace dromik
