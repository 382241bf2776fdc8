#pragma once

#include "Interfaces/interrupcao_embarque.h"
#include "catalogo_causas.h"
#include "itens_causas.h"
#include "utils/acao_ocupada.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class FonteInterrupcaoEmbarqueApi;
class InterrupcaoEmbarqueModel;
class UiPort;

// The stoppage form of the chosen hold: the cause picked from the grouped catalogue through its search, the
// time (none: the moment of sending) and a remark; "INICIAR" starts a stoppage on a free hold, "FINALIZAR"
// ends the open one, one send at a time, and the hold's open stoppage is read again after either.
class InterrupcaoEmbarqueFormulario : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by InterrupcaoEmbarqueModel")
    Q_PROPERTY(dromik::ItensCausas *itensCausas READ itensCausas CONSTANT)
    Q_PROPERTY(bool semResultados READ semResultados NOTIFY changed)
    Q_PROPERTY(QString busca READ busca NOTIFY changed)
    Q_PROPERTY(QDateTime hora READ hora NOTIFY changed) // invalid: now, at sending
    // The open stoppage's remark while one is open, else the one being typed.
    Q_PROPERTY(QString observacaoExibida READ observacaoExibida NOTIFY changed)
    Q_PROPERTY(bool enviando READ enviando NOTIFY changed)
    // While a start or an end is out, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)
    Q_PROPERTY(bool podeIniciar READ podeIniciar NOTIFY changed)
    Q_PROPERTY(bool podeFinalizar READ podeFinalizar NOTIFY changed)

public:
    static constexpr qsizetype maximoObservacao = 50;

    using Relogio = std::function<QDateTime()>;

    // Over the screen model's hold and its choices; its changes are told through the model's.
    InterrupcaoEmbarqueFormulario(FonteInterrupcaoEmbarqueApi &fonte, QString usuario, UiPort *ui,
                                  InterrupcaoEmbarqueModel *modelo);
    ~InterrupcaoEmbarqueFormulario() override;

    // The local time a start or finish without a chosen time carries.
    void setAgora(Relogio agora) { m_agora = std::move(agora); }

    [[nodiscard]] ItensCausas *itensCausas() const { return m_itensCausas; }
    [[nodiscard]] bool semResultados() const { return m_itensCausas->rowCount() == 0; }
    [[nodiscard]] const QString &busca() const { return m_busca; }
    [[nodiscard]] QDateTime hora() const { return m_hora; }
    [[nodiscard]] QString observacaoExibida() const;
    [[nodiscard]] bool enviando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_envio; }
    [[nodiscard]] bool podeIniciar() const;
    [[nodiscard]] bool podeFinalizar() const;

    [[nodiscard]] const QList<CausaInterrupcao> &causas() const { return m_causas; }
    [[nodiscard]] const std::optional<CausaInterrupcao> &causa() const { return m_causa; }
    [[nodiscard]] const QString &observacao() const { return m_observacao; }
    [[nodiscard]] QList<GrupoCausas> gruposCausas() const { return agruparCausas(m_causas, m_busca); }
    // The catalogue's cause of that id, if it has one.
    [[nodiscard]] std::optional<CausaInterrupcao> causaDoId(qint64 id) const;

    // The catalogue, as the screen's first load brought it.
    void setCausas(QList<CausaInterrupcao> causas) { m_causas = std::move(causas); }
    // The cause list drawn again from the catalogue, the search and the choice.
    void atualizarItens();

    // Start and finish, as a test or the screen's runs await them; neither raises.
    [[nodiscard]] QCoro::Task<ResultadoAcao> iniciar();
    [[nodiscard]] QCoro::Task<ResultadoAcao> finalizar();
    void selecionarCausa(const CausaInterrupcao &causa);
    Q_INVOKABLE void alterarBusca(const QString &busca);
    // An invalid moment clears the choice: the time of sending counts.
    Q_INVOKABLE void alterarHora(const QDateTime &hora);
    // Cut to its first 50 characters.
    Q_INVOKABLE void alterarObservacao(const QString &observacao);
    Q_INVOKABLE void escolherCausa(int linha);
    // What the buttons run; outcomes reach the clerk as toasts.
    Q_INVOKABLE void executarIniciar();
    Q_INVOKABLE void executarFinalizar();

    // Cause, search, time and remark emptied.
    void limpar();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<ResultadoAcao> enviar(std::function<QCoro::Task<>()> envio);
    [[nodiscard]] QCoro::Task<ResultadoAcao> enviarJa(std::function<QCoro::Task<>()> envio);
    [[nodiscard]] QDateTime momentoDoEnvio() const;
    void executar(QString nome, AcaoOcupada::TarefaComResultado acao, QString textoSucesso);

    FonteInterrupcaoEmbarqueApi &m_fonte;
    QString m_usuario;
    UiPort *m_ui;
    InterrupcaoEmbarqueModel *m_modelo;
    Relogio m_agora;
    ItensCausas *m_itensCausas;
    AcaoOcupada *m_acoes; // the buttons' runs: they may overlap
    AcaoOcupada *m_envio; // one start or finish at a time

    QList<CausaInterrupcao> m_causas;
    std::optional<CausaInterrupcao> m_causa;
    QString m_busca;
    QDateTime m_hora;
    QString m_observacao;
};

} // namespace dromik
