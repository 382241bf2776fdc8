/*
 * Session changes all pass through setDados, with sessaoVazia() standing for no user, while the
 * token takes its own path through receberToken.
 */
#include "sessao_usuario.h"

#include "utils/propriedade.h"

namespace dromik {

SessaoUsuario::SessaoUsuario(QObject *parent)
    : QObject(parent)
    , m_dados(sessaoVazia())
{ }

void SessaoUsuario::receberToken(const TokenV3 &token)
{
    // An unset token differs even from an empty TokenV3, so the first call always stores and
    // notifies.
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
    // Emptied before the token changes, so listeners of tokenChanged already find nobody's
    // session.
    setDados(sessaoVazia());
    receberToken(TokenV3{});
}

void SessaoUsuario::fechar()
{
    setDados(sessaoVazia());
}

void SessaoUsuario::setLoginErrorCode(const QString &codigo)
{
    definirPropriedade(this, m_loginErrorCode, codigo, &SessaoUsuario::loginErrorCodeChanged);
}

void SessaoUsuario::setDados(const LoginCompletoV3 &dados)
{
    definirPropriedade(this, m_dados, dados, &SessaoUsuario::dadosChanged);
}

} // namespace dromik

#include "moc_sessao_usuario.cpp"
