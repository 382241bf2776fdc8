#pragma once

#include "Interfaces/mao_de_obra.h"
#include "colaborador_tile.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class EstadoCarga;

// The workers in use: their list, loaded when the clerk opens it and after each correction or removal of one
// of them.
class MaoDeObraEmUso : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MaoDeObraModel")
    Q_PROPERTY(QList<dromik::ColaboradorTile> colaboradoresEmUso READ colaboradoresEmUso NOTIFY changed)
    // The list on its way, or failed to load: a failure is never shown as "no workers in use".
    Q_PROPERTY(dromik::EstadoCarga *carga READ carga CONSTANT)

public:
    MaoDeObraEmUso(Api &api, QObject *parent);
    ~MaoDeObraEmUso() override;

    [[nodiscard]] QList<ColaboradorTile> colaboradoresEmUso() const { return ColaboradorTile::deLista(m_emUso); }
    [[nodiscard]] const QList<ColaboradorMaoDeObra> &listaMaoDeObraUso() const { return m_emUso; }
    [[nodiscard]] EstadoCarga *carga() const { return m_carga; }

    // Completes once the list is in (or the call failed, which leaves it as it was and is told by carga).
    [[nodiscard]] QCoro::Task<> getListaMaoDeObraUso();
    void limpar();
    // A change of session: the list emptied and the answers asked before it dropped.
    void reiniciar();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerLista();

    Api &m_api;
    EstadoCarga *m_carga;
    QList<ColaboradorMaoDeObra> m_emUso;
    GeracaoEscolha m_sessao; // a change of session drops the answers asked before it
};

} // namespace dromik
