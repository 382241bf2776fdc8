/*
 * Holds a list of texts with the index of the chosen one, where -1 stands for no choice. mostrar
 * replaces both, while escolher leaves the index alone and only passes a pick within range to the
 * callback.
 */
#include "lista_simples.h"

namespace dromik {

ListaSimples::ListaSimples(QObject *parent)
    : QObject(parent)
{ }

QString ListaSimples::textoEscolhido() const
{
    return m_indice >= 0 && m_indice < m_textos.size() ? m_textos.at(m_indice) : QString();
}

void ListaSimples::mostrar(QStringList textos, qsizetype indiceEscolhido)
{
    // Done before the comparison, so that index 5 in a list of 3 counts as -1 and repeating it
    // emits nothing.
    if (indiceEscolhido < 0 || indiceEscolhido >= textos.size())
        indiceEscolhido = -1;
    if (textos == m_textos && indiceEscolhido == m_indice)
        return;
    m_textos = std::move(textos);
    m_indice = indiceEscolhido;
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
