#pragma once

#include "Interfaces/modal_model.h"
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/paralisacao.h"
#include "Interfaces/responsavel.h"
#include "Interfaces/viagem.h"
#include "components/controles/dropdown_de.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class DateTimePickerModel;
class UiPort;

// An open stoppage as its drop-down holds it. Two of them are the same choice only when they are the same
// object: `objeto` tells the objects apart, the record itself is a plain value.
struct ParalisacaoEmAberto {
    quint64 objeto = 0;
    ParalisacaoGetModel registro;
};

// The state of the stoppage screen of trips of any mode: the chain of choices (mode, trip, vehicle, then a
// stoppage type with its responsible or one of the vehicle's open stoppages), the start and end picked on the
// screen and the flags that steer its two buttons. It asks the server nothing: the screen's lists and buttons
// do. A record counts as chosen when its id is not 0.
class ParalisacaoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the stoppage screen")
    Q_PROPERTY(QString horarioEntrada READ horarioEntrada NOTIFY changed)
    Q_PROPERTY(QString horarioSaida READ horarioSaida NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    Q_PROPERTY(dromik::DropdownBusca *viagemKey READ viagemKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *nfKey READ nfKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tipoParalisacaoKey READ tipoParalisacaoKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *paralisacaoEmAbertoKey READ paralisacaoEmAbertoKey CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *responsavelKey READ responsavelKey CONSTANT)
    // The date and time dialogs of the two time fields.
    Q_PROPERTY(dromik::DateTimePickerModel *seletor READ seletor CONSTANT)
    // While a start or an end is out, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit ParalisacaoModel(UiPort *ui, QObject *parent = nullptr);

    [[nodiscard]] const ModalModel &selectedTipoViagem() const { return m_selectedTipoViagem; }
    [[nodiscard]] const Viagem &viagem() const { return m_viagem; }
    [[nodiscard]] const Nfxml &nf() const { return m_nf; }
    [[nodiscard]] const MotivoParalisacaoModel &tipoParalisacao() const { return m_tipoParalisacao; }
    [[nodiscard]] const ParalisacaoGetModel &paralisacaoEmAbertoSelected() const { return m_emAberto.registro; }
    [[nodiscard]] const ParalisacaoEmAberto &paralisacaoEmAberto() const { return m_emAberto; }
    // The stoppage the screen started on the vehicle: as it was sent, then as the vehicle's open stoppages last
    // gave it (not the trip's latest, which may be another vehicle's).
    [[nodiscard]] const ParalisacaoGetModel &paralisacaoRecente() const { return m_paralisacaoRecente; }
    [[nodiscard]] const Responsavel &responsavel() const { return m_responsavel; }
    [[nodiscard]] const MotivoParalisacaoModel &defaultTipoParalisacao() const { return m_defaultTipoParalisacao; }
    [[nodiscard]] const ParalisacaoEmAberto &defaultParalisacaoEmAberto() const { return m_defaultParalisacaoEmAberto; }
    // The start and end as the screen shows them ("dd/MM/yy HH:mm:ss").
    [[nodiscard]] QString horarioEntrada() const { return m_horarioEntrada; }
    [[nodiscard]] QString horarioSaida() const { return m_horarioSaida; }
    [[nodiscard]] bool processando() const;
    // The start and finish presses run here: one at a time, the screen's busy flag while they run.
    [[nodiscard]] AcaoOcupada &acao() const { return *m_acao; }
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }
    [[nodiscard]] bool putOrPost() const { return m_putOrPost; }
    [[nodiscard]] bool inputBotaoFim() const { return m_inputBotaoFim; }

    [[nodiscard]] bool modalEscolhido() const { return m_selectedTipoViagem.id != 0; }
    [[nodiscard]] bool viagemEscolhida() const { return m_viagem.id != 0; }
    [[nodiscard]] bool veiculoEscolhido() const { return m_nf.id != 0; }
    [[nodiscard]] bool tipoEscolhido() const { return m_tipoParalisacao.id.value_or(0) != 0; }
    [[nodiscard]] bool emAbertoEscolhida() const { return m_emAberto.registro.id.value_or(0) != 0; }
    [[nodiscard]] bool responsavelEscolhido() const { return m_responsavel.id.value_or(0) != 0; }

    [[nodiscard]] DropdownDe<Viagem> &viagens() { return m_viagemKey; }
    [[nodiscard]] DropdownDe<Nfxml> &veiculos() { return m_nfKey; }
    [[nodiscard]] DropdownDe<MotivoParalisacaoModel> &tipos() { return m_tipoParalisacaoKey; }
    [[nodiscard]] DropdownDe<ParalisacaoEmAberto> &emAberto() { return m_paralisacaoEmAbertoKey; }
    [[nodiscard]] DropdownDe<Responsavel> &responsaveis() { return m_responsavelKey; }
    [[nodiscard]] DropdownBusca *viagemKey() const { return m_viagemKey.controlador(); }
    [[nodiscard]] DropdownBusca *nfKey() const { return m_nfKey.controlador(); }
    [[nodiscard]] DropdownBusca *tipoParalisacaoKey() const { return m_tipoParalisacaoKey.controlador(); }
    [[nodiscard]] DropdownBusca *paralisacaoEmAbertoKey() const { return m_paralisacaoEmAbertoKey.controlador(); }
    [[nodiscard]] DropdownBusca *responsavelKey() const { return m_responsavelKey.controlador(); }
    [[nodiscard]] DateTimePickerModel *seletor() const { return m_seletor; }

    // One per change of the stoppage on the screen (a reset, a type, an open stoppage): an answer asked for
    // under an older one belongs to a stoppage the clerk has left.
    [[nodiscard]] const GeracaoEscolha &escolha() const { return m_escolha; }

    // A new open-stoppage object: the list's records and the placeholders each get one.
    [[nodiscard]] ParalisacaoEmAberto novoEmAberto(ParalisacaoGetModel registro);

    // Both placeholders anew in the current language; the records already chosen stay as they are.
    void updateDefaults();

    void setSelectedTipoViagem(const ModalModel &modal);
    void setViagem(const Viagem &viagem);
    void setNF(const Nfxml &nf);
    void setTipoParalisacao(const MotivoParalisacaoModel &tipo);
    void setParalisacaoEmAbertoSelected(const ParalisacaoEmAberto &paralisacao);
    void setResponsavel(const Responsavel &responsavel);
    void setParalisacaoRecente(const ParalisacaoGetModel &paralisacao);
    // The held start and end: what a pick or a press writes for the server.
    void setDtinicio(const QString &dtinicio);
    void setDtFim(const QString &dtfim);
    void setHorarioEntrada(const QString &texto);
    void setHorarioSaida(const QString &texto);
    void setPutOrPost(bool putOrPost);
    void setinputBotaoFim(bool inputBotaoFim);
    void resetButtons();

    // Everything below the mode, the trip or the vehicle emptied; both flags lowered.
    void resetDadosTotal();
    void resetDadosParcial();
    void resetDadosVeiculo();

    // The choices of a trip, a vehicle, a type and an open stoppage, under the blocking spinner. A choice
    // that cannot be taken over empties everything below the mode and says so with the alert sound.
    void changeViagem(const Viagem &viagem);
    void changeVeiculo(const std::optional<Nfxml> &nf);
    void changeTipoParalisacao(const MotivoParalisacaoModel &tipo);
    void changeParalisacaoAberto(const ParalisacaoEmAberto &paralisacao);

    // A day between `primeira` and `ultima`, then a time of day: nothing when the day is not chosen, the day
    // at midnight when the time is not. The calendar always speaks Brazilian Portuguese.
    [[nodiscard]] QCoro::Task<std::optional<QDateTime>> showDateTimePicker(QDate primeira, QDateTime inicial,
                                                                           QDate ultima);

