#pragma once

#include "mao_de_obra_busca.h"
#include "mao_de_obra_edicao.h"
#include "mao_de_obra_em_uso.h"
#include "mao_de_obra_solicitacao.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"
#include "utils/temporizador.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <QtQmlIntegration>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace dromik {

// The labour screens' one model for the whole process: the page's mode, the busy flag its actions share and
// the date and time pickers of every labour page, over its parts: the R.E/CPF lookup, the worker request
// form, the workers in use and the edit page of one of them. It outlives every visit of the labour page, so
// the page opens again on its last mode and choices; a change of session empties all of it, lookup included.
class MaoDeObraModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(MAODEOBRAMODOS modo READ modo NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY processandoChanged)
    Q_PROPERTY(dromik::MaoDeObraBusca *busca READ busca CONSTANT)
    Q_PROPERTY(dromik::MaoDeObraSolicitacao *solicitacao READ solicitacao CONSTANT)
    Q_PROPERTY(dromik::MaoDeObraEmUso *emUso READ emUso CONSTANT)
    Q_PROPERTY(dromik::MaoDeObraEdicao *edicao READ edicao CONSTANT)
    // While a request, an update or a removal is out, the labour screens' fields are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    enum MAODEOBRAMODOS { ESCOLHA, SOLICITAR, COLABORADORES, HISTORICO, RELATORIOS };
    Q_ENUM(MAODEOBRAMODOS)

    using Agora = std::function<QDateTime()>;

    static constexpr int duracaoToast = 4000;

    // Tests make their own; the screens take the process's through create(). `pausa` is the lookup's.
    MaoDeObraModel(const Servicos &servicos, std::unique_ptr<Temporizador> pausa, QObject *parent = nullptr);
    ~MaoDeObraModel() override;

    [[nodiscard]] static MaoDeObraModel *instance();
    static MaoDeObraModel *create(QQmlEngine *, QJSEngine *);

    // "MAODEOBRAMODOS.SOLICITAR"
    [[nodiscard]] static QString texto(MAODEOBRAMODOS modo);

    void setAgora(Agora agora) { m_agora = std::move(agora); }

    [[nodiscard]] MAODEOBRAMODOS modo() const { return m_modo; }
    [[nodiscard]] bool processando() const;
    // The runner behind the processing flag, for the parts and pages that guard their own requests with it.
    [[nodiscard]] AcaoOcupada *acaoProcessando() const { return m_acao; }
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    [[nodiscard]] MaoDeObraBusca *busca() const { return m_busca; }
    [[nodiscard]] MaoDeObraSolicitacao *solicitacao() const { return m_solicitacao; }
    [[nodiscard]] MaoDeObraEmUso *emUso() const { return m_emUso; }
    [[nodiscard]] MaoDeObraEdicao *edicao() const { return m_edicao; }

    // Back to ESCOLHA empties the form.
    Q_INVOKABLE void setMaoDeObraModo(MAODEOBRAMODOS modo);
    // The form, the workers in use and the edit emptied; the last lookup stays.
    Q_INVOKABLE void limparCampos();

    // The cards: "Colaboradores" opens once the workers in use are in.
    Q_INVOKABLE void abrirColaboradores();

    // The date and time pickers: the chosen value, nothing when cancelled. Without a title they are titled
    // as the request's start.
    [[nodiscard]] QCoro::Task<std::optional<QDate>> showDatePickerCustom(QString titulo = {});
    [[nodiscard]] QCoro::Task<std::optional<QTime>> showTimePickerCustom(QString campo, QString titulo = {});
    // Where the time picker starts: the field's "HH:mm", or `agora` when it is empty.
    [[nodiscard]] static QTime horaInicialDoCampo(const QString &campo, const QTime &agora);

Q_SIGNALS:
    void changed();
    void processandoChanged();
    // The workers in use are in and the page shows them.
    void colaboradoresAbertos();

private:
    void reiniciar();

    UiPort *m_ui;
    AcaoOcupada *m_acao;
    Agora m_agora = &QDateTime::currentDateTime;
    MaoDeObraBusca *m_busca;
    MaoDeObraEmUso *m_emUso;
    MaoDeObraSolicitacao *m_solicitacao;
    MaoDeObraEdicao *m_edicao;

    MAODEOBRAMODOS m_modo = ESCOLHA;
    GeracaoEscolha m_sessao; // a change of session drops the answers asked before it
};

} // namespace dromik
