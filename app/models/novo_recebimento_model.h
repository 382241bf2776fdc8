#pragma once

#include "Interfaces/agendamento.h"
#include "Interfaces/dromik_recebimento.h"
#include "Interfaces/lote.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/unit.h"
#include "components/dropdown_de.h"
#include "components/unit_input_controller.h"
#include "models/leitura_units.h"
#include "models/modelo_units_lidas.h"
#include "models/units_nf_model.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Vehicle unit receiving: the clerk picks the trip type, the vehicle (an invoice in operation, by plate), the
// storage lot and, for rail, the wagon position, then reads the vehicle's units one by one into the lot. For
// the scheduled trip type the form also shows the vehicle's schedule and records the pre-discharge and the
// start and end of discharge; those three buttons share one busy flag. Reads take the shared reading road
// (LeituraUnits), as in lot receiving.
class NovoRecebimentoModel : public dromik::ModeloUnitsLidas
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *tipoViagemDropdown READ tipoViagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *veiculoDropdownKey READ veiculoDropdownKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *posicaoDropdownKey READ posicaoDropdownKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *loteDropdownKey READ loteDropdownKey CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(int tipoViagem READ tipoViagem NOTIFY changed)
    Q_PROPERTY(QString nfeController READ nfeController NOTIFY changed)
    Q_PROPERTY(QString gateInController READ gateInController NOTIFY changed)
    Q_PROPERTY(QString produtoController READ produtoController NOTIFY changed)
    Q_PROPERTY(QString saldoController READ saldoController NOTIFY changed)
    Q_PROPERTY(QString recebidaController READ recebidaController NOTIFY changed)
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
    Q_PROPERTY(bool unitHabilitada READ unitHabilitada NOTIFY changed)
    // The three discharge buttons are green while these hold; grey ones stay tappable.
    Q_PROPERTY(bool preDescargaPronta READ preDescargaPronta NOTIFY changed)
    Q_PROPERTY(bool inicioDescargaPronta READ inicioDescargaPronta NOTIFY changed)
    Q_PROPERTY(bool fimDescargaPronta READ fimDescargaPronta NOTIFY changed)

public:
    // The positions of a wagon in its train.
    static constexpr int ultimaPosicao = 64;

    explicit NovoRecebimentoModel(QObject *parent = nullptr);
    // The services' clock times the reads.
    explicit NovoRecebimentoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *tipoViagemDropdown() const { return m_tiposViagem.controlador(); }
    [[nodiscard]] DropdownBusca *veiculoDropdownKey() const { return m_veiculos.controlador(); }
    [[nodiscard]] DropdownBusca *posicaoDropdownKey() const { return m_posicoes.controlador(); }
    [[nodiscard]] DropdownBusca *loteDropdownKey() const { return m_lotes.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_unit; }
    [[nodiscard]] int tipoViagem() const { return int(m_selectedTipoViagem.id); }
    [[nodiscard]] QString nfeController() const { return m_nfe; }
    [[nodiscard]] QString gateInController() const { return m_gateIn; }
    [[nodiscard]] QString produtoController() const { return m_produto; }
    [[nodiscard]] QString saldoController() const { return m_saldoTexto; }
    [[nodiscard]] QString recebidaController() const { return m_recebidaTexto; }
    [[nodiscard]] QString preDescargaController() const { return m_preDescarga; }
    [[nodiscard]] QString leituraController() const { return m_leitura; }
    [[nodiscard]] QString agendamentoController() const { return m_agendamentoTexto; }
    [[nodiscard]] QString inicioDescargaController() const { return m_inicioDescarga; }
    [[nodiscard]] QString fimDescargaController() const { return m_fimDescarga; }
    [[nodiscard]] bool leituraIniciada() const { return m_leituraIniciada; }
    [[nodiscard]] bool processando() const { return m_botoes->ocupada(); }
    [[nodiscard]] bool veiculoHabilitado() const { return m_selectedTipoViagem.id != 0; }
    [[nodiscard]] bool posicaoVisivel() const { return m_selectedTipoViagem.id == 1; }
    [[nodiscard]] bool posicaoHabilitada() const { return m_nfSelecionada.id != 0; }
    [[nodiscard]] bool descargaVisivel() const { return m_selectedTipoViagem.id == 2; }
    [[nodiscard]] bool unitHabilitada() const;
    [[nodiscard]] bool preDescargaPronta() const;
    [[nodiscard]] bool inicioDescargaPronta() const;
    [[nodiscard]] bool fimDescargaPronta() const;

    [[nodiscard]] const ModalModel &selectedTipoViagem() const { return m_selectedTipoViagem; }
    [[nodiscard]] const Nfxml &nfSelecionada() const { return m_nfSelecionada; }
    [[nodiscard]] const Agendamento &agendamento() const { return m_agendamento; }
    [[nodiscard]] const Lote &lote() const { return m_lote; }
    [[nodiscard]] qint64 posicao() const { return m_posicao; }
    [[nodiscard]] qint64 saldo() const { return m_saldo; }
    [[nodiscard]] const QStringList &unitsLidas() const { return m_unitsLidas; }
    [[nodiscard]] const QList<UnitsNF> &unitsDaNota() const { return m_unitsNFModel->units(); }

    void setSelectedTipoViagem(const ModalModel &modal);
    void resetDados();
    // The vehicle list's change handler: the clerk's choice and the model's own.
    void escolherVeiculo(const Nfxml &nf);
    void setNF(const Nfxml &nf);
    [[nodiscard]] QCoro::Task<> CarregarUnitsNF() override;
    void setLote(const Lote &lote);
    void setSaldo(qint64 saldo);
    void setRecebida(qint64 recebida);
    void setPosicao(qint64 posicao);
    void setLeituraIniciada();

    // One read of a confirmed code; completes once it was refused here or its send has run.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);
    // At every change of the unit field: its text in capitals and the focus back on it.
    void setUnit();
    // Every value of the unit field's text, for the read-time meter.
    void onTextChanged(const QString &texto);

    // The "CONFIRMAR" buttons of the pre-discharge, the start and the end of discharge. Each completes once
    // its work ended; a tap while one of the three works does nothing.
    Q_INVOKABLE void confirmarPreDescarga();
    Q_INVOKABLE void confirmarInicioDescarga();
    Q_INVOKABLE void confirmarFimDescarga();
    [[nodiscard]] QCoro::Task<> preDescarga();
    [[nodiscard]] QCoro::Task<> inicioDescarga();
    [[nodiscard]] QCoro::Task<> fimDescarga();

    [[nodiscard]] static EntradaDropdown entradaTipoViagem(const ModalModel &modal);
    [[nodiscard]] static EntradaDropdown entradaVeiculo(const Nfxml &nf);
    [[nodiscard]] static EntradaDropdown entradaPosicao(qint64 posicao);

