#pragma once

#include "Interfaces/motivo_paralisacao.h"
#include "components/item_dropdown.h"
#include "components/lista_simples.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;

// The stoppage reasons of the single-berth tally: their list (the first entry without a reason) with its
// loader, and the reason chosen.
class MotivosParalisacaoTally : public QObject
{
    Q_OBJECT

public:
    MotivosParalisacaoTally(Api &api, QObject *parent);

    [[nodiscard]] ListaSimples *lista() const { return m_lista; }
    [[nodiscard]] bool carregando() const;
    [[nodiscard]] const std::optional<MotivoParalisacaoModel> &motivo() const { return m_motivo; }
    [[nodiscard]] QStringList rotulos() const;
    // The entry of the reason chosen; the first without one.
    [[nodiscard]] int indice() const;
    [[nodiscard]] std::optional<MotivoParalisacaoModel> comId(std::optional<qint64> id) const;
    [[nodiscard]] std::optional<MotivoParalisacaoModel> comDescricao(const QString &descricao) const;

    // Loads the list, none chosen; `aoCarregar` once it is in place, `aoFalhar` however the load failed.
    void carregar(std::function<void()> aoCarregar, std::function<void()> aoFalhar);
    // The entry at `indice`; the first entry, without a reason, changes nothing.
    void escolher(int indice);
    // The reason the stoppage shown has (none: no reason). Not notified: the caller notifies its whole change.
    void definir(std::optional<MotivoParalisacaoModel> motivo) { m_motivo = std::move(motivo); }
    // The list shows the entries and the one chosen.
    void mostrarNaLista();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> ler(std::function<void()> aoCarregar);

    Api &m_api;
    AcaoOcupada *m_carga; // the list's load, the screen's spinner while it runs
    ListaSimples *m_lista;
    QList<ItemDropdown> m_itens;
    std::optional<MotivoParalisacaoModel> m_motivo;
};

} // namespace dromik
