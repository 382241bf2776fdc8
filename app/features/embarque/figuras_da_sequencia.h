#pragma once

#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class Api;

// The figures of the chosen sequence that a loading screen shows (FigurasSequencia.qml): its shipment with
// what is planned and left of it, its cargo and product, its sling, what is read of it and its balance. The
// shipment summary and the product come from the server; the screen counts the reads.
class FigurasDaSequencia : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the sequence loading screens")
    Q_PROPERTY(QString textoRemessa READ textoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoProgRemessa READ textoProgRemessa NOTIFY changed)
    Q_PROPERTY(QString textoSaldoRemessa READ textoSaldoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoCarga READ textoCarga NOTIFY changed)
    Q_PROPERTY(QString textoDescricao READ textoDescricao NOTIFY changed)
    Q_PROPERTY(QString textoLingada READ textoLingada NOTIFY changed)
    Q_PROPERTY(QString textoLido READ textoLido NOTIFY changed)
    Q_PROPERTY(QString textoSaldoSequencia READ textoSaldoSequencia NOTIFY changed)

public:
    FigurasDaSequencia(Api &api, QObject *parent);

    [[nodiscard]] QString textoRemessa() const { return m_textoRemessa; }
    [[nodiscard]] QString textoProgRemessa() const { return m_textoProgRemessa; }
    [[nodiscard]] QString textoSaldoRemessa() const { return m_textoSaldoRemessa; }
    [[nodiscard]] QString textoCarga() const { return m_textoCarga; }
    [[nodiscard]] QString textoDescricao() const { return m_textoDescricao; }
    [[nodiscard]] QString textoLingada() const { return m_textoLingada; }
    [[nodiscard]] QString textoLido() const { return m_textoLido; }
    [[nodiscard]] QString textoSaldoSequencia() const { return m_textoSaldoSequencia; }

    // None of these notifies: the screen notifies its whole change, the figures with it.
    // `lidas` of the sequence's `quantidade` are read.
    void contarLidas(qint64 quantidade, qsizetype lidas);
    // The cargo as a screen without a loading operation knows it.
    void setCarga(const QString &sigla, const QString &descricao);
    void limparContagem(); // the shipment and count figures
    void limparRemessaECarga(); // the shipment and cargo figures, the count kept
    void limpar(); // every figure

    // The shipment summary of the planner's sequence `iditem`; a sequence without one, or with an unreadable
    // one, shows empty figures. Nothing changes once `guarda` dropped the answer.
    [[nodiscard]] QCoro::Task<> carregarRemessa(qint64 iditem, GuardaResposta guarda);
    // The cargo and description of product `idproduto`, kept as they were when unreadable.
    [[nodiscard]] QCoro::Task<> carregarProduto(qint64 idproduto, GuardaResposta guarda);

Q_SIGNALS:
    void changed();

private:
    Api &m_api;
    QString m_textoRemessa;
    QString m_textoProgRemessa;
    QString m_textoSaldoRemessa;
    QString m_textoCarga;
    QString m_textoDescricao;
    QString m_textoLingada;
    QString m_textoLido;
    QString m_textoSaldoSequencia;
};

} // namespace dromik
