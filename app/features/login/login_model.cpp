/*
 * Runs the login screen: it holds what was typed, sends it as a password or an LDAP login and
 * decides which page or message follows. Both kinds go through m_tentativa and then tentativa,
 * which awaits ExecuteLogin or ExecuteLoginLDAP. Those two return no verdict; they leave a token
 * or a refusal in the shared session, and tentativa reads it from there. The model or the session
 * may be gone after any co_await, so each result is checked before members are used again.
 */
#include "login_model.h"

#include "api/api.h"
#include "api/api_errors.h"
#include "api/api_login.h"
#include "api/http_client.h"
#include "class/sessao_usuario.h"
#include "components/porta/dialogo_de.h"
#include "components/porta/ui_port.h"
#include "environment/env_info.h"
#include "environment/flavor_config.h"
#include "localization/app_localizations.h"
#include "servicos.h"
#include "settings/settings_controller.h"
#include "utils/entrega_ao_dono.h"
#include "utils/idioma.h"
#include "utils/logging.h"
#include "utils/propriedade.h"
#include "utils/token_sessao.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QString nomeDaTentativa = u"login attempt"_s;

// Encodes the UTF-8 bytes of the text, so accented passwords survive: "abc" becomes "YWJj".
QString base64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace

// A switch is on only when its value is exactly "true"; "True" or "1" leaves that login option
// hidden.
LoginModel::LoginModel(QObject *parent)
    : LoginModel(Servicos::doProcesso(), EnvInfo::instance().loginLDAP() == u"true",
                 EnvInfo::instance().loginOffline() == u"true", parent)
{ }

