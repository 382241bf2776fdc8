#pragma once

#include "Interfaces/record/json_fwd.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class SessaoUsuario;
class SettingsController;
class UiPort;
struct Servicos;

// The profile screen's state: who is logged in, language and theme applied at once through the settings
// controller, and the password change sent with both preferences on save.
class PerfilModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY camposChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY camposChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY camposChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasMinLength READ hasMinLength NOTIFY requisitosChanged)
    Q_PROPERTY(bool hasUppercase READ hasUppercase NOTIFY requisitosChanged)
    Q_PROPERTY(bool hasLowercase READ hasLowercase NOTIFY requisitosChanged)
    Q_PROPERTY(bool hasNumber READ hasNumber NOTIFY requisitosChanged)
    Q_PROPERTY(bool hasSpecialChar READ hasSpecialChar NOTIFY requisitosChanged)
    Q_PROPERTY(bool darkMode READ isDarkMode NOTIFY preferenciasChanged)
    // Index into languageNames of the current language.
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY preferenciasChanged)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QString nome READ nome CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString grupo READ grupo CONSTANT)
    // While the profile is saved, its fields are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit PerfilModel(QObject *parent = nullptr);
    explicit PerfilModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] QString currentPassword() const { return m_currentPassword; }
    void setCurrentPassword(const QString &texto);
    [[nodiscard]] QString newPassword() const { return m_newPassword; }
    // Every edit of the new password recomputes the requirement flags.
    void setNewPassword(const QString &texto);
    [[nodiscard]] QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &texto);

    [[nodiscard]] bool isLoading() const { return m_salvamento->ocupada(); }
    [[nodiscard]] AcaoOcupada *envio() const { return m_salvamento; }
    [[nodiscard]] bool hasMinLength() const { return m_hasMinLength; }
    [[nodiscard]] bool hasUppercase() const { return m_hasUppercase; }
    [[nodiscard]] bool hasLowercase() const { return m_hasLowercase; }
    [[nodiscard]] bool hasNumber() const { return m_hasNumber; }
    [[nodiscard]] bool hasSpecialChar() const { return m_hasSpecialChar; }

    // A theme mode that follows the system counts as light.
    [[nodiscard]] bool isDarkMode() const;
    // "pt", "es" or "en".
    [[nodiscard]] QString idioma() const;
    [[nodiscard]] int languageIndex() const;
    [[nodiscard]] static QStringList languageNames();

    [[nodiscard]] QString nome() const;
    [[nodiscard]] QString username() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString grupo() const;

    Q_INVOKABLE void onThemeChanged(bool isDark);
    // Only "en", "es" and "pt" change anything.
    Q_INVOKABLE void onLanguageChanged(const QString &code);
    // The drop-down gives a name; an unknown one means Portuguese.
    Q_INVOKABLE void onLanguageNameChosen(const QString &name);
    Q_INVOKABLE void validatePassword(const QString &password);
    // Empties the three fields; the flags stay, hidden while the new password is empty.
    Q_INVOKABLE void clearFields();
    Q_INVOKABLE void salvar();

    // Checks the passwords, then sends the save, refused while another one is being sent. Completes when
    // the save has ended, whatever its outcome.
    [[nodiscard]] QCoro::Task<> saveProfile();

Q_SIGNALS:
    void camposChanged();
    void isLoadingChanged();
    void requisitosChanged();
    void preferenciasChanged();

private:
    [[nodiscard]] bool atendeRequisitos() const;
    [[nodiscard]] QCoro::Task<> enviarPerfil(Json corpo);
    void mostrarErroAoSalvar();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    QPointer<SettingsController> m_settings;
    QString m_currentPassword;
    QString m_newPassword;
    QString m_confirmPassword;
    AcaoOcupada *m_salvamento;
    bool m_hasMinLength = false;
    bool m_hasUppercase = false;
    bool m_hasLowercase = false;
    bool m_hasNumber = false;
    bool m_hasSpecialChar = false;
};

} // namespace dromik
