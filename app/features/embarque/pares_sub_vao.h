#pragma once

// The one or two bay/sub-bay pairs of a loading by bay, never fewer or more, with the rules that block
// confirming two pairs. A list model of its pair objects, so a view keeps each row with its own pair.

#include "par_sub_vao.h"
#include "situacao_sub_vao.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik::embarque {

class ParesSubVao : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int quantidade READ quantidade NOTIFY quantidadeChanged)

public:
    enum Papel { ParRole = Qt::UserRole + 1 };

    explicit ParesSubVao(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int quantidade() const { return static_cast<int>(m_lista.size()); }
    [[nodiscard]] const QList<ParSubVao *> &lista() const { return m_lista; }
    [[nodiscard]] ParSubVao *primeiro() const { return m_lista.first(); }
    // Null with one pair only.
    [[nodiscard]] ParSubVao *segundo() const { return m_lista.size() > 1 ? m_lista.at(1) : nullptr; }
    [[nodiscard]] QList<ParSubVao *> paresComVao() const;
    // A second pair travels only in a loading by bay.
    [[nodiscard]] ParSubVao *segundoParaEnvio(bool porVao) const { return porVao ? segundo() : nullptr; }
    [[nodiscard]] std::optional<PendenciaSubVaos> pendencia(bool porVao, qint64 idCarga) const;

    Q_INVOKABLE void adicionar();
    Q_INVOKABLE void remover(int indice);
    [[nodiscard]] Q_INVOKABLE bool podeAdicionar(bool modoColeta) const;
    [[nodiscard]] Q_INVOKABLE bool podeRemover(bool modoColeta) const;

Q_SIGNALS:
    void quantidadeChanged();

private:
    QList<ParSubVao *> m_lista; // owned as children
};

} // namespace dromik::embarque
