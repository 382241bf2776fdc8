#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/sugestao_sub_vao.h"
#include "components/carga_e_envio/estado_carga.h"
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

// Where an invoice without planning goes, on the planned receiving screen: the bays and the server's sub-bay
// suggestions, loaded for the invoice chosen, and the clerk's bay and sub-bay among them, listed with their
// occupancy, compatibility, the lots stored there and an overflow warning.
class DestinoSemPlanejamento : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the planned receiving screen")
    Q_PROPERTY(dromik::DropdownBusca *vaoDropdown READ vaoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subVaoDropdown READ subVaoDropdown CONSTANT)
    Q_PROPERTY(bool temBloco READ temBloco NOTIFY changed)
    Q_PROPERTY(dromik::EstadoCarga *carga READ carga CONSTANT)

public:
    DestinoSemPlanejamento(Api &api, QObject *parent);

    [[nodiscard]] DropdownBusca *vaoDropdown() const { return m_vaos.controlador(); }
    [[nodiscard]] DropdownBusca *subVaoDropdown() const { return m_subVaos.controlador(); }
    [[nodiscard]] bool temBloco() const { return m_bloco.has_value(); }
    [[nodiscard]] bool carregando() const { return m_carga->carregando(); }
    [[nodiscard]] EstadoCarga *carga() const { return m_carga; }

    [[nodiscard]] const QList<Bloco> &blocos() const { return m_blocos; }
    [[nodiscard]] const QList<SugestaoSubVao> &sugestoes() const { return m_sugestoes; }
    [[nodiscard]] const std::optional<Bloco> &selectedBloco() const { return m_bloco; }
    [[nodiscard]] const std::optional<SugestaoSubVao> &selectedSubVao() const { return m_subVaoEscolhido; }
    [[nodiscard]] QList<SugestaoSubVao> subVaosDoBloco() const;

    // A bay resets the sub-bay, through its drop-down, which then shows none.
    void setBloco(const std::optional<Bloco> &bloco);
    void setSubVao(const std::optional<SugestaoSubVao> &sugestao);

    // The invoice changed: its bays, suggestions and choices go (the choices through their drop-downs).
    void esvaziar();
    // Loads the bays and suggestions of the invoice `idnfxml`, whose lot the suggestions are compared with;
    // answers that come once `guarda` no longer holds (another invoice) are dropped.
    void carregar(qint64 idnfxml, QString loteDaNota, GuardaResposta guarda);
    // No invoice, or one with planning: nothing loads, and a load still running changes nothing.
    void parar();

    // How the lists show their entries.
    [[nodiscard]] EntradaDropdown entradaVao(const Bloco &vao) const;
    [[nodiscard]] EntradaDropdown entradaSubVao(const SugestaoSubVao &sugestao) const;

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<ResultadoAcao> carregarVaos(qint64 idnfxml, GuardaResposta guarda);

    Api &m_api;
    DropdownDe<Bloco> m_vaos;
    DropdownDe<SugestaoSubVao> m_subVaos;
    EstadoCarga *m_carga; // the bays and suggestions of the invoice
    QString m_loteDaNota;
    QList<Bloco> m_blocos;
    std::optional<Bloco> m_bloco;
    QList<SugestaoSubVao> m_sugestoes;
    std::optional<SugestaoSubVao> m_subVaoEscolhido;
};

} // namespace dromik
