#pragma once

#include "components/controles/lista_simples.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace dromik {

// A plain list of items of type T for the clerk to pick one of, so that models deal in items and never in
// positions. The describer gives an item's text. The chosen item is kept by value: it stays chosen while a
// new list still holds an equal one, and an item outside the list may be chosen (nothing shows as chosen).
template<class T> class ListaSimplesDe
{
public:
    using Texto = std::function<QString(const T &)>;
    using AoEscolher = std::function<void(const T &)>;

    // The list is a child of `dono` and lives as long as it.
    ListaSimplesDe(QObject *dono, Texto texto)
        : m_estado(std::make_shared<Estado>())
    {
        m_estado->controlador = new ListaSimples(dono);
        m_estado->texto = std::move(texto);
        // The controller may outlive this wrapper while its owner is being destroyed: it holds the state.
        m_estado->controlador->setAoEscolher([estado = m_estado](qsizetype indice) { estado->escolher(indice); });
    }

    [[nodiscard]] ListaSimples *controlador() const { return m_estado->controlador; }
    [[nodiscard]] const QList<T> &itens() const { return m_estado->itens; }
    [[nodiscard]] const std::optional<T> &escolhido() const { return m_estado->escolhido; }

    void setItens(QList<T> itens)
    {
        m_estado->itens = std::move(itens);
        m_estado->mostrar();
    }

    // The owner's choice: shown, without the handler, which is for the clerk's picks.
    void escolher(const T &item)
    {
        m_estado->escolhido = item;
        m_estado->mostrar();
    }
    void limparEscolha()
    {
        m_estado->escolhido.reset();
        m_estado->mostrar();
    }

    // An item the owner chooses outside the list shows its own text (a count of 0 where the list starts at 1);
    // otherwise nothing shows as chosen.
    void mostrarEscolhaForaDaLista()
    {
        m_estado->mostraFora = true;
        m_estado->mostrar();
    }

    // Runs at each pick of the clerk, after the item became the chosen one.
    void setAoEscolher(AoEscolher aoEscolher) { m_estado->aoEscolher = std::move(aoEscolher); }

private:
    struct Estado {
        ListaSimples *controlador = nullptr;
        Texto texto;
        AoEscolher aoEscolher;
        QList<T> itens;
        std::optional<T> escolhido;
        bool mostraFora = false;

        void mostrar() const
        {
            QStringList textos;
            textos.reserve(itens.size());
            for (const T &item : itens)
                textos.append(texto(item));
            controlador->mostrar(std::move(textos), escolhido ? itens.indexOf(*escolhido) : -1,
                                 escolhido && mostraFora ? texto(*escolhido) : QString());
        }

        void escolher(qsizetype indice)
        {
            escolhido = itens.at(indice);
            mostrar();
            // A copy: the handler may replace the list.
            const T item = *escolhido;
            if (aoEscolher)
                aoEscolher(item);
        }
    };

    std::shared_ptr<Estado> m_estado;
};

} // namespace dromik
