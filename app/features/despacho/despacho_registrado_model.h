#pragma once

#include "Interfaces/despacho.h"
#include "servicos.h"
#include "ticket_despacho.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration>

Q_DECLARE_METATYPE(dromik::DespachoRegistrado)

namespace dromik {

class AcaoOcupada;

// One lot group of a registered dispatch as the page lists it.
struct GrupoDespachoVisto {
    Q_GADGET
    Q_PROPERTY(QString local MEMBER local CONSTANT)
    Q_PROPERTY(QString quantidade MEMBER quantidade CONSTANT)
    Q_PROPERTY(QString fora MEMBER fora CONSTANT)
    Q_PROPERTY(QString descricao READ descricao CONSTANT)
    QML_VALUE_TYPE(grupoDespachoVisto)

public:
    QString local; // "lote · bloco › subbloco"
    QString quantidade; // "12 Un."
    QString fora; // the out-of-sequence word, empty in sequence
    // The whole row, for assistive technology.
    [[nodiscard]] QString descricao() const;
};

// The page of a dispatch the server registered: what it recorded and the ticket's printing. Holds nothing
// but what it is given; every text is derived from the dispatch in the current language.
class DespachoRegistradoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant registrado READ registradoComoVariante WRITE setRegistrado NOTIFY registradoChanged)
    Q_PROPERTY(QString nave READ nave WRITE setNave NOTIFY registradoChanged)
    Q_PROPERTY(QString titulo READ titulo NOTIFY registradoChanged)
    Q_PROPERTY(QList<dromik::LinhaTicket> dados READ dados NOTIFY registradoChanged)
    Q_PROPERTY(QList<dromik::GrupoDespachoVisto> grupos READ grupos NOTIFY registradoChanged)

public:
    explicit DespachoRegistradoModel(QObject *parent = nullptr);
    explicit DespachoRegistradoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] const DespachoRegistrado &registrado() const { return m_registrado; }
    [[nodiscard]] QVariant registradoComoVariante() const { return QVariant::fromValue(m_registrado); }
    void setRegistrado(const QVariant &registrado);
    void setRegistrado(const DespachoRegistrado &registrado);
    [[nodiscard]] QString nave() const { return m_nave; }
    void setNave(const QString &nave);

    [[nodiscard]] QString titulo() const;
    // The nine lines of the ticket, then the state.
    [[nodiscard]] QList<LinhaTicket> dados() const;
    [[nodiscard]] QList<GrupoDespachoVisto> grupos() const;

    // Prints the ticket; a job may start while another runs. A failure is logged, and told to the clerk
    // while the page is open.
    Q_INVOKABLE void imprimir();

Q_SIGNALS:
    void registradoChanged();

private:
    Servicos m_servicos;
    AcaoOcupada *m_acao;
    DespachoRegistrado m_registrado;
    QString m_nave;
};

} // namespace dromik
