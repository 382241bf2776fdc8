#pragma once

#include "utils/fila_serial.h"
#include "utils/guarda_resposta.h"
#include "utils/medidor_leitura_unit.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace dromik {

class UiPort;
struct Servicos;

// The road of a unit read, shared by the screens that read units into an operation (receiving, reversal,
// movement, loading). A screen's model makes one its child, hands it every text of the unit field
// (registrarTexto) and each confirmed code (ler), and supplies the hooks of its variant: the local checks
// (a refusal text, or nothing), the send built at the moment the read is accepted (the request and the
// re-reads after an acceptance, with the guards of that moment), what counts as acceptance ("OK" by
// default), what follows a server's refusal and what ends every read. The core asks the read-time meter
// first, refuses with the alert and a dialog not waited for, runs the sends one at a time in read order
// (or refuses a read while one is under way), shows a server's refusal in a dialog that holds the next read
// until it is closed, and an acceptance in a green toast; the options below change what a screen needs
// otherwise. The model advances the core's choice (the invoice, the sequence...) at each new one: each read
// carries a guard of the choice it was read under.
class LeituraUnits : public QObject
{
    Q_OBJECT

public:
    // Queue the sends one behind the other, or refuse a read while another is under way.
    enum class Politica { Fila, UmaPorVez };
    // How a refusal reaches the clerk: in a dialog (a check's with the alert sound, a server's as
    // setEsperarRecusa says), or as the loading screens show it, a check's in a failure toast and a server's
    // with the alert sound in a red toast over the whole window, neither waited for; or, as the lot movement
    // screens show it, a check's and a server's alike with the alert sound in a failure toast at the bottom.
    enum class Aviso { Dialogo, Toast, ToastComAlerta };

    struct Leitura {
        QString codigo;
        bool digitada = true; // by the meter: typed by hand, not scanned
        GuardaResposta guarda; // of the core's choice as the read came in
    };

    // An accepted read: `enviar` gives the server's answer text; `aposSucesso` (may be empty) follows an
    // acceptance: it records the read and re-reads what changed, dropping what belongs to a choice left.
    // An empty `enviar` drops the read without a word. The other two may be empty too.
    struct Envio {
        std::function<QCoro::Task<QString>()> enviar;
        // A refused answer, before it is shown: may ask the clerk and send again. Gives the answer that takes
        // the refused one's place (the refused one when nothing was sent again, and no further step is
        // asked), or none when the read ends there without a word.
        std::function<QCoro::Task<std::optional<QString>>(QString resposta)> reenviar;
        std::function<QCoro::Task<>()> aposSucesso;
        // Follows a server's refusal once it was shown, before setAposRecusa's step.
        std::function<QCoro::Task<>(QString resposta)> aposRecusa;
    };

    // The texts of the variant in the current language, asked for each time one is shown.
    struct Textos {
        QString tituloFalha; // of the refusal dialogs
        QString prefixoRecusa; // before a server's refusal text
        QString sucesso; // the toast of an accepted read
        QString ocupada; // a read refused while another is under way (Politica::UmaPorVez)
    };

    using Verificacao = std::function<std::optional<QString>(const Leitura &)>;
    using Preparo = std::function<Envio(const Leitura &)>;
    // A check that asks the server (a lookup of the unit): a refusal text, or nothing.
    using Consulta = std::function<QCoro::Task<std::optional<QString>>(Leitura)>;

    LeituraUnits(const Servicos &servicos, Politica politica, QObject *parent);

