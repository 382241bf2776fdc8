#include "mao_de_obra_em_uso.h"

#include "api/api.h"
#include "api/api_relatorios.h"
#include "class/sessao_usuario.h"
#include "utils/acao_tela.h"

using namespace Qt::StringLiterals;

namespace dromik {

MaoDeObraEmUso::MaoDeObraEmUso(Api &api, SessaoUsuario *usuario, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_usuario(usuario)
{ }

MaoDeObraEmUso::~MaoDeObraEmUso() = default;

QCoro::Task<> MaoDeObraEmUso::getListaMaoDeObraUso()
{
    const GuardaResposta guarda(this, &m_sessao);
    QList<ColaboradorMaoDeObra> lista = co_await m_api.relatorios().listaMaoDeObra();
    if (!guarda)
        co_return;
    m_emUso = std::move(lista);
    Q_EMIT changed();
}

void MaoDeObraEmUso::recarregarColaboradores()
{
    // Without a login there is nobody to ask (the list loaded on its own).
    if (!m_usuario || !m_usuario->token())
        return;
    lancarEmSegundoPlano(this, u"getListaMaoDeObraUso"_s, [this] { return getListaMaoDeObraUso(); });
}

void MaoDeObraEmUso::limpar()
{
    m_emUso.clear();
    Q_EMIT changed();
}

void MaoDeObraEmUso::reiniciar()
{
    m_sessao.avancar();
    limpar();
}

} // namespace dromik

#include "moc_mao_de_obra_em_uso.cpp"
