#pragma once

#include "Interfaces/liberar_estufagem.h"
#include "components/leitura/unit_input_controller.h"
#include "components/leitura/variante_de_leitura.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class ApiEstufagem;
class SessaoUsuario;
class UiPort;
struct Servicos;

// What the partner withdrawal and the transfer into a stuffing lot share: the unit field, the codes read in
// reading order without repeats (a tap asks before one leaves the list), and CONFIRMAR, which sends every
// code in one LiberarEstufagem and tells the answer in a dialog; "OK" empties the list, any other answer
// leaves it for another try. No sound is played on these screens.
class LiberacaoDeUnits : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the withdrawal and transfer models")
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While the request is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    ~LiberacaoDeUnits() override;

    [[nodiscard]] UnitInputController *unitController() const;
    [[nodiscard]] QStringList units() const { return m_units; }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_processando; }

    // One code the unit field confirmed; completes once it was listed or refused.
    [[nodiscard]] QCoro::Task<> addUnit(QString code);
    // Removes the first code equal to the trimmed one.
    Q_INVOKABLE void removeUnit(const QString &code);
    // A tap on a listed code: "Atenção" asks, and only "Sim" removes it.
    Q_INVOKABLE void perguntarRemocao(const QString &code);
    [[nodiscard]] QCoro::Task<> removerSeConfirmado(QString code);

    // CONFIRMAR; ignored while a send is under way.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits.
    [[nodiscard]] QCoro::Task<> processar();

    // The request CONFIRMAR sends now: stuffing place 1, the codes in reading order.
    [[nodiscard]] LiberarEstufagem requisicao() const;

    [[nodiscard]] static QString tituloAtencao();

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

protected:
    // The endpoint the list goes to.
    using Envio = QCoro::Task<QString> (ApiEstufagem::*)(LiberarEstufagem request);

    LiberacaoDeUnits(const Servicos &servicos, Envio envio, QObject *parent);

    // The lot the units go to; 0 for none.
    [[nodiscard]] virtual qint64 idLote() const { return 0; }
    // The user named in the request.
    [[nodiscard]] virtual QString usuario() const = 0;

    // What a code needs besides not being listed yet: the refusal text, or none to list it. May ask the
    // server; the code is listed once it completes.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> verificar(QString code);
    // Why the list cannot go as it is: the refusal text, or none to send it.
    [[nodiscard]] virtual std::optional<QString> recusaAoConfirmar() const { return std::nullopt; }
    [[nodiscard]] virtual QString textoSucesso() const = 0;
    // The codes that left the list.
    virtual void aoRemover(const QStringList &) { }

    // A dialog titled `titulo` with "Ok", not waited for.
    void avisar(const QString &titulo, const QString &texto);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;

private:
    // The reading screen's variant: a confirmed code goes to addUnit.
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString code) override { return addUnit(std::move(code)); }
    [[nodiscard]] QCoro::Task<> enviarLista();
    void retirar(const QStringList &codes);

    Envio m_envio;
    UiPort *m_ui;
    TelaDeLeitura *m_tela;
    AcaoOcupada *m_processando;
    QStringList m_units;
};

} // namespace dromik
