#pragma once

#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace dromik {

class EstadoCarga;
class TelaDeLeitura;

// What one screen's unit read is, as its model (or a small member of it) implements it and hands it to its
// reading screen (TelaDeLeitura) at construction: its policy, its texts, its checks, the send it builds for
// an accepted read and what follows acceptance and refusal. Every method has the default of the plainest
// screen; a variant overrides what it needs.
class VarianteDeLeitura
{
public:
    struct Leitura {
        QString codigo;
        bool digitada = true; // by the meter: typed by hand, not scanned
        GuardaResposta guarda; // of the reading screen's choice as the read came in
    };

    // An accepted read, built at the moment it is accepted, with the guards and choices of that moment:
    // `enviar` gives the server's answer text; `aposSucesso` (may be empty) follows an acceptance: it records
    // the read and re-reads what changed, dropping what belongs to a choice left. An empty `enviar` drops the
    // read without a word. The other two may be empty too.
    struct Envio {
        std::function<QCoro::Task<QString>()> enviar;
        // A refused answer, before it is shown: may ask the clerk and send again. Gives the answer that takes
        // the refused one's place (the refused one when nothing was sent again, and no further step is
        // asked), or none when the read ends there without a word.
        std::function<QCoro::Task<std::optional<QString>>(QString resposta)> reenviar;
        std::function<QCoro::Task<>()> aposSucesso;
        // Follows a server's refusal once it was shown, before aposRecusa's step.
        std::function<QCoro::Task<>(QString resposta)> aposRecusa;
    };

    // The texts of the variant in the current language, asked for each time one is shown.
    struct Textos {
        QString tituloFalha; // of the refusal dialogs
        QString prefixoRecusa; // before a server's refusal text
        QString sucesso; // the toast of an accepted read
        QString ocupada; // a read refused while another is under way (Ordem::UmaPorVez)
    };

    // How a refusal reaches the clerk: in a dialog (a check's with the alert sound, a server's waited for as
    // esperarRecusa says), or as the loading screens show it, a check's in a failure toast and a server's
    // with the alert sound in a red toast over the whole window, neither waited for; or, as the lot movement
    // screens show it, a check's and a server's alike with the alert sound in a failure toast at the bottom.
    enum class Aviso { Dialogo, Toast, ToastComAlerta };
    // Queue the sends one behind the other, or refuse a read while another waits in the queue.
    enum class Ordem { Fila, UmaPorVez };

    // The same for the variant's whole life.
    struct Politica {
        Ordem ordem = Ordem::Fila;
        Aviso aviso = Aviso::Dialogo;
        // Whether a server's refusal in a dialog holds the next read until it is closed.
        bool esperarRecusa = true;
        // Whether an accepted read shows the success toast.
        bool avisarSucesso = true;
        // How long the toasts of a read stay.
        int duracaoToastsMs = 3000;
        // Whether a read is checked and its send built as it comes or when its turn in the queue comes, so
        // that it sees what the steps before it (reads and naVez's) left: the guard is taken then too.
        bool prepararNaVez = false;
        // Whether consultarLeitura asks the server at the read's turn, before the other checks (as
        // prepararNaVez). An error it raises ends the read without a word, and the next read goes on.
        bool consultar = false;
        // Whether a read whose choice was left while it was sent is dropped once its answer came
        // (leituraLargada tells the clerk, and no step of acceptance or refusal follows); otherwise the answer
        // is handled and its steps ask the guard.
        bool largarAoMudarEscolha = false;
        // Whether the field keeps its code for the form's button instead: Enter only trims it, nothing is read
        // (the field's text goes with the form). Read once, as the reading screen is made: the variant that
        // makes it in its own constructor gives its own.
        bool guardarParaFormulario = false;
    };

    virtual ~VarianteDeLeitura() = default;

    [[nodiscard]] virtual Politica politicaDeLeitura() const { return {}; }
    [[nodiscard]] virtual Textos textosDaLeitura() const { return {}; }
    // The local checks: a refusal text, or nothing (TelaDeLeitura's table helpers build them).
    [[nodiscard]] virtual std::optional<QString> verificarLeitura(const Leitura &leitura);
    // The server's lookup of Politica::consultar: a refusal text, or nothing.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> consultarLeitura(Leitura leitura);
    // The send of a read that passed the checks; none drops it without a word.
    [[nodiscard]] virtual Envio prepararLeitura(const Leitura &leitura);
    // What counts as acceptance: "OK".
    [[nodiscard]] virtual bool leituraAceita(const QString &resposta) const;
    // After a server's refusal, once it was shown.
    virtual void aposRecusaDaLeitura(const Leitura &leitura);
    // At the end of every read, refused or sent, while the reading screen lives.
    virtual void aoTerminarLeitura() { }
    // A read dropped under a choice left (Politica::largarAoMudarEscolha).
    virtual void leituraLargada(const Leitura &leitura);
    // The choice the reads belong to, when the model keeps it itself; none: the reading screen's own.
    [[nodiscard]] virtual const GeracaoEscolha *escolhaDaLeitura() const { return nullptr; }
    // The load the reads are checked against (the invoice's units, the container's...), when there is one: a read
    // that comes while it failed, or while it runs, waits for it loaded again, and is refused when it fails
    // again, never checked against the empty list of a failed load.
    [[nodiscard]] virtual EstadoCarga *cargaDaLeitura() const { return nullptr; }

    // A code the unit field confirmed, with the reading screen's flag up: the road of the reading screen
    // (TelaDeLeitura::lerPelaEstrada). A variant with steps around it, or one that reads its own way, gives
    // its own.
    [[nodiscard]] virtual QCoro::Task<> lerCodigo(TelaDeLeitura &tela, QString codigo);
    // After each edit of the field, once its text is in capitals, before the focus is asked back.
    virtual void aoEditarUnit() { }
    // A read refused because another is under way.
    virtual void aoRecusarOcupada(const QString &codigo);
};

// The variant of a field whose code the form's button sends (Politica::guardarParaFormulario), for a model
// whose own variant is another field's.
class CodigoDoFormulario : public VarianteDeLeitura
{
public:
    [[nodiscard]] Politica politicaDeLeitura() const override { return {.guardarParaFormulario = true}; }
};

} // namespace dromik
