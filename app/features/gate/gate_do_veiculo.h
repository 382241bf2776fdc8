#pragma once

#include "Interfaces/agendamento.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/viagem.h"
#include "components/controles/dropdown_de.h"
#include "components/terminal/veiculo_recebido.h"
#include "utils/acao_ocupada.h"
#include "utils/agora_local.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// What the gate screens that pass one invoice's vehicle share: the vehicle picker and its list, the chosen
// invoice with its schedule and gate record, the gate times, the load under the blocking spinner and the
// two gate operations. A scheduled road vehicle passes on the scheduling service (a gate record of its
// schedule); a rail wagon, or a road vehicle without a schedule on its way out, on the invoice itself.
class GateDoVeiculo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the gate screens' models")
    Q_PROPERTY(dromik::DropdownBusca *veiculoDropdown READ veiculoDropdown CONSTANT)
    Q_PROPERTY(QString entrada READ entrada NOTIFY changed)
    Q_PROPERTY(QString saida READ saida NOTIFY changed)
    Q_PROPERTY(bool gateInPronto READ gateInPronto NOTIFY changed)
    Q_PROPERTY(bool gateOutPronto READ gateOutPronto NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While a passage is being registered, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    // The local time now, to the microsecond.
    using Relogio = std::function<IsoDateTime()>;

    using Recebimento = dromik::Recebimento;

    explicit GateDoVeiculo(const Servicos &servicos, QObject *parent = nullptr);

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }

    [[nodiscard]] DropdownBusca *veiculoDropdown() const { return m_veiculos.controlador(); }
    [[nodiscard]] QString entrada() const { return m_entrada; }
    [[nodiscard]] QString saida() const { return m_saida; }
    [[nodiscard]] virtual bool gateInPronto() const = 0;
    [[nodiscard]] virtual bool gateOutPronto() const = 0;
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    [[nodiscard]] const Viagem &viagem() const { return m_viagem; }
    [[nodiscard]] const Nfxml &nfxml() const { return m_nfxml; }
    [[nodiscard]] const Agendamento &agendamento() const { return m_agendamento; }
    [[nodiscard]] const EntradaSaida &entradaSaida() const { return m_entradaSaida; }
    [[nodiscard]] QString notaFiscal() const { return m_notaFiscal; }

    // The trip's invoices not yet out, most received first.
    [[nodiscard]] QCoro::Task<QList<Nfxml>> listaVeiculos();
    [[nodiscard]] static QList<Nfxml> ordenarVeiculos(QList<Nfxml> nfs);
    [[nodiscard]] static Recebimento recebimento(const Nfxml &nf) { return recebimentoDe(nf); }
    [[nodiscard]] static bool tudoRecebido(const Nfxml &nf) { return recebimento(nf) == Recebimento::todo; }
    [[nodiscard]] static QColor corBorda(const Nfxml &nf) { return corDoRecebimento(nf); }
    [[nodiscard]] static EntradaDropdown entradaVeiculo(const Nfxml &nf) { return dromik::entradaVeiculo(nf); }

    // A vehicle picked, its lookups under the blocking spinner; completes once shown (or refused).
    [[nodiscard]] QCoro::Task<> changeVeiculo(std::optional<Nfxml> nf);

    // The buttons: each tap is ignored while either operation waits for its answer.
    Q_INVOKABLE void gateIn();
    Q_INVOKABLE void gateOut();
    // The same, completing once the answer was shown and the busy flag cleared.
    [[nodiscard]] QCoro::Task<> executarGateIn();
    [[nodiscard]] QCoro::Task<> executarGateOut();

Q_SIGNALS:
    void changed();

protected:
    // The schedule found for a road vehicle and its gate record; the gate times from the invoice unless the
    // record has them. Throws when a lookup failed or a date is unreadable.
    struct Agenda {
        Agendamento agendamento;
        EntradaSaida entradaSaida;
        QString entrada;
        QString saida;
    };

    // Each screen's own load of a vehicle; it puts the vehicle in place only when all of it answered.
    [[nodiscard]] virtual QCoro::Task<> carregarVeiculo(Nfxml nf) = 0;
    // The schedule of a road vehicle (none for a rail wagon) and the gate times.
    [[nodiscard]] QCoro::Task<Agenda> buscarAgenda(Nfxml nf, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> buscarEntradaSaida(Agenda &agenda, GuardaResposta guarda);
    // Whether a tap on GATE OUT sends anything.
    [[nodiscard]] virtual bool podeSair() const = 0;
    // A scheduled road vehicle goes out by closing its gate record, so it needs one the server keyed (an id):
    // an empty record would be written over the schedule's passage.
    [[nodiscard]] bool temPassagemParaSair() const;
    // The screen's choices dropped after a load failed.
    virtual void descartarEscolhas() = 0;
    // Drops the vehicle with its schedule, gate record and times (not the picker); notifies.
    virtual void limparVeiculo();
    void limparNotaFiscal() { m_notaFiscal.clear(); }
    void setNfxml(Nfxml nf);
    void setAgenda(Agenda agenda);
    void setViagemAtual(Viagem viagem) { m_viagem = std::move(viagem); }
    [[nodiscard]] Api &api() const { return m_api; }
    [[nodiscard]] UiPort *ui() const { return m_ui; }
    [[nodiscard]] GeracaoEscolha &escolha() { return m_escolha; }
    [[nodiscard]] DropdownDe<Nfxml> &veiculos() { return m_veiculos; }

private:
    void falhaDeCarga();
    [[nodiscard]] QCoro::Task<> doGateIn();
    [[nodiscard]] QCoro::Task<> doGateOut();
    [[nodiscard]] bool saidaPelaAgenda() const;
    // After a road gate-in the server holds the new gate record: read it back for the gate-out.
    [[nodiscard]] QCoro::Task<> recarregarPassagem(GuardaResposta guarda);
    // "OK" puts the time in `hora`; any other answer is told, after the service that refused it when named.
    void registrar(const QString &resposta, QString &hora, const QString &servico);
    [[nodiscard]] QString horaAgora() const;
    [[nodiscard]] QString usuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_acao;
    DropdownDe<Nfxml> m_veiculos;
    GeracaoEscolha m_escolha; // each trip and vehicle choice
    Relogio m_relogio = &agoraLocal;

    Viagem m_viagem;
    Nfxml m_nfxml;
    Agendamento m_agendamento;
    EntradaSaida m_entradaSaida;
    QString m_notaFiscal;
    QString m_entrada;
    QString m_saida;
};

} // namespace dromik
