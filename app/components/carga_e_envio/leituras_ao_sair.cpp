/*
 * Holds back leaving a screen while its unit fields have reads not yet sent. The count is taken
 * from the screen's object tree at each call, so fields created after setTela are included. As the
 * question is answered later, podeSair returns false first and a yes comes as saidaConfirmada.
 */
#include "leituras_ao_sair.h"

#include "components/leitura/unit_input_controller.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"

using namespace Qt::StringLiterals;

namespace dromik {

LeiturasAoSair::LeiturasAoSair(QObject *parent)
    : LeiturasAoSair(Servicos::doProcesso(), parent)
{ }

LeiturasAoSair::LeiturasAoSair(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_ui(servicos.ui)
{ }

void LeiturasAoSair::setTela(QObject *tela)
{
    if (m_tela == tela)
        return;
    m_tela = tela;
    Q_EMIT telaChanged();
}

int LeiturasAoSair::pendentes() const
{
    if (!m_tela)
        return 0;
    // The search goes down through all descendants, and the fields add up: one with 2 pending
    // reads and another with 3 give 5.
    int total = 0;
    // The screen's model and its reading pieces are QObject children of the screen, wherever QML declared them.
    for (const UnitInputController *campo : m_tela->findChildren<UnitInputController *>())
        total += campo->pendentes();
    return total;
}

bool LeiturasAoSair::podeSair()
{
    const int n = pendentes();
    if (n == 0 || !m_ui)
        return true;
    QString titulo = tr3(u"Leituras não enviadas"_s, u"Lecturas no enviadas"_s, u"Unsent reads"_s);
    QString texto = tr3(u"Ainda há %1 unit(s) lida(s) e não enviada(s). Se sair agora, elas não serão enviadas. "
                        u"Deseja sair mesmo assim?"_s,
                        u"Todavía hay %1 unit(s) leída(s) y no enviada(s). Si sale ahora, no se enviarán. ¿Desea "
                        u"salir de todos modos?"_s,
                        u"There are still %1 unit(s) read and not sent. If you leave now, they will not be sent. "
                        u"Do you want to leave anyway?"_s)
                        .arg(n);
    // A yes sends or clears nothing, so the count stands and another podeSair would ask again; the
    // handler of saidaConfirmada has to leave without calling it.
    m_pergunta.perguntar(this, m_ui, std::move(titulo), std::move(texto), [this] { Q_EMIT saidaConfirmada(); });
    return false;
}

} // namespace dromik

#include "moc_leituras_ao_sair.cpp"
