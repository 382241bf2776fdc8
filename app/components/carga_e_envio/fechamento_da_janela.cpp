/*
 * Decides whether the window may close from the number of operations the client has out, read
 * afresh at each call. With some out, podeFechar answers false at once and leaves a question open;
 * the yes arrives later through fecharConfirmado, and the window has to close again for it to take
 * effect.
 */
#include "fechamento_da_janela.h"

#include "api/api.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"

using namespace Qt::StringLiterals;

namespace dromik {

FechamentoDaJanela::FechamentoDaJanela(QObject *parent)
    : FechamentoDaJanela(Servicos::doProcesso(), parent)
{ }

FechamentoDaJanela::FechamentoDaJanela(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_operacoes(servicos.api ? &OperacoesEmCurso::doCliente(*servicos.api) : nullptr)
    , m_ui(servicos.ui)
{
    if (m_operacoes)
        connect(m_operacoes, &OperacoesEmCurso::quantidadeChanged, this, &FechamentoDaJanela::emCursoChanged);
}

int FechamentoDaJanela::emCurso() const
{
    // The pointer is null without a client and turns null once the registry is destroyed; both
    // count as 0, which lets the window close.
    return m_operacoes ? m_operacoes->quantidade() : 0;
}

bool FechamentoDaJanela::podeFechar()
{
    if (m_confirmado || emCurso() == 0 || !m_ui)
        return true;
    QString titulo = tr3(u"Tem certeza?"_s, u"¿Estás seguro?"_s, u"Are you sure?"_s);
    QString texto = tr3(u"Ainda há %1 operação(ões) em andamento; fechar agora as interrompe sem aviso. Deseja "
                        u"fechar mesmo assim?"_s,
                        u"Todavía hay %1 operación(es) en curso; cerrar ahora las interrumpe sin aviso. ¿Desea "
                        u"cerrar de todos modos?"_s,
                        u"There are still %1 operation(s) under way; closing now stops them unseen. Do you want "
                        u"to close anyway?"_s)
                        .arg(emCurso());
    m_pergunta.perguntar(this, m_ui, std::move(titulo), std::move(texto), [this] {
        // Set before the signal: a slot that closes the window calls podeFechar again, and with 2
        // operations still out it would be asked once more.
        m_confirmado = true;
        Q_EMIT fecharConfirmado();
    });
    return false;
}

} // namespace dromik

#include "moc_fechamento_da_janela.cpp"
