#include "trocar_senha_model.h"

#include "api/api.h"
#include "api/api_login.h"
#include "localization/tr3.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/propriedade.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace dromik {

// The texts of the language in force when the clerk pressed save: a refusal that comes back after a
// language change is still told in the language of the attempt.
struct TrocarSenhaModel::Textos {
    QString regra
        = tr3(u"Mínimo de 8 caracteres, com letra maiúscula, minúscula, número e um caractere especial ($*&@#)"_s,
              u"Mínimo 8 caracteres, con mayúscula, minúscula, número y un carácter especial ($*&@#)"_s,
              u"At least 8 characters, with upper and lower case letters, a number and a special character ($*&@#)"_s);
    QString diferentes
        = tr3(u"As senhas devem ser iguais"_s, u"Las contraseñas deben ser iguales"_s, u"Passwords must match"_s);
    QString senhaJaUsada = tr3(u"Senha já utilizada anteriormente. Use uma senha nova."_s,
                               u"Contraseña ya utilizada anteriormente. Use una contraseña nueva."_s,
                               u"Password already used before. Use a new password."_s);
    QString generica = tr3(u"Não foi possível trocar a senha. Tente novamente."_s,
                           u"No fue posible cambiar la contraseña. Intente nuevamente."_s,
                           u"Could not change the password. Try again."_s);

    [[nodiscard]] QString deCodigo(const QString &codigo) const
    {
        if (codigo == u"weak-password")
            return regra;
        if (codigo == u"already-used-password")
            return senhaJaUsada;
        return generica;
    }
};

TrocarSenhaModel::TrocarSenhaModel(QObject *parent)
    : TrocarSenhaModel(Servicos::doProcesso(), parent)
{ }

TrocarSenhaModel::TrocarSenhaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_envio(new AcaoOcupada(this))
{
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, [this] {
        if (!m_concluido) // done: it stays set, nothing changed
            Q_EMIT processandoChanged();
    });
}

void TrocarSenhaModel::setUsuario(const QString &usuario)
{
    definirPropriedade(this, m_usuario, usuario, &TrocarSenhaModel::usuarioChanged);
}

void TrocarSenhaModel::setSenhaAtual(const QString &senhaAtual)
{
    definirPropriedade(this, m_senhaAtual, senhaAtual, &TrocarSenhaModel::senhaAtualChanged);
}

void TrocarSenhaModel::setNovaSenha(const QString &novaSenha)
{
    definirPropriedade(this, m_novaSenha, novaSenha, &TrocarSenhaModel::novaSenhaChanged);
}

void TrocarSenhaModel::setConfirmacao(const QString &confirmacao)
{
    definirPropriedade(this, m_confirmacao, confirmacao, &TrocarSenhaModel::confirmacaoChanged);
}

void TrocarSenhaModel::alternarVisibilidade()
{
    m_senhaOculta = !m_senhaOculta;
    Q_EMIT senhaOcultaChanged();
}

bool TrocarSenhaModel::atendeRegra(const QString &senha)
{
    // \A and \z around the pattern: a plain "$" would also accept a password ending in a line break.
    static const QRegularExpression regra(
        QRegularExpression::anchoredPattern(uR"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z])(?=.*[$*&@#])[0-9a-zA-Z$*&@#]{8,}$)"_s));
    return regra.match(senha).hasMatch();
}

QString TrocarSenhaModel::mensagemErro(const QString &codigo)
{
    return Textos{}.deCodigo(codigo);
}

QString TrocarSenhaModel::base64(const QString &texto)
{
    return QString::fromLatin1(texto.toUtf8().toBase64());
}

void TrocarSenhaModel::salvar()
{
    if (processando())
        return;
    Textos textos;
    const QString nova = m_novaSenha;
    if (!atendeRegra(nova)) {
        setErro(textos.regra);
        return;
    }
    if (nova != m_confirmacao) {
        setErro(textos.diferentes);
        return;
    }
    setErro({});
    // A failure counts as no reply: the clerk may try again.
    const QString generica = textos.deCodigo(QString());
    m_envio->executar(
        "password change",
        [this, usuario = m_usuario, atual = m_senhaAtual, nova, textos] {
            return doSalvar(usuario, atual, nova, textos);
        },
        [this, generica] { setErro(generica); });
}

QCoro::Task<> TrocarSenhaModel::doSalvar(QString usuario, QString senhaAtual, QString novaSenha, Textos textos)
{
    // In locals: g++ 12 mishandles temporaries inside a co_await expression.
    const QString atualBase64 = base64(senhaAtual);
    const QString novaBase64 = base64(novaSenha);
    // The dialog may go away meanwhile: then nobody waits for the answer any more.
    const EntregaAoDono entrega(this, lcTrocarSenha, u"answer to the password change"_s);
    const std::optional<QString> resposta
        = co_await entrega(m_api.login().TrocarSenhaObrigatoria(usuario, atualBase64, novaBase64));
    if (!resposta)
        co_return;
    if (*resposta == u"OK") {
        // `processando` stays set: the dialog closes now and must not send a second time.
        m_concluido = true;
        Q_EMIT concluido(novaSenha);
        co_return;
    }
    setErro(textos.deCodigo(*resposta));
}

void TrocarSenhaModel::setErro(const QString &erro)
{
    definirPropriedade(this, m_erro, erro, &TrocarSenhaModel::erroChanged);
}

} // namespace dromik

#include "moc_trocar_senha_model.cpp"
