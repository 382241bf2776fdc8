#pragma once

#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QString>

#include <functional>

namespace dromik {

class UiPort;

// What the confirm button of a one-write form asks before the write goes.
struct PerguntaEnvio {
    QString titulo; // of the yes/no question ("Armazenar", say)
    QString tituloIncompleto; // of the refusal of an incomplete form
    QString textoIncompleto;
};

// The confirm button of a one-write form: an incomplete form is refused with the alert and a message (even
// while a write is under way), a write under way ignores the press, else the clerk is asked yes or no and a
// yes runs the write under the runner's busy flag, which clears however the write ends. Completes when the
// press was handled.
[[nodiscard]] QCoro::Task<> confirmarEnvio(UiPort *ui, AcaoOcupada *envio, bool incompleto, PerguntaEnvio pergunta,
                                           QString nome, AcaoOcupada::Tarefa escrita,
                                           std::function<void()> aoFalhar = {});

} // namespace dromik
