#pragma once

// The choice of bay and sub-bay in each pair of a loading by sub-bay: the lists of a pair, the sub-bays of
// the chosen bay and those of a chosen sub-bay, and, where the occupancy counts, the occupancy of the
// bay's sub-bays. An answer is dropped once its pair is gone or its bay or sub-bay was chosen again.

#include "listas_par_sub_vao.h"
#include "par_sub_vao.h"
#include "pares_sub_vao.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {
class Api;
class UiPort;
} // namespace dromik

namespace dromik::embarque {

class EscolhaDosPares : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the loading screens by sub-bay")

public:
    // `comOcupacao`: the sub-bays show their occupancy and a name, and the first pair's sub-bay presets the
    // mode (primeiroSubVaoEscolhido).
    EscolhaDosPares(Api &api, UiPort *ui, ParesSubVao *pares, bool comOcupacao, QObject *parent);

    // The lists of `par`, made at first use and kept with it.
    [[nodiscard]] Q_INVOKABLE dromik::embarque::ListasParSubVao *listasDoPar(dromik::embarque::ParSubVao *par);
    // The choices of the pair at `indice`, as its lists make them; an index without a pair is ignored.
    void setBloco(qint64 idBloco, int indice);
    [[nodiscard]] QCoro::Task<> getSubvaos(int indice);
    void setSubBloco(qint64 idSubBloco, bool isFirstSubBloco, const QString &nome, int indice);
    [[nodiscard]] QCoro::Task<> getSubvaosByIdSubBloco(int indice);
    // The occupancy of the pair's bay, under the pair's load state; a failure is told.
    [[nodiscard]] QCoro::Task<> carregarOcupacao(QPointer<ParSubVao> par);
    // Each pair's occupancy read again, nobody waiting for it.
    void recarregarOcupacoes(const QList<QPointer<ParSubVao>> &pares);

Q_SIGNALS:
    // A pair's choice or lists changed: the screen notifies its whole change.
    void alterado();
    // With the occupancy counting, the first pair's sub-bay was chosen: the screen presets the mode.
    void primeiroSubVaoEscolhido();

private:
    [[nodiscard]] ParSubVao *par(int indice) const;
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerOcupacao(QPointer<ParSubVao> par, GuardaResposta guarda);

    Api &m_api;
    UiPort *m_ui;
    ParesSubVao *m_pares;
    bool m_comOcupacao;
};

} // namespace dromik::embarque
