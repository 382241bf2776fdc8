/*
 * Feeds a real drop-down controller from a fixed list of lots held in memory. The controller gets
 * its entries through a loader coroutine that filters that list by the typed text. Setting the
 * state drives the same controller, clearing or making a choice, and then announces the change.
 */
#include "galeria_dropdown.h"

using namespace Qt::StringLiterals;

namespace dromik::galeria {

namespace {

EntradaDropdown lote(int numero, const QString &bloco, int livres, const QString &produto, bool habilitado = true)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(numero);
    entrada.titulo = u"Lote %1 - %2"_s.arg(numero).arg(bloco);
    entrada.subtitulo = u"%1 posições livres\n%2"_s.arg(livres).arg(produto);
    entrada.habilitado = habilitado;
    entrada.textoFiltro = entrada.titulo;
    return entrada;
}

DropdownBusca::Pagina lotes()
{
    return {lote(101, u"Bloco A"_s, 14, u"Soja em grãos"_s),
            lote(102, u"Bloco A"_s, 3, u"Milho"_s),
            lote(117, u"Bloco B"_s, 0, u"Farelo de soja"_s, false),
            lote(123, u"Bloco C"_s, 42, u"Açúcar VHP"_s),
            lote(130, u"Bloco C"_s, 8, u"Celulose"_s),
            lote(141, u"Bloco D"_s, 25, u"Fertilizante"_s)};
}

// The text is taken by value so that the coroutine's frame holds its own copy. Only titles are
// searched: "bloco c" finds lots 123 and 130, "soja" finds none, and an empty text finds all six.
QCoro::Task<DropdownBusca::Pagina> carregar(QString busca, qsizetype)
{
    DropdownBusca::Pagina achados;
    for (const EntradaDropdown &entrada : lotes()) {
        if (entrada.textoFiltro.contains(busca, Qt::CaseInsensitive))
            achados.append(entrada);
    }
    co_return achados;
}

} // namespace

GaleriaDropdown::GaleriaDropdown(QObject *parent)
    : QObject(parent)
    , m_controlador(new DropdownBusca(this))
{
    m_controlador->setCarregador(carregar);
}

void GaleriaDropdown::setEstado(Estado estado)
{
    if (m_estado == estado)
        return;
    m_estado = estado;
    switch (estado) {
    case Estado::SemEscolha:
        m_controlador->limparEscolha();
        break;
    case Estado::Escolhido:
        // Index 3 is lot 123, an enabled entry; reordering the list changes the lot shown.
        m_controlador->escolher(lotes().at(3));
        break;
    case Estado::RegistroVazio: {
        EntradaDropdown vazia;
        vazia.chave = u"0"_s;
        vazia.vazia = true;
        m_controlador->escolher(vazia);
        break;
    }
    }
    Q_EMIT estadoChanged();
}

} // namespace dromik::galeria
