#pragma once

#include "Interfaces/colaborador_mao_de_obra_editar.h"
#include "Interfaces/equipe_model.h"
#include "Interfaces/mao_de_obra.h"
#include "Interfaces/ua_mao_de_obra.h"
#include "colaborador_tile.h"
#include "components/dropdown_de.h"
#include "servicos.h"
#include "utils/guarda_resposta.h"
#include "utils/temporizador.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QtQmlIntegration>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace dromik {

class AcaoOcupada;
class SessaoUsuario;

// The labour screens' one model for the whole process: the page's mode, the worker request form's choices,
// the R.E/CPF lookup, the active workers and the correction or removal of one of them. It outlives every visit of the
// labour page, so the page opens again on its last mode and choices; a change of session empties all of it, lookup
// included.
class MaoDeObraModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(MAODEOBRAMODOS modo READ modo NOTIFY changed)
    Q_PROPERTY(dromik::DropdownBusca *solicitanteDropdown READ solicitanteDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *cedenteDropdown READ cedenteDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *equipeDropdown READ equipeDropdown CONSTANT)
    Q_PROPERTY(QString reText READ reText NOTIFY changed)
    Q_PROPERTY(QString dataInicioTexto READ dataInicioTexto NOTIFY changed)
    Q_PROPERTY(QString horaInicioTexto READ horaInicioTexto NOTIFY changed)
    // The R.E of each result of the last lookup, while the field holds more than blanks.
    Q_PROPERTY(QStringList opcoes READ opcoes NOTIFY opcoesChanged)
    Q_PROPERTY(bool processando READ processando NOTIFY processandoChanged)
    Q_PROPERTY(QList<dromik::ColaboradorTile> colaboradoresEmUso READ colaboradoresEmUso NOTIFY changed)
    // The edit page's five fields.
    Q_PROPERTY(QString reEditado READ reEditado NOTIFY edicaoChanged)
    Q_PROPERTY(QString dataInicioEditada READ dataInicioEditada NOTIFY edicaoChanged)
    Q_PROPERTY(QString horaInicioEditada READ horaInicioEditada NOTIFY edicaoChanged)
    Q_PROPERTY(QString dataFimEditada READ dataFimEditada NOTIFY edicaoChanged)
    Q_PROPERTY(QString horaFimEditada READ horaFimEditada NOTIFY edicaoChanged)

