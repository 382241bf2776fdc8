#pragma once

#include "components/controles/entrada_dropdown.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// The entries a searchable drop-down shows, with the one that matches the chosen key marked selected.
class ItensDropdown : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a DropdownBusca")

public:
    enum Role {
        TituloRole = Qt::UserRole + 1,
        SubtituloRole,
        HabilitadoRole,
        SelecionadoRole,
        DestacadaRole,
        ExtrasRole
    };

    explicit ItensDropdown(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void definir(QList<EntradaDropdown> entradas);
    void acrescentar(const QList<EntradaDropdown> &entradas);
    // nullopt: nothing chosen, no entry is selected.
    void marcarEscolhida(std::optional<QString> chave);

    // nullptr out of range.
    [[nodiscard]] const EntradaDropdown *entrada(qsizetype indice) const;
    [[nodiscard]] qsizetype tamanho() const { return m_entradas.size(); }

private:
    [[nodiscard]] bool selecionada(const EntradaDropdown &entrada) const;

    QList<EntradaDropdown> m_entradas;
    std::optional<QString> m_chaveEscolhida;
};

} // namespace dromik
