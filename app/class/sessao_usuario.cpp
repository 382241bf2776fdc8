#include "sessao_usuario.h"

namespace dromik {

SessaoUsuario::SessaoUsuario(QObject *parent)
    : QObject(parent)
    , m_dados(sessaoVazia())
{ }

void SessaoUsuario::receberToken(const TokenV3 &token)
{
    if (m_token == token)
        return;
    m_token = token;
    Q_EMIT tokenChanged();
}

void SessaoUsuario::abrir(const LoginCompletoV3 &dados)
{
    setDados(dados);
}

void SessaoUsuario::recusar()
{
    setDados(sessaoVazia());
    receberToken(TokenV3{});
}

void SessaoUsuario::fechar()
{
    setDados(sessaoVazia());
}

void SessaoUsuario::setLoginErrorCode(const QString &codigo)
{
    if (m_loginErrorCode == codigo)
        return;
    m_loginErrorCode = codigo;
    Q_EMIT loginErrorCodeChanged();
}

void SessaoUsuario::setDados(const LoginCompletoV3 &dados)
{
    if (m_dados == dados)
        return;
    m_dados = dados;
    Q_EMIT dadosChanged();
}

} // namespace dromik

#include "moc_sessao_usuario.cpp"
