#pragma once

#include "components/controles/dropdown_de.h"
#include "fonte_despacho.h"
#include "vista_despacho.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class DespachoModel;

// The dispatch by sub-bay as its part of the page (PorVanoDespacho) shows it: the bay and sub-bay drop-downs
// over the model's VanoDespacho and the notice when the sub-bay lacks the line's lot, with the lot the clerk
// picks there and the way back to the line's own sub-bay.
class DespachoPorVanoTela : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dispatch screen")
    Q_PROPERTY(dromik::DropdownBusca *blocos READ blocos CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subBlocos READ subBlocos CONSTANT)
    Q_PROPERTY(bool enviando READ enviando NOTIFY changed)
    Q_PROPERTY(bool foraDaSequencia READ foraDaSequencia NOTIFY changed)
    Q_PROPERTY(QString loteDaLinha READ loteDaLinha NOTIFY changed)
    Q_PROPERTY(QList<dromik::LoteDoVano> lotesVano READ lotesVano NOTIFY lotesVanoChanged)
    // The lot the notice shows as chosen: the clerk's pick, else the lot accepted; empty for none.
    Q_PROPERTY(QString loteMostrado READ loteMostrado NOTIFY changed)
    Q_PROPERTY(QString textoFalhaLotes READ textoFalhaLotes NOTIFY changed)

public:
    explicit DespachoPorVanoTela(DespachoModel *model, QObject *parent);

    [[nodiscard]] DropdownBusca *blocos() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *subBlocos() const { return m_subBlocos.controlador(); }
    [[nodiscard]] bool enviando() const;
    [[nodiscard]] bool foraDaSequencia() const;
    [[nodiscard]] QString loteDaLinha() const;
    [[nodiscard]] const QList<LoteDoVano> &lotesVano() const { return m_lotesVano; }
    [[nodiscard]] QString loteMostrado() const;
    [[nodiscard]] QString textoFalhaLotes() const;
    [[nodiscard]] const std::optional<QString> &loteEscolhido() const { return m_loteEscolhido; }

    // The out-of-sequence notice.
    Q_INVOKABLE void escolherLote(const QString &lote);
    Q_INVOKABLE void despacharMesmoAssim(const QString &lote);
    Q_INVOKABLE void voltarASequencia();
    // The lot picked in the notice goes (a new dispatch starts).
    void esquecerLoteEscolhido();

Q_SIGNALS:
    void changed();
    // The list the notice repeats changes only when what it shows does: the notice keeps its place meanwhile.
    void lotesVanoChanged();

private:
    void ligarListas();
    // The drop-downs show what the model holds, without their handlers running.
    void mostrarEscolhas();
    void atualizarLotes();

    DespachoModel *m_model;
    DropdownDe<Bloco> m_blocos;
    DropdownDe<Bloco> m_subBlocos;
    bool m_mostrando = false; // the drop-downs are being set from the model
    std::optional<QString> m_loteEscolhido;
    QList<LoteDoVano> m_lotesVano;
};

} // namespace dromik
