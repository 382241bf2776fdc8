#pragma once

#include "Interfaces/item_embarque.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/variante_de_leitura.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace dromik {

class EmbarqueSequenciaBase;
class EstadoCarga;
struct Servicos;

// The unit reads of a sequence loading screen, as its reading screen's variant: each code checked and sent
// in its turn (a removal or a recount from the readings dialog before it counts), belonging to the sequence
// chosen as its turn came, counted once accepted; a read that fills the sequence offers its confirmation.
// Refusals go to toasts. A code that comes before a choice or an edit readied the screen, or while another
// read runs, is refused as a read the screen was not ready for. The screen says how a code is validated and
// what a refusal leaves.
class LeiturasDaSequencia : public QObject, public VarianteDeLeitura
{
    Q_OBJECT

public:
    // The screen's texts of a read, in the current language.
    struct Textos {
        TelaDeLeitura::Texto saldoAtingido; // the checks: the sequence's balance, then a code counted already
        TelaDeLeitura::Texto unitRepetida;
        TelaDeLeitura::Texto processandoAnterior; // a read the screen was not ready for
        TelaDeLeitura::Texto confirmarSequencia; // the question after a read that fills the sequence
        TelaDeLeitura::Texto desejaConfirmar;
    };

    LeiturasDaSequencia(const Servicos &servicos, bool mascara, EmbarqueSequenciaBase &modelo);

    void setTextos(Textos textos) { m_textos = std::move(textos); }
    [[nodiscard]] TelaDeLeitura *tela() const { return m_tela; }
    // The server's readings of the chosen sequence: the reads are checked against them (a read waits for them)
    // and what goes aboard is told from them.
    [[nodiscard]] EstadoCarga *carga() const { return m_carga; }
    [[nodiscard]] QCoro::Task<> carregarLidas(ItemEmbarque item, GuardaResposta guarda);
    [[nodiscard]] bool pronta() const { return m_pronta; }
    // Not notified: the screen notifies its whole change.
    void setPronta(bool pronta) { m_pronta = pronta; }

    // The checks of a read: the sequence's balance, then a code counted already.
    [[nodiscard]] std::optional<QString> verificacaoPadrao(const Leitura &leitura);

Q_SIGNALS:
    // The unit field takes the focus back.
    void focoNaUnit();

private:
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] const GeracaoEscolha *escolhaDaLeitura() const override;
    [[nodiscard]] EstadoCarga *cargaDaLeitura() const override;
    void leituraLargada(const Leitura &leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    void aoTerminarLeitura() override;
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override
    {
        return lerUnit(std::move(codigo));
    }
    void aoEditarUnit() override;
    void aoRecusarOcupada(const QString &codigo) override { recusarLeitura(codigo); }

    [[nodiscard]] QCoro::Task<ResultadoAcao> lerLidas(ItemEmbarque item, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> lerUnit(QString codigo);
    void recusarLeitura(const QString &codigo);
    [[nodiscard]] QCoro::Task<> lida(QString codigo, ItemEmbarque item, GuardaResposta escolha);
    [[nodiscard]] QCoro::Task<> recusada(QString resposta, ItemEmbarque item, GuardaResposta escolha);
    // A read that filled the sequence: the confirmation offers itself.
    [[nodiscard]] QCoro::Task<> oferecerConfirmacao(ItemEmbarque item, GuardaResposta escolha);

    EmbarqueSequenciaBase &m_modelo;
    TelaDeLeitura *m_tela; // the unit field, the flag of a read under way and the reading road
    EstadoCarga *m_carga;
    Textos m_textos;
    bool m_pronta = false; // ready for the next read
    bool m_prontaAposLeitura = true; // the read under way leaves the screen ready for the next
};

} // namespace dromik
