#pragma once

#include "escolha_tally.h"
#include "utils/acao_ocupada.h"
#include "utils/temporizador.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <memory>

namespace dromik {

class Api;
class SessaoUsuario;
struct Servicos;

// What the multi-berth stoppage and occurrence forms share: the busy flag of their requests, the trip's
// start checked before a write, and their own dialog, which a tap outside does not close: an error or a
// success with "Ok", or a success without a button that closes itself after a while.
class FormularioMultiencoste : public dromik::EscolhaTally
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the multi-berth forms")
    Q_PROPERTY(QString numviagem READ numviagem NOTIFY escolhaChanged)
    Q_PROPERTY(bool processando READ processando NOTIFY processandoChanged)
    Q_PROPERTY(bool dialogoAberto READ dialogoAberto NOTIFY dialogoChanged)
    Q_PROPERTY(QString tituloDialogo READ tituloDialogo NOTIFY dialogoChanged)
    Q_PROPERTY(QString textoDialogo READ textoDialogo NOTIFY dialogoChanged)
    // Empty: the dialog has no button and closes itself.
    Q_PROPERTY(QString botaoDialogo READ botaoDialogo NOTIFY dialogoChanged)
    // While the form loads or sends, it is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    static constexpr std::chrono::milliseconds esperaSucesso{2000};
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    FormularioMultiencoste(const Servicos &servicos, std::unique_ptr<Temporizador> temporizador,
                           QObject *parent = nullptr);
    ~FormularioMultiencoste() override;

    [[nodiscard]] QString numviagem() const { return m_viagem.numviagem.value_or(QString()); }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] bool dialogoAberto() const { return m_dialogoAberto; }
    [[nodiscard]] QString tituloDialogo() const { return m_titulo; }
    [[nodiscard]] QString textoDialogo() const { return m_texto; }
    [[nodiscard]] QString botaoDialogo() const { return m_botao; }

    // The dialog's button.
    Q_INVOKABLE void fecharDialogo();
    // The register button: the form's own checks, then the registration under the busy flag.
    Q_INVOKABLE void verifyAllCampos();

Q_SIGNALS:
    void processandoChanged();
    void dialogoChanged();

protected:
    // The first of the form's own checks that fails, as the clerk reads it; empty when all pass.
    [[nodiscard]] virtual QString primeiraFalha() const = 0;
    // The trip's checks and the write. An exception is logged and told under `m_prefixoFalha` (set by the
    // registration while it writes) followed by the general failure text.
    [[nodiscard]] virtual QCoro::Task<> registrar() = 0;
    // A load under the busy flag; its failure is only logged.
    bool carregar(QString nome, std::function<QCoro::Task<>()> tarefa);
    // The trip as the server has it now: empty when its operation has started, else the refusal to show.
    [[nodiscard]] QCoro::Task<QString> falhaDaViagem();
    // Sets a date-time of the form (invalid: none) in local time; false when it did not change.
    [[nodiscard]] static bool trocarMomento(QDateTime &momento, const QDateTime &novo);

    void showAlertError(const QString &texto);
    // With "Ok", or without a button and closed after esperaSucesso.
    void showAlertSuccess(const QString &texto, bool fechaSozinho);

    AcaoOcupada *m_acao;
    QString m_prefixoFalha;

private:
    void abrirDialogo(QString titulo, QString texto, QString botao);

    std::unique_ptr<Temporizador> m_temporizador;
    bool m_dialogoAberto = false;
    QString m_titulo;
    QString m_texto;
    QString m_botao;
};

} // namespace dromik
