#pragma once

#include "Interfaces/motivo_paralisacao.h"
#include "components/controles/item_dropdown.h"
#include "components/controles/lista_simples.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace dromik {

class Api;

// The stoppage reasons of the single-berth tally: their list (the first entry without a reason) with its
// loader, and the reason chosen. The screen's opening load waits for the list.
class MotivosParalisacaoTally : public QObject
{
    Q_OBJECT

public:
    MotivosParalisacaoTally(Api &api, QObject *parent);

    [[nodiscard]] ListaSimples *lista() const { return m_lista; }
    [[nodiscard]] const std::optional<MotivoParalisacaoModel> &motivo() const { return m_motivo; }
    [[nodiscard]] QStringList rotulos() const;
    // The entry of the reason chosen; the first without one.
    [[nodiscard]] int indice() const;
    [[nodiscard]] std::optional<MotivoParalisacaoModel> comId(std::optional<qint64> id) const;
    [[nodiscard]] std::optional<MotivoParalisacaoModel> comDescricao(const QString &descricao) const;

    // Loads the list; the reason chosen stays while it is still offered. Raises FalhaDeCarga when the lookup
    // failed: no reasons would leave an open stoppage without its reason, shown as none started.
    [[nodiscard]] QCoro::Task<> carregar();
    // The entry at `indice`; the first entry, without a reason, changes nothing.
    void escolher(int indice);
    // The reason the stoppage shown has (none: no reason). Not notified: the caller notifies its whole change.
    void definir(std::optional<MotivoParalisacaoModel> motivo) { m_motivo = std::move(motivo); }
    // The list shows the entries and the one chosen.
    void mostrarNaLista();

Q_SIGNALS:
    void changed();

private:
    Api &m_api;
    ListaSimples *m_lista;
    QList<ItemDropdown> m_itens;
    std::optional<MotivoParalisacaoModel> m_motivo;
};

} // namespace dromik
