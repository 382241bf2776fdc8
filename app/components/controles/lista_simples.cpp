/*
 * Holds the texts, the chosen position and the text shown for the choice, and signals only real
 * changes. A pick is just passed to the handler; the shown choice moves when mostrar is called
 * again.
 */
#include "lista_simples.h"

namespace dromik {

ListaSimples::ListaSimples(QObject *parent)
    : QObject(parent)
{ }

QString ListaSimples::textoEscolhido() const
{
    return m_textoEscolhido;
}

void ListaSimples::mostrar(QStringList textos, qsizetype indiceEscolhido, QString textoFora)
{
    // Each outside position becomes -1, so 7 and -3 compare equal below.
    if (indiceEscolhido < 0 || indiceEscolhido >= textos.size())
        indiceEscolhido = -1;
    QString escolhido = indiceEscolhido >= 0 ? textos.at(indiceEscolhido) : std::move(textoFora);
    if (textos == m_textos && indiceEscolhido == m_indice && escolhido == m_textoEscolhido)
        return;
    m_textos = std::move(textos);
    m_indice = indiceEscolhido;
    m_textoEscolhido = std::move(escolhido);
    Q_EMIT alterada();
}

void ListaSimples::escolher(int indice)
{
    if (indice < 0 || indice >= m_textos.size())
        return;
    if (m_aoEscolher)
        m_aoEscolher(indice);
}

} // namespace dromik
