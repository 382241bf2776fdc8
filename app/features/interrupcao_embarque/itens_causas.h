#pragma once

#include "catalogo_causas.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// The cause list of the interruption screen as rows: a header per group, then its causes, the chosen one
// marked. A new choice only repaints the marks, so the list keeps its scroll position.
class ItensCausas : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by InterrupcaoEmbarqueModel")

public:
    enum Papel {
        CabecalhoRole = Qt::UserRole + 1,
        SemGrupoRole, // the header of the causes without a group
        TextoRole, // the group's name, or the cause as the screens show it
        SelecionadaRole,
    };

    explicit ItensCausas(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void definir(const QList<GrupoCausas> &grupos, std::optional<qint64> idEscolhida);
    // The cause of a row; nothing for a header or a row out of range.
    [[nodiscard]] std::optional<CausaInterrupcao> causaDaLinha(int linha) const;

private:
    struct Linha {
        std::optional<CausaInterrupcao> causa; // none: a header
        QString texto;
        bool semGrupo = false;
        bool selecionada = false;
    };

    [[nodiscard]] static bool mesmaLinha(const Linha &a, const Linha &b);

    QList<Linha> m_linhas;
};

} // namespace dromik