Q_SIGNALS:
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

protected:
    [[nodiscard]] Api *apiDosUnits() const override;
    [[nodiscard]] UiPort *uiDosUnits() const override;
    [[nodiscard]] QString usuarioDosUnits() const override;
    void unitLimpa(const QString &codigo) override;
    [[nodiscard]] std::function<QCoro::Task<>()> recargaAposLimpeza() override;

private:
    [[nodiscard]] QCoro::Task<QList<ModalModel>> carregarTiposViagem();
    [[nodiscard]] QCoro::Task<QList<Nfxml>> carregarVeiculos(QString placa);
    [[nodiscard]] QCoro::Task<QList<Lote>> carregarLotes();
    [[nodiscard]] QCoro::Task<> changeVeiculo(Nfxml nf);
    void resetDadosVeiculoFerro();
    [[nodiscard]] std::optional<QString> verificar(const LeituraUnits::Leitura &leitura) const;
    [[nodiscard]] LeituraUnits::Envio prepararEnvio(const LeituraUnits::Leitura &leitura);
    [[nodiscard]] QCoro::Task<> registrarColeta(DromikRecebimento registro, GuardaResposta guardaNf,
                                                GuardaResposta guardaLote);
    [[nodiscard]] static LeituraUnits::Textos textosLeitura();
    [[nodiscard]] QCoro::Task<> recarregarAposLimpeza(GuardaResposta guardaNf, GuardaResposta guardaLote);
    // Runs a discharge button's work under the shared busy flag.
    void executarBotao(const char *nome, QCoro::Task<> (NovoRecebimentoModel::*trabalho)());
    void falhaDoBotao(const QString &resposta);
    void aplicarNF(const Nfxml &lida);
    void mostrarUnitsNF(QList<UnitsNF> units);
    [[nodiscard]] QString usuario() const;

    QPointer<Api> m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    DropdownDe<ModalModel> m_tiposViagem;
    DropdownDe<Nfxml> m_veiculos;
    DropdownDe<qint64> m_posicoes;
    DropdownDe<Lote> m_lotes;
    UnitInputController *m_unit;
    LeituraUnits *m_leituraUnits; // its choice is the vehicle
    AcaoOcupada *m_botoes; // the busy flag of the three discharge buttons

    ModalModel m_selectedTipoViagem;
    Nfxml m_nfSelecionada; // the empty invoice while none is chosen: 0 and "" throughout
    Agendamento m_agendamento;
    Lote m_lote = Lote::empty;
    qint64 m_posicao = 0;
    qint64 m_saldo = 0;
    QStringList m_unitsLidas;
    bool m_leituraIniciada = false;

    QString m_nfe;
    QString m_gateIn;
    QString m_produto;
    QString m_saldoTexto;
    QString m_recebidaTexto;
    QString m_preDescarga;
    QString m_leitura;
    QString m_agendamentoTexto;
    QString m_inicioDescarga;
    QString m_fimDescarga;

    GeracaoEscolha m_escolhaLote;
};

} // namespace dromik
