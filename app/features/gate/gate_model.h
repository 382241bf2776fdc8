#pragma once

#include "Interfaces/agendamento.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/unit.h"
#include "Interfaces/viagem.h"
#include "components/dropdown_de.h"
#include "utils/agora_local.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The gate clerk's screen: a trip, one of its invoices as the vehicle, what is known of that vehicle, and its
// gate-in and gate-out. A scheduled road vehicle passes on the scheduling service (a gate record of its
// schedule); a rail wagon, or a road vehicle without a schedule on its way out, on the invoice itself.
class GateModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *veiculoDropdown READ veiculoDropdown CONSTANT)
    Q_PROPERTY(bool viagemHabilitada READ viagemHabilitada NOTIFY changed)
    Q_PROPERTY(bool veiculoHabilitado READ veiculoHabilitado NOTIFY changed)
    Q_PROPERTY(bool ferroviaria READ ferroviaria NOTIFY changed)
    Q_PROPERTY(QString motorista READ motorista NOTIFY changed)
    Q_PROPERTY(QString placas READ placas NOTIFY changed)
    Q_PROPERTY(QString inicioOperacao READ inicioOperacao NOTIFY changed)
    Q_PROPERTY(QString fimOperacao READ fimOperacao NOTIFY changed)
    Q_PROPERTY(QString entrada READ entrada NOTIFY changed)
    Q_PROPERTY(QString saida READ saida NOTIFY changed)
    Q_PROPERTY(bool gateInPronto READ gateInPronto NOTIFY changed)
    Q_PROPERTY(bool gateOutPronto READ gateOutPronto NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)

public:
    // The local time now, to the microsecond.
    using Relogio = std::function<IsoDateTime()>;

    // How much of an invoice is received: its vehicle list ranks and colours by it.
    enum class Recebimento { todo = 1, parte, nada };

    // An operation time not yet known stays as it was.
    struct TemposOperacao {
        std::optional<QString> inicio;
        std::optional<QString> fim;
    };

    explicit GateModel(QObject *parent = nullptr);
    explicit GateModel(const Servicos &servicos, QObject *parent = nullptr);

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *veiculoDropdown() const { return m_veiculos.controlador(); }
    [[nodiscard]] bool viagemHabilitada() const { return !processando(); }
    [[nodiscard]] bool veiculoHabilitado() const { return m_viagem.id != 0 && !processando(); }
    [[nodiscard]] bool ferroviaria() const { return m_viagem.idmodal == 1; }
    [[nodiscard]] QString motorista() const { return m_motorista; }
    [[nodiscard]] QString placas() const { return m_placas; }
    [[nodiscard]] QString inicioOperacao() const { return m_inicioOperacao; }
    [[nodiscard]] QString fimOperacao() const { return m_fimOperacao; }
    [[nodiscard]] QString entrada() const { return m_entrada; }
    [[nodiscard]] QString saida() const { return m_saida; }
    [[nodiscard]] bool gateInPronto() const;
    [[nodiscard]] bool gateOutPronto() const;
    [[nodiscard]] bool processando() const;

    [[nodiscard]] const Viagem &viagem() const { return m_viagem; }
    [[nodiscard]] const Nfxml &nfxml() const { return m_nfxml; }
    [[nodiscard]] const Agendamento &agendamento() const { return m_agendamento; }
    [[nodiscard]] const EntradaSaida &entradaSaida() const { return m_entradaSaida; }
    [[nodiscard]] QString notaFiscal() const { return m_notaFiscal; }

    // The pickers' lists: open trips, highest id first; the trip's invoices not yet out, most received first.
    [[nodiscard]] QCoro::Task<QList<Viagem>> listaViagens();
    [[nodiscard]] QCoro::Task<QList<Nfxml>> listaVeiculos();
    [[nodiscard]] static QList<Viagem> ordenarViagens(QList<Viagem> viagens);
    [[nodiscard]] static QList<Nfxml> ordenarVeiculos(QList<Nfxml> nfs);
    [[nodiscard]] static Recebimento recebimento(const Nfxml &nf);
    [[nodiscard]] static QColor corBorda(const Nfxml &nf);
    [[nodiscard]] static EntradaDropdown entradaVeiculo(const Nfxml &nf);

    // The start and end of the cargo operation as the invoice's units tell them; throws on a date it cannot read.
    [[nodiscard]] static TemposOperacao temposOperacao(const Nfxml &nf, QList<UnitsNF> units);

    // A trip picked: everything starts afresh under it.
    void changeViagem(const Viagem &viagem);
    // A vehicle picked, its lookups under the blocking spinner; completes once shown (or refused).
    [[nodiscard]] QCoro::Task<> changeVeiculo(std::optional<Nfxml> nf);
    void resetDados();

    // The buttons: each tap is ignored while either operation waits for its answer.
    Q_INVOKABLE void gateIn();
    Q_INVOKABLE void gateOut();
    // The same, completing once the answer was shown and the busy flag cleared.
    [[nodiscard]] QCoro::Task<> executarGateIn();
    [[nodiscard]] QCoro::Task<> executarGateOut();

Q_SIGNALS:
    void changed();

private:
    // What a vehicle's lookups found, put in place at once when all of them answered.
    struct DadosVeiculo {
        Nfxml nf;
        Agendamento agendamento;
        EntradaSaida entradaSaida;
        QString motorista;
        QString placas;
        QString inicioOperacao;
        QString fimOperacao;
        QString entrada;
        QString saida;
    };

    [[nodiscard]] QCoro::Task<> carregarVeiculo(Nfxml nf);
    void aplicar(DadosVeiculo dados);
    void limparVeiculo();
    void falhaDeCarga();
    [[nodiscard]] QCoro::Task<> doGateIn();
    [[nodiscard]] QCoro::Task<> doGateOut();
    // "OK" puts the time in `hora`; any other answer is told, after the service that refused it when named.
    void registrar(const QString &resposta, QString &hora, const QString &servico);
    [[nodiscard]] QString horaAgora() const;
    [[nodiscard]] QString usuario() const;

    QPointer<Api> m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_acao;
    DropdownDe<Viagem> m_viagens;
    DropdownDe<Nfxml> m_veiculos;
    GeracaoEscolha m_escolha; // each trip and vehicle choice
    Relogio m_relogio = &agoraLocal;

    Viagem m_viagem;
    Nfxml m_nfxml;
    Agendamento m_agendamento;
    EntradaSaida m_entradaSaida;
    QString m_notaFiscal;
    QString m_motorista;
    QString m_placas;
    QString m_inicioOperacao;
    QString m_fimOperacao;
    QString m_entrada;
    QString m_saida;
};

} // namespace dromik
