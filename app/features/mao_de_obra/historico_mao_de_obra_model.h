#pragma once

#include "Interfaces/mao_de_obra.h"
#include "colaborador_tile.h"
#include "servicos.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class AcaoOcupada;
class MaoDeObraModel;

// The labour history: a range of two dates picked with the labour model's picker and the requests of that
// range. Made anew with every visit of the history, so each starts with empty dates and no results.
class HistoricoMaoDeObraModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dataInicioTexto READ dataInicioTexto NOTIFY changed)
    Q_PROPERTY(QString dataFimTexto READ dataFimTexto NOTIFY changed)
    // Once each picker was opened and closed, whatever came of it.
    Q_PROPERTY(bool podeBuscar READ podeBuscar NOTIFY changed)
    Q_PROPERTY(QList<dromik::ColaboradorTile> resultados READ resultados NOTIFY changed)

public:
    explicit HistoricoMaoDeObraModel(QObject *parent = nullptr);
    HistoricoMaoDeObraModel(const Servicos &servicos, MaoDeObraModel *maoDeObra, QObject *parent = nullptr);
    ~HistoricoMaoDeObraModel() override;

    [[nodiscard]] QString dataInicioTexto() const { return m_dataInicio; }
    [[nodiscard]] QString dataFimTexto() const { return m_dataFim; }
    [[nodiscard]] bool podeBuscar() const { return m_inicioEscolhido && m_fimEscolhido; }
    [[nodiscard]] QList<ColaboradorTile> resultados() const { return ColaboradorTile::deLista(m_resultados); }
    [[nodiscard]] const QList<ColaboradorMaoDeObra> &colaboradores() const { return m_resultados; }

    // The pickers: a chosen date fills its field, a cancel empties it.
    Q_INVOKABLE void escolherDataInicio();
    Q_INVOKABLE void escolherDataFim();
    // The search button; a press while a search is under way is ignored.
    Q_INVOKABLE void buscar();
    // Completes when the results (or the refusal) are in.
    [[nodiscard]] QCoro::Task<> searchOnTap();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> escolherData(bool inicio);

    Api &m_api;
    UiPort *m_ui;
    QPointer<MaoDeObraModel> m_maoDeObra;
    AcaoOcupada *m_acao;

    QString m_dataInicio;
    QString m_dataFim;
    bool m_inicioEscolhido = false;
    bool m_fimEscolhido = false;
    QList<ColaboradorMaoDeObra> m_resultados;
    GeracaoEscolha m_intervalo; // an answer for a range the clerk has since changed is dropped
};

} // namespace dromik
