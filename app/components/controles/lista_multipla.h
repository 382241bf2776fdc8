#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

// A list the clerk ticks several items of (the wagons of a berthing), as the screen shows it: the items'
// texts and the positions chosen, in the order they were ticked. The picker edits a draft, which replaces
// the choice only when the clerk confirms it. The owner keeps the items themselves and reads the positions.
class ListaMultipla : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A model's list")
    Q_PROPERTY(QStringList textos READ textos NOTIFY alterada)
    Q_PROPERTY(QString textoEscolhido READ textoEscolhido NOTIFY alterada)
    // For each item, whether the draft holds it.
    Q_PROPERTY(QList<bool> marcados READ marcados NOTIFY rascunhoChanged)

public:
    using AoEscolher = std::function<void()>;

    explicit ListaMultipla(QObject *parent = nullptr);

    [[nodiscard]] const QStringList &textos() const { return m_textos; }
    [[nodiscard]] const QList<int> &escolhidos() const { return m_escolhidos; }
    // The chosen items' texts, in the order chosen.
    [[nodiscard]] QString textoEscolhido() const;
    [[nodiscard]] QList<bool> marcados() const;

    // New items: the choice and the draft are emptied.
    void mostrar(QStringList textos);
    // The owner's choice, without the handler; positions outside the list and repeats are dropped.
    void definir(const QList<int> &posicoes);
    void setAoEscolher(AoEscolher aoEscolher) { m_aoEscolher = std::move(aoEscolher); }
    // Items without a text are left out of the chosen items' text.
    void setOmitirTextosVazios(bool omitir) { m_omitirTextosVazios = omitir; }

    // The picker opens on a draft of the current choice.
    Q_INVOKABLE void editar();
    // Ticks an item at the end of the draft, or unticks it.
    Q_INVOKABLE void alternar(int posicao);
    // The draft becomes the choice; then the handler runs.
    Q_INVOKABLE void confirmar();
    // Whether the item's text holds `busca`, in any letter case.
    Q_INVOKABLE [[nodiscard]] bool corresponde(int posicao, const QString &busca) const;

Q_SIGNALS:
    void alterada();
    void rascunhoChanged();

private:
    [[nodiscard]] QList<int> validas(const QList<int> &posicoes) const;

    QStringList m_textos;
    QList<int> m_escolhidos;
    QList<int> m_rascunho;
    AoEscolher m_aoEscolher;
    bool m_omitirTextosVazios = false;
};

} // namespace dromik
