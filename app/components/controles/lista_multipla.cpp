/*
 * Keeps a confirmed choice and a draft, both as positions into the same texts. Opening the picker
 * copies the choice into the draft, ticking changes the draft alone, and confirming copies it back
 * and calls the handler. Positions are checked on entry and both lists are emptied when the texts
 * change, so the reading methods can index without checking again.
 */
#include "lista_multipla.h"

using namespace Qt::StringLiterals;

namespace dromik {

ListaMultipla::ListaMultipla(QObject *parent)
    : QObject(parent)
{ }

QString ListaMultipla::textoEscolhido() const
{
    QStringList escolhidos;
    for (const int posicao : m_escolhidos) {
        if (!m_omitirTextosVazios || !m_textos.at(posicao).isEmpty())
            escolhidos.append(m_textos.at(posicao));
    }
    return escolhidos.join(u", "_s);
}

QList<bool> ListaMultipla::marcados() const
{
    QList<bool> marcados(m_textos.size(), false);
    for (const int posicao : m_rascunho)
        marcados[posicao] = true;
    return marcados;
}

void ListaMultipla::mostrar(QStringList textos)
{
    m_textos = std::move(textos);
    m_escolhidos.clear();
    m_rascunho.clear();
    Q_EMIT alterada();
    // marcados has one flag per text, so new texts change it too, and it listens to this signal
    // only.
    Q_EMIT rascunhoChanged();
}

void ListaMultipla::definir(const QList<int> &posicoes)
{
    m_escolhidos = validas(posicoes);
    Q_EMIT alterada();
}

void ListaMultipla::editar()
{
    m_rascunho = m_escolhidos;
    Q_EMIT rascunhoChanged();
}

void ListaMultipla::alternar(int posicao)
{
    if (posicao < 0 || posicao >= m_textos.size())
        return;
    // Positions never repeat in the draft, so one removal is enough. Toggling 2 in [2, 0] gives
    // [0]; toggling it again gives [0, 2].
    if (!m_rascunho.removeOne(posicao))
        m_rascunho.append(posicao);
    Q_EMIT rascunhoChanged();
}

void ListaMultipla::confirmar()
{
    definir(m_rascunho);
    if (m_aoEscolher)
        m_aoEscolher();
}

bool ListaMultipla::corresponde(int posicao, const QString &busca) const
{
    // An empty search matches each position in the list.
    return posicao >= 0 && posicao < m_textos.size() && m_textos.at(posicao).contains(busca, Qt::CaseInsensitive);
}

QList<int> ListaMultipla::validas(const QList<int> &posicoes) const
{
    QList<int> validas;
    for (const int posicao : posicoes) {
        // With 5 items, [3, 7, 3, 0] becomes [3, 0]: the first occurrence keeps its place.
        if (posicao >= 0 && posicao < m_textos.size() && !validas.contains(posicao))
            validas.append(posicao);
    }
    return validas;
}

} // namespace dromik
