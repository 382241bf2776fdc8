#pragma once

#include "fonte_despacho.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace dromik {

class CargasDespacho;
class DespachoModel;

// Where a dispatch by sub-bay takes the line's lot from: the bay and sub-bay (the line's own, or the ones the
// clerk changes to), the loaded lots of that sub-bay and the lot accepted in place of the line's when the
// sub-bay lacks it. Its own generation drops the answers of a bay or sub-bay the clerk has left.
class VanoDespacho : public QObject
{
    Q_OBJECT

public:
    // Reads the line `model` holds; loads counted in `cargas`.
    VanoDespacho(std::shared_ptr<FonteDespacho> fonte, CargasDespacho *cargas, DespachoModel *model);

    [[nodiscard]] std::optional<qint64> idBloco() const { return m_idBloco; }
    [[nodiscard]] std::optional<qint64> idSubBloco() const { return m_idSubBloco; }
    [[nodiscard]] const QList<Bloco> &blocos() const { return m_blocos; }
    [[nodiscard]] const QList<Bloco> &subBlocos() const { return m_subBlocos; }
    [[nodiscard]] const std::optional<QList<LoteVano>> &lotesVano() const { return m_lotesVano; }
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falhaLotes() const { return m_falhaLotes; }
    [[nodiscard]] const std::optional<QString> &loteForaDaSequencia() const { return m_loteForaDaSequencia; }

    // The free units of the line's lot in the chosen sub-bay; none without line or without that lot.
    [[nodiscard]] std::optional<qint64> unitsLivresDoLote() const;
    // The loaded lots of the chosen sub-bay lack the line's lot.
    [[nodiscard]] bool foraDaSequencia() const;
    // The lot a dispatch by sub-bay sends: the line's, or the one accepted in its place.
    [[nodiscard]] std::optional<QString> loteADespachar() const;

    // Every bay, for the bay list.
    [[nodiscard]] QCoro::Task<> carregarBlocos();
    // Back to the line's own bay and sub-bay.
    [[nodiscard]] QCoro::Task<> voltarASequencia();
    [[nodiscard]] QCoro::Task<> trocarBloco(qint64 idBloco);
    [[nodiscard]] QCoro::Task<> trocarSubBloco(qint64 idSubBloco);
    void aceitarForaDaSequencia(const QString &lote);
    // No bay nor sub-bay: a new line was chosen. Not notified: the caller notifies its whole change.
    void limpar();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> carregarSubBlocos(quint64 g, qint64 idBloco);
    [[nodiscard]] QCoro::Task<> carregarLotes(quint64 g);
    [[nodiscard]] std::function<bool()> daGeracao(quint64 g) const;
    // Whatever the former bay or sub-bay showed goes; their answers still on the way are dropped.
    quint64 novaGeracao();

    std::shared_ptr<FonteDespacho> m_fonte;
    CargasDespacho *m_cargas;
    DespachoModel *m_model;
    GeracaoEscolha m_geracao;
    std::optional<qint64> m_idBloco;
    std::optional<qint64> m_idSubBloco;
    QList<Bloco> m_blocos;
    QList<Bloco> m_subBlocos;
    std::optional<QList<LoteVano>> m_lotesVano;
    std::optional<FalhaApiDespacho> m_falhaLotes;
    std::optional<QString> m_loteForaDaSequencia;
};

} // namespace dromik