public:
    enum MAODEOBRAMODOS { ESCOLHA, SOLICITAR, COLABORADORES, HISTORICO, RELATORIOS };
    Q_ENUM(MAODEOBRAMODOS)

    using Agora = std::function<QDateTime()>;

    // The lookup waits this long after the last change of the R.E/CPF text.
    static constexpr std::chrono::milliseconds pausaDaBusca{500};
    static constexpr int duracaoToast = 4000;

    // Tests make their own; the screens take the process's through create().
    MaoDeObraModel(const Servicos &servicos, std::unique_ptr<Temporizador> pausa, QObject *parent = nullptr);
    ~MaoDeObraModel() override;

    [[nodiscard]] static MaoDeObraModel *instance();
    static MaoDeObraModel *create(QQmlEngine *, QJSEngine *);

    // "MAODEOBRAMODOS.SOLICITAR"
    [[nodiscard]] static QString texto(MAODEOBRAMODOS modo);

    void setAgora(Agora agora) { m_agora = std::move(agora); }

    [[nodiscard]] MAODEOBRAMODOS modo() const { return m_modo; }
    [[nodiscard]] DropdownBusca *solicitanteDropdown() const { return m_solicitantes.controlador(); }
    [[nodiscard]] DropdownBusca *cedenteDropdown() const { return m_cedentes.controlador(); }
    [[nodiscard]] DropdownBusca *equipeDropdown() const { return m_equipes.controlador(); }
    [[nodiscard]] QString reText() const { return m_re; }
    [[nodiscard]] QString dataInicioTexto() const { return m_dataInicio; }
    [[nodiscard]] QString horaInicioTexto() const { return m_horaInicio; }
    [[nodiscard]] QStringList opcoes() const { return m_opcoes; }
    [[nodiscard]] bool processando() const;
    // The runner behind the processing flag, for the bodies that guard their own requests with it.
    [[nodiscard]] AcaoOcupada *acaoProcessando() const { return m_acao; }

    [[nodiscard]] const std::optional<ColaboradorMaoDeObra> &colaborador() const { return m_colaborador; }
    [[nodiscard]] std::optional<UaMaoDeObraModel> uaSolicitante() const { return m_solicitantes.escolhido(); }
    [[nodiscard]] std::optional<UaMaoDeObraModel> uaCedente() const { return m_cedentes.escolhido(); }
    [[nodiscard]] std::optional<EquipeModel> equipe() const { return m_equipes.escolhido(); }
    // 0 when no team is chosen.
    [[nodiscard]] qint64 idEquipe() const;
    [[nodiscard]] const QList<ColaboradorMaoDeObra> &resultadosBusca() const { return m_resultados; }
    [[nodiscard]] const QList<ColaboradorMaoDeObra> &listaMaoDeObraUso() const { return m_emUso; }

    // Back to ESCOLHA empties the form.
    Q_INVOKABLE void setMaoDeObraModo(MAODEOBRAMODOS modo);
    // The form and the active workers emptied; the last lookup stays.
    Q_INVOKABLE void limparCampos();
    void setReText(const QString &re);
    // A worker chosen: both UA lists depend on its UA, so both choices go.
    void wrapperFunction(const ColaboradorMaoDeObra &colaborador);
    void setUa(const UaMaoDeObraModel &ua) { m_solicitantes.escolher(ua); }
    void setUaCedente(const UaMaoDeObraModel &ua) { m_cedentes.escolher(ua); }
    void setIdEquipe(const EquipeModel &equipe) { m_equipes.escolher(equipe); }
    void setDataInicio(const QString &data);
    void setHoraInicio(const QString &hora);

    // Each change of the R.E/CPF field's text.
    Q_INVOKABLE void textoBuscaMudou(const QString &texto);
    // An option of the autocomplete chosen (a tap, or Enter on the highlighted one).
    Q_INVOKABLE void escolherOpcao(int indice);

    // The cards: "Colaboradores" opens once the active workers are in.
    [[nodiscard]] QCoro::Task<> getListaMaoDeObraUso();
    Q_INVOKABLE void abrirColaboradores();

    // The date and time pickers: the chosen value, nothing when cancelled. Without a title they are titled
    // as the request's start.
    [[nodiscard]] QCoro::Task<std::optional<QDate>> showDatePickerCustom(QString titulo = {});
    [[nodiscard]] QCoro::Task<std::optional<QTime>> showTimePickerCustom(QString campo, QString titulo = {});
    Q_INVOKABLE void escolherDataInicio();
    Q_INVOKABLE void escolherHoraInicio();
    // Where the time picker starts: the field's "HH:mm", or `agora` when it is empty.
    [[nodiscard]] static QTime horaInicialDoCampo(const QString &campo, const QTime &agora);

    // The confirm button, with the R.E/CPF field's text; ignored while a request is under way.
    Q_INVOKABLE void confirmar(const QString &textoDoCampo);
    // Completes when the request (or its refusal) is done.
    [[nodiscard]] QCoro::Task<> confirmOnTap();

    // "2024-03-05T07:30:00.000"
    [[nodiscard]] static QString horario(const QString &data, const QString &hora);

    // The active workers' screen and the edit page (mao_de_obra_model_edicao.cpp).
    [[nodiscard]] QList<ColaboradorTile> colaboradoresEmUso() const { return ColaboradorTile::deLista(m_emUso); }
    [[nodiscard]] QString reEditado() const { return m_campos.re; }
    [[nodiscard]] QString dataInicioEditada() const { return m_campos.dataInicio; }
    [[nodiscard]] QString horaInicioEditada() const { return m_campos.horaInicio; }
    [[nodiscard]] QString dataFimEditada() const { return m_campos.dataFim; }
    [[nodiscard]] QString horaFimEditada() const { return m_campos.horaFim; }
    // The record the edit page changes and sends: the edit record while a worker is edited.
    [[nodiscard]] const ColaboradorMaoDeObraEditInterface &editado() const;
    [[nodiscard]] const ColaboradorMaoDeObraEditInterface &registroEditar() const { return m_registroEditar; }

    // The active workers' screen shown: their list loaded again, not waited for.
    Q_INVOKABLE void recarregarColaboradores();
    void setColaboradorEditar(const ColaboradorMaoDeObra &colaborador);
    ColaboradorMaoDeObraEditInterface resetEditado();
    void initEditado();
    // The edit action of the i-th active worker's tile: the worker taken for editing, then the edit page.
    Q_INVOKABLE void editarColaborador(int indice);
    // The edit page made: its fields from the edit record.
    Q_INVOKABLE void initEdicao();
    Q_INVOKABLE void setEditadoRe(const QString &re);
    void setEditadoDateInicio(const QString &data);
    void setEditadoTempoInicio(const QString &hora);
    void setEditadoDateFim(const QString &data);
    void setEditadoTempoFim(const QString &hora);
    Q_INVOKABLE void fimEdicao();
    // The edit page's back button: the page closed, then the edit emptied.
    Q_INVOKABLE void voltarDaEdicao();
    // The edit page is gone, whichever way it closed.
    Q_INVOKABLE void edicaoFechada();
    // The edit page's pickers; a cancel keeps the field.
    Q_INVOKABLE void escolherDataInicioEditada();
    Q_INVOKABLE void escolherHoraInicioEditada();
    Q_INVOKABLE void escolherDataFimEditada();
    Q_INVOKABLE void escolherHoraFimEditada();
    // "CONFIRMAR" and "DELETAR" of the edit page; a press while one is sent is ignored.
    Q_INVOKABLE void confirmarEdicao();
    Q_INVOKABLE void deletarEdicao();
    // Both complete when the operation (or its refusal) is done.
    [[nodiscard]] QCoro::Task<> getConfirmOnTap();
    [[nodiscard]] QCoro::Task<> getDeleteOnTap();

