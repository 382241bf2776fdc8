#pragma once

#include "Interfaces/embarque_sub_bloco.h"
#include "due_da_sequencia.h"
#include "embarque_sequencia_base.h"
#include "escolha_dos_pares.h"
#include "listas_par_sub_vao.h"
#include "pares_sub_vao.h"
#include "textos_sub_vao_qml.h"

namespace dromik {

// What the loading screens by sub-bay share (by a chosen sequence, and by a gang's task): the mode (by bay,
// by units, or the cards), the bay/sub-bay pairs with their levels and, with the occupancy-aware right, the
// occupancy that presets and limits the mode; reads validated against the sub-bay rules, the server's units
// of the sequence merged into the counted codes, the export declaration question and the readings dialog.
class EmbarqueSubVaoBase : public dromik::EmbarqueSequenciaBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the loading models by sub-bay")
    Q_PROPERTY(bool multiSubVao READ multiSubVao CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool isInvalid READ isInvalid NOTIFY changed)
    Q_PROPERTY(int embarqueModo READ embarqueModo NOTIFY changed)
    Q_PROPERTY(dromik::embarque::ParesSubVao *pares READ pares CONSTANT)
    // The bay and sub-bay of each pair, with their lists.
    Q_PROPERTY(dromik::embarque::EscolhaDosPares *escolhaDosPares READ escolhaDosPares CONSTANT)
    Q_PROPERTY(dromik::embarque::ParSubVao *primeiroPar READ primeiroPar NOTIFY changed)
    Q_PROPERTY(dromik::embarque::TextosSubVao::Situacao situacaoSubVao READ situacaoSubVaoQml NOTIFY changed)
    Q_PROPERTY(QString nomeSubVao READ nomeSubVao NOTIFY changed)
    Q_PROPERTY(QString remessaOcupante READ remessaOcupante NOTIFY changed)
    // The mode cards: enabled where the sub-bay allows their mode; the one the sub-bay's shipment chose, or -1.
    Q_PROPERTY(bool vaoPermitido READ vaoPermitido NOTIFY changed)
    Q_PROPERTY(bool unitsPermitido READ unitsPermitido NOTIFY changed)
    Q_PROPERTY(int modoAutomatico READ modoAutomatico NOTIFY changed)
    Q_PROPERTY(bool mostrarCartaoVao READ mostrarCartaoVao CONSTANT)
    Q_PROPERTY(QStringList unitsLidas READ unitsLidas NOTIFY changed)
    Q_PROPERTY(bool mostrarRemover READ mostrarRemover NOTIFY changed)
    Q_PROPERTY(QString rotuloDescricao READ rotuloDescricao NOTIFY changed)

public:
    enum EMBARQUEMODO { SUBVAO, COLETA, ESCOLHA };
    Q_ENUM(EMBARQUEMODO)

    // The texts of a read the checks refuse before the server is asked.
    struct TextosDaLeitura {
        TelaDeLeitura::Texto semSequencia;
        TelaDeLeitura::Texto quantidadeAtingida;
        TelaDeLeitura::Texto unitRepetida;
    };

    EmbarqueSubVaoBase(const Servicos &servicos, EstadoEmbarque *estado, TextosDaLeitura textos, QObject *parent);

    [[nodiscard]] bool multiSubVao() const { return m_multiSubVao; }
    // A lookup or a loading is under way.
    [[nodiscard]] bool loading() const { return carregandoDados() || m_embarque->ocupada(); }
    [[nodiscard]] AcaoOcupada *envio() const override { return m_embarque; }
    // The loading may not be confirmed.
    [[nodiscard]] virtual bool isInvalid() const = 0;
    [[nodiscard]] int embarqueModo() const { return m_modo; }
    [[nodiscard]] embarque::ParesSubVao *pares() const { return m_pares; }
    [[nodiscard]] embarque::EscolhaDosPares *escolhaDosPares() const { return m_escolhaDosPares; }
    [[nodiscard]] embarque::ParSubVao *primeiroPar() const { return m_pares->primeiro(); }
    [[nodiscard]] std::optional<embarque::SituacaoSubVao> situacaoSubVao() const;
    [[nodiscard]] embarque::TextosSubVao::Situacao situacaoSubVaoQml() const;
    [[nodiscard]] QString nomeSubVao() const { return m_pares->primeiro()->nomeSubVao(); }
    [[nodiscard]] QString remessaOcupante() const { return m_pares->primeiro()->remessaOcupante(); }
    [[nodiscard]] bool mostrarCartaoVao() const { return m_cartaoVao; }
    [[nodiscard]] const QStringList &unitsLidas() const { return units(); }
    [[nodiscard]] bool mostrarRemover() const;
    [[nodiscard]] QString rotuloDescricao() const;

