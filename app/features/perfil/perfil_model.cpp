/*
 * Holds the profile screen's state, with two paths out of it. Theme and language go straight to
 * the settings controller, whose change signals come back as `preferenciasChanged`, while
 * passwords stay here until a save. `salvar` starts `saveProfile`, which checks the passwords,
 * builds the JSON body and runs `enviarPerfil` through `m_salvamento`, whose busy state is also
 * `isLoading`. The three password fields are emptied after a successful answer, so a refused or
 * failed save leaves what was typed. Session and settings are held by QPointer and tested before
 * use, since either can be absent.
 */
#include "perfil_model.h"

#include "api/api.h"
#include "api/api_login.h"
#include "class/sessao_usuario.h"
#include "components/porta/ui_port.h"
#include "components/telas/trocar_senha_model.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "settings/settings_controller.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcPerfil, "dromik.perfil")

struct Idioma {
    QString code;
    QString nome;
};

// The order matters twice: a position here is the drop-down's index, and the last entry,
// Portuguese, is what `languageIndex` falls back to. `languageNames` walks the same table, so
// names and indexes stay aligned.
const std::array<Idioma, 3> &idiomas()
{
    static const std::array<Idioma, 3> tabela{Idioma{u"en"_s, u"English"_s}, Idioma{u"es"_s, u"Español"_s},
                                              Idioma{u"pt"_s, u"Português"_s}};
    return tabela;
}

// Compares UTF-16 code units with both ends included, so it is meant for plain ASCII ranges: 'É'
// (U+00C9) does not count as lying between 'A' and 'Z'.
bool contemEntre(const QString &texto, char16_t de, char16_t ate)
{
    return std::any_of(texto.begin(), texto.end(), [=](QChar c) { return c.unicode() >= de && c.unicode() <= ate; });
}

// The toast facility's plain toasts of this screen.
Toast toastPerfil(QColor cor, QString texto, int duracaoMs)
{
    return Toast{.cor = cor, .texto = std::move(texto), .duracaoMs = duracaoMs};
}

// Colours are 0xAARRGGBB with alpha FF, fully opaque; `QColor::fromRgba` is used on them because
// it reads the alpha byte too.
constexpr QRgb vermelho = 0xFFF44336;
constexpr QRgb verde = 0xFF4CAF50;
constexpr int duracaoPadraoMs = 2300;
constexpr int duracaoResultadoMs = 5000;
// Names both the background launch in `salvar` and the guarded action in `saveProfile`.
const QString nomeDoSalvamento = u"profile save"_s;

} // namespace

PerfilModel::PerfilModel(QObject *parent)
    : PerfilModel(Servicos::doProcesso(), parent)
{ }

PerfilModel::PerfilModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_settings(servicos.settings)
    , m_salvamento(new AcaoOcupada(this))
{
    // `isLoading` is read from the action itself, so the action's signal has to be relayed for
    // bindings to notice a save starting or ending.
    connect(m_salvamento, &AcaoOcupada::ocupadaChanged, this, &PerfilModel::isLoadingChanged);
    if (m_settings) {
        connect(m_settings, &SettingsController::localeChanged, this, &PerfilModel::preferenciasChanged);
        connect(m_settings, &SettingsController::themeModeChanged, this, &PerfilModel::preferenciasChanged);
    }
}

void PerfilModel::setCurrentPassword(const QString &texto)
{
    definirPropriedade(this, m_currentPassword, texto, &PerfilModel::camposChanged);
}

// The flags are recomputed only when the stored text really changed. The confirmation field has no
// such step, as it is compared once, on save.
void PerfilModel::setNewPassword(const QString &texto)
{
    if (definirPropriedade(this, m_newPassword, texto, &PerfilModel::camposChanged))
        validatePassword(texto);
}

void PerfilModel::setConfirmPassword(const QString &texto)
{
    definirPropriedade(this, m_confirmPassword, texto, &PerfilModel::camposChanged);
}

bool PerfilModel::isDarkMode() const
{
    return m_settings && m_settings->isDarkMode();
}

// Without a settings controller the language is Portuguese, the same default as in `languageIndex`
// and `onLanguageNameChosen`.
QString PerfilModel::idioma() const
{
    return m_settings ? m_settings->locale() : u"pt"_s;
}

int PerfilModel::languageIndex() const
{
    const QString code = idioma();
    for (int i = 0; i < int(idiomas().size()); ++i) {
        if (idiomas()[size_t(i)].code == code)
            return i;
    }
    // A locale outside the table shows as the last entry: with three languages that is index 2,
    // Portuguese.
    return int(idiomas().size()) - 1;
}

QStringList PerfilModel::languageNames()
{
    QStringList nomes;
    for (const Idioma &i : idiomas())
        nomes << i.nome;
    return nomes;
}

QString PerfilModel::nome() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

