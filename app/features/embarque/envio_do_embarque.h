#pragma once

#include "Interfaces/item_embarque.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

namespace dromik {

class EmbarqueModel;

// The loading of the sequence loading screen's chosen sequence, as its confirmation sends it: the plate,
// the planner, other users' readings and, with the right to it, the export declaration checked, then the
// codes loaded and the tier's end looked up; and what the clerk sees of it, after a read that filled the
// sequence or from the readings dialog.
class EnvioDoEmbarque : public QObject
{
    Q_OBJECT

public:
    explicit EnvioDoEmbarque(EmbarqueModel &modelo);

    [[nodiscard]] bool validaDue() const { return m_validaDue; }

    // "OK" when loaded, EmbarqueModel::concorrenciaLeitura when other users' readings stopped it (the clerk
    // was told), else the reason for the clerk.
    [[nodiscard]] QCoro::Task<QString> ConfirmarCarregamento();
    // The confirmation the clerk accepted after a read: a refusal resets the form, unless the clerk has chosen
    // another sequence since `escolha`.
    [[nodiscard]] QCoro::Task<> confirmarNaLeitura(GuardaResposta escolha);
    // The readings dialog's "Confirmar": a refusal leaves the dialog open and the form as it is.
    [[nodiscard]] QCoro::Task<> confirmarDasLidas();

private:
    [[nodiscard]] QCoro::Task<bool> pucomexErrorDueDialog(QString texto);
    [[nodiscard]] QCoro::Task<QString> carregar(ItemEmbarque item, QStringList codigos, QString placa,
                                                qint64 idEmbarque, qint64 porao);
    // The success toast, then the tier's end when the load finished it: shown after, keeping the first.
    void avisarConfirmado();

    EmbarqueModel &m_modelo;
    bool m_validaDue = false;
    bool m_tierFinalizado = false; // told with the success of the confirmation
};

} // namespace dromik
