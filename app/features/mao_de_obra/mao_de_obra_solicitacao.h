#pragma once

#include "Interfaces/equipe_model.h"
#include "Interfaces/mao_de_obra.h"
#include "Interfaces/ua_mao_de_obra.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class MaoDeObraModel;
class UiPort;

// The worker request form: the worker taken from the R.E/CPF lookup, the requesting and the providing UA,
// the team, the start date and time, and the request sent with them. Its choices outlive the form's page;
// back to the cards or a request that went through empties them.
class MaoDeObraSolicitacao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MaoDeObraModel")
    Q_PROPERTY(dromik::DropdownBusca *solicitanteDropdown READ solicitanteDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *cedenteDropdown READ cedenteDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *equipeDropdown READ equipeDropdown CONSTANT)
    Q_PROPERTY(QString reText READ reText NOTIFY changed)
    Q_PROPERTY(QString dataInicioTexto READ dataInicioTexto NOTIFY changed)
    Q_PROPERTY(QString horaInicioTexto READ horaInicioTexto NOTIFY changed)

public:
    // Over the labour model's runner, pickers and lookup.
    MaoDeObraSolicitacao(Api &api, UiPort *ui, MaoDeObraModel *modelo);
    ~MaoDeObraSolicitacao() override;

    [[nodiscard]] DropdownBusca *solicitanteDropdown() const { return m_solicitantes.controlador(); }
    [[nodiscard]] DropdownBusca *cedenteDropdown() const { return m_cedentes.controlador(); }
    [[nodiscard]] DropdownBusca *equipeDropdown() const { return m_equipes.controlador(); }
    [[nodiscard]] QString reText() const { return m_re; }
    [[nodiscard]] QString dataInicioTexto() const { return m_dataInicio; }
    [[nodiscard]] QString horaInicioTexto() const { return m_horaInicio; }

    [[nodiscard]] const std::optional<ColaboradorMaoDeObra> &colaborador() const { return m_colaborador; }
    [[nodiscard]] std::optional<UaMaoDeObraModel> uaSolicitante() const { return m_solicitantes.escolhido(); }
    [[nodiscard]] std::optional<UaMaoDeObraModel> uaCedente() const { return m_cedentes.escolhido(); }
    [[nodiscard]] std::optional<EquipeModel> equipe() const { return m_equipes.escolhido(); }
    // 0 when no team is chosen.
    [[nodiscard]] qint64 idEquipe() const;

    void setReText(const QString &re);
    // A worker chosen: both UA lists depend on its UA, so both choices go.
    void wrapperFunction(const ColaboradorMaoDeObra &colaborador);
    void setUa(const UaMaoDeObraModel &ua) { m_solicitantes.escolher(ua); }
    void setUaCedente(const UaMaoDeObraModel &ua) { m_cedentes.escolher(ua); }
    void setIdEquipe(const EquipeModel &equipe) { m_equipes.escolher(equipe); }
    void setDataInicio(const QString &data);
    void setHoraInicio(const QString &hora);

    // The start's pickers; a cancel keeps the field.
    Q_INVOKABLE void escolherDataInicio();
    Q_INVOKABLE void escolherHoraInicio();

    // The confirm button, with the R.E/CPF field's text; ignored while a request is under way.
    Q_INVOKABLE void confirmar(const QString &textoDoCampo);
    // Completes when the request (or its refusal) is done.
    [[nodiscard]] QCoro::Task<> confirmOnTap();

    // "2024-03-05T07:30:00.000"
    [[nodiscard]] static QString horario(const QString &data, const QString &hora);

    // Every choice emptied.
    void limpar();
    // A change of session: the choices emptied and the answers asked before it dropped.
    void reiniciar();

Q_SIGNALS:
    void changed();
    // A request went through: the R.E/CPF field empties too.
    void formularioLimpo();

private:
    [[nodiscard]] QCoro::Task<QList<UaMaoDeObraModel>> carregarUas(QString busca, bool doColaborador);
    [[nodiscard]] QCoro::Task<QList<EquipeModel>> carregarEquipes(QString busca);
    [[nodiscard]] QCoro::Task<> escolherData();
    [[nodiscard]] QCoro::Task<> escolherHora();
    void limparEscolhas();

    Api &m_api;
    UiPort *m_ui;
    MaoDeObraModel *m_modelo;

    QString m_re;
    std::optional<ColaboradorMaoDeObra> m_colaborador;
    DropdownDe<UaMaoDeObraModel> m_solicitantes;
    DropdownDe<UaMaoDeObraModel> m_cedentes;
    DropdownDe<EquipeModel> m_equipes;
    QString m_dataInicio;
    QString m_horaInicio;
    GeracaoEscolha m_sessao; // a change of session drops the answers asked before it
};

} // namespace dromik