QString PerfilModel::username() const
{
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

QString PerfilModel::email() const
{
    return m_sessao ? m_sessao->dados().usuario.email : QString();
}

QString PerfilModel::grupo() const
{
    // The group shown is the description of the user's first system; the list is tested first
    // because `first()` on an empty QList is invalid.
    if (!m_sessao || m_sessao->dados().usuario.sistemas.isEmpty())
        return {};
    return m_sessao->dados().usuario.sistemas.first().descricao;
}

void PerfilModel::onThemeChanged(bool isDark)
{
    if (m_settings)
        m_settings->updateTheme(isDark);
    // Emitted even when there is no settings controller to change, so a bound control reads the
    // value in force again.
    Q_EMIT preferenciasChanged();
}

void PerfilModel::onLanguageChanged(const QString &code)
{
    // An unknown code never reaches the settings, yet the signal below is still emitted, which
    // puts the drop-down back on the language in force.
    const bool conhecido
        = std::any_of(idiomas().begin(), idiomas().end(), [&](const Idioma &i) { return i.code == code; });
    if (conhecido && m_settings)
        m_settings->changeLocale(code);
    Q_EMIT preferenciasChanged();
}

void PerfilModel::onLanguageNameChosen(const QString &name)
{
    const auto achado
        = std::find_if(idiomas().begin(), idiomas().end(), [&](const Idioma &i) { return i.nome == name; });
    onLanguageChanged(achado != idiomas().end() ? achado->code : u"pt"_s);
}

// Sets the five flags and signals them together. For example "Senha123" has 8 characters, upper
// and lower case and digits but no special character, so `atendeRequisitos` is false; "Senha12!"
// meets all five. Length counts UTF-16 units, so a character outside the basic plane counts as
// two.
void PerfilModel::validatePassword(const QString &password)
{
    static const QString especiais = u"!@#$%^&*(),.?\":{}|<>"_s;
    m_hasMinLength = password.size() >= 8;
    m_hasUppercase = contemEntre(password, u'A', u'Z');
    m_hasLowercase = contemEntre(password, u'a', u'z');
    m_hasNumber = contemEntre(password, u'0', u'9');
    m_hasSpecialChar = std::any_of(password.begin(), password.end(), [](QChar c) { return especiais.contains(c); });
    Q_EMIT requisitosChanged();
}

void PerfilModel::clearFields()
{
    m_currentPassword.clear();
    m_newPassword.clear();
    m_confirmPassword.clear();
    Q_EMIT camposChanged();
}

bool PerfilModel::atendeRequisitos() const
{
    return m_hasMinLength && m_hasUppercase && m_hasLowercase && m_hasNumber && m_hasSpecialChar;
}

void PerfilModel::salvar()
{
    // Not while a save is being sent: no refusal toasts over it either.
    if (!isLoading())
        lancarEmSegundoPlano(this, nomeDoSalvamento, [this] { return saveProfile(); });
}

// Each refusal returns before anything is sent, leaving the fields as typed.
QCoro::Task<> PerfilModel::saveProfile()
{
    // An empty new password means only the preferences are saved, so the requirements do not
    // apply. The flags are computed afresh here rather than relying on the last edit.
    if (!m_newPassword.isEmpty()) {
        validatePassword(m_newPassword);
        if (!atendeRequisitos()) {
            if (m_ui)
                m_ui->mostrarToast(toastPerfil(QColor::fromRgba(vermelho),
                                               tr3(u"A senha não atende aos requisitos de segurança."_s,
                                                   u"La contraseña no cumple con los requisitos de seguridad."_s,
                                                   u"Password does not meet security requirements."_s),
                                               duracaoPadraoMs));
            co_return;
        }
    }
    // Also runs when the new password is empty: text left in the confirmation field alone is
    // refused as a mismatch.
    if (m_newPassword != m_confirmPassword) {
        if (m_ui)
            m_ui->mostrarToast(toastPerfil(
                QColor::fromRgba(vermelho),
                tr3(u"As senhas não coincidem"_s, u"Las contraseñas no coinciden"_s, u"Passwords do not match"_s),
                duracaoPadraoMs));
        co_return;
    }

    Json corpo = Json::object();
    corpo["idUsuario"] = m_sessao ? m_sessao->dados().usuario.id : qint64(0);
    corpo["darkMode"] = isDarkMode();
    corpo["idioma"] = idioma().toStdString();
    // Tells the server whether the two password entries below count; they are present in the body
    // even when empty.
    corpo["changePassword"] = !m_newPassword.isEmpty();
    corpo["senhaAtual"] = TrocarSenhaModel::base64(m_currentPassword).toStdString();
    corpo["senhaNova"] = TrocarSenhaModel::base64(m_newPassword).toStdString();
    // In locals: g++ 12 mishandles temporaries inside a co_await expression.
    AcaoOcupada::Tarefa envio = [this, corpo = std::move(corpo)] { return enviarPerfil(corpo); };
    std::function<void()> aoFalhar = [this] { mostrarErroAoSalvar(); };
    co_await m_salvamento->aguardar(nomeDoSalvamento, std::move(envio), std::move(aoFalhar));
}

// Takes the body by value so that the coroutine frame owns it across the suspension, whatever
// happens to the lambda that started it.
QCoro::Task<> PerfilModel::enviarPerfil(Json corpo)
{
    const EntregaAoDono entrega(this, lcPerfil, u"answer to the profile update"_s);
    UiPort *ui = m_ui;
    // Two layers: an empty optional means the owner is gone, while a contained false means the
    // server did not accept the update. The first ends silently, the second shows the error toast.
    const std::optional<bool> ok = co_await entrega(m_api.login().AtualizarPerfilPreferencias(std::move(corpo)));
    if (!ok || !ui)
        co_return; // the page closed meanwhile
    if (!*ok) {
        mostrarErroAoSalvar();
        co_return;
    }
    ui->mostrarToast(toastPerfil(
        QColor::fromRgba(verde),
        tr3(u"Perfil atualizado com sucesso"_s, u"Perfil actualizado con éxito"_s, u"Profile updated successfully"_s),
        duracaoResultadoMs));
    clearFields();
}

// Reached in two ways: from `enviarPerfil` on a negative answer, and as the failure callback
// handed to `m_salvamento`.
void PerfilModel::mostrarErroAoSalvar()
{
    if (!m_ui)
        return;
    m_ui->mostrarToast(
        toastPerfil(QColor::fromRgba(vermelho),
                    tr3(u"Erro ao atualizar perfil"_s, u"Error al actualizar perfil"_s, u"Error updating profile"_s),
                    duracaoResultadoMs));
}

} // namespace dromik

#include "moc_perfil_model.cpp"
