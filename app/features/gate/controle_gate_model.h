#pragma once

#include "Interfaces/agendamento.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/entrada_saida_georreferenciamento.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/unit.h"
#include "Interfaces/viagem.h"
#include "components/controles/dropdown_de.h"
#include "gates_controle_gate.h"
#include "utils/acao_ocupada.h"
#include "utils/agora_local.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"
#include "utils/resultado_acao.h"
#include "veiculo_controle_gate.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class EstadoCarga;
class Api;
class UiPort;
struct Servicos;

// Gate control by trip: the clerk picks a truck or train trip and sees all of it at once (every invoice, the
// driver of a road trip, when the cargo operation started and ended over all invoices, the gate times), then
// lets the vehicle in and out, through a geo-referenced gate when the user may choose one. A road trip passes
// as one gate event of its plate; a rail trip without a schedule, invoice by invoice.
class ControleGateModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *gateDropdown READ gateDropdown CONSTANT)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    Q_PROPERTY(bool ferroviaria READ ferroviaria NOTIFY changed)
    Q_PROPERTY(bool temNotas READ temNotas NOTIFY changed)
    Q_PROPERTY(bool gateVisivel READ gateVisivel NOTIFY changed)
    Q_PROPERTY(QString motorista READ motorista NOTIFY changed)
    Q_PROPERTY(QString notaFiscal READ notaFiscal NOTIFY changed)
    Q_PROPERTY(QString placaCavalo READ placaCavalo NOTIFY changed)
    Q_PROPERTY(QString placaCarreta1 READ placaCarreta1 NOTIFY changed)
    Q_PROPERTY(QString placaCarreta2 READ placaCarreta2 NOTIFY changed)
    Q_PROPERTY(QColor corPlacas READ corPlacas NOTIFY changed)
    Q_PROPERTY(QString inicioOperacao READ inicioOperacao NOTIFY changed)
    Q_PROPERTY(QString fimOperacao READ fimOperacao NOTIFY changed)
    Q_PROPERTY(QString entrada READ entrada NOTIFY changed)
    Q_PROPERTY(QString saida READ saida NOTIFY changed)
    Q_PROPERTY(bool gateInPronto READ gateInPronto NOTIFY changed)
    Q_PROPERTY(bool gateOutPronto READ gateOutPronto NOTIFY changed)
    // While a passage is being registered, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    using Gate = EntradaSaidaGeorreferenciamento;
    // The local time now, to the microsecond.
    using Relogio = std::function<IsoDateTime()>;

    static inline const QString recursoGate = QStringLiteral("func-georreferenciamento-controle-gate");

    explicit ControleGateModel(QObject *parent = nullptr);
    explicit ControleGateModel(const Servicos &servicos, QObject *parent = nullptr);
    ~ControleGateModel() override;

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *gateDropdown() const { return m_gates->dropdown(); }
    // The gate of the way in and out, and its rule.
    [[nodiscard]] GatesControleGate *gates() const { return m_gates; }
    [[nodiscard]] bool processando() const { return m_acao->ocupada(); }
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }
    [[nodiscard]] bool ferroviaria() const { return m_viagem.idmodal == 1; }
    [[nodiscard]] bool temNotas() const { return !m_nfs.isEmpty(); }
    [[nodiscard]] bool gateVisivel() const { return m_podeEscolherGate && !ferroviaria(); }
    [[nodiscard]] QString motorista() const { return m_motorista; }
    [[nodiscard]] QString notaFiscal() const { return m_notaFiscal; }
    [[nodiscard]] QString placaCavalo() const { return primeiraNota().placacavalo; }
    [[nodiscard]] QString placaCarreta1() const { return primeiraNota().placacarretA1; }
    [[nodiscard]] QString placaCarreta2() const { return primeiraNota().placacarretA2; }
    [[nodiscard]] QColor corPlacas() const;
    [[nodiscard]] QString inicioOperacao() const { return m_inicioOperacao; }
    [[nodiscard]] QString fimOperacao() const { return m_fimOperacao; }
    [[nodiscard]] QString entrada() const { return m_entrada; }
    [[nodiscard]] QString saida() const { return m_saida; }
    [[nodiscard]] bool gateInPronto() const { return m_entrada.isEmpty() && !m_nfs.isEmpty(); }
    [[nodiscard]] bool gateOutPronto() const;

    [[nodiscard]] const Viagem &viagem() const { return m_viagem; }
    [[nodiscard]] const Agendamento &agendamento() const { return m_agendamento; }
    [[nodiscard]] const EntradaSaida &entradaSaida() const { return m_entradaSaida; }
    [[nodiscard]] const QList<Nfxml> &nfs() const { return m_nfs; }
    [[nodiscard]] bool notasCompletas() const { return m_notasCompletas; }
    [[nodiscard]] bool unitsCompletas() const;
    [[nodiscard]] bool emModoGateOut() const { return !m_entrada.isEmpty() && m_saida.isEmpty(); }
    [[nodiscard]] const GeracaoEscolha &escolhaViagem() const { return m_escolha; }

    // The trip list: open trips, highest id first.
    [[nodiscard]] QCoro::Task<QList<Viagem>> listaViagens();

    // A trip chosen: everything of the former one goes, the new one loads under the blocking spinner;
    // completes once shown (or refused).
    [[nodiscard]] QCoro::Task<> changeViagem(Viagem viagem);
    void resetDados();

    // The buttons: a tap is ignored while either operation waits for its answers.
    Q_INVOKABLE void gateIn();
    Q_INVOKABLE void gateOut();
    // The same, completing once the answers were shown and the busy flag cleared.
    [[nodiscard]] QCoro::Task<> executarGateIn();
    [[nodiscard]] QCoro::Task<> executarGateOut();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] const Nfxml &primeiraNota() const;
    // The trip's invoices, then (with any) its vehicle; a trip without invoices ends there.
    [[nodiscard]] QCoro::Task<ResultadoAcao> carregarViagem(Viagem viagem);
    void aplicar(controle_gate::DadosVeiculo dados);
    void limparViagem();
    void falhaDeCarga();

    [[nodiscard]] QCoro::Task<> doGateIn();
    [[nodiscard]] QCoro::Task<> doGateOut();
    // The road way: one gate event of the schedule's plate at the chosen gate; true when it went through.
    [[nodiscard]] QCoro::Task<bool> eventoRodoviario(qint64 gateInOut, QString tituloFalha);
    // The invoice way: each invoice not yet through is sent; `hora` is set once every invoice is through.
    [[nodiscard]] QCoro::Task<> registrarPorNota(bool entrada);
    [[nodiscard]] QString horaAgora() const;

    Api &m_api;
    UiPort *m_ui;
    AcaoOcupada *m_acao;
    EstadoCarga *m_cargaViagem; // the trip chosen last: the blocking spinner is open while it loads
    DropdownDe<Viagem> m_viagens;
    GatesControleGate *m_gates;
    GeracaoEscolha m_escolha; // each trip choice
    Relogio m_relogio = &agoraLocal;
    bool m_podeEscolherGate = false;

    Viagem m_viagem;
    Agendamento m_agendamento;
    EntradaSaida m_entradaSaida;
    QString m_motorista;
    QString m_notaFiscal;
    QString m_inicioOperacao;
    QString m_fimOperacao;
    QString m_entrada;
    QString m_saida;
    QList<Nfxml> m_nfs;
    bool m_notasCompletas = false;
    // The invoices the server took the gate-in (gate-out) of, so that a second tap sends only the others.
    QSet<qint64> m_notasComEntrada;
    QSet<qint64> m_notasComSaida;
};

} // namespace dromik
