#pragma once

#include "servicos.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

// The forced password change after a refused login: the clerk picks a new password that meets the rule,
// confirms it, and the login service takes it in place of the one another user set.
class TrocarSenhaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Whose password changes, as the login sends it, and the password typed on the login screen.
    Q_PROPERTY(QString usuario READ usuario WRITE setUsuario NOTIFY usuarioChanged)
    Q_PROPERTY(QString senhaAtual READ senhaAtual WRITE setSenhaAtual NOTIFY senhaAtualChanged)
    Q_PROPERTY(QString novaSenha READ novaSenha WRITE setNovaSenha NOTIFY novaSenhaChanged)
    Q_PROPERTY(QString confirmacao READ confirmacao WRITE setConfirmacao NOTIFY confirmacaoChanged)
    // One flag for both fields: they show or hide together.
    Q_PROPERTY(bool senhaOculta READ senhaOculta NOTIFY senhaOcultaChanged)
    Q_PROPERTY(bool processando READ processando NOTIFY processandoChanged)
    Q_PROPERTY(QString erro READ erro NOTIFY erroChanged) // "" when there is none

public:
    explicit TrocarSenhaModel(QObject *parent = nullptr);
    explicit TrocarSenhaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] QString usuario() const { return m_usuario; }
    void setUsuario(const QString &usuario);
    [[nodiscard]] QString senhaAtual() const { return m_senhaAtual; }
    void setSenhaAtual(const QString &senhaAtual);
    [[nodiscard]] QString novaSenha() const { return m_novaSenha; }
    void setNovaSenha(const QString &novaSenha);
    [[nodiscard]] QString confirmacao() const { return m_confirmacao; }
    void setConfirmacao(const QString &confirmacao);
    [[nodiscard]] bool senhaOculta() const { return m_senhaOculta; }
    // From the press until a refusal; after the service took the change it stays set: the dialog closes.
    [[nodiscard]] bool processando() const { return m_envio->ocupada() || m_concluido; }
    [[nodiscard]] QString erro() const { return m_erro; }

    // Checks the new password and its confirmation, then sends the change. `concluido` follows when the
    // service takes it; a refusal ends in `erro`. Ignored while a change is being sent.
    Q_INVOKABLE void salvar();
    Q_INVOKABLE void alternarVisibilidade();

    // At least 8 of the ASCII digits and letters and $*&@#, with one of each kind.
    [[nodiscard]] static bool atendeRegra(const QString &senha);
    // The message of the current language for a refusal code of the service ("" when no reply came).
    [[nodiscard]] static QString mensagemErro(const QString &codigo);
    // Standard padded base64 of the UTF-8 bytes: how passwords travel.
    [[nodiscard]] static QString base64(const QString &texto);

Q_SIGNALS:
    void concluido(const QString &novaSenha);
    void usuarioChanged();
    void senhaAtualChanged();
    void novaSenhaChanged();
    void confirmacaoChanged();
    void senhaOcultaChanged();
    void processandoChanged();
    void erroChanged();

private:
    struct Textos;

    [[nodiscard]] QCoro::Task<> doSalvar(QString usuario, QString senhaAtual, QString novaSenha, Textos textos);
    void setErro(const QString &erro);

    Api &m_api;
    QString m_usuario;
    QString m_senhaAtual;
    QString m_novaSenha;
    QString m_confirmacao;
    bool m_senhaOculta = true;
    AcaoOcupada *m_envio;
    bool m_concluido = false;
    QString m_erro;
};

} // namespace dromik
