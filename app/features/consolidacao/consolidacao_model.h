#pragma once

#include "Interfaces/booking_consolidado.h"
#include "Interfaces/confirmar_estufagem_request.h"
#include "components/controles/dropdown_de.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class UiPort;
struct Servicos;

// The plain consolidation: a delivery line of the plan and the container's number, tare, MGW and seal as
// typed, confirmed on the back end in one step and without photos.
class ConsolidacaoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *linhas READ linhas CONSTANT)
    Q_PROPERTY(QString container READ container WRITE setContainer NOTIFY changed)
    Q_PROPERTY(QString tara READ tara WRITE setTara NOTIFY changed)
    Q_PROPERTY(QString mgw READ mgw WRITE setMgw NOTIFY changed)
    Q_PROPERTY(QString selo READ selo WRITE setSelo NOTIFY changed)
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    Q_PROPERTY(bool podeConfirmar READ podeConfirmar NOTIFY changed)
    Q_PROPERTY(QStringList pendencias READ pendencias NOTIFY changed)
    // While the consolidation is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit ConsolidacaoModel(QObject *parent = nullptr);
    explicit ConsolidacaoModel(const Servicos &servicos, QObject *parent = nullptr);
    ~ConsolidacaoModel() override;

    [[nodiscard]] DropdownBusca *linhas() const { return m_linhas.controlador(); }
    [[nodiscard]] const std::optional<BookingConsolidado> &bookingSelecionado() const { return m_booking; }
    [[nodiscard]] bool carregando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    // The four fields as typed.
    [[nodiscard]] QString container() const { return m_container; }
    [[nodiscard]] QString tara() const { return m_tara; }
    [[nodiscard]] QString mgw() const { return m_mgw; }
    [[nodiscard]] QString selo() const { return m_selo; }
    void setContainer(const QString &texto);
    void setTara(const QString &texto);
    void setMgw(const QString &texto);
    void setSelo(const QString &texto);

    // A line, a container number of four letters and seven digits (blanks around it and the case aside), a
    // tare and an MGW of at least one character, and a seal that is not only blanks.
    [[nodiscard]] bool podeConfirmar() const;
    [[nodiscard]] QStringList pendencias() const;

    void setBooking(std::optional<BookingConsolidado> booking);
    // The body for the chosen line (the line must be chosen, and the button on).
    [[nodiscard]] ConfirmarEstufagemRequest montarRequest() const;

    // Sends the consolidation; ignored while one runs or while the button is off.
    Q_INVOKABLE void confirmarConsolidado();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> doConfirmarConsolidado();
    void limparCampos();
    void mudarTexto(QString &campo, const QString &texto);
    [[nodiscard]] bool containerValido() const;

    Api &m_api;
    UiPort *m_ui;
    AcaoOcupada *m_acao;
    DropdownDe<BookingConsolidado> m_linhas;

    std::optional<BookingConsolidado> m_booking;
    QString m_container;
    QString m_tara;
    QString m_mgw;
    QString m_selo;
};

} // namespace dromik