    // The mode and the pairs.
    Q_INVOKABLE void setEmbarqueModo(int modo);
    [[nodiscard]] Q_INVOKABLE bool modoPermitido(int modo) const;
    [[nodiscard]] bool vaoPermitido() const { return modoPermitido(SUBVAO); }
    [[nodiscard]] bool unitsPermitido() const { return modoPermitido(COLETA); }
    // With the occupancy right, the mode a sub-bay fed by a shipment allows alone; -1 otherwise.
    [[nodiscard]] int modoAutomatico() const;

    // The server's units of the sequence merged into the counted codes.
    [[nodiscard]] QCoro::Task<> atualizarUnitsLidas();

    // The confirm button: blocked -> why, in a dialog; free -> asked, and loaded on "Sim"; busy -> nothing.
    Q_INVOKABLE void confirmar();
    // The plate and export declaration checks, then the loading in the current mode; one at a time.
    [[nodiscard]] QCoro::Task<> Embarcar();
    // The request of a loading of `codigos`, the codes read here that the server does not hold yet.
    [[nodiscard]] virtual request::EmbarqueSubBloco montarPedidoEmbarque(const QStringList &codigos) const = 0;

    // The readings dialog: a long press copies the code and marks or unmarks it.
    Q_INVOKABLE void pressionarUnit(const QString &codigo);
    Q_INVOKABLE void limparCache();

protected:
    // No sequence, or the mode lacks what it needs: the bay (and sub-bay), an allowed mode, every unit read.
    [[nodiscard]] bool sequenciaOuModoInvalido() const;
    // The request with the first pair, the sequence, the user and `codigos`.
    [[nodiscard]] request::EmbarqueSubBloco pedidoDoPrimeiroPar(const QStringList &codigos) const;
    // Why the loading may not be confirmed, for the clerk.
    [[nodiscard]] virtual QString motivoInvalido() const = 0;
    // The clerk's "Sim" to loading.
    [[nodiscard]] virtual QCoro::Task<bool> perguntarEmbarque() = 0;
    // With the plate right: the plate, then the export declaration; false stops the loading.
    [[nodiscard]] virtual QCoro::Task<bool> placaEDueConferidas(ItemEmbarque item) = 0;
    // The loading of `item` by bay or by units, and what its reply shows.
    [[nodiscard]] virtual QCoro::Task<> EmbarcarSubbloco(request::EmbarqueSubBloco pedido, ItemEmbarque item) = 0;
    [[nodiscard]] virtual QCoro::Task<> EmbarcarColetaUnits(request::EmbarqueSubBloco pedido, ItemEmbarque item) = 0;

    void preSelecionarModo();
    void ligarPar(embarque::ParSubVao *par);
    // The export declaration of the sequence, while this screen lives.
    using TextosDue = embarque::TextosDue;
    [[nodiscard]] QCoro::Task<bool> dueConferida(ItemEmbarque item, TextosDue textos)
    {
        return embarque::dueConferida(m_api, m_ui, this, item.iditem, std::move(textos));
    }

    [[nodiscard]] Envio validacao(const QString &codigo, bool digitada, const ItemEmbarque &item) override;
    // A full sequence waits for the clerk's confirm button.
    [[nodiscard]] bool confirmaAoCompletar() const override { return false; }
    [[nodiscard]] QCoro::Task<> confirmarNaLeitura(GuardaResposta) override { co_return; }
    [[nodiscard]] qsizetype lidasNoDialogo() const override { return units().size(); }
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas() override;
    [[nodiscard]] QCoro::Task<> doConfirmarLidas() override { co_return; }
    [[nodiscard]] QCoro::Task<QString> pedirRemocao() override;
    // The reads: its own checks, and the sequence's readings again after each one.
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    void aoTerminarLeitura() override;

    bool m_multiSubVao = false;
    bool m_exigePlaca = false;
    bool m_cartaoVao = true;
    int m_modo = ESCOLHA;
    embarque::ParesSubVao *m_pares;
    embarque::EscolhaDosPares *m_escolhaDosPares;
    AcaoOcupada *m_embarque; // one loading at a time, from the first question to the reply

private:
    QList<TelaDeLeitura::Verificacao> m_verificacoes;

    [[nodiscard]] QCoro::Task<> perguntarEEmbarcar();
    [[nodiscard]] QCoro::Task<> doEmbarcar();
    [[nodiscard]] QCoro::Task<> doAtualizarUnitsLidas(qint64 idItem, GuardaResposta guarda);
};

} // namespace dromik