Q_SIGNALS:
    void changed();

private:
    enum class Limpeza { total, parcial, veiculo };
    void resetDados(Limpeza limpeza);
    void mudar(QString nome, std::function<void()> passo);

    UiPort *m_ui;
    DateTimePickerModel *m_seletor;
    AcaoOcupada *m_acao;
    DropdownDe<Viagem> m_viagemKey;
    DropdownDe<Nfxml> m_nfKey;
    DropdownDe<MotivoParalisacaoModel> m_tipoParalisacaoKey;
    DropdownDe<ParalisacaoEmAberto> m_paralisacaoEmAbertoKey;
    DropdownDe<Responsavel> m_responsavelKey;

    ModalModel m_selectedTipoViagem;
    Viagem m_viagem;
    Nfxml m_nf;
    MotivoParalisacaoModel m_tipoParalisacao;
    ParalisacaoEmAberto m_emAberto;
    ParalisacaoGetModel m_paralisacaoRecente;
    Responsavel m_responsavel;
    MotivoParalisacaoModel m_defaultTipoParalisacao;
    ParalisacaoEmAberto m_defaultParalisacaoEmAberto;
    QString m_horarioEntrada;
    QString m_horarioSaida;
    bool m_putOrPost = false;
    bool m_inputBotaoFim = false;
    quint64 m_objetos = 0;
    GeracaoEscolha m_escolha;
};

} // namespace dromik