    void setVerificar(Verificacao verificar) { m_verificar = std::move(verificar); }
    void setPreparar(Preparo preparar) { m_preparar = std::move(preparar); }
    // Made at the read's turn, before the other checks (as setPrepararNaVez). An error it raises ends the
    // read without a word, and the next read goes on.
    void setConsultar(Consulta consultar) { m_consultar = std::move(consultar); }
    void setAceito(std::function<bool(const QString &resposta)> aceito) { m_aceito = std::move(aceito); }
    // After a server's refusal, once its dialog was closed.
    void setAposRecusa(std::function<void(const Leitura &)> aposRecusa) { m_aposRecusa = std::move(aposRecusa); }
    // At the end of every read, refused or sent, while the core lives.
    void setAoTerminar(std::function<void()> aoTerminar) { m_aoTerminar = std::move(aoTerminar); }
    void setTextos(std::function<Textos()> textos) { m_textos = std::move(textos); }
    // Whether a server's refusal holds the next read until its dialog is closed (the default) or not.
    void setEsperarRecusa(bool esperar) { m_esperarRecusa = esperar; }
    void setAviso(Aviso aviso) { m_aviso = aviso; }
    // Whether an accepted read shows the success toast (the default) or nothing.
    void setAvisarSucesso(bool avisar) { m_avisarSucesso = avisar; }
    // How long the toasts of a read stay.
    void setDuracaoToasts(int duracaoMs) { m_duracaoToastsMs = duracaoMs; }
    // Whether a read is checked and its send built as it comes (the default) or when its turn in the queue
    // comes, so that it sees what the steps before it (reads and naVez's) left: the guard is taken then too.
    void setPrepararNaVez(bool naVez) { m_prepararNaVez = naVez; }
    // The reads belong to a choice the screen keeps itself (a member of the model that owns the core), not to
    // novaEscolha's.
    void setEscolha(const GeracaoEscolha *escolha) { m_escolhaAtual = escolha ? escolha : &m_escolha; }
    // A read whose choice was left while it was sent is dropped once its answer came: this tells the clerk,
    // and no step of acceptance or refusal follows. Unset, the answer is handled and its steps ask the guard.
    void setAoMudarEscolha(std::function<void(const Leitura &)> aoMudar) { m_aoMudarEscolha = std::move(aoMudar); }

    // Every value of the unit field's text, for the read-time meter.
    void registrarTexto(const QString &texto) { m_medidor.registrarTexto(texto); }
    // One confirmed code; completes once it was refused or its send has run.
    [[nodiscard]] QCoro::Task<> ler(QString codigo);
    // A read that ends before it reaches the core: its time is used up all the same.
    void descartar(const QString &codigo) { (void)m_medidor.foiDigitada(codigo); }
    // Typed by hand or scanned, for a screen that reads its own way: the code's time is used up.
    [[nodiscard]] bool foiDigitada(const QString &codigo)
    {
        return m_medidor.foiDigitada(codigo, MedidorLeituraUnit::limitePadraoMs);
    }
    // A read is accepted (checked at its turn: waiting for it) and not yet ended.
    [[nodiscard]] bool ocupada() const { return m_emCurso > 0; }

    // At each new choice the reads belong to; answers asked under an older one can be told apart.
    void novaEscolha() { m_escolha.avancar(); }
    [[nodiscard]] GuardaResposta guarda() { return GuardaResposta(this, m_escolhaAtual); }

    // A step of the screen that takes its turn with the sends; completes once it ran.
    [[nodiscard]] QCoro::Task<> naVez(FilaSerial::Trabalho passo) { return m_fila->executar(std::move(passo)); }

private:
    // The checks and the send's hook: the send, or none when the read was refused or dropped.
    [[nodiscard]] std::optional<Envio> preparar(const Leitura &leitura);
    [[nodiscard]] QCoro::Task<> prepararEEnviar(QString codigo, bool digitada);
    [[nodiscard]] QCoro::Task<> enviar(Leitura leitura, Envio envio);
    // Runs a job of a read in the queue; false when the core went meanwhile.
    [[nodiscard]] QCoro::Task<bool> naFila(FilaSerial::Trabalho trabalho);
    void recusar(const QString &texto);
    [[nodiscard]] QCoro::Task<> mostrarRecusa(QString resposta);
    [[nodiscard]] Textos textos() const;

    UiPort *m_ui;
    Politica m_politica;
    FilaSerial *m_fila;
    MedidorLeituraUnit m_medidor;
    GeracaoEscolha m_escolha;
    const GeracaoEscolha *m_escolhaAtual = &m_escolha;
    int m_emCurso = 0;
    bool m_esperarRecusa = true;
    Aviso m_aviso = Aviso::Dialogo;
    bool m_avisarSucesso = true;
    bool m_prepararNaVez = false;
    int m_duracaoToastsMs = 3000;

    Verificacao m_verificar;
    Preparo m_preparar;
    Consulta m_consultar;
    std::function<bool(const QString &)> m_aceito;
    std::function<void(const Leitura &)> m_aposRecusa;
    std::function<void()> m_aoTerminar;
    std::function<void(const Leitura &)> m_aoMudarEscolha;
    std::function<Textos()> m_textos;
};

} // namespace dromik
