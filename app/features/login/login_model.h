#pragma once

#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class SettingsController;
class UiPort;
struct Servicos;

// The login screen's state and its login attempts: password and LDAP login, the session read from the
// token, language and theme of the session, the system check and the forced password change.
class LoginModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString usuario READ usuario WRITE setUsuario NOTIFY changed)
    Q_PROPERTY(QString senha READ senha WRITE setSenha NOTIFY changed)
    Q_PROPERTY(bool senhaOculta READ senhaOculta WRITE setVisibilidadeSenha NOTIFY changed)
    Q_PROPERTY(bool mouseSobreOffline READ mouseSobreOffline WRITE setMouseSobreOffline NOTIFY changed)
    Q_PROPERTY(QString usuarioLdap READ usuarioLdap WRITE setUsuarioLdap NOTIFY changed)
    Q_PROPERTY(QString senhaLdap READ senhaLdap WRITE setSenhaLdap NOTIFY changed)
    // An attempt is under way; another one is not started meanwhile.
    Q_PROPERTY(bool emAndamento READ emAndamento NOTIFY changed)
    Q_PROPERTY(bool mostrarLdap READ mostrarLdap CONSTANT)
    Q_PROPERTY(bool mostrarLeituraOffline READ mostrarLeituraOffline CONSTANT)
    // The screen's texts in the current language.
    Q_PROPERTY(QString tituloTexto READ tituloTexto NOTIFY textosChanged)
    Q_PROPERTY(QString usuarioTexto READ usuarioTexto NOTIFY textosChanged)
    Q_PROPERTY(QString senhaTexto READ senhaTexto NOTIFY textosChanged)
    Q_PROPERTY(QString versaoTexto READ versaoTexto NOTIFY textosChanged)
    Q_PROPERTY(QString entrarTexto READ entrarTexto NOTIFY textosChanged)
    Q_PROPERTY(QString entrarLdapTexto READ entrarLdapTexto NOTIFY textosChanged)
    Q_PROPERTY(QString leituraOfflineTexto READ leituraOfflineTexto NOTIFY textosChanged)

public:
    static inline const QString paginaMenu = QStringLiteral("qrc:/Dromik/Menu/Menu.qml");
    static inline const QString paginaLeituraOffline = QStringLiteral("qrc:/Dromik/LeituraOffline/LeituraOffline.qml");
    static inline const QString dialogoTrocarSenha
        = QStringLiteral("qrc:/Dromik/Login/TrocarSenhaObrigatoriaDialog.qml");

    // The process's services and the switches of its environment file.
    explicit LoginModel(QObject *parent = nullptr);
    // `ldap` and `offline` show the LDAP login and the offline reading.
    LoginModel(const Servicos &servicos, bool ldap, bool offline, QObject *parent = nullptr);

    [[nodiscard]] QString usuario() const { return m_usuario; }
    [[nodiscard]] QString senha() const { return m_senha; }
    [[nodiscard]] bool senhaOculta() const { return m_senhaOculta; }
    [[nodiscard]] bool mouseSobreOffline() const { return m_mouseSobreOffline; }
    [[nodiscard]] QString usuarioLdap() const { return m_usuarioLdap; }
    [[nodiscard]] QString senhaLdap() const { return m_senhaLdap; }
    [[nodiscard]] bool emAndamento() const { return m_tentativa->ocupada(); }
    [[nodiscard]] bool mostrarLdap() const { return m_mostrarLdap; }
    [[nodiscard]] bool mostrarLeituraOffline() const { return m_mostrarOffline; }

    [[nodiscard]] QString tituloTexto() const;
    [[nodiscard]] QString usuarioTexto() const;
    [[nodiscard]] QString senhaTexto() const;
    [[nodiscard]] QString versaoTexto() const;
    [[nodiscard]] QString entrarTexto() const;
    [[nodiscard]] QString entrarLdapTexto() const;
    [[nodiscard]] QString leituraOfflineTexto() const;

    void setUsuario(const QString &usuario);
    void setSenha(const QString &senha);
    void setVisibilidadeSenha(bool oculta);
    void setMouseSobreOffline(bool sobre);
    void setUsuarioLdap(const QString &usuario);
    void setSenhaLdap(const QString &senha);

    // One password login attempt (Enter in a field, or the button).
    Q_INVOKABLE void entrar();
    // One LDAP login attempt, from the LDAP dialog.
    Q_INVOKABLE void entrarLdap();
    Q_INVOKABLE void abrirLeituraOffline();

    // The whole attempt; completes when it has ended (menu shown, failure dialog opened, change cancelled).
    // Refused while another one runs: a second Enter or click would send the credentials twice.
    [[nodiscard]] QCoro::Task<> loginFunction(bool ldap);

Q_SIGNALS:
    void changed();
    void textosChanged();
    // The LDAP login reached the menu: the LDAP dialog closes.
    void ldapConcluido();

private:
    [[nodiscard]] AcaoOcupada::Tarefa tentativaDe(bool ldap);
    [[nodiscard]] std::function<void()> falhaDeAcesso();
    [[nodiscard]] QCoro::Task<> tentativa(bool ldap);
    [[nodiscard]] QCoro::Task<> ExecuteLogin();
    [[nodiscard]] QCoro::Task<> ExecuteLoginLDAP();
    void falha(const QString &mensagem);
    [[nodiscard]] bool temSistema() const;
    [[nodiscard]] std::optional<QUrl> paginaDoMenu() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    QPointer<SettingsController> m_settings;
    qint64 m_idSistema;
    bool m_mostrarLdap;
    bool m_mostrarOffline;

    QString m_usuario;
    QString m_senha;
    bool m_senhaOculta = true;
    bool m_mouseSobreOffline = false;
    QString m_usuarioLdap;
    QString m_senhaLdap;
    AcaoOcupada *m_tentativa;
};

} // namespace dromik
