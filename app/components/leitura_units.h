#pragma once

#include "utils/guarda_resposta.h"
#include "utils/medidor_leitura_unit.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace dromik {

class FilaSerial;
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
// until it is closed, and an acceptance in a green toast. The model advances the core's choice (the
// invoice, the sequence...) at each new one: each read carries a guard of the choice it was read under.
class LeituraUnits : public QObject
{
    Q_OBJECT

public:
    // Queue the sends one behind the other, or refuse a read while another is under way.
    enum class Politica { Fila, UmaPorVez };

    struct Leitura {
        QString codigo;
        bool digitada = true; // by the meter: typed by hand, not scanned
        GuardaResposta guarda; // of the core's choice as the read came in
    };

    // An accepted read: `enviar` gives the server's answer text; `aposSucesso` (may be empty) follows an
    // acceptance: it records the read and re-reads what changed, dropping what belongs to a choice left.
    // An empty `enviar` drops the read without a word.
    struct Envio {
        std::function<QCoro::Task<QString>()> enviar;
        std::function<QCoro::Task<>()> aposSucesso;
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

    LeituraUnits(const Servicos &servicos, Politica politica, QObject *parent);

    void setVerificar(Verificacao verificar) { m_verificar = std::move(verificar); }
    void setPreparar(Preparo preparar) { m_preparar = std::move(preparar); }
    void setAceito(std::function<bool(const QString &resposta)> aceito) { m_aceito = std::move(aceito); }
    // After a server's refusal, once its dialog was closed.
    void setAposRecusa(std::function<void(const Leitura &)> aposRecusa) { m_aposRecusa = std::move(aposRecusa); }
    // At the end of every read, refused or sent, while the core lives.
    void setAoTerminar(std::function<void()> aoTerminar) { m_aoTerminar = std::move(aoTerminar); }
    void setTextos(std::function<Textos()> textos) { m_textos = std::move(textos); }
    // Whether a server's refusal holds the next read until its dialog is closed (the default) or not.
    void setEsperarRecusa(bool esperar) { m_esperarRecusa = esperar; }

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
    // A read is accepted and not yet ended.
    [[nodiscard]] bool ocupada() const { return m_emCurso > 0; }

    // At each new choice the reads belong to; answers asked under an older one can be told apart.
    void novaEscolha() { m_escolha.avancar(); }
    [[nodiscard]] GuardaResposta guarda() { return GuardaResposta(this, &m_escolha); }

private:
    [[nodiscard]] QCoro::Task<> enviar(Leitura leitura, Envio envio);
    void recusar(const QString &texto);
    [[nodiscard]] Textos textos() const;

    UiPort *m_ui;
    Politica m_politica;
    FilaSerial *m_fila;
    MedidorLeituraUnit m_medidor;
    GeracaoEscolha m_escolha;
    int m_emCurso = 0;
    bool m_esperarRecusa = true;

    Verificacao m_verificar;
    Preparo m_preparar;
    std::function<bool(const QString &)> m_aceito;
    std::function<void(const Leitura &)> m_aposRecusa;
    std::function<void()> m_aoTerminar;
    std::function<Textos()> m_textos;
};

} // namespace dromik
