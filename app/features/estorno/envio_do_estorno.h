#pragma once

#include "Interfaces/devolucao.h"
#include "Interfaces/estorno.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class EstornoSobraSubBlocoModel;
class UiPort;
struct Servicos;

// "CONFIRMAR" of the sub-block reversal: the request of the chosen mode, built from the form as it stands,
// and its outcome shown; a leftover collection that went through has the leftover box asked again.
class EnvioDoEstorno : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the sub-block reversal screen")
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While the request is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *acao READ acao CONSTANT)

public:
    // Sends the form `model` holds.
    EnvioDoEstorno(const Servicos &servicos, EstornoSobraSubBlocoModel *model);
    ~EnvioDoEstorno() override;

    // A confirm's request, from its departure to its reply.
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *acao() const { return m_envio; }

    // "CONFIRMAR": the request of the mode; nothing while one is under way or the form is incomplete.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> confirmacao();
    // What each mode sends with the form as it stands.
    [[nodiscard]] DevolucaoColetaSubBloco coletaSobra() const;
    [[nodiscard]] DromikDevolucaoQuantidadeSubBlocoModel devolucaoQuantidade() const;
    [[nodiscard]] DevolucaoSubBlocoSequencia devolucaoSequencia() const;
    [[nodiscard]] EstornoUnitario estornoUnitario() const;

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> enviar();
    // The server's answer to the current mode's request, or the text of the error it raised.
    [[nodiscard]] QCoro::Task<QString> resposta();

    Api &m_api;
    UiPort *m_ui;
    EstornoSobraSubBlocoModel *m_model;
    AcaoOcupada *m_envio;
};

} // namespace dromik
