#pragma once

#include "Interfaces/agendamento.h"
#include "Interfaces/lote.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/unit.h"
#include "components/controles/dropdown_de.h"
#include "descarga_do_veiculo.h"
#include "modelo_units_lidas.h"
#include "units_nf_model.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

struct Servicos;

// The header shared by the two vehicle receiving forms (unit by unit, and the whole invoice at once): the
// trip type, the vehicle (an invoice in operation, by plate) with its invoice's figures, the wagon position
// (rail) or the schedule and the three discharge buttons (scheduled trips), the storage lot, and the
// read-units dialog of the invoice. The forms add how the units reach the lot.
class RecebimentoVeiculoBase : public dromik::ModeloUnitsLidas
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the vehicle receiving models")
    Q_PROPERTY(dromik::DropdownBusca *tipoViagemDropdown READ tipoViagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *veiculoDropdownKey READ veiculoDropdownKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *posicaoDropdownKey READ posicaoDropdownKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *loteDropdownKey READ loteDropdownKey CONSTANT)
    Q_PROPERTY(int tipoViagem READ tipoViagem NOTIFY changed)
    Q_PROPERTY(QString nfeController READ nfeController NOTIFY changed)
    Q_PROPERTY(QString gateInController READ gateInController NOTIFY changed)
    Q_PROPERTY(QString produtoController READ produtoController NOTIFY changed)
    Q_PROPERTY(QString preDescargaController READ preDescargaController NOTIFY changed)
    Q_PROPERTY(QString leituraController READ leituraController NOTIFY changed)
    Q_PROPERTY(QString agendamentoController READ agendamentoController NOTIFY changed)
    Q_PROPERTY(QString inicioDescargaController READ inicioDescargaController NOTIFY changed)
    Q_PROPERTY(QString fimDescargaController READ fimDescargaController NOTIFY changed)
    Q_PROPERTY(bool leituraIniciada READ leituraIniciada NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // What the form enables and shows, by trip type and vehicle.
    Q_PROPERTY(bool veiculoHabilitado READ veiculoHabilitado NOTIFY changed)
    Q_PROPERTY(bool posicaoVisivel READ posicaoVisivel NOTIFY changed)
    Q_PROPERTY(bool posicaoHabilitada READ posicaoHabilitada NOTIFY changed)
    Q_PROPERTY(bool descargaVisivel READ descargaVisivel NOTIFY changed)
    // The three discharge buttons are green while these hold; grey ones stay tappable.
    Q_PROPERTY(bool preDescargaPronta READ preDescargaPronta NOTIFY changed)
    Q_PROPERTY(bool inicioDescargaPronta READ inicioDescargaPronta NOTIFY changed)
    Q_PROPERTY(bool fimDescargaPronta READ fimDescargaPronta NOTIFY changed)
    // While one of the form's writes is out, its fields are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    // The positions of a wagon in its train.
    static constexpr int ultimaPosicao = 64;

    RecebimentoVeiculoBase(const Servicos &servicos, QObject *parent);

    [[nodiscard]] DropdownBusca *tipoViagemDropdown() const { return m_tiposViagem.controlador(); }
    [[nodiscard]] DropdownBusca *veiculoDropdownKey() const { return m_veiculos.controlador(); }
    [[nodiscard]] DropdownBusca *posicaoDropdownKey() const { return m_posicoes.controlador(); }
    [[nodiscard]] DropdownBusca *loteDropdownKey() const { return m_lotes.controlador(); }
    [[nodiscard]] int tipoViagem() const { return int(m_selectedTipoViagem.id); }
    [[nodiscard]] QString nfeController() const { return m_nfe; }
    [[nodiscard]] QString gateInController() const { return m_gateIn; }
    [[nodiscard]] QString produtoController() const { return m_produto; }
    [[nodiscard]] QString preDescargaController() const { return m_descarga->preDescarga(); }
    [[nodiscard]] QString leituraController() const { return m_leitura; }
    [[nodiscard]] QString agendamentoController() const { return m_agendamentoTexto; }
    [[nodiscard]] QString inicioDescargaController() const { return m_descarga->inicio(); }
    [[nodiscard]] QString fimDescargaController() const { return m_descarga->fim(); }
    [[nodiscard]] bool leituraIniciada() const { return m_leituraIniciada; }
    [[nodiscard]] bool processando() const { return m_botoes->ocupada(); }
    [[nodiscard]] AcaoOcupada *envio() const { return m_botoes; }
    [[nodiscard]] bool veiculoHabilitado() const { return m_selectedTipoViagem.id != 0; }
    [[nodiscard]] bool posicaoVisivel() const { return m_selectedTipoViagem.id == 1; }
    [[nodiscard]] bool posicaoHabilitada() const { return m_nfSelecionada.id != 0; }
    [[nodiscard]] bool descargaVisivel() const { return m_selectedTipoViagem.id == 2; }
    [[nodiscard]] bool preDescargaPronta() const;
    [[nodiscard]] virtual bool inicioDescargaPronta() const;
    [[nodiscard]] bool fimDescargaPronta() const;

    [[nodiscard]] const ModalModel &selectedTipoViagem() const { return m_selectedTipoViagem; }
    [[nodiscard]] const Nfxml &nfSelecionada() const { return m_nfSelecionada; }
    [[nodiscard]] const Agendamento &agendamento() const { return m_agendamento; }
    [[nodiscard]] const Lote &lote() const { return m_lote; }
    [[nodiscard]] qint64 posicao() const { return m_posicao; }
    [[nodiscard]] const QList<UnitsNF> &unitsDaNota() const { return m_unitsNFModel->units(); }

    void setSelectedTipoViagem(const ModalModel &modal);
    void resetDados();
    // The vehicle list's change handler: the clerk's choice and the model's own.
    void escolherVeiculo(const Nfxml &nf);
    void setNF(const Nfxml &nf);
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerUnitsNF() override;
    void setLote(const Lote &lote);
    void setPosicao(qint64 posicao);

    // The "CONFIRMAR" buttons of the pre-discharge, the start and the end of discharge. Each completes once
    // its work ended; a tap while the form's busy flag is set does nothing.
    Q_INVOKABLE void confirmarPreDescarga();
    Q_INVOKABLE void confirmarInicioDescarga();
    Q_INVOKABLE void confirmarFimDescarga();

    // Its own: a wagon shows its position in the train.
    [[nodiscard]] static EntradaDropdown entradaVeiculo(const Nfxml &nf);

protected:
    // A new vehicle's invoice is chosen: what the form keeps for the former one no longer holds.
    virtual void aoEscolherNota() { }
    // The form's input takes the focus back (after a failed lookup, say).
    virtual void pedirFoco() { }
    [[nodiscard]] std::function<QCoro::Task<>()> recargaAposLimpeza() override;
    // Before the reply of a refused discharge button.
    [[nodiscard]] virtual QString prefixoErroBotao() const;

    void definirLeituraIniciada(bool iniciada);
    [[nodiscard]] GuardaResposta guardaDoVeiculo() { return GuardaResposta(this, &m_escolhaVeiculo); }
    [[nodiscard]] GuardaResposta guardaDoLote() { return GuardaResposta(this, &m_escolhaLote); }
    [[nodiscard]] static QString agoraFormatado();

    DropdownDe<ModalModel> m_tiposViagem;
    DropdownDe<Nfxml> m_veiculos;
    DropdownDe<qint64> m_posicoes;
    DropdownDe<Lote> m_lotes;
    AcaoOcupada *m_botoes; // the form's busy flag, shared by its buttons
    DescargaDoVeiculo *m_descarga; // the times of the three discharge buttons

    ModalModel m_selectedTipoViagem;
    Nfxml m_nfSelecionada; // the empty invoice while none is chosen: 0 and "" throughout
    Agendamento m_agendamento;
    Lote m_lote = Lote::empty;
    qint64 m_posicao = 0;
    bool m_leituraIniciada = false;

    QString m_nfe;
    QString m_gateIn;
    QString m_produto;
    QString m_leitura;
    QString m_agendamentoTexto;

private:
    [[nodiscard]] QCoro::Task<QList<ModalModel>> carregarTiposViagem();
    [[nodiscard]] QCoro::Task<QList<Nfxml>> carregarVeiculos(QString placa);
    [[nodiscard]] QCoro::Task<QList<Lote>> carregarLotes();
    [[nodiscard]] QCoro::Task<> changeVeiculo(Nfxml nf);
    void resetDadosVeiculoFerro();
    // A discharge button: under the form's busy flag, its moment recorded if its conditions still hold, and a
    // refusal shown.
    void confirmarMomento(const char *nome, DescargaDoVeiculo::Momento momento);
    [[nodiscard]] QCoro::Task<> registrarMomento(DescargaDoVeiculo::Momento momento);

    GeracaoEscolha m_escolhaVeiculo;
    GeracaoEscolha m_escolhaLote;
};

} // namespace dromik