Q_SIGNALS:
    void changed();
    void opcoesChanged();
    void processandoChanged();
    // A request went through: the R.E/CPF field empties too.
    void formularioLimpo();
    // The active workers are in and the page shows them.
    void colaboradoresAbertos();
    void edicaoChanged();

private:
    [[nodiscard]] QCoro::Task<> buscar(QString texto);
    [[nodiscard]] QCoro::Task<QList<UaMaoDeObraModel>> carregarUas(QString busca, bool doColaborador);
    [[nodiscard]] QCoro::Task<QList<EquipeModel>> carregarEquipes(QString busca);
    [[nodiscard]] QCoro::Task<> escolherData();
    [[nodiscard]] QCoro::Task<> escolherHora();
    void limparFormulario();
    void reiniciar();
    void setOpcoes(QStringList opcoes);

    struct CamposEdicao {
        QString re;
        QString dataInicio;
        QString horaInicio;
        QString dataFim;
        QString horaFim;
    };
    enum class CampoEditado { DataInicio, HoraInicio, DataFim, HoraFim };
    [[nodiscard]] QCoro::Task<> escolherEditado(CampoEditado campo);
    [[nodiscard]] QCoro::Task<> atualizar(ColaboradorMaoDeObraEditInterface enviado);
    [[nodiscard]] QCoro::Task<> deletar(qint64 id, QString re);
    [[nodiscard]] ColaboradorMaoDeObraEditInterface &editadoAtual();
    void fecharEdicao();
    void setEditado(std::optional<QString> ColaboradorMaoDeObraEditInterface::*campo, QString CamposEdicao::*texto,
                    const QString &valor);

    Api &m_api;
    QPointer<SessaoUsuario> m_usuario;
    UiPort *m_ui;
    AcaoOcupada *m_acao;
    std::unique_ptr<Temporizador> m_pausa;
    Agora m_agora = &QDateTime::currentDateTime;

    MAODEOBRAMODOS m_modo = ESCOLHA;
    QString m_re;
    std::optional<ColaboradorMaoDeObra> m_colaborador;
    DropdownDe<UaMaoDeObraModel> m_solicitantes;
    DropdownDe<UaMaoDeObraModel> m_cedentes;
    DropdownDe<EquipeModel> m_equipes;
    QString m_dataInicio;
    QString m_horaInicio;
    QList<ColaboradorMaoDeObra> m_emUso;

    CamposEdicao m_campos;
    ColaboradorMaoDeObraEditInterface m_registroEditar;
    ColaboradorMaoDeObraEditInterface m_bufferEditar;
    bool m_editandoRegistro = false; // the edit buffer is the edit record
    bool m_edicaoAberta = false; // the edit page is on screen

    QString m_textoBusca; // of the last lookup
    QList<ColaboradorMaoDeObra> m_resultados;
    QStringList m_opcoes;
    GeracaoEscolha m_sessao; // a change of session drops the answers asked before it
};

} // namespace dromik
