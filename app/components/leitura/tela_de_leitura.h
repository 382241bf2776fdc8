#pragma once

#include "components/leitura/variante_de_leitura.h"
#include "utils/fila_serial.h"
#include "utils/guarda_resposta.h"
#include "utils/medidor_leitura_unit.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace dromik {

class AcaoOcupada;
class UiPort;
class UnitInputController;
struct Servicos;

// The reading screen: what every screen that reads units into an operation (receiving, reversal, movement,
// loading...) does with its unit field, as one piece its model makes a child of and hands its variant
// (VarianteDeLeitura) to. It owns the field (each edit in capitals with the focus asked back, every text to
// the read-time meter, each confirmed code read), the one flag of a read under way, up from a code's
// confirmation until its reply has been handled (a read that comes while it is up is refused: the field
// itself queues the codes it confirms, so only a read from elsewhere meets it), and the one queue that runs
// the sends and the screen's own steps one at a time in order. The road of a read: the meter first, the
// checks, the send built at acceptance, a server's refusal in a dialog that holds the next read until it is
// closed (or a toast, as the policy says), an acceptance in a green toast. Each read carries a guard of the
// choice it was read under; the model advances the choice (the invoice, the sequence...) at each new one.
class TelaDeLeitura : public QObject
{
    Q_OBJECT

public:
    using Leitura = VarianteDeLeitura::Leitura;
    using Envio = VarianteDeLeitura::Envio;
    using Textos = VarianteDeLeitura::Textos;
    using Texto = std::function<QString()>;

    // One row of the checks: `recusa` tells the read is refused, `texto` (in the current language) why.
    struct Verificacao {
        std::function<bool(const Leitura &)> recusa;
        Texto texto;
    };

    // The common rows.
    // The code is not one of the units of the current choice (the invoice, the vehicle...).
    [[nodiscard]] static Verificacao naoPertence(std::function<bool(const QString &codigo)> pertence, Texto texto);
    // The code was read already.
    [[nodiscard]] static Verificacao jaLida(std::function<bool(const QString &codigo)> lida, Texto texto);
    // No balance left, or no room where the unit would go.
    [[nodiscard]] static Verificacao semSaldo(std::function<bool()> esgotado, Texto texto);
    // The text of the first row that refuses the read; none when every row lets it pass.
    [[nodiscard]] static std::optional<QString> primeiraRecusa(const QList<Verificacao> &tabela,
                                                               const Leitura &leitura);

    // The field follows the user's right to the ten-character mask. The variant outlives the screen (it is
    // its parent, or a member of it).
    TelaDeLeitura(const Servicos &servicos, VarianteDeLeitura &variante, QObject *parent);
    // The field with the mask given.
    TelaDeLeitura(const Servicos &servicos, bool mascara, VarianteDeLeitura &variante, QObject *parent);

    [[nodiscard]] UnitInputController *unit() const { return m_unit; }
    [[nodiscard]] bool lendo() const;

    // One confirmed code, read with the flag up through the variant's lerCodigo; completes once its reply has
    // been handled, or at once when refused because another read is under way.
    [[nodiscard]] QCoro::Task<> ler(QString codigo);
    // The road of one code (meter, checks, queue, send, outcome), without the flag; completes once the read
    // was refused or its send has run.
    [[nodiscard]] QCoro::Task<> lerPelaEstrada(QString codigo);
    // A read that ends before it reaches the road: its time is used up all the same.
    void descartar(const QString &codigo) { (void)m_medidor.foiDigitada(codigo); }
    // The variant's load (cargaDaLeitura) for a read about to be checked: true when it holds, loaded again first
    // when it failed or still runs; false, the read refused aloud, when it fails again or a new choice took the
    // load over (nothing said once the screen went meanwhile). The road asks it first; a variant that checks something
    // against the load before the road asks it itself.
    [[nodiscard]] QCoro::Task<bool> cargaPronta();

    // At each new choice the reads belong to; answers asked under an older one can be told apart.
    void novaEscolha() { m_escolha.avancar(); }
    [[nodiscard]] GuardaResposta guarda();

    // A step of the screen that takes its turn with the sends; completes once it ran.
    [[nodiscard]] QCoro::Task<> naVez(FilaSerial::Trabalho passo) { return m_fila->executar(std::move(passo)); }

Q_SIGNALS:
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();
    void lendoChanged();

private:
    TelaDeLeitura(const Servicos &servicos, UnitInputController *unit, VarianteDeLeitura &variante, QObject *parent);
    void editado();
    // The checks and the send: the send, or none when the read was refused or dropped.
    [[nodiscard]] std::optional<Envio> preparar(const Leitura &leitura);
    [[nodiscard]] QCoro::Task<> prepararEEnviar(QString codigo, bool digitada);
    [[nodiscard]] QCoro::Task<> enviar(Leitura leitura, Envio envio);
    void recusar(const QString &texto);
    [[nodiscard]] QCoro::Task<> mostrarRecusa(QString resposta);

    VarianteDeLeitura &m_variante;
    UiPort *m_ui;
    UnitInputController *m_unit;
    AcaoOcupada *m_lendo;
    FilaSerial *m_fila;
    MedidorLeituraUnit m_medidor;
    GeracaoEscolha m_escolha;
};

} // namespace dromik
