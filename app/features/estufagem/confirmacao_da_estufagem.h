#pragma once

#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>

namespace dromik {

class Api;
class EstufagemModel;
class UiPort;
struct Servicos;

// CONFIRMAR of the stuffing screen: the question, then the stuffing of the units read into the chosen
// container or, once the clerk emptied it, its un-stuffing; a refusal shows in the red toast, a success in
// the green one, and the screen starts over after a pause.
class ConfirmacaoDaEstufagem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the stuffing screen")
    // The stuffing or un-stuffing call, then the pause after its success: the screen is locked.
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // The CONFIRMAR flow runs, its question included.
    Q_PROPERTY(bool enviando READ enviando NOTIFY changed)
    // The same flow's runner: the screen's fields are held while it runs.
    Q_PROPERTY(dromik::AcaoOcupada *acao READ acao CONSTANT)

public:
    using Pausa = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    // Sends what `model` holds.
    ConfirmacaoDaEstufagem(const Servicos &servicos, EstufagemModel *model);
    ~ConfirmacaoDaEstufagem() override;

    [[nodiscard]] bool processando() const;
    [[nodiscard]] bool enviando() const;
    // CONFIRMAR's flow, which the photo button waits for.
    [[nodiscard]] const AcaoOcupada *fluxo() const { return m_envio; }
    [[nodiscard]] AcaoOcupada *acao() const { return m_envio; }

    // CONFIRMAR: asks, then stuffs the container or, once emptied, un-stuffs it.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> doConfirmar();

    [[nodiscard]] QCoro::Task<> confirmarEstufagem();
    [[nodiscard]] QCoro::Task<> desestufarContainer();

    // The wait between a success and the reset; tests hand their own.
    void setPausa(Pausa pausa) { m_pausa = std::move(pausa); }

Q_SIGNALS:
    void changed();

private:
    // A stuffing or un-stuffing call, its refusal shown; "OK" leads to the reset.
    [[nodiscard]] QCoro::Task<> operar(std::function<QCoro::Task<QString>()> chamada,
                                       std::function<QString(const QString &resposta)> recusa, QString sucesso);
    [[nodiscard]] QCoro::Task<> chamar(std::function<QCoro::Task<QString>()> chamada,
                                       std::function<QString(const QString &resposta)> recusa, QString sucesso);
    [[nodiscard]] QCoro::Task<> concluirOperacao(QString texto);

    Api &m_api;
    UiPort *m_ui;
    EstufagemModel *m_model;
    AcaoOcupada *m_processando;
    AcaoOcupada *m_envio;
    Pausa m_pausa;
};

} // namespace dromik