LoginModel::LoginModel(const Servicos &servicos, bool ldap, bool offline, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_settings(servicos.settings)
    , m_idSistema(servicos.idSistema)
    , m_mostrarLdap(ldap)
    , m_mostrarOffline(offline)
    , m_tentativa(new AcaoOcupada(this))
{
    // emAndamento is read from m_tentativa, so its change has to be passed on as this model's own
    // signal for bindings to update.
    connect(m_tentativa, &AcaoOcupada::ocupadaChanged, this, &LoginModel::changed);
    if (m_settings)
        connect(m_settings, &SettingsController::localeChanged, this, &LoginModel::textosChanged);
}

QString LoginModel::tituloTexto() const
{
    return textosDoDromik().loginTitle().toUpper();
}

QString LoginModel::usuarioTexto() const
{
    return textosDoDromik().loginUserLabel();
}

QString LoginModel::senhaTexto() const
{
    return textosDoDromik().loginPasswordLabel();
}

QString LoginModel::versaoTexto() const
{
    // Without a flavor configuration the label shows version 0.0.
    const FlavorConfig *flavor = FlavorConfig::instance();
    return textosDoDromik().loginVersionLabel(flavor ? flavor->version : 0.0);
}

QString LoginModel::entrarTexto() const
{
    return textosDoDromik().loginButtonLabel();
}

QString LoginModel::entrarLdapTexto() const
{
    return textosDoDromik().loginLdapButtonLabel();
}

QString LoginModel::leituraOfflineTexto() const
{
    return textosDoDromik().loginOfflineReadingLabel();
}

void LoginModel::setUsuario(const QString &usuario)
{
    definirPropriedade(this, m_usuario, usuario, &LoginModel::changed);
}

void LoginModel::setSenha(const QString &senha)
{
    definirPropriedade(this, m_senha, senha, &LoginModel::changed);
}

void LoginModel::setVisibilidadeSenha(bool oculta)
{
    definirPropriedade(this, m_senhaOculta, oculta, &LoginModel::changed);
}

void LoginModel::setMouseSobreOffline(bool sobre)
{
    definirPropriedade(this, m_mouseSobreOffline, sobre, &LoginModel::changed);
}

void LoginModel::setUsuarioLdap(const QString &usuario)
{
    definirPropriedade(this, m_usuarioLdap, usuario, &LoginModel::changed);
}

void LoginModel::setSenhaLdap(const QString &senha)
{
    definirPropriedade(this, m_senhaLdap, senha, &LoginModel::changed);
}

void LoginModel::entrar()
{
    m_tentativa->executar(nomeDaTentativa, tentativaDe(false), falhaDeAcesso());
}

void LoginModel::entrarLdap()
{
    m_tentativa->executar(nomeDaTentativa, tentativaDe(true), falhaDeAcesso());
}

void LoginModel::abrirLeituraOffline()
{
    qCInfo(lcLogin) << "Botão de leitura offline pressionado";
    if (m_ui)
        m_ui->empilhar(QUrl(paginaLeituraOffline));
}

void LoginModel::falha(const QString &mensagem)
{
    if (!m_ui)
        return;
    m_ui->alertar(textosDoDromik().loginFailureTitle(), mensagem, textosDoDromik().okLabel());
}

// Reads m_sessao without a check, so the caller must have made sure that the session still exists.
bool LoginModel::temSistema() const
{
    for (const Sistema &sistema : m_sessao->dados().usuario.sistemas) {
        if (sistema.idsistema == m_idSistema)
            return true;
    }
    return false;
}

// The menu page is found by its route code among this system's routes. No such route gives
// nullopt, which tentativa treats like a user without the system.
std::optional<QUrl> LoginModel::paginaDoMenu() const
{
    for (const Rota &rota : m_api.getRotas(m_idSistema)) {
        if (rota.code == u"tela-menu")
            return rota.tela;
    }
    return std::nullopt;
}

// The awaitable form of entrar and entrarLdap, with the same task, name and failure callback.
QCoro::Task<> LoginModel::loginFunction(bool ldap)
{
    // In locals: g++ 12 mishandles temporaries inside a co_await expression.
    AcaoOcupada::Tarefa tarefa = tentativaDe(ldap);
    std::function<void()> aoFalhar = falhaDeAcesso();
    co_await m_tentativa->aguardar(nomeDaTentativa, std::move(tarefa), std::move(aoFalhar));
}

// The coroutine is created only when the task is called, so the fields are read at that moment and
// not when the task is built.
AcaoOcupada::Tarefa LoginModel::tentativaDe(bool ldap)
{
    return [this, ldap] { return tentativa(ldap); };
}

// The text is looked up when the failure happens, so it comes in the language current by then.
std::function<void()> LoginModel::falhaDeAcesso()
{
    return [this] { falha(textosDoDromik().loginAccessErrorMessage()); };
}

// The steps are ordered so that each failure gets its own message: empty fields, unreadable
// answer, no access to the system, no answer, password change, and last a blocked user or wrong
// credentials. A token that holds text ends the attempt in the menu or in the access refusal; the
// later steps run only without one.
QCoro::Task<> LoginModel::tentativa(bool ldap)
{
    if (!m_sessao)
        co_return;
    const EntregaAoDono entrega(this, lcLogin, u"login attempt"_s);
    const AppLocalizations &textos = textosDoDromik();

    // 1. Both fields, as typed.
    const bool vazio
        = ldap ? (m_usuarioLdap.isEmpty() || m_senhaLdap.isEmpty()) : (m_usuario.isEmpty() || m_senha.isEmpty());
    if (vazio) {
        falha(textos.loginEmptyFieldsMessage());
        co_return;
    }

    // 2. The requests.
    const GuardaResposta dono(this);
    // A QCoro task starts running as soon as it is created, so the first request begins here. An
    // exception inside it is kept in the task and surfaces at the co_await, within the try.
    QCoro::Task<> pedidos = ldap ? ExecuteLoginLDAP() : ExecuteLogin();
    bool querida = false;
    bool ilegivel = false;
    try {
        querida = co_await entrega(std::move(pedidos));
    } catch (const std::exception &e) {
        // Only an unreadable answer is handled here; any other exception leaves the attempt.
        if (!respostaIlegivel(e))
            throw;
        qCWarning(lcLogin) << "login answer unreadable:" << e.what();
        ilegivel = true;
    }
    // An answer that did not read refused nobody: never an access refusal.
    if (ilegivel) {
        if (dono)
            falha(textoDaFalha(FalhaDeConexao::RespostaIlegivel));
        co_return;
    }
    if (!querida || !m_sessao)
        co_return;

    // 3.-4. The session inside the token: language and theme follow it.
    const QString token = m_sessao->token() ? m_sessao->token()->usertoken.token : QString();
    if (!token.isEmpty()) {
        if (const std::optional<LoginCompletoV3> dados = lerSessaoDoToken(token)) {
            m_sessao->abrir(*dados);
            if (m_settings) {
                // Language and theme are set before the system check, so a refusal below is
                // already shown in the user's language.
                m_settings->changeLocale(idiomaDoLogin(*dados, m_idSistema));
                m_settings->updateTheme(dados->usuario.sessao.darkmode == 1);
            }
        }
        // 5. This application's system, with its menu route.
        const std::optional<QUrl> menu = temSistema() ? paginaDoMenu() : std::nullopt;
        // Empty when the user lacks this system or when the system has no menu route; both end in
        // the refusal below.
        if (menu) {
            // The LDAP login puts the menu on top of the page stack and signals its dialog to
            // close, while the password login replaces the login page.
            if (ldap) {
                m_ui->empilhar(*menu);
                Q_EMIT ldapConcluido();
            } else {
                m_ui->substituir(*menu);
            }
            co_return;
        }
        // 6. Refused: the refused user's session does not stay behind (language and theme do).
        falha(textosDoDromik().loginAccessErrorMessage());
        m_sessao->recusar();
        co_return;
    }

    // A service that did not answer refused nobody: never "wrong user or password".
    if (const QString semResposta = m_api.login().semResposta(); !semResposta.isEmpty()) {
        falha(semResposta);
        co_return;
    }

    // 7. The service asks for a new password first.
    const QString codigo = m_sessao->loginErrorCode();
    // Only the password login offers the change; for LDAP these codes fall through to the refusal
    // message.
    if (!ldap && (codigo == u"change-password-required" || codigo == u"change-password")) {
        const QString usuario = m_usuario.toLower().trimmed();
        QVariantMap propriedades{{u"senhaAtual"_s, m_senha}, {u"usuario"_s, usuario}};
        // Two levels of optional: the outer one is empty when the answer is no longer delivered to
        // this model, the inner one when the dialog closed without a new password. Either ends the
        // attempt silently.
        const std::optional<std::optional<QString>> nova
            = co_await entrega(abrirDialogoDe<QString>(*m_ui, QUrl(dialogoTrocarSenha), std::move(propriedades)));
        if (!nova || !*nova)
            co_return;
        // ExecuteLogin takes the password from m_senha, so the new one must be stored before
        // trying again.
        setSenha(**nova);
        // Calls tentativa directly because m_tentativa is still busy with this attempt and would
        // refuse another.
        co_await tentativa(false); // the new attempt is this one's last step
        co_return;
    }

    // 8. Refused.
    falha(codigo == u"blocked-user" ? textos.loginBlockedUserMessage() : textos.loginInvalidCredentialsMessage());
}

// Checks the credentials first and asks for the token of this system only when they are valid.
// Both requests use the copies made before the first co_await, so typing in the fields meanwhile
// cannot mix two users.
QCoro::Task<> LoginModel::ExecuteLogin()
{
    const EntregaAoDono entrega(this, lcLogin, u"login answer"_s);
    const QString p = base64(m_senha);
    // The user is normalised, " Ana " becoming "ana"; the password is encoded exactly as typed.
    const QString u = m_usuario.toLower().trimmed();
    // Built before the co_await: g++ 12 miscompiles temporaries with string literals inside one.
    UserLoginV3 verificacao{.usuarioLogin = UsuarioLogin{.usuario = u, .senha = p}};
    const std::optional<RespostaVerificaLoginV3> resposta
        = co_await entrega(m_api.login().VerificaLoginV3(std::move(verificacao)));
    if (!resposta || !m_sessao)
        co_return;
    if (!resposta->isCredentialsValid) {
        m_sessao->recusar();
        co_return;
    }
    UserLogin sessao{.chave = QString(), .usuario = u, .senha = p, .sistemaid = m_idSistema, .idsistema = m_idSistema};
    const std::optional<TokenV3> token = co_await entrega(m_api.login().LoginRequestV3(std::move(sessao)));
    if (token && m_sessao)
        m_sessao->receberToken(*token);
}

// Logs in to the directory first, then exchanges that session for a token of this system. Unlike
// the password login, the user goes out as typed, without trimming or lower case.
QCoro::Task<> LoginModel::ExecuteLoginLDAP()
{
    const EntregaAoDono entrega(this, lcLogin, u"directory login answer"_s);
    const QString senha = base64(m_senhaLdap);
    const std::optional<ldap::Session> session = co_await entrega(m_api.login().LoginRequestLDAP(m_usuarioLdap, senha));
    if (!session)
        co_return;
    // Without the directory's answer there is no session to ask the system for: the attempt tells why.
    if (!m_api.login().semResposta().isEmpty()) {
        // Handing over a blank token leaves tentativa no token text to read, so it goes on to the
        // message about the missing answer.
        if (m_sessao)
            m_sessao->receberToken(TokenV3{});
        co_return;
    }
    const std::optional<TokenV3> token = co_await entrega(m_api.login().SystemRequest(session->sessao, m_idSistema));
    if (token && m_sessao)
        m_sessao->receberToken(*token);
}

} // namespace dromik

#include "moc_login_model.cpp"
