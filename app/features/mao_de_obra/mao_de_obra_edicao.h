#pragma once

#include "Interfaces/colaborador_mao_de_obra_editar.h"
#include "Interfaces/mao_de_obra.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class MaoDeObraModel;
class UiPort;

// The edit page of a worker in use: its R.E, start and end corrected and sent, or the worker removed; the
// list of workers in use is loaded again after either.
class MaoDeObraEdicao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MaoDeObraModel")
    // The edit page's five fields.
    Q_PROPERTY(QString reEditado READ reEditado NOTIFY edicaoChanged)
    Q_PROPERTY(QString dataInicioEditada READ dataInicioEditada NOTIFY edicaoChanged)
    Q_PROPERTY(QString horaInicioEditada READ horaInicioEditada NOTIFY edicaoChanged)
    Q_PROPERTY(QString dataFimEditada READ dataFimEditada NOTIFY edicaoChanged)
    Q_PROPERTY(QString horaFimEditada READ horaFimEditada NOTIFY edicaoChanged)

public:
    // Over the labour model's runner, pickers and list of workers in use.
    MaoDeObraEdicao(Api &api, UiPort *ui, MaoDeObraModel *modelo);
    ~MaoDeObraEdicao() override;

    [[nodiscard]] QString reEditado() const { return m_campos.re; }
    [[nodiscard]] QString dataInicioEditada() const { return m_campos.dataInicio; }
    [[nodiscard]] QString horaInicioEditada() const { return m_campos.horaInicio; }
    [[nodiscard]] QString dataFimEditada() const { return m_campos.dataFim; }
    [[nodiscard]] QString horaFimEditada() const { return m_campos.horaFim; }
    // The record the edit page changes and sends: the edit record while a worker is edited.
    [[nodiscard]] const ColaboradorMaoDeObraEditInterface &editado() const;
    [[nodiscard]] const ColaboradorMaoDeObraEditInterface &registroEditar() const { return m_registroEditar; }

    void setColaboradorEditar(const ColaboradorMaoDeObra &colaborador);
    ColaboradorMaoDeObraEditInterface resetEditado();
    void initEditado();
    // The edit action of the i-th worker in use's tile: the worker taken for editing, then the edit page.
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

    // A change of session: the edit emptied and the answers asked before it dropped.
    void reiniciar();

Q_SIGNALS:
    void edicaoChanged();

private:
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
    UiPort *m_ui;
    MaoDeObraModel *m_modelo;

    CamposEdicao m_campos;
    ColaboradorMaoDeObraEditInterface m_registroEditar;
    ColaboradorMaoDeObraEditInterface m_bufferEditar;
    bool m_editandoRegistro = false; // the edit buffer is the edit record
    bool m_edicaoAberta = false; // the edit page is on screen
    GeracaoEscolha m_sessao; // a change of session drops the answers asked before it
};

} // namespace dromik
