#pragma once

#include "Interfaces/modal_model.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/viagem.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace dromik {

class Api;

// The trips as the gate, receiving, stoppage, damage and productivity screens pick them (Viagem), the
// invoices of a trip and the gate times of its plates (Nfxml) on the receiving services, and the transport
// modes (Modal) of the registry. Made and owned by Api (Api::viagem()).
class ApiViagem
{
public:
    explicit ApiViagem(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<QList<ModalModel>>> getModais();

    [[nodiscard]] QCoro::Task<Carregado<QList<Viagem>>> ViagemGetNaoPossuiDataFinalSemNF();
    [[nodiscard]] QCoro::Task<Carregado<QList<Viagem>>> ViagemGetPossuiDataInicialNaoPossuiDataFinal();
    [[nodiscard]] QCoro::Task<Carregado<QList<Viagem>>> ViagemGetComAgendamentoRodo();
    [[nodiscard]] QCoro::Task<Carregado<QList<Viagem>>> ViagemGetByModalNaoPossuiDataFinalsemNF(qint64 idmodal);
    [[nodiscard]] QCoro::Task<Carregado<QList<Viagem>>> ViagemGetByModalNaoPossuiDataFinalsemNFGatein(qint64 idmodal);

    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> nfxmlGetByViagem(qint64 idViagem);
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> nfxmlGetByViagemSimp(qint64 idViagem);

    // The gate entry or exit time (ISO-8601 text) of a plate on a trip; "OK" when registered.
    [[nodiscard]] QCoro::Task<QString> RegistrarDataEntradaPortariaNfxml(QString dataEntradaPortaria, QString placa,
                                                                         qint64 idViagem);
    [[nodiscard]] QCoro::Task<QString> RegistrarDataSaidaPortariaNfxml(QString dataSaidaPortaria, QString placa,
                                                                       qint64 idViagem);

private:
    [[nodiscard]] QCoro::Task<QString> registrarDataPortaria(QString caminho, QString chaveData, QString data,
                                                             QString placa, qint64 idViagem);

    Api &m_api;
};

} // namespace dromik
