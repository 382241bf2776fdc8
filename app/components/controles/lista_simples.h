#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

// A short fixed list the clerk picks one item of (a hold, a level, a crane), as the screen shows it: the
// items' texts and which one is chosen. The owner fills it through ListaSimplesDe, which keeps the items
// themselves; the clerk's pick comes back as the item's position.
class ListaSimples : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A model's list")
    Q_PROPERTY(QStringList textos READ textos NOTIFY alterada)
    Q_PROPERTY(int indiceEscolhido READ indiceEscolhido NOTIFY alterada) // -1: none
    Q_PROPERTY(QString textoEscolhido READ textoEscolhido NOTIFY alterada)

public:
    using AoEscolher = std::function<void(qsizetype indice)>;

    explicit ListaSimples(QObject *parent = nullptr);

    [[nodiscard]] const QStringList &textos() const { return m_textos; }
    [[nodiscard]] int indiceEscolhido() const { return static_cast<int>(m_indice); }
    [[nodiscard]] QString textoEscolhido() const;

    // What the screen shows; tells it only when something changed. A choice outside the list (a count of 0
    // where the list starts at 1) shows `textoFora`.
    void mostrar(QStringList textos, qsizetype indiceEscolhido, QString textoFora = {});
    void setAoEscolher(AoEscolher aoEscolher) { m_aoEscolher = std::move(aoEscolher); }

    // The clerk's pick; a position outside the list is ignored.
    Q_INVOKABLE void escolher(int indice);

Q_SIGNALS:
    void alterada();

private:
    QStringList m_textos;
    qsizetype m_indice = -1;
    QString m_textoEscolhido;
    AoEscolher m_aoEscolher;
};

} // namespace dromik
