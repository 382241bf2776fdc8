#pragma once

#include "Interfaces/equipamento.h"
#include "components/controles/dropdown_de.h"
#include "utils/acao_ocupada.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

class Api;
class ProdutividadeModel;
class SessaoUsuario;
class UiPort;

// The gantry crane of the productivity panel's trip and the unloading moves registered for it, one per tap
// of "REGISTRAR"; a move registered refreshes the panel's figures.
class ProdutividadeRegistro : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ProdutividadeModel")
    Q_PROPERTY(dromik::DropdownBusca *equipamentoDropdown READ equipamentoDropdown CONSTANT)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // Rule R: a move may be registered (the button is green); the button stays tappable either way.
    Q_PROPERTY(bool podeRegistrar READ podeRegistrar NOTIFY changed)
    // While a discharge is registered, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    using Relogio = std::function<IsoDateTime()>;

    // Over the panel's trip and figures.
    ProdutividadeRegistro(Api &api, SessaoUsuario *sessao, UiPort *ui, ProdutividadeModel *painel);
    ~ProdutividadeRegistro() override;

    void setAgora(Relogio agora) { m_agora = std::move(agora); }

    [[nodiscard]] DropdownBusca *equipamentoDropdown() const { return m_equipamentos.controlador(); }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_registro; }
    [[nodiscard]] bool podeRegistrar() const;
    [[nodiscard]] const Equipamento &equipamentoPortico() const { return m_equipamentoPortico; }

    // The cranes the list offers: all but the chosen one, whose description holds the search in capitals.
    [[nodiscard]] static QList<Equipamento> porticosOferecidos(QList<Equipamento> porticos, qint64 idEscolhido,
                                                               const QString &busca);

    // Reloads the chosen crane's record, so the field shows its last move.
    [[nodiscard]] QCoro::Task<> atualizaPorticos();
    void setEquipamentoPortico(const Equipamento &equipamento);
    // Selects the crane in its list, which stores it.
    void changeEquipamentoPorticoDropdownValue(const Equipamento &equipamento);

    // "REGISTRAR": one move of the chosen crane.
    Q_INVOKABLE void registrar();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<QList<Equipamento>> carregarPorticos(QString busca);
    [[nodiscard]] QCoro::Task<> enviarMovimento();
    [[nodiscard]] QString nomeUsuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    ProdutividadeModel *m_painel;
    AcaoOcupada *m_registro;
    Relogio m_agora;

    Equipamento m_equipamentoPortico;
    DropdownDe<Equipamento> m_equipamentos;
};

} // namespace dromik
