#pragma once

#include "Interfaces/nfxml.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace dromik {

class Api;

// The discharge of a scheduled trip's vehicle as the vehicle receiving forms record it: when its
// pre-discharge, its start and its end of discharge were recorded (as the screens show a time), and the
// sends that record one of them now.
class DescargaDoVeiculo : public QObject
{
    Q_OBJECT

public:
    enum class Momento { preDescarga, inicio, fim };

    DescargaDoVeiculo(Api &api, QObject *parent);

    [[nodiscard]] const QString &preDescarga() const { return m_preDescarga; }
    [[nodiscard]] const QString &inicio() const { return m_inicio; }
    [[nodiscard]] const QString &fim() const { return m_fim; }

    // The times on record for the vehicle's invoice.
    void mostrar(const Nfxml &nf);
    void limpar();

    // Records the moment now for the trip `idviagem`, as `usuario`. The server's refusal comes back, to be
    // shown; an acceptance sets the moment's time to now while `guarda` (the vehicle it was sent for) holds.
    // The end needs the discharge on record: without one nothing is sent.
    [[nodiscard]] QCoro::Task<std::optional<QString>> registrar(Momento momento, qint64 idviagem, QString usuario,
                                                                GuardaResposta guarda);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<std::optional<QString>> enviar(Momento momento, qint64 idviagem, QString usuario,
                                                             GuardaResposta guarda);
    [[nodiscard]] QString &hora(Momento momento);

    Api &m_api;
    QString m_preDescarga;
    QString m_inicio;
    QString m_fim;
};

} // namespace dromik
